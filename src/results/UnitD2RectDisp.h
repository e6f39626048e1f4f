#pragma once

#include "optimizer/UnitD2Rect.h"
#include "results/ResultTypes.h"

// Texts of the result views, with the locale's decimal separator.
QString SizeText(double value);              // shortest form: 2440, 615.5
QString AreaText(double squareMillimetres);  // "3.0㎡"
QString PercentText(double rate);            // 0.8333 -> "83.3%"
QString SheetSizeText(const TD2RGene& gene); // "2440×1830"
// "图[1] 原材尺寸：2440×1830   切割张数：3   利用率：86.5%" for gene number pbID (from 0).
QString PatternTitle(int pbID, const TD2RGene& gene);

// Turns schemes into figures, lists and drawings. Holds no state.
class TD2Result
{
public:
    // _eleArr: the job's part list in job order (part k has XH k + 1); of the
    // parameters only Bin is read.
    TD2Rslt GetResult(const TD2RSchame& _schame, const TD2RPrm& _prm, const TD2REleArr& _eleArr) const;
};
