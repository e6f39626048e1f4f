/*
 * Keeps the stock ledger. Each change in a stock row's count becomes an fxLedger line with the
 * time, host, user, item text, before and after counts and a reason. TLedgerWriter prepares the
 * insert once on the data connection; the command's own transaction therefore carries the line.
 * WriteRecorded reads a row's count before and after a write. RecordNewRow and ChangeStockCount
 * build on it. StockCounts snapshots every row, so RecordRestore can log differences after a
 * restore. LedgerRows and LedgerSheet read lines back and lay them out as a worksheet.
 */
#include "stock/StockLedger.h"

#include <QCoreApplication>
#include <QSqlError>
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
    // USER is tried first, then USERNAME. When neither is set, the user column gets an empty text.
    const QString user = qEnvironmentVariable("USER");
    return Text(user.isEmpty() ? qEnvironmentVariable("USERNAME") : user);
}

// What the row is, as the ledger names it.
QString ItemOf(const TStockRef& ref, TsysData& data)
{
    // The LEFT JOIN still names an offcut whose raw material is gone, with an empty name. For a
    // raw material the '' place makes StockItemText add no place. A missing row gives a null text,
    // which Add stores as "".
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
    return StockItemText(row.value(0).toString(), offcut, row.value(1).toDouble(), row.value(2).toDouble(),
                         row.value(3).toString());
}

void Record(const TStockRef& ref, const QString& item, double before, double after, const QString& reason,
            TsysData& data)
{
    // Equal counts write no line, so an edit that leaves the count alone leaves no trace.
    if (before != after)
        TLedgerWriter(reason, data).Add(ref, item, before, after);
}

} // namespace

// Example: ("白玻", true, 500, 300, "A-1") gives "白玻 余料 500×300 A-1"; a raw material omits " 余料"
// and, with an empty place, the trailing part too.
QString StockItemText(const QString& name, bool offcut, double length, double width, const QString& place)
{
    QString item = name;
    if (offcut)
        item += QCoreApplication::translate("StockLedger", " 余料");
    item += QLatin1Char(' ') + GeneralText(length, QLatin1Char('.')) + QStringLiteral("×") +
            GeneralText(width, QLatin1Char('.'));
    if (!place.isEmpty())
        item += QLatin1Char(' ') + place;
    return item;
}

// Station, user and reason are bound once here; each Add binds only the per-line values and
// re-executes the same prepared insert. A failed prepare goes to data.Fail.
TLedgerWriter::TLedgerWriter(const QString& reason, TsysData& data) : data(data), insert(data.myCon())
{
    if (!insert.prepare(QStringLiteral(
            "INSERT INTO fxLedger(at,station,userName,offcut,stockKey,item,before,after,reason) "
            "VALUES(:at,:station,:userName,:offcut,:stockKey,:item,:before,:after,:reason)")))
        data.Fail(insert.lastError());
    insert.bindValue(QStringLiteral(":station"), Text(QSysInfo::machineHostName()));
    insert.bindValue(QStringLiteral(":userName"), UserName());
    insert.bindValue(QStringLiteral(":reason"), Text(reason));
}

void TLedgerWriter::Add(const TStockRef& ref, const QString& item, double before, double after)
{
    // ISO text, so LedgerRows can select a day range by comparing text with ISO bounds.
    insert.bindValue(QStringLiteral(":at"), QDateTime::currentDateTime().toString(Qt::ISODate));
    insert.bindValue(QStringLiteral(":offcut"), ref.kind == TStockRef::TKind::Offcut ? 1 : 0);
    insert.bindValue(QStringLiteral(":stockKey"), ref.id);
    insert.bindValue(QStringLiteral(":item"), Text(item));
    insert.bindValue(QStringLiteral(":before"), before);
    insert.bindValue(QStringLiteral(":after"), after);
    if (!insert.exec()) // the command's transaction is undone
        data.Fail(insert.lastError());
}

bool WriteRecorded(const TStockRef& ref, const QString& reason, const std::function<bool()>& write,
                   TsysData& data)
{
    // A row missing before the write gets no ledger line even when the write succeeds.
    const std::optional<TStockRow> before = FindStockRow(ref, data);
    const QString item = ItemOf(ref, data); // while the row is there to name
    const bool written = write();
    if (written && before) {
        const std::optional<TStockRow> after = FindStockRow(ref, data);
        // A row gone after the write, such as a delete, is recorded as going to 0.
        Record(ref, item, before->count, after ? after->count : 0, reason, data);
    }
    return written;
}

void RecordNewRow(const TStockRef& ref, const QString& reason, TsysData& data)
{
    // If the new row cannot be found, nothing is logged.
    if (const std::optional<TStockRow> row = FindStockRow(ref, data))
        Record(ref, ItemOf(ref, data), 0, row->count, reason, data);
}

bool ChangeStockCount(const TStockRef& ref, double change, const QString& reason, TsysData& data)
{
    return WriteRecorded(
        ref, reason,
        [&] {
            // The update is relative, so a count changed elsewhere in the meantime is kept.
            // ExecSql's result tells whether a row was hit.
            data.SetSql(ref.kind == TStockRef::TKind::Offcut
                            ? QStringLiteral("UPDATE fxYuliao SET kcl=kcl+:change WHERE ID=:key")
                            : QStringLiteral("UPDATE fxYlinfo SET kcl=kcl+:change WHERE ylID=:key"));
            data.SetParam(QStringLiteral("change"), change);
            data.SetParam(QStringLiteral("key"), ref.id);
            return data.ExecSql();
        },
        data);
}

TStockCounts StockCounts(TsysData& data)
{
    TStockCounts counts;
    // The first column tells the kinds apart, 0 for raw materials and 1 for offcuts. It is used
    // with the id as the map key, so equal ids of the two tables never collide.
    QSqlQuery rows =
        data.OpenQuery(QStringLiteral("SELECT 0,ylID,ylName,length,width,kcl,'' FROM fxYlinfo UNION ALL "
                                      "SELECT 1,y.ID,i.ylName,y.length,y.width,y.kcl,y.place FROM fxYuliao y "
                                      "LEFT JOIN fxYlinfo i ON y.ylID=i.ylID"));
    while (rows.next()) {
        const bool offcut = rows.value(0).toInt() == 1;
        counts[{offcut ? TStockRef::TKind::Offcut : TStockRef::TKind::Material, rows.value(1).toLongLong()}] =
            {StockItemText(rows.value(2).toString(), offcut, rows.value(3).toDouble(),
                           rows.value(4).toDouble(), rows.value(6).toString()),
             rows.value(5).toDouble()};
    }
    return counts;
}

void RecordRestore(const TStockCounts& before, const QString& reason, TsysData& data)
{
    // Example: before {material 1: 5, offcut 3: 2}, after {material 1: 5, offcut 4: 1} gives lines
    // offcut 3 2→0 and offcut 4 0→1. A removed row keeps its old name, since the first loop uses
    // the before snapshot's item.
    data.RunAtomically([&] {
        const TStockCounts after = StockCounts(data);
        TLedgerWriter ledger(reason, data);
        for (const auto& [ref, was] : before) {
            const auto now = after.find(ref);
            const double count = now == after.end() ? 0 : now->second.count;
            if (count != was.count)
                ledger.Add(ref, was.item, was.count, count);
        }
        for (const auto& [ref, now] : after) {
            // A row the restore brought back at 0 differs from nothing, so it gets no line.
            if (!before.contains(ref) && now.count != 0)
                ledger.Add(ref, now.item, 0, now.count);
        }
    });
}

QList<TLedgerRow> LedgerRows(const QString& item, const QDate& from, const QDate& to, TsysData& data)
{
    // The upper bound is the start of the day after `to`, excluded, so from = to covers that whole
    // day. Items are matched with LikeAnywhere using backslash as the escape character. Ties in
    // time keep insertion order through ID.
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
    // Headers go in row 1, columns 1 to 8; data rows start at row 2.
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
        // The change column is after minus before, for example 5→3 gives −2.
        sheet.SetNumber(r, 7, row.after - row.before);
        sheet.SetText(r, 8, row.reason);
    }
    return sheet;
}
