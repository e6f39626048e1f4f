#pragma once

#include <compare>

#include <QString>

#include "store/UnitData.h"

// Where a sheet row came from, as its stock id text holds it: a raw material of the
// catalogue ("12": its ylID), a row of the offcut stock ("Y5": its ID in fxYuliao), or
// neither ("-1" or empty: typed by hand). The project file keeps the text.
struct TStockRef
{
    enum class TKind { None, Material, Offcut };

    TKind kind = TKind::None;
    qlonglong id = 0;

    static TStockRef Of(const QString& stockID);
    static QString OffcutStockID(qlonglong offcutID);
    QString Text() const; // "12", "Y5"; empty for none

    bool FromStock() const { return kind != TKind::None; }
    auto operator<=>(const TStockRef&) const = default;
};

// What one stock row holds now.
struct TStockRow
{
    qlonglong materialID = 0; // the raw material (of an offcut: the one it was cut from)
    double count = 0;
};

// The row a reference names; nothing when it is not (or no longer) in the catalogue. On
// the shared database the row stays locked until the command ends.
std::optional<TStockRow> FindStockRow(const TStockRef& ref, TsysData& data);
