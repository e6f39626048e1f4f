#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

#include "spreadsheet/Workbook.h"
#include "store/UnitData.h"

// 库存流水: every change of what a stock row holds, written in the transaction that makes
// it, so that the shelf and the program can be reconciled afterwards.
struct TStockMovement
{
    bool offcut = false;    // a row of the offcut stock, else a raw material
    qlonglong stockKey = 0; // its ylID, or its ID in fxYuliao
    double before = 0;
    double after = 0;
    QString reason; // "冲减库存：柜子.FTC", "余料入库：柜子.FTC", "修改原料", …
};

// The count a stock row holds now; nothing when the row is not there.
std::optional<double> StockCountOf(bool offcut, qlonglong key, TsysData& data);

// Writes the movement with the time, this computer's name and the user's, and what the row
// is ("白玻 2440×1220", "白玻 余料 500×300 A-1"), unless the count stayed the same. Call it
// inside the command's transaction, and for a row about to be deleted before the delete.
void RecordMovement(const TStockMovement& movement, TsysData& data);

// The raw material added last into the ledger, from nothing to what it holds (inside the
// command that added it).
void RecordAddedMaterial(const QString& reason, TsysData& data);

// Changes a stock row's count by `change` relative to what it holds now (so that a change
// made meanwhile elsewhere is not overwritten) and records it; false when the row is gone.
bool ChangeStockCount(bool offcut, qlonglong key, double change, const QString& reason, TsysData& data);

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
