#pragma once

#include <optional>

#include <QStringList>

#include "optimizer/EdgeWork.h"
#include "optimizer/UnitD2Rect.h"

// The plaintext of a project file: a root TRVK with the stored parameters and three
// children taken by position (sheets RLST, parts ELST, scheme FYS).

// The parameters a file stores; a code outside 1..3 leaves its field as it was.
struct TStoredParams
{
    double BladeWidth = 0;
    std::optional<TD2RPriority> Priority;
    std::optional<TD2RFirstCut> FirstCut;
    std::optional<TD2RLayStyle> LayStyle;
    TEdge Edg;
    TBin Bin;

    void ApplyTo(TD2RPrm& prm) const;
};

// Everything a file holds, checked: numbers converted, every placed part naming a part row.
struct TProjectContent
{
    TStoredParams params;
    TD2RRawArr raws;
    QList<QStringList> rawCells; // grid columns 1..8 of each sheet row
    TD2REleArr eles;
    QList<QStringList> eleCells; // grid columns 1..8 of each part row
    TD2RSchame schame;
    TEdgeTypes edgeTypes; // the kinds of edge work its parts name
};

// `edgeTypes`: those the parts name are written, so that another computer shows and prices
// the same edge work.
QString ProjectXml(const TD2RRawArr& rawArr, const TD2REleArr& eleArr, const TD2RPrm& prm,
                   const TD2RSchame& schame, const TEdgeTypes& edgeTypes = {});

// Throws TFileError naming what is wrong.
TProjectContent ParseProjectXml(const QString& xml);
