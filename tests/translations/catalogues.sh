#!/usr/bin/env bash
# The catalogues are complete and up to date: lupdate finds no text the catalogues lack
# (and none they hold in vain), lrelease finds nothing unfinished.
# usage: catalogues.sh LUPDATE LRELEASE SOURCE_DIR
set -euo pipefail
lupdate=$1
lrelease=$2
source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source"/translations/trvkcut_*.ts "$work/"
"$lupdate" -no-obsolete -locations none -extensions cpp,h "$source/src" \
    -ts "$work/trvkcut_en.ts" "$work/trvkcut_zh_CN.ts" >"$work/lupdate.log" 2>&1
if grep -Eq "\([1-9][0-9]* new|Removed" "$work/lupdate.log"; then
    echo "the catalogues are not up to date (run lupdate, then translate):"
    cat "$work/lupdate.log"
    exit 1
fi
for language in en zh_CN; do
    "$lrelease" "$source/translations/trvkcut_$language.ts" -qm "$work/$language.qm" >"$work/$language.log" 2>&1
    if ! grep -q " 0 unfinished)" "$work/$language.log" || grep -q "untranslated" "$work/$language.log"; then
        echo "trvkcut_$language.ts is not complete:"
        cat "$work/$language.log"
        exit 1
    fi
done
echo "catalogues: complete"
