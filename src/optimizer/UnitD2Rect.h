#pragma once

// Records of a cutting job and of its cutting scheme. Lengths are millimetres, areas
// square millimetres; a rectangle's px/py are absolute sheet coordinates from the left
// and top edges, trims included.

#include <QList>
#include <QString>

// One row of stock sheets.
struct TD2RRaw
{
    int XH = 0; // row number in the job's sheet list, from 1
    QString Name;
    QString DbID = QStringLiteral("-1"); // catalogue key, "-1" when typed by hand
    QString Demo;
    double Price = 0; // per square metre
    double Length = 0;
    double Width = 0;
    int Count = 0;
    int Prio = 0;     // 1 preferred ("优先"), 0 normal ("正常")
    QString Material; // "茶玻 8mm"; parts are cut only from sheets of their own material

    bool operator==(const TD2RRaw&) const = default;
};

// One row of required parts.
struct TD2REle
{
    int XH = 0; // row number in the job's part list, from 1; names the part in results
    QString Name1;
    QString Demo1;
    QString Demo2;
    QString Demo3;
    double Length = 0;
    double Width = 0;
    int Count = 0;
    int Rotation = 1; // 1 may turn (no grain, "无"); 0 keeps its orientation (grain, "有")
    QString Material;
    QString Edges; // edge work: "1120" (EdgeWork.h), empty for none

    bool operator==(const TD2REle&) const = default;
};

struct TEdge
{
    int Top = 0;
    int Bottom = 0;
    int Left = 0;
    int Right = 0;

    bool operator==(const TEdge&) const = default;
};

struct TBin
{
    int Length = 100;
    int Width = 100;

    bool operator==(const TBin&) const = default;
};

// Stored outside memory as 1, 2, 3.
enum class TD2RPriority { Uti, Cut, Price };
enum class TD2RFirstCut { HV, HD, VD };
enum class TD2RLayStyle { regular, HStrip, VStrip };
// How the saw's plan orders its cuts: the fewest cuts, stage by stage and piece by piece, or
// within each stage the cuts at one fence setting one after another.
enum class TCutOrder { FewestCuts, ByFence };

struct TD2RPrm
{
    int OptTime = 10; // search passes
    double BladeWidth = 0;
    TD2RPriority Priority = TD2RPriority::Uti;
    TD2RFirstCut FirstCut = TD2RFirstCut::HV;
    TD2RLayStyle LayStyle = TD2RLayStyle::regular;
    int WenLu = 0;
    TEdge Edg;
    TBin Bin;
    int lingyin = 0;
    int wucha = 0; // size tolerance, whole mm
    int FontSize = 9;
    int DeepSeconds = 10; // the time budget of a deep search (a setting, not part of a job)
    TCutOrder CutOrder = TCutOrder::FewestCuts; // of the saw's plan (a setting, not part of a job)
    int AutoSave = 1; // 1: a job with a file is saved again after a calculation (a setting)
    // 1: of schemes equal under the priority, the one whose reusable offcuts are fewer and
    // larger, and sparse single sheets packed into a corner (余料集中, a setting)
    int KeepOffcuts = 0;

    bool operator==(const TD2RPrm&) const = default;
};

// A part placed on a sheet; Length/Width as placed.
struct TRectEle
{
    int eIndex = 0; // index in the optimizer's working part list at placement
    int XH = 0;
    QString Name;
    QString Demo1;
    QString Demo2;
    QString Demo3;
    double px = 0;
    double py = 0;
    double Length = 0;
    double Width = 0;

    bool operator==(const TRectEle&) const = default;
};

// A leftover rectangle; all four fields 0 is an emptied entry.
struct TRectR
{
    double px = 0;
    double py = 0;
    double Length = 0;
    double Width = 0;

    bool IsEmpty() const { return Length == 0 || Width == 0; }
    bool operator==(const TRectR&) const = default;
};

// An offcut worth keeping: at least the smallest reusable offcut in both directions.
inline bool IsReusableOffcut(const TRectR& r, const TBin& bin)
{
    return r.Length > 0 && r.Width > 0 && bin.Length <= r.Length && bin.Width <= r.Width;
}

using TD2RRawArr = QList<TD2RRaw>;
using TD2REleArr = QList<TD2REle>;
using TD2REleLay = QList<TRectEle>;
using TRectArr = QList<TRectR>;
using IntArr = QList<int>;

// One cutting pattern, cut on RawCount identical sheets.
struct TD2RGene
{
    int RawIndex = 0; // index in the optimizer's area-sorted sheet list
    QString RawDbID;
    QString RawName;
    QString RawMaterial;
    double RawPrice = 0;
    double RawLength = 0;
    double RawWidth = 0;
    int RawCount = 0;
    TD2REleLay EleList; // in placing order
    TRectArr RectArr;   // in finding order
    double EleArea = 0;
    double maxBin = 0;

    bool operator==(const TD2RGene&) const = default;
};

// The gene is cut from sheet row `rawIndex` of the optimizer's sorted list: its fields.
inline void SetSheet(TD2RGene& gene, int rawIndex, const TD2RRaw& raw)
{
    gene.RawIndex = rawIndex;
    gene.RawName = raw.Name;
    gene.RawMaterial = raw.Material;
    gene.RawPrice = raw.Price;
    gene.RawDbID = raw.DbID;
    gene.RawLength = raw.Length;
    gene.RawWidth = raw.Width;
}

using TD2RSchame = QList<TD2RGene>;
using TD2RPop = QList<TD2RSchame>;

// A sheet candidate of the scheme builder.
struct TRawCandidate
{
    int Prio = 0;
    int Index = 0;
};
using Int2Arr = QList<TRawCandidate>;

void DeleteInt2(Int2Arr& list, int position);
