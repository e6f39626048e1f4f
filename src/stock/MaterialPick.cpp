/*
 * Finds stock items for a search key and writes them into a sheet grid. StockItems reads the key
 * first as an offcut label code, then as a minimum size, and otherwise as part of a material name,
 * and queries the matching stock view. MaterialText builds the material caption shown for an item.
 * FillSheetGrid writes items into grid rows from a given row on, putting offcuts first when asked.
 */
#include "stock/MaterialPick.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>

#include "platform/CellWords.h"
#include "platform/NumberText.h"
#include "stock/StockPosting.h"
#include "store/UnitBLL.h"

namespace {

const QString Unlimited = QStringLiteral("9999999");

// The stock row an offcut label's code names ("Y12-3": row 12, its third piece), if any.
std::optional<qlonglong> OffcutCode(const QString& key)
{
    // At most 18 digits keep the row number within qlonglong, so toLongLong never overflows; the
    // "-3" piece suffix is accepted and ignored.
    static const QRegularExpression code(QStringLiteral("^[Yy](\\d{1,18})(-\\d+)?$"));
    const QRegularExpressionMatch match = code.match(key.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toLongLong();
}

// A size the stock must hold at least, either way round ("≥ 1200×600", ">=1200x600",
// "1200*600"), if the key is one.
std::optional<std::pair<double, double>> SizeAtLeast(const QString& key)
{
    // The prefix is optional and either size may have decimals: "≥ 1200×600" and "1200.5x600" both
    // match, giving (1200, 600) and (1200.5, 600).
    static const QRegularExpression size(
        QStringLiteral("^(?:≥|>=|>)?\\s*(\\d+(?:\\.\\d+)?)\\s*[×xX*]\\s*(\\d+(?:\\.\\d+)?)$"));
    const QRegularExpressionMatch match = size.match(key.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair{match.captured(1).toDouble(), match.captured(2).toDouble()};
}

} // namespace

QList<TStockItem> StockItems(const QString& key, bool rawOnly, TsysData& data)
{
    // an offcut row of the view is the one stock row of its material and size
    const QString columns =
        QStringLiteral("SELECT ylID,ylCode,ylName,length,width,houdu,price,kcl,cateName,color,offcutID,place "
                       "FROM %1 v ");
    const std::optional<qlonglong> scanned = OffcutCode(key);
    const std::optional<std::pair<double, double>> size = SizeAtLeast(key);
    const QString view = rawOnly ? QStringLiteral("vYuanliao") : QStringLiteral("vYCKC");
    // A label code wins over a size and always searches vYCKC, whatever rawOnly says. A size
    // matches either orientation, ordered by YI, then smallest area. Any other key is matched
    // anywhere in ylName, with backslash as the escape character.
    QSqlQuery query =
        scanned ? data.OpenQuery(QStringLiteral("SELECT * FROM (") + columns.arg(QStringLiteral("vYCKC")) +
                                     QStringLiteral(") AS s WHERE offcutID=:id"),
                                 {{QStringLiteral(":id"), *scanned}})
        : size
            ? data.OpenQuery(
                  columns.arg(view) +
                      QStringLiteral("WHERE (length>=:l AND width>=:w) OR (length>=:w AND width>=:l) "
                                     "ORDER BY YI,length*width,length"),
                  {{QStringLiteral(":l"), size->first}, {QStringLiteral(":w"), size->second}})
            : data.OpenQuery(columns.arg(view) +
                                 QStringLiteral("WHERE ylName LIKE :key ESCAPE '\\' ORDER BY YI,length DESC"),
                             {{QStringLiteral(":key"), LikeAnywhere(key)}});
    QList<TStockItem> items;
    while (query.next()) {
        const auto text = [&query](int col) { return query.value(col).toString(); };
        // A row without an offcutID is a material and is keyed by its ylID; an offcut gets the
        // stock ID that OffcutStockID builds.
        const QString stockID =
            query.isNull(10) ? text(0) : TStockRef::OffcutStockID(query.value(10).toLongLong());
        items.append({stockID, text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7),
                      text(8), text(9), text(11)});
    }
    return items;
}

QString MaterialText(const TStockItem& item)
{
    // Example: name "Oak board", houdu "18" and color "Oak" give "Oak board 18mm". The colour is
    // left out because the name already contains it, and a blank or non-positive thickness adds
    // nothing. removeAll drops an empty name.
    QStringList parts{item.ylName.simplified()};
    bool ok = false;
    const double thickness = item.houdu.trimmed().toDouble(&ok);
    if (ok && thickness > 0)
        parts << GeneralText(thickness) + QStringLiteral("mm");
    const QString colour = item.color.simplified();
    if (!colour.isEmpty() && !parts.first().contains(colour))
        parts << colour;
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

bool IsOffcut(const TStockItem& item)
{
    return TStockRef::Of(item.stockID).kind == TStockRef::TKind::Offcut;
}

int FillSheetGrid(TStringGrid& grid, int row, QList<TStockItem> items, bool offcutsFirst)
{
    // stable_partition works on the copy, putting offcuts first while keeping the order within
    // each group; the caller's list is untouched.
    if (offcutsFirst)
        std::ranges::stable_partition(items, IsOffcut);
    int dropped = 0;
    for (const TStockItem& item : std::as_const(items)) {
        // Items past the grid's last row are counted instead of written, and that count is
        // returned.
        if (row >= grid.RowCount()) {
            ++dropped;
            continue;
        }
        grid.SetCell(SheetColumn::Name, row, item.ylName);
        grid.SetCell(SheetColumn::Length, row, TypedNumber(item.length));
        grid.SetCell(SheetColumn::Width, row, TypedNumber(item.width));
        grid.SetCell(SheetColumn::Price, row, TypedNumber(item.price));
        grid.SetCell(SheetColumn::Count, row, item.kcl.isEmpty() ? Unlimited : TypedNumber(item.kcl));
        grid.SetCell(SheetColumn::StockID, row, item.stockID);
        grid.SetCell(SheetColumn::Material, row, MaterialText(item));
        if (offcutsFirst)
            grid.SetCell(SheetColumn::Prio, row, IsOffcut(item) ? PreferredWord() : NormalWord());
        ++row;
    }
    return dropped;
}
