#pragma once

#include <functional>
#include <map>

#include <QDateTime>
#include <QList>
#include <QString>

#include "spreadsheet/Workbook.h"
#include "stock/StockRef.h"
#include "store/UnitData.h"

// 库存流水: every change of what a stock row holds, written in the transaction that makes
// it, so that the shelf and the program can be reconciled afterwards.
// A line of the ledger is written with the time, this computer's name and the user's, and
// what the row is ("白玻 2440×1220", "白玻 余料 500×300 A-1"), unless the count stayed the
// same; always inside the command's transaction. `reason`: "冲减库存：柜子.FTC",
// "余料入库：柜子.FTC", "修改原料", …

// How the ledger names a stock row: "白玻 2440×1220", "白玻 余料 500×300 A-1".
QString StockItemText(const QString& name, bool offcut, double length, double width, const QString& place);

// Ledger lines of one reason, many at a time (an import): one prepared statement, in the
// command's transaction; a failure throws TDataError.
class TLedgerWriter
{
public:
    TLedgerWriter(const QString& reason, TsysData& data);
    void Add(const TStockRef& ref, const QString& item, double before, double after);

private:
    TsysData& data;
    QSqlQuery insert;
};

// Runs `write` on the stock row and records what the row held before it and holds after it
// (0 when it is gone), named as it was before; returns what `write` returned.
bool WriteRecorded(const TStockRef& ref, const QString& reason, const std::function<bool()>& write,
                   TsysData& data);

// A row just made, from nothing to what it holds.
void RecordNewRow(const TStockRef& ref, const QString& reason, TsysData& data);

// Changes a stock row's count by `change` relative to what it holds now (so that a change
// made meanwhile elsewhere is not overwritten) and records it; false when the row is gone.
bool ChangeStockCount(const TStockRef& ref, double change, const QString& reason, TsysData& data);

// What every stock row holds, named as the ledger names it: read before a restore, so
// that the restore's changes go into the ledger after it.
struct TStockCount
{
    QString item;
    double count = 0;
};
using TStockCounts = std::map<TStockRef, TStockCount>;
TStockCounts StockCounts(TsysData& data);
// After a restore: a line for each row whose count it changed (a row it removed: to 0; one
// it brought back: from 0), as one command.
void RecordRestore(const TStockCounts& before, const QString& reason, TsysData& data);

struct TLedgerRow
{
    QDateTime at;
    QString station;
    QString user;
    QString item;
    double before = 0;
    double after = 0;
    QString reason;
};

// The movements from `from` to `to` (whole days), oldest first, of the rows whose item holds
// `item` (every row when it is empty; % and _ are no wildcards).
QList<TLedgerRow> LedgerRows(const QString& item, const QDate& from, const QDate& to,
                             TsysData& data = TsysData::Instance());

// "时间", "工作站", "用户", "物料", "变动前", "变动后", "变动", "原因", then a row each.
TWorksheet LedgerSheet(const QList<TLedgerRow>& rows);
