#pragma once

#include <QList>
#include <QStringList>

#include "platform/TStringGrid.h"
#include "store/UnitData.h"

// A row the picker offers: a raw material, or an offcut size of one, as texts.
struct TStockItem
{
    QString stockID; // where a sheet row picked from it comes from (TStockRef)
    QString ylID;
    QString ylCode;
    QString ylName;
    QString length;
    QString width;
    QString houdu;
    QString price;
    QString kcl;
    QString cateName;
    QString color;
    QString place; // of an offcut: where it is kept (库位)
};

// The stock whose name holds `key` (blanks around it dropped, taken literally: % and _
// are no wildcards), raw materials only or with their offcuts, preferred ones first and
// the longest first; an offcut label's code scanned in ("Y12-3") finds its stock row, a
// size ("≥ 1200×600", ">=1200x600") the rows at least that large either way round, raw
// materials first, then the smallest.
QList<TStockItem> StockItems(const QString& key, bool rawOnly, TsysData& data = TsysData::Instance());

// The sheet grid's columns the picker writes.
namespace SheetColumn {
constexpr int Prio = 1, Name = 2, Length = 3, Width = 4, Price = 5, Count = 6, StockID = 8, Material = 9;
}

// The material a sheet picked from the item is of: its name, thickness and colour
// ("茶玻 8mm", "白玻 5mm 超白"), the colour left out when the name holds it already.
QString MaterialText(const TStockItem& item);

// The items into the sheet grid's rows from `row` down (name, length, width, price, count
// — "9999999" for an empty count —, stock id naming the raw material or offcut row,
// material); the other columns stay. `offcutsFirst` (余料优先): the offcuts come first,
// marked 优先 so the search cuts them first, the raw materials after them marked 正常.
// Items past the last row are dropped: returns how many.
int FillSheetGrid(TStringGrid& grid, int row, QList<TStockItem> items, bool offcutsFirst = false);

// Whether the item is a row of the offcut stock.
bool IsOffcut(const TStockItem& item);
