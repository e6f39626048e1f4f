#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include "PythonReader.h"

// A workbook as an independent reader sees it: Debian's python3-xlrd for .xls,
// python3-openpyxl for .xlsx. Numbers come back as JSON numbers, texts as strings, empty
// cells as "" (rows as wide as the widest).
struct TReadBack
{
    bool ok = false;
    QString sheet;
    QJsonArray rows; // each an array of cells
};

inline TReadBack ReadBackIndependently(const QString& path)
{
    const QString script =
        path.endsWith(QStringLiteral(".xlsx"))
            ? QStringLiteral(
                  "import json,sys,openpyxl\n"
                  "ws=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                  "print(json.dumps({'name':ws.title,'rows':[['' if v is None else v for v in r] for r in "
                  "ws.iter_rows(values_only=True)]},ensure_ascii=False))\n")
            : QStringLiteral("import json,sys,xlrd\n"
                             "ws=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                             "print(json.dumps({'name':ws.name,'rows':[ws.row_values(i) for i in "
                             "range(ws.nrows)]},ensure_ascii=False))\n");
    TReadBack back;
    const std::optional<QJsonDocument> read = RunPythonReader(script, path);
    if (!read)
        return back;
    const QJsonObject result = read->object();
    back.ok = true;
    back.sheet = result[QStringLiteral("name")].toString();
    back.rows = result[QStringLiteral("rows")].toArray();
    return back;
}
