#pragma once

#include <QList>
#include <QStringList>

#include "optimizer/UnitD2Rect.h"
#include "results/ResultTypes.h"
#include "stock/StockRef.h"
#include "store/UnitData.h"

// Sheets taken from one stock row.
struct TStockUse
{
    TStockRef ref;
    QString name; // how a message names them: "茶玻8mm", "第 3 行 白玻"
    double length = 0;
    double width = 0;
    double count = 0;
};

// The sheets a scheme's layouts cut, one entry per stock row in the scheme's order;
// sheets not from stock are left out.
QList<TStockUse> StockUses(const TD2RSchame& schame);

// The uses the stock cannot cover, one text each ("茶玻8mm 3300×2140：需要 6 张，库存 4 张";
// a row no longer in the catalogue: "…：库存中已没有这一项").
QStringList StockShortfalls(const QList<TStockUse>& uses, TsysData& data = TsysData::Instance());

// Takes the sheets off the rows they came from (raw materials or offcut stock), all as
// one, each less what it holds now, each change into the stock ledger with `reason`. A row
// no longer in the catalogue, or (unless `belowZero`) a row that holds fewer sheets than
// the scheme takes by the time the command runs, throws TDataError naming the rows, and
// nothing is taken.
void DeductStock(const QList<TStockUse>& uses, const QString& reason, bool belowZero,
                 TsysData& data = TsysData::Instance());

// How one offcut size of a scheme is booked: where it is put, or not at all (a crumb).
struct TOffcutBooking
{
    bool book = true;
    QString place; // 库位
};

// Adds a scheme's offcuts to the offcut stock of the raw materials they were cut from, all
// as one, each with its place (`bookings`: one per offcut size; none given: every one,
// without a place); offcuts of sheets not from stock and those not to be booked are left
// out. Returns, for each offcut size, the stock id of the row that took it ("Y12"; empty
// for one left out). Each change goes into the stock ledger with `reason`.
QStringList BookSchemeOffcuts(const TBinSizeArr& offcuts, const QList<TOffcutBooking>& bookings,
                              const QString& reason, TsysData& data = TsysData::Instance());
