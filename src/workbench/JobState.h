#pragma once

#include "optimizer/EdgeWork.h"
#include "optimizer/SchemeBound.h"
#include "optimizer/UnitD2Rect.h"
#include "results/ResultTypes.h"
#include "store/UnitBLL.h"

// The current job, owned by the main window for the life of the program.
struct TJobState
{
    TD2RRawArr rawArr;    // sheets of the last calculation started, or of the opened file
    TD2REleArr eleArr;    // parts likewise
    TEdgeTypes edgeTypes; // the edge work the job's file or CSV declared, saved with it
    TD2RPrm prm;          // parameters of the last calculation or of the opened file
    TD2RPrm tmpPrm;       // parameters as currently set
    TD2RSchame Schame;    // the accepted scheme: shown, saved, printed, posted
    TD2RPrm SchamePrm;    // the parameters Schame was made with
    // Schame was built from rawArr, eleArr and prm (false after a cancelled run on new input).
    bool schemeFitsLists = true;
    // The grids were edited since Schame was shown: it is drawn and summed up as stale until
    // the next calculation.
    bool schemeStale = false;
    TD2RSchame tmpSchame;
    // The deep search's floor under every scheme of the job Schame was made for; unset for
    // a scheme of the built-in search or from a file.
    TSchemeBound SchameBound;
    TSchemeBound tmpBound;
    TD2Rslt SchRslt;
    TD2Rslt tmpSchRslt;
    TShowSet ShowSet;
    QString curFileName;
    int pbID = -1; // the layout in the large view
    double dv = 0; // mm per pixel of the large view
    TConfig Config;

    // The edge types the job's parts are priced and totalled with: the job's own, then the
    // database's of other numbers.
    TEdgeTypes AllEdgeTypes() const { return MergedEdgeTypes(edgeTypes, TBLL().GetEdgeTypes()); }

    // The parameters the saw's plan of Schame is made with: Schame's, in the cut order now set.
    TD2RPrm SawPrm() const
    {
        TD2RPrm saw = SchamePrm;
        saw.CutOrder = tmpPrm.CutOrder;
        return saw;
    }

    // What a save writes with the lists: a scheme only together with the lists it was made for.
    TD2RSchame SchemeToSave() const { return schemeFitsLists ? Schame : TD2RSchame(); }
};
