#include "stock/StockLedger.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSysInfo>

#include "platform/NumberText.h"

namespace {

// A text for a column that holds no NULL: an empty one rather than none.
QString Text(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QString UserName()
{
    const QString user = qEnvironmentVariable("USER");
    return Text(user.isEmpty() ? qEnvironmentVariable("USERNAME") : user);
}

QString SizeText(const QVariant& length, const QVariant& width)
{
    return GeneralText(length.toDouble(), QLatin1Char('.')) + QStringLiteral("×") +
           GeneralText(width.toDouble(), QLatin1Char('.'));
}

// What the row is, as the ledger names it.
QString ItemOf(const TStockRef& ref, TsysData& data)
{
    const bool offcut = ref.kind == TStockRef::TKind::Offcut;
    QSqlQuery row =
        offcut
            ? data.OpenQuery(QStringLiteral("SELECT i.ylName, y.length, y.width, y.place FROM fxYuliao y "
                                            "LEFT JOIN fxYlinfo i ON y.ylID = i.ylID WHERE y.ID=:key"),
                             {{QStringLiteral(":key"), ref.id}})
            : data.OpenQuery(QStringLiteral("SELECT ylName, length, width, '' FROM fxYlinfo WHERE ylID=:key"),
                             {{QStringLiteral(":key"), ref.id}});
    if (!row.next())
        return QString();
    QString item = row.value(0).toString();
    if (offcut)
        item += QCoreApplication::translate("StockLedger", " 余料");
    item += QLatin1Char(' ') + SizeText(row.value(1), row.value(2));
    if (!row.value(3).toString().isEmpty())
        item += QLatin1Char(' ') + row.value(3).toString();
    return item;
}

void Record(const TStockRef& ref, const QString& item, double before, double after, const QString& reason,
            TsysData& data)
{
    if (before == after)
        return;
    data.SetSql(
        QStringLiteral("INSERT INTO fxLedger(at,station,userName,offcut,stockKey,item,before,after,reason) "
                       "VALUES(:at,:station,:userName,:offcut,:stockKey,:item,:before,:after,:reason)"));
    data.SetParam(QStringLiteral("at"), QDateTime::currentDateTime().toString(Qt::ISODate));
    data.SetParam(QStringLiteral("station"), Text(QSysInfo::machineHostName()));
    data.SetParam(QStringLiteral("userName"), UserName());
    data.SetParam(QStringLiteral("offcut"), ref.kind == TStockRef::TKind::Offcut ? 1 : 0);
    data.SetParam(QStringLiteral("stockKey"), ref.id);
    data.SetParam(QStringLiteral("item"), Text(item));
    data.SetParam(QStringLiteral("before"), before);
    data.SetParam(QStringLiteral("after"), after);
    data.SetParam(QStringLiteral("reason"), Text(reason));
    data.ExecSql(); // a failure throws, and the command's transaction is undone
}

} // namespace

bool WriteRecorded(const TStockRef& ref, const QString& reason, const std::function<bool()>& write,
                   TsysData& data)
{
    const std::optional<TStockRow> before = FindStockRow(ref, data);
    const QString item = ItemOf(ref, data); // while the row is there to name
    const bool written = write();
    if (written && before) {
        const std::optional<TStockRow> after = FindStockRow(ref, data);
        Record(ref, item, before->count, after ? after->count : 0, reason, data);
    }
    return written;
}

void RecordNewRow(const TStockRef& ref, const QString& reason, TsysData& data)
{
    if (const std::optional<TStockRow> row = FindStockRow(ref, data))
        Record(ref, ItemOf(ref, data), 0, row->count, reason, data);
}

bool ChangeStockCount(const TStockRef& ref, double change, const QString& reason, TsysData& data)
{
    return WriteRecorded(
        ref, reason,
        [&] {
            data.SetSql(ref.kind == TStockRef::TKind::Offcut
                            ? QStringLiteral("UPDATE fxYuliao SET kcl=kcl+:change WHERE ID=:key")
                            : QStringLiteral("UPDATE fxYlinfo SET kcl=kcl+:change WHERE ylID=:key"));
            data.SetParam(QStringLiteral("change"), change);
            data.SetParam(QStringLiteral("key"), ref.id);
            return data.ExecSql();
        },
        data);
}

QList<TLedgerRow> LedgerRows(const QString& item, const QDate& from, const QDate& to, TsysData& data)
{
    QSqlQuery query = data.OpenQuery(
        QStringLiteral("SELECT at,station,userName,item,before,after,reason FROM fxLedger "
                       "WHERE item LIKE :item ESCAPE '\\' AND at>=:from AND at<:to ORDER BY at,ID"),
        {{QStringLiteral(":item"), LikeAnywhere(item)},
         {QStringLiteral(":from"), from.startOfDay().toString(Qt::ISODate)},
         {QStringLiteral(":to"), to.addDays(1).startOfDay().toString(Qt::ISODate)}});
    QList<TLedgerRow> rows;
    while (query.next())
        rows.append({QDateTime::fromString(query.value(0).toString(), Qt::ISODate), query.value(1).toString(),
                     query.value(2).toString(), query.value(3).toString(), query.value(4).toDouble(),
                     query.value(5).toDouble(), query.value(6).toString()});
    return rows;
}

TWorksheet LedgerSheet(const QList<TLedgerRow>& rows)
{
    TWorksheet sheet(QCoreApplication::translate("StockLedger", "库存流水"));
    const QStringList header{QCoreApplication::translate("StockLedger", "时间"),
                             QCoreApplication::translate("StockLedger", "工作站"),
                             QCoreApplication::translate("StockLedger", "用户"),
                             QCoreApplication::translate("StockLedger", "物料"),
                             QCoreApplication::translate("StockLedger", "变动前"),
                             QCoreApplication::translate("StockLedger", "变动后"),
                             QCoreApplication::translate("StockLedger", "变动"),
                             QCoreApplication::translate("StockLedger", "原因")};
    for (qsizetype c = 0; c < header.size(); ++c)
        sheet.SetText(1, static_cast<int>(c + 1), header[c]);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i + 2);
        const TLedgerRow& row = rows[i];
        sheet.SetText(r, 1, row.at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        sheet.SetText(r, 2, row.station);
        sheet.SetText(r, 3, row.user);
        sheet.SetText(r, 4, row.item);
        sheet.SetNumber(r, 5, row.before);
        sheet.SetNumber(r, 6, row.after);
        sheet.SetNumber(r, 7, row.after - row.before);
        sheet.SetText(r, 8, row.reason);
    }
    return sheet;
}
