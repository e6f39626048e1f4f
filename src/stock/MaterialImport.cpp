#include "stock/MaterialImport.h"

TSheetTexts ImportPreview(const TSheetTexts& sheet, bool skipHeader)
{
    TSheetTexts rows;
    for (qsizetype v = skipHeader ? 1 : 0; v < sheet.size(); ++v) {
        const QStringList& cells = sheet[v];
        if (cells.value(0).trimmed().isEmpty() && cells.value(1).trimmed().isEmpty() &&
            cells.value(2).trimmed().isEmpty())
            break;
        QStringList row;
        for (int c = 0; c < ImportColumns; ++c)
            row << cells.value(c);
        rows << row;
    }
    return rows;
}

TImportMapping MappingOf(const QList<TImportField>& choosers)
{
    TImportMapping mapping;
    for (int column = 0; column < choosers.size(); ++column) {
        switch (choosers[column]) {
        case TImportField::Code:
            mapping.ylCode = column;
            break;
        case TImportField::Name:
            mapping.ylName = column;
            break;
        case TImportField::Length:
            mapping.length = column;
            break;
        case TImportField::Width:
            mapping.width = column;
            break;
        case TImportField::Count:
            mapping.kcl = column;
            break;
        case TImportField::Color:
            mapping.color = column;
            break;
        case TImportField::Remark:
            mapping.bz = column;
            break;
        case TImportField::Ignore:
            break;
        }
    }
    return mapping;
}

void ImportMaterials(const QString& cateID, const TImportMapping& mapping, const TSheetTexts& rows,
                     TsysData& data)
{
    data.RunAtomically([&] {
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QStringList& row = rows[r];
            const auto cell = [&row](int column, const QString& unmapped = QString()) {
                return column < 0 ? unmapped : row.value(column).trimmed();
            };
            data.SetSql(QStringLiteral("INSERT INTO fxYlinfo(cateID,ylCode,ylName,length,width,kcl,color,bz) "
                                       "VALUES(:cateID,:ylCode,:ylName,:length,:width,:kcl,:color,:bz)"));
            data.SetParam(QStringLiteral("cateID"), cateID);
            data.SetParam(QStringLiteral("ylCode"), cell(mapping.ylCode));
            data.SetParam(QStringLiteral("ylName"), cell(mapping.ylName));
            data.SetParam(QStringLiteral("length"), cell(mapping.length));
            data.SetParam(QStringLiteral("width"), cell(mapping.width));
            data.SetParam(QStringLiteral("kcl"), cell(mapping.kcl, QStringLiteral("0")));
            data.SetParam(QStringLiteral("color"), cell(mapping.color));
            data.SetParam(QStringLiteral("bz"), cell(mapping.bz));
            try {
                data.ExecSql();
            } catch (const TDataError& e) {
                throw TDataError(QStringLiteral("第 %1 行：%2").arg(r + 1).arg(QString::fromUtf8(e.what())));
            }
        }
    });
}
