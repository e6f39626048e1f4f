#include "stock/MaterialPick.h"

#include <map>

#include <QSqlQuery>

#include "platform/NumberText.h"
#include "store/UnitBLL.h"

namespace {

const QString Unlimited = QStringLiteral("9999999");

// The text for LIKE ... ESCAPE '\': the key's own wildcards match themselves.
QString LikePattern(const QString& key)
{
    QString escaped = key.trimmed();
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

} // namespace

QList<TStockItem> StockItems(const QString& key, bool rawOnly, TsysData& data)
{
    QSqlQuery query = data.OpenQuery(
        QStringLiteral("SELECT ylID,ylCode,ylName,length,width,houdu,price,kcl,cateName,color FROM %1 "
                       "WHERE ylName LIKE :key ESCAPE '\\' ORDER BY YI,length DESC")
            .arg(rawOnly ? QStringLiteral("vYuanliao") : QStringLiteral("vYCKC")),
        {{QStringLiteral(":key"), LikePattern(key)}});
    QList<TStockItem> items;
    while (query.next()) {
        const auto text = [&query](int col) { return query.value(col).toString(); };
        items.append(
            {text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7), text(8), text(9)});
    }
    return items;
}

int FillSheetGrid(TStringGrid& grid, int row, const QList<TStockItem>& items)
{
    int dropped = 0;
    for (const TStockItem& item : items) {
        if (row >= grid.RowCount()) {
            ++dropped;
            continue;
        }
        grid.SetCell(SheetColumn::Name, row, item.ylName);
        grid.SetCell(SheetColumn::Length, row, item.length);
        grid.SetCell(SheetColumn::Width, row, item.width);
        grid.SetCell(SheetColumn::Price, row, item.price);
        grid.SetCell(SheetColumn::Count, row, item.kcl.isEmpty() ? Unlimited : item.kcl);
        grid.SetCell(SheetColumn::StockID, row, item.ylID);
        ++row;
    }
    return dropped;
}

QStringList StockShortages(const TStringGrid& grid, TsysData& data)
{
    // asked per material and size, then held
    struct TAsk
    {
        int firstRow = 0;
        QString name;
        double count = 0;
    };
    std::map<std::tuple<qlonglong, double, double>, TAsk> asks;
    for (int r = 1; r < grid.RowCount(); ++r) {
        bool isKey = false;
        const qlonglong ylID = grid.Cell(SheetColumn::StockID, r).trimmed().toLongLong(&isKey);
        const std::optional<double> length = LocaleNumber(grid.Cell(SheetColumn::Length, r).trimmed());
        const std::optional<double> width = LocaleNumber(grid.Cell(SheetColumn::Width, r).trimmed());
        const std::optional<double> count = LocaleNumber(grid.Cell(SheetColumn::Count, r).trimmed());
        if (!isKey || ylID < 0 || !length || !width || !count ||
            grid.Cell(SheetColumn::Count, r).trimmed() == Unlimited)
            continue;
        TAsk& ask = asks[{ylID, *length, *width}];
        if (ask.count == 0) {
            ask.firstRow = r;
            ask.name = grid.Cell(SheetColumn::Name, r).trimmed();
        }
        ask.count += *count;
    }
    QStringList shortages;
    for (const auto& [key, ask] : asks) {
        const auto& [ylID, length, width] = key;
        QSqlQuery query = data.OpenQuery(
            QStringLiteral(
                "SELECT kcl FROM fxYlinfo WHERE ylID=:ylID AND length=:length AND width=:width "
                "UNION ALL SELECT kcl FROM fxYuliao WHERE ylID=:ylID AND length=:length AND width=:width"),
            {{QStringLiteral(":ylID"), ylID},
             {QStringLiteral(":length"), length},
             {QStringLiteral(":width"), width}});
        double held = 0;
        while (query.next())
            held += query.value(0).toDouble();
        if (ask.count > held)
            shortages << QStringLiteral("第 %1 行 %2 %3×%4：%5 张，库存 %6 张")
                             .arg(ask.firstRow)
                             .arg(ask.name, GeneralText(length, QLatin1Char('.')),
                                  GeneralText(width, QLatin1Char('.')),
                                  GeneralText(ask.count, QLatin1Char('.')),
                                  GeneralText(held, QLatin1Char('.')));
    }
    return shortages;
}
