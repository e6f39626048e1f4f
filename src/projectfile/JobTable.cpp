/*
 * Maps worksheet columns to job fields and turns rows into sheet or part lists. KnownNames lists
 * the header spellings of each field; GuessJobFields cleans each header cell with Normalised and
 * takes the first field whose names match, restricted to the fields JobFieldsOf allows for the
 * list kind. JobListFromRows then reads every row through that column map: numbers are bounded by
 * JobLimits, edge work is parsed by ParseEdgeCode, and a row with a problem is left out with a
 * numbered message in `skipped` while the other rows are still read.
 */
#include "projectfile/JobTable.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "optimizer/EdgeWork.h"
#include "optimizer/JobLimits.h"
#include "optimizer/MaterialGroups.h"
#include "platform/NumberText.h"

namespace {

struct TFieldNames
{
    TJobField field;
    // Compared with Normalised header text, so each entry must be lower case and without blanks,
    // underscores, slashes, dots or brackets; a spelling that still held one could never match.
    std::vector<const char*> names; // lower case, blanks and units left out

    bool Has(const QString& text) const
    {
        return std::any_of(names.begin(), names.end(),
                           [&](const char* n) { return text == QString::fromUtf8(n); });
    }
};

// Each header spelling appears under one field only; "part" here means a name column, not a list
// kind.
const QList<TFieldNames> KnownNames{
    {TJobField::Length, {"长", "长度", "length", "l", "len", "长度mm", "长mm"}},
    {TJobField::Width, {"宽", "宽度", "width", "w", "宽度mm", "宽mm"}},
    {TJobField::Count, {"数量", "件数", "张数", "块数", "可用量", "qty", "quantity", "count", "pcs", "数"}},
    {TJobField::Name, {"名称", "零件名称", "原材名称", "名字", "name", "part"}},
    {TJobField::Material, {"材料", "材质", "material", "材料名称"}},
    {TJobField::Edges, {"封边", "磨边", "edges", "edge", "edging"}},
    {TJobField::Grain, {"纹理", "纹路", "有纹路", "有纹理", "grain"}},
    {TJobField::Note1, {"备注", "备注1", "note", "note1", "remark", "notes"}},
    {TJobField::Note2, {"备注2", "note2"}},
    {TJobField::Note3, {"备注3", "note3"}},
    {TJobField::Price, {"单价", "价格", "price", "单价元m2", "单价元㎡"}},
    {TJobField::Prio, {"优先", "优先级", "priority", "prio", "preferred"}},
};

QString Normalised(const QString& header)
{
    // The bracketed units are removed before the single characters: "Length (mm)" becomes "length
    // (mm)", then "length ", then "length"; "单价（元/㎡）" likewise becomes "单价".
    QString text = header.trimmed().toLower();
    for (const QString& noise :
         {QStringLiteral("(mm)"), QStringLiteral("（mm）"), QStringLiteral("(元/㎡)"),
          QStringLiteral("（元/㎡）"), QStringLiteral("(元/m2)"), QStringLiteral(" "), QStringLiteral("_"),
          QStringLiteral("/"), QStringLiteral("("), QStringLiteral(")"), QStringLiteral("（"),
          QStringLiteral("）"), QStringLiteral(".")})
        text.remove(noise);
    return text;
}

// A truth typed into a grain or a preferred column: 有, 是, yes, true, 1, 优先.
bool Truth(const QString& text)
{
    // Matching is exact after trimming and lower-casing, so "Y" and " YES " count, while "no", an
    // empty cell and any other text read as false.
    const QString answer = text.trimmed().toLower();
    for (const char* yes : {"有", "是", "y", "yes", "true", "1", "优先", "x", "√"}) {
        if (answer == QString::fromUtf8(yes))
            return true;
    }
    return false;
}

// An absent field reads as an empty string, the same as an empty cell, so callers need not tell
// the two apart.
QString Value(const std::map<TJobField, QString>& cells, TJobField field)
{
    const auto found = cells.find(field);
    return found == cells.end() ? QString() : found->second;
}

} // namespace

QList<TJobField> JobFieldsOf(TJobListKind kind)
{
    // Parts offer grain, notes, material and edge work; sheets offer price and preference instead;
    // both lists start with Ignore.
    if (kind == TJobListKind::Parts)
        return {TJobField::Ignore, TJobField::Length,   TJobField::Width, TJobField::Count,
                TJobField::Grain,  TJobField::Name,     TJobField::Note1, TJobField::Note2,
                TJobField::Note3,  TJobField::Material, TJobField::Edges};
    return {TJobField::Ignore, TJobField::Length, TJobField::Width, TJobField::Count,
            TJobField::Price,  TJobField::Name,   TJobField::Prio,  TJobField::Material};
}

QString JobFieldCaption(TJobField field)
{
    switch (field) {
    case TJobField::Length:
        return QCoreApplication::translate("JobTable", "长度");
    case TJobField::Width:
        return QCoreApplication::translate("JobTable", "宽度");
    case TJobField::Count:
        return QCoreApplication::translate("JobTable", "数量");
    case TJobField::Name:
        return QCoreApplication::translate("JobTable", "名称");
    case TJobField::Grain:
        return QCoreApplication::translate("JobTable", "纹理");
    case TJobField::Note1:
        return QCoreApplication::translate("JobTable", "备注1");
    case TJobField::Note2:
        return QCoreApplication::translate("JobTable", "备注2");
    case TJobField::Note3:
        return QCoreApplication::translate("JobTable", "备注3");
    case TJobField::Price:
        return QCoreApplication::translate("JobTable", "单价");
    case TJobField::Prio:
        return QCoreApplication::translate("JobTable", "优先");
    case TJobField::Material:
        return QCoreApplication::translate("JobTable", "材料");
    case TJobField::Edges:
        return QCoreApplication::translate("JobTable", "封边");
    case TJobField::Ignore:
        break;
    }
    // Ignore, and any value no case names, falls through to this caption.
    return QCoreApplication::translate("JobTable", "忽略");
}

QList<TJobField> GuessJobFields(const QStringList& header, TJobListKind kind)
{
    const QList<TJobField> allowed = JobFieldsOf(kind);
    QList<TJobField> fields;
    // Set once any cell is recognised; without one the row is taken for data rather than a header
    // and the result is empty.
    bool named = false;
    for (const QString& cell : header) {
        // An unknown cell stays Ignore, so the result keeps one entry per header cell and lines up
        // with the rows' cells.
        TJobField field = TJobField::Ignore;
        const QString text = Normalised(cell);
        for (const TFieldNames& known : KnownNames) {
            if (allowed.contains(known.field) && known.Has(text)) {
                field = known.field;
                named = true;
                break;
            }
        }
        fields << field;
    }
    return named ? fields : QList<TJobField>();
}

TJobListKind KindOfSheetName(const QString& name)
{
    const QString text = name.trimmed().toLower();
    // A substring test: a worksheet called "Sheet1" or "板材清单" counts as sheets; every other name,
    // an empty one included, as parts.
    return text.contains(QStringLiteral("原材")) || text.contains(QStringLiteral("sheet")) ||
                   text.contains(QStringLiteral("板材"))
               ? TJobListKind::Sheets
               : TJobListKind::Parts;
}

TJobTable JobListFromRows(const QList<QStringList>& rows, const QList<TJobField>& columns, TJobListKind kind,
                          int firstRow, const QList<int>& rowNumbers)
{
    TJobTable table;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        std::map<TJobField, QString> cell;
        // Cells beyond the column map are ignored, and a row shorter than the map simply lacks the
        // later fields, which then read as empty.
        for (qsizetype c = 0; c < columns.size() && c < rows[r].size(); ++c) {
            if (columns[c] != TJobField::Ignore)
                cell[columns[c]] = rows[r][c].trimmed(); // the rightmost of a field wins
        }
        // Only mapped cells count, so a row with text solely in Ignore columns is skipped
        // silently, without a message.
        bool empty = true;
        for (const auto& [field, text] : cell)
            empty = empty && text.isEmpty();
        if (empty)
            continue;
        QString problem;
        // Returns the value when the text parses, is finite, lies in [low, high] and, for whole,
        // has no fraction; otherwise it keeps only the first problem of the row and returns 0.
        // Example: a count of "12.5" parses but fails the whole test, giving the message built
        // from "%1“%2”不是 %3 到 %4 之间的%5" with 数量, 12.5, 0, the count limit and 整数.
        const auto number = [&](TJobField field, double low, double high, bool whole) {
            const QString text = Value(cell, field);
            bool ok = false;
            const double value = text.toDouble(&ok);
            const bool valid = ok && std::isfinite(value) && value >= low && value <= high &&
                               (!whole || value == std::floor(value));
            if (valid)
                return value;
            if (problem.isEmpty())
                problem = text.isEmpty()
                              ? QCoreApplication::translate("JobTable", "缺少%1").arg(JobFieldCaption(field))
                              : QCoreApplication::translate("JobTable", "%1“%2”不是 %3 到 %4 之间的%5")
                                    .arg(JobFieldCaption(field), text.left(20))
                                    .arg(GeneralText(low))
                                    .arg(GeneralText(high))
                                    .arg(whole ? QCoreApplication::translate("JobTable", "整数")
                                               : QCoreApplication::translate("JobTable", "数"));
            return 0.0; // what is refused is never converted
        };
        // Sizes must be at least 0.001, so zero and negative sides are refused, while a count may
        // be 0.
        const double length = number(TJobField::Length, 0.001, JobLimits::MaxSize, false);
        const double width = number(TJobField::Width, 0.001, JobLimits::MaxSize, false);
        const int count = static_cast<int>(number(TJobField::Count, 0, JobLimits::MaxCount, true));
        // An empty price is taken as 0 without a check; only a price that was typed must be a
        // number in range.
        const double price = Value(cell, TJobField::Price).isEmpty()
                                 ? 0
                                 : number(TJobField::Price, 0, JobLimits::MaxPrice, false);
        // An edge problem is reported only when no number problem came first, so every skipped row
        // names exactly one reason.
        QString edgeProblem;
        const std::optional<TEdgeCode> edges = ParseEdgeCode(Value(cell, TJobField::Edges), &edgeProblem);
        if (!edges && problem.isEmpty())
            problem = edgeProblem;
        if (!problem.isEmpty()) {
            // The row number is rowNumbers[r] when that list has an entry, else firstRow + r; with
            // firstRow 2 and no list, the third data row (r = 2) is named as row 4.
            table.skipped << QCoreApplication::translate("JobTable", "第 %1 行：%2")
                                 .arg(rowNumbers.value(r, firstRow + static_cast<int>(r)))
                                 .arg(problem);
            continue;
        }
        if (kind == TJobListKind::Sheets) {
            TD2RRaw raw;
            // XH counts accepted rows only, so the numbers stay consecutive after a skipped row.
            raw.XH = static_cast<int>(table.raws.size() + 1);
            raw.Length = length;
            raw.Width = width;
            raw.Count = count;
            raw.Price = price;
            raw.Name = Value(cell, TJobField::Name);
            // Prio is 1 only for a truth word; anything else, an empty cell included, gives 0.
            raw.Prio = Truth(Value(cell, TJobField::Prio)) ? 1 : 0;
            raw.Material = MaterialKey(Value(cell, TJobField::Material));
            table.raws << raw;
        } else {
            TD2REle ele;
            ele.XH = static_cast<int>(table.eles.size() + 1);
            ele.Length = length;
            ele.Width = width;
            ele.Count = count;
            ele.Name1 = Value(cell, TJobField::Name);
            ele.Demo1 = Value(cell, TJobField::Note1);
            ele.Demo2 = Value(cell, TJobField::Note2);
            ele.Demo3 = Value(cell, TJobField::Note3);
            // A true grain cell gives Rotation 0, any other text, an empty cell too, gives 1; the
            // project reader lets only Rotation 1 be placed turned.
            ele.Rotation = Truth(Value(cell, TJobField::Grain)) ? 0 : 1;
            ele.Material = MaterialKey(Value(cell, TJobField::Material));
            // edges holds a value here: a failed parse always leaves problem set, and such a row
            // was skipped above.
            ele.Edges = edges->Text();
            KeepLongSideAsLength(ele);
            table.eles << ele;
        }
    }
    return table;
}
