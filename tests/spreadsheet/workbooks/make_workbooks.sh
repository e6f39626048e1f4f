#!/usr/bin/env bash
# Makes the workbooks the reader's tests read, each with the program its name gives, from
# one table (the parts of a job with a date, a percent, a currency, a formula, a truth value
# and a time; a second sheet of sheets). Not run by the tests: its output is committed.
# Needs: python3-openpyxl, python3-xlwt, python3-xlsxwriter, libreoffice-calc-nogui,
# gnumeric (ssconvert), node with the npm package xlsx (SheetJS) in NODE_PATH.
set -euo pipefail
cd "$(dirname "$0")"
here=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 make_workbooks.py "$here"

# LibreOffice recalculates the formulas openpyxl left without results
for to in ods xlsx xls; do
    soffice --headless --calc --convert-to "$to" --outdir "$work" "$here/openpyxl.xlsx" >/dev/null 2>&1
    mv "$work/openpyxl.$to" "$here/libreoffice.$to"
done
ssconvert "$here/libreoffice.ods" "$here/gnumeric.xlsx" 2>/dev/null
ssconvert --export-type=Gnumeric_Excel:excel_biff8 "$here/libreoffice.ods" "$here/gnumeric.xls" 2>/dev/null
node make_sheetjs.js "$here"
