#pragma once

#include <QList>
#include <QString>

// Sheets used, one row per material name and size.
struct TUseRaw
{
    QString rawName;
    QString rawSize; // "2440×1830"
    qint64 Count = 0;

    bool operator==(const TUseRaw&) const = default;
};

// A part with its size and pieces: per pattern (as placed) or left uncut.
struct TEleCut
{
    int XH = 0;
    QString Name;
    double length = 0;
    double width = 0;
    int count = 0;

    bool operator==(const TEleCut&) const = default;
};

// Reusable offcuts, one row per size and material.
struct TBinSize
{
    QString rawDbID;
    QString rawName;
    double length = 0;
    double width = 0;
    qint64 count = 0;
    QString material;

    bool operator==(const TBinSize&) const = default;
};

using TUseRawArr = QList<TUseRaw>;
using TEleCutArr = QList<QList<TEleCut>>;
using TNoCutArr = QList<TEleCut>;
using TBinSizeArr = QList<TBinSize>;

struct TD2Rslt
{
    double eleTotalArea = 0; // mm²
    double rawUseArea = 0;   // mm²
    double UltiRate = 0;     // 0 to 1
    qint64 RawUseCount = 0;  // sheets: counts up to two thousand million each
    double TotalPrice = 0;
    TUseRawArr UseRawArr;
    TEleCutArr EleCutArr; // per gene, the distinct parts on one sheet
    TNoCutArr NoCutArr;
    TBinSizeArr BinSizeArr;
};

// What a layout drawing shows; 1 shows, any other value hides.
struct TShowSet
{
    int ShowXH = 1;
    int ShowName = 1;
    int ShowDemo1 = 0;
    int ShowDemo2 = 0;
    int ShowDemo3 = 0;
    int ShowSize = 1;
    int ShowBin = 1;

    bool operator==(const TShowSet&) const = default;
};
