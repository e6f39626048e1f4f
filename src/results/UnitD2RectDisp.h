#pragma once

#include "optimizer/UnitD2Rect.h"
#include "results/Canvas.h"
#include "results/ResultTexts.h"
#include "results/ResultTypes.h"
#include "results/TreeList.h"

QString GeneUtilisationText(const TD2RGene& gene); // 100 × EleArea / sheet area, "86.5%"
QString SheetSizeText(const TD2RGene& gene);       // "2440×1830"
// "图[1] 原材尺寸：2440×1830   切割张数：3   利用率：86.5%" for gene number pbID (from 0).
QString PatternTitle(int pbID, const TD2RGene& gene);

// Cells of the texts on a sheet's drawing, in the canvas's pixels.
struct TDrawnTexts
{
    QList<QRect> keepClear; // where no text may go
    QList<QRect> drawn;
};

// A part's label as the display switches ask: number, name and notes joined with "-".
QString PartLabel(const TRectEle& e, const TShowSet& show);
// The same texts one by one: the number, the name, the notes.
QStringList PartLabelPieces(const TRectEle& e, const TShowSet& show);

// Turns schemes into figures, lists and drawings. Holds no state.
class TD2Result
{
public:
    // _eleArr: the job's part list in job order (part k has XH k + 1); of the
    // parameters only Bin is read.
    TD2Rslt GetResult(const TD2RSchame& _schame, const TD2RPrm& _prm, const TD2REleArr& _eleArr) const;

    // The summary rows; the price total only when isShowPrice is 1.
    void OutResult(TTreeList& treeResult, const TD2Rslt& SchRslt, int isShowPrice) const;
    void OutBinSize(TTreeList& treeBinSize, const TD2Rslt& SchRslt) const;
    void OutNoCutEle(TTreeList& tree, const TD2Rslt& SchRslt) const;

    // Draws gene number pbID of its scheme: title, size summary line, the sheet to scale
    // (dv mm per pixel) with its parts and hatched offcuts. posX/posY are margins in units
    // of dpi (pixels per mm). Returns the pixel row of the sheet's bottom edge. The texts on
    // the sheet keep off sheetTexts->keepClear, and their cells go to sheetTexts->drawn.
    int DrawPBT(int pbID, int posX, int posY, int dpi, const TD2RGene& gene, TCanvas& _canvas,
                const TD2Rslt& _schReslt, double dv, int binL, int binW, const TShowSet& showSet, bool n7,
                bool n8, bool n9, int _fontSize, TDrawnTexts* sheetTexts = nullptr) const;
};
