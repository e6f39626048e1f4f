/*
 * Turns a worksheet's text cells into raw-material rows of one category. ImportPreview cuts the
 * sheet down to the rows and ten columns shown. GuessImportFields proposes a field for each header
 * cell, and MappingOf turns the chosen fields into column numbers. MaterialRows splits the preview
 * rows into those whose mapped numbers parse and messages for the rest. ImportMaterials inserts
 * the rows in one atomic run and records each new material. NumberOf serves both the check and the
 * insert, so a row that passed the check binds numbers, not text.
 */
#include "stock/MaterialImport.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <vector>

#include "stock/StockLedger.h"
#include "store/UnitBLL.h"

TSheetTexts ImportPreview(const TSheetTexts& sheet, bool skipHeader, QList<int>* rowNumbers)
{
    TSheetTexts rows;
    // With skipHeader, the first sheet row is passed over. Reading stops at the first row whose
    // first three cells are blank, even if filled rows follow. Cells past the end of a short row
    // read as empty through value(), and each kept row has exactly ImportColumns texts.
    for (qsizetype v = skipHeader ? 1 : 0; v < sheet.size(); ++v) {
        const QStringList& cells = sheet[v];
        if (cells.value(0).trimmed().isEmpty() && cells.value(1).trimmed().isEmpty() &&
            cells.value(2).trimmed().isEmpty())
            break;
        QStringList row;
        for (int c = 0; c < ImportColumns; ++c)
            row << cells.value(c);
        rows << row;
        // rowNumbers is appended to, not cleared, with the sheet's row number counted from 1: with
        // the header skipped, sheet index 1 gives 2.
        if (rowNumbers)
            rowNumbers->append(static_cast<int>(v + 1));
    }
    return rows;
}

TImportMapping MappingOf(const QList<TImportField>& choosers)
{
    TImportMapping mapping;
    // A later column overwrites an earlier one that chose the same field, and Ignore leaves its
    // field at -1.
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
        case TImportField::Thickness:
            mapping.houdu = column;
            break;
        case TImportField::Price:
            mapping.price = column;
            break;
        case TImportField::Ignore:
            break;
        }
    }
    return mapping;
}

namespace {

// A number typed in the locale's form or as a workbook gives it ("1250.5").
std::optional<double> NumberOf(const QString& text)
{
    if (const std::optional<double> typed = LocaleNumber(text.trimmed()))
        return typed;
    bool ok = false;
    const double given = text.trimmed().toDouble(&ok);
    return ok ? std::optional(given) : std::nullopt;
}

} // namespace

QList<TImportField> GuessImportFields(const QStringList& header)
{
    const std::pair<TImportField, std::vector<const char*>> known[] = {
        {TImportField::Code, {"代码", "编码", "code"}},
        {TImportField::Name, {"名称", "原材名称", "材料", "name"}},
        {TImportField::Length, {"长", "长度", "长(mm)", "length"}},
        {TImportField::Width, {"宽", "宽度", "宽(mm)", "width"}},
        {TImportField::Count, {"库存量", "库存", "数量", "qty", "count"}},
        {TImportField::Color, {"颜色", "color", "colour"}},
        {TImportField::Remark, {"备注", "note", "remark"}},
        {TImportField::Thickness, {"厚度", "厚", "厚度(mm)", "thickness"}},
        {TImportField::Price, {"单价", "价格", "单价(元/㎡)", "price"}},
    };
    QList<TImportField> fields;
    bool named = false;
    for (const QString& cell : header) {
        // Each cell is trimmed and lowercased, then compared whole with every known name: "  Code
        // " becomes Code, while "Code No." stays Ignore.
        const QString text = cell.trimmed().toLower();
        TImportField field = TImportField::Ignore;
        for (const auto& [candidate, names] : known) {
            if (std::any_of(names.begin(), names.end(),
                            [&](const char* n) { return text == QString::fromUtf8(n); }))
                field = candidate;
        }
        named = named || field != TImportField::Ignore;
        fields << field;
    }
    // When no cell matched a known name, an empty list is returned instead of a row of Ignore.
    return named ? fields : QList<TImportField>();
}

TMaterialRows MaterialRows(const TImportMapping& mapping, const TSheetTexts& rows,
                           const QList<int>& rowNumbers)
{
    TMaterialRows result;
    const std::pair<int, QString> numbers[] = {
        {mapping.length, QCoreApplication::translate("MaterialImport", "长度")},
        {mapping.width, QCoreApplication::translate("MaterialImport", "宽度")},
        {mapping.kcl, QCoreApplication::translate("MaterialImport", "库存量")},
        {mapping.houdu, QCoreApplication::translate("MaterialImport", "厚度")},
        {mapping.price, QCoreApplication::translate("MaterialImport", "单价")}};
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QString problem;
        for (const auto& [column, caption] : numbers) {
            const QString text = column < 0 ? QString() : rows[r].value(column).trimmed();
            // Count, thickness and price may be blank; length and width are checked even when
            // blank. Only the first problem in a row is kept, showing at most 20 characters of the
            // text.
            const bool optional = column == mapping.kcl || column == mapping.houdu || column == mapping.price;
            // Example: if the third row (r = 2) has length "长", NumberOf fails and the message
            // names rowNumbers[2] when given, else 3.
            if (problem.isEmpty() && column >= 0 && !(optional && text.isEmpty()) && !NumberOf(text))
                problem = QCoreApplication::translate("MaterialImport", "第 %1 行：%2“%3”不是数字")
                              .arg(rowNumbers.value(r, static_cast<int>(r + 1)))
                              .arg(caption, text.left(20));
        }
        if (problem.isEmpty())
            result.valid << rows[r];
        else
            result.skipped << problem;
    }
    return result;
}

void ImportMaterials(const QString& cateID, const TImportMapping& mapping, const TSheetTexts& rows,
                     TsysData& data)
{
    // All rows are inserted inside one RunAtomically call, and the first failing row's TDataError
    // ends the loop.
    data.RunAtomically([&] {
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QStringList& row = rows[r];
            const auto cell = [&row](int column, const QString& unmapped = QString()) {
                return column < 0 ? unmapped : row.value(column).trimmed();
            };
            // numbers as numbers, whatever the locale; a text that is none goes as it is, and is refused
            const auto number = [&](int column) -> QVariant {
                const QString text = cell(column);
                // An unmapped or blank column gives 0, so a blank count, thickness or price
                // imports as 0.
                if (column < 0 || text.isEmpty())
                    return 0;
                const std::optional<double> value = NumberOf(text);
                return value ? QVariant(*value) : QVariant(text);
            };
            data.SetSql(QStringLiteral(
                "INSERT INTO fxYlinfo(cateID,ylCode,ylName,length,width,kcl,color,bz,houdu,price) "
                "VALUES(:cateID,:ylCode,:ylName,:length,:width,:kcl,:color,:bz,:houdu,:price)"));
            data.SetParam(QStringLiteral("cateID"), cateID);
            data.SetParam(QStringLiteral("ylCode"), cell(mapping.ylCode));
            data.SetParam(QStringLiteral("ylName"), cell(mapping.ylName));
            // Length and width differ: when unmapped, they bind an empty string instead of 0.
            data.SetParam(QStringLiteral("length"),
                          mapping.length < 0 ? QVariant(QString()) : number(mapping.length));
            data.SetParam(QStringLiteral("width"),
                          mapping.width < 0 ? QVariant(QString()) : number(mapping.width));
            data.SetParam(QStringLiteral("kcl"), number(mapping.kcl));
            data.SetParam(QStringLiteral("color"), cell(mapping.color));
            data.SetParam(QStringLiteral("bz"), cell(mapping.bz));
            data.SetParam(QStringLiteral("houdu"), number(mapping.houdu));
            data.SetParam(QStringLiteral("price"), number(mapping.price));
            try {
                // ExecInsert returns the new ylID, which RecordNewRow records as a Material stock
                // row. Both calls sit in the try, so a failure from either is thrown again with
                // the row's place in `rows` counted from 1, not its worksheet row number.
                RecordNewRow({TStockRef::TKind::Material, data.ExecInsert(QStringLiteral("ylID"))},
                             QCoreApplication::translate("MaterialImport", "导入原料"), data);
            } catch (const TDataError& e) {
                throw TDataError(QCoreApplication::translate("MaterialImport", "第 %1 行：%2")
                                     .arg(r + 1)
                                     .arg(QString::fromUtf8(e.what())),
                                 e.cause);
            }
        }
    });
}

QStringList ImportFieldCaptions()
{
    // The captions follow TImportField's order, with Ignore first, so a chooser item's index
    // matches the enum value. QT_TRANSLATE_NOOP only marks them for translation; translate() runs
    // on each call.
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("MaterialImport", "忽略"),     QT_TRANSLATE_NOOP("MaterialImport", "代码"),
        QT_TRANSLATE_NOOP("MaterialImport", "原材名称"), QT_TRANSLATE_NOOP("MaterialImport", "长度"),
        QT_TRANSLATE_NOOP("MaterialImport", "宽度"),     QT_TRANSLATE_NOOP("MaterialImport", "库存量"),
        QT_TRANSLATE_NOOP("MaterialImport", "颜色"),     QT_TRANSLATE_NOOP("MaterialImport", "备注"),
        QT_TRANSLATE_NOOP("MaterialImport", "厚度"),     QT_TRANSLATE_NOOP("MaterialImport", "单价")};
    QStringList shown;
    for (const char* caption : captions)
        shown << QCoreApplication::translate("MaterialImport", caption);
    return shown;
}
