/*
 * Turns an optimizer scheme into result figures, list rows and drawings. GetResult walks each
 * gene, a layout cut RawCount times, and sums the areas, sheet counts and price. It merges the
 * sheets used and the reusable offcuts into rows, counts the parts of each layout, and subtracts
 * the placed parts from the job's quantities to find those left uncut. The Out* methods clear a
 * TTreeList and write these figures into it. DrawPBT draws one gene onto a TCanvas, using
 * TPartTexts to place each rectangle's texts inside it, off earlier texts and off the keepClear
 * cells.
 */
#include "results/UnitD2RectDisp.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"

QString SheetSizeText(const TD2RGene& gene)
{
    return SizeText(gene.RawLength) + QStringLiteral("×") + SizeText(gene.RawWidth);
}

// Example: EleArea 3800000 on a 2440×1830 sheet (4465200) gives 85.1%.
QString GeneUtilisationText(const TD2RGene& gene)
{
    // parts within the tolerance may be larger than the sheet's share they take
    return FixedText(100 * std::min(1.0, gene.EleArea / (gene.RawLength * gene.RawWidth)), 1,
                     LocaleDecimalPoint()) +
           QLatin1Char('%');
}

QString PatternTitle(int pbID, const TD2RGene& gene)
{
    // pbID counts from 0, so the first gene is titled 图[1].
    return QCoreApplication::translate("TD2Result", "图[%1] 原材尺寸：%2   切割张数：%3   利用率：%4")
        .arg(pbID + 1)
        .arg(SheetSizeText(gene))
        .arg(gene.RawCount)
        .arg(GeneUtilisationText(gene));
}

namespace {

// Sheets are merged by size text and name, so the same name in another size gets its own row.
// Counts add RawCount for each gene.
void AddSheetsUsed(TUseRawArr& used, const TD2RGene& g)
{
    const QString size = SheetSizeText(g);
    for (TUseRaw& row : used) {
        if (row.rawSize == size && row.rawName == g.RawName) {
            row.Count += g.RawCount;
            return;
        }
    }
    used.append(TUseRaw{g.RawName, size, g.RawCount});
}

} // namespace

namespace {

// Offcuts are merged by length, width, material key and material, and each occurrence adds the
// gene's RawCount.
void AddOffcuts(TBinSizeArr& offcuts, const TD2RGene& g, const TBin& bin)
{
    for (const TRectR& r : g.RectArr) {
        if (!IsReusableOffcut(r, bin))
            continue;
        auto found = std::find_if(offcuts.begin(), offcuts.end(), [&](const TBinSize& row) {
            return row.length == r.Length && row.width == r.Width && row.rawDbID == g.RawDbID &&
                   row.material == g.RawMaterial;
        });
        if (found == offcuts.end())
            offcuts.append(TBinSize{g.RawDbID, g.RawName, r.Length, r.Width, g.RawCount, g.RawMaterial});
        else
            found->count += g.RawCount;
    }
}

// The counts are per sheet: a part number placed twice in the layout gets count 2, whatever
// RawCount is.
QList<TEleCut> PartsPerPattern(const TD2RGene& g)
{
    QList<TEleCut> parts;
    for (const TRectEle& e : g.EleList) {
        auto found =
            std::find_if(parts.begin(), parts.end(), [&](const TEleCut& row) { return row.XH == e.XH; });
        if (found == parts.end())
            parts.append(TEleCut{e.XH, e.Name, e.Length, e.Width, 1});
        else
            ++found->count;
    }
    return parts;
}

} // namespace

TD2Rslt TD2Result::GetResult(const TD2RSchame& _schame, const TD2RPrm& _prm, const TD2REleArr& _eleArr) const
{
    // A copy, so that Count can be lowered as parts are placed. What remains is what no sheet cut.
    TD2REleArr left = _eleArr;
    TD2Rslt result;
    for (const TD2RGene& g : _schame) {
        result.eleTotalArea += g.RawCount * g.EleArea;
        result.rawUseArea += g.RawLength * g.RawWidth * g.RawCount;
        result.RawUseCount += g.RawCount;
        // Lengths are in mm, so dividing by 1000000 takes the area in square metres. For example 2
        // sheets of 2440×1830 at 50 give 446.5.
        result.TotalPrice += g.RawLength * g.RawWidth * g.RawCount * g.RawPrice / 1000000;
        AddSheetsUsed(result.UseRawArr, g);
        AddOffcuts(result.BinSizeArr, g, _prm.Bin);
        // Part XH k is row k-1 of the job list, and each sheet cut to this layout takes one off
        // per placement.
        for (const TRectEle& e : g.EleList) {
            // A placed part names its row by XH; one from a damaged file may name none.
            if (e.XH >= 1 && e.XH <= left.size())
                left[e.XH - 1].Count -= g.RawCount;
        }
        result.EleCutArr.append(PartsPerPattern(g));
    }
    // A nonzero remainder is listed, including a negative one where more was cut than asked.
    for (const TD2REle& part : std::as_const(left)) {
        if (part.Count != 0)
            result.NoCutArr.append(TEleCut{part.XH, part.Name1, part.Length, part.Width, part.Count});
    }
    // parts within the tolerance may be larger than the sheet's share they take
    result.UltiRate = result.rawUseArea == 0 ? 0 : std::min(1.0, result.eleTotalArea / result.rawUseArea);
    return result;
}

void TD2Result::OutResult(TTreeList& treeResult, const TD2Rslt& SchRslt, int isShowPrice) const
{
    // The rows are the area row, the count row with the price in columns 5–6, the header row, and
    // one row per kind of sheet used, numbered "1# ".
    treeResult.Clear();
    const bool price = isShowPrice == 1;
    treeResult.AddRow({QCoreApplication::translate("TD2Result", "成品面积："), AreaText(SchRslt.eleTotalArea),
                       QCoreApplication::translate("TD2Result", "原材面积："), AreaText(SchRslt.rawUseArea),
                       QCoreApplication::translate("TD2Result", "净出材率："),
                       PercentText(SchRslt.UltiRate)});
    treeResult.AddRow({QCoreApplication::translate("TD2Result", "原材用量："),
                       QString::number(SchRslt.RawUseCount) + QCoreApplication::translate("TD2Result", " 张"),
                       QString(), QString(),
                       price ? QCoreApplication::translate("TD2Result", "价格合计：") : QString(),
                       price ? FixedText(SchRslt.TotalPrice, 1, LocaleDecimalPoint()) : QString()});
    treeResult.AddRow({QCoreApplication::translate("TD2Result", "原材名称"),
                       QCoreApplication::translate("TD2Result", "原材尺寸"),
                       QCoreApplication::translate("TD2Result", "切割张数")});
    for (qsizetype n = 0; n < SchRslt.UseRawArr.size(); ++n) {
        const TUseRaw& used = SchRslt.UseRawArr[n];
        treeResult.AddRow({QString::number(n + 1) + QStringLiteral("# ") + used.rawName, used.rawSize,
                           QString::number(used.Count)});
    }
}

void TD2Result::OutBinSize(TTreeList& treeBinSize, const TD2Rslt& SchRslt) const
{
    treeBinSize.Clear();
    for (const TBinSize& bin : SchRslt.BinSizeArr) {
        // rawDbID goes in the fifth cell, the column MakeBinTree hides.
        treeBinSize.AddRow({bin.rawName, SizeText(bin.length), SizeText(bin.width),
                            QString::number(bin.count), bin.rawDbID});
    }
}

void TD2Result::OutNoCutEle(TTreeList& tree, const TD2Rslt& SchRslt) const
{
    tree.Clear();
    for (const TEleCut& part : SchRslt.NoCutArr)
        tree.AddRow({part.Name, SizeText(part.length), SizeText(part.width), QString::number(part.count)});
}

namespace {

// The item of one part in the size summary line: "3-门板-600×400×2" with two blanks after
// it, the parts chosen by the three switches.
QString SummaryItem(const TEleCut& e, bool n7, bool n8, bool n9)
{
    // With n7 off and n8, n9 on, the item is "门板-600×400×2  ". With all three switches off it is
    // empty.
    QString t = n7 ? QString::number(e.XH) : QString();
    if (n8)
        t = t.isEmpty() ? e.Name : t + QLatin1Char('-') + e.Name;
    if (n9) {
        const QString size = SizeText(e.length) + QStringLiteral("×") + SizeText(e.width) +
                             QStringLiteral("×") + QString::number(e.count);
        t = t.isEmpty() ? size : t + QLatin1Char('-') + size;
    }
    return t.isEmpty() ? t : t + QStringLiteral("  ");
}

// The texts of one part or offcut: each is drawn only inside it, off the cells `keepClear`
// holds and clear of the texts drawn in it before, a gap between them so two never read as
// one; a label that does not fit is shortened, or left out.
class TPartTexts
{
public:
    // QRect from two points is inclusive, so the box sits one pixel inside the top and left lines
    // and two pixels inside the bottom and right lines.
    TPartTexts(TCanvas& canvas, int x1, int y1, int x2, int y2, const QList<QRect>& keepClear)
        : canvas(canvas), x1(x1), y1(y1), x2(x2), y2(y2),
          box(QPoint(x1 + 1, y1 + 1), QPoint(x2 - 2, y2 - 2)), // clear of the part's lines
          keepClear(keepClear)
    {}

    // Records the cell only when the text was drawn, so later texts keep clear of it.
    bool Draw(int x, int y, const QString& text)
    {
        if (!Fits(x, y, text))
            return false;
        canvas.TextOut(x, y, text);
        drawn.append(Cell(x, y, text));
        return true;
    }

    // The size along the top edge and the size down the left edge, each where it fits.
    void Sizes(double length, double width)
    {
        // Each size is drawn only if its own place fits, so one may appear without the other.
        for (const auto& [x, y, text] : SizePlaces(length, width))
            Draw(x, y, text);
    }

    const QList<QRect>& Drawn() const { return drawn; }

    // The label's pieces (number, name, notes) as far as they fit, and the sizes: the part
    // number comes first, then the sizes, then the name and notes; a piece is never cut
    // but the first, shortened with "…" where nothing else fits.
    void SizesAndLabel(const QStringList& pieces, bool showSizes, double length, double width, bool lying)
    {
        // For pieces ["3", "门板", "A"] the candidates are "3-门板-A", "3-门板", "3".
        QStringList candidates; // the longest first
        for (qsizetype keep = pieces.size(); keep > 0; --keep)
            candidates << pieces.mid(0, keep).join(QLatin1Char('-'));
        const QList<TPlaced> sizes = showSizes ? SizePlaces(length, width) : QList<TPlaced>();
        // For each candidate, the size cells are added to drawn for the test only, so the label's
        // place is checked against them. drawn is then restored before anything is painted.
        for (const QString& label : candidates) { // with both sizes
            const QList<QRect> before = drawn;
            bool sizesFit = true;
            for (const auto& [x, y, text] : sizes) {
                sizesFit = sizesFit && Fits(x, y, text);
                drawn.append(Cell(x, y, text));
            }
            const std::optional<QPoint> at = sizesFit ? LabelPlace(label, lying) : std::nullopt;
            drawn = before;
            // Both sizes and this label fit together, so the sizes are drawn first and the label
            // after, and the search stops.
            if (at) {
                Sizes(length, width);
                Draw(at->x(), at->y(), label);
                return;
            }
        }
        // The last candidate is the first piece alone. It is tried whole, then cut one character
        // at a time with "…", e.g. "12345", "1234…", "123…", until a place fits. With no pieces,
        // no label is drawn.
        if (!candidates.isEmpty()) { // the number alone, then whatever size still fits
            for (qsizetype keep = candidates.last().size(); keep > 0; --keep) {
                const QString text = keep == candidates.last().size()
                                         ? candidates.last()
                                         : candidates.last().left(keep) + QStringLiteral("…");
                if (const std::optional<QPoint> at = LabelPlace(text, lying)) {
                    Draw(at->x(), at->y(), text);
                    break;
                }
            }
        }
        // The sizes come after the shortened label, each only where it still fits beside it.
        if (showSizes)
            Sizes(length, width);
    }

private:
    // Gap widens earlier cells only sideways, so texts stacked one above another may touch.
    static constexpr int Gap = 4; // pixels beside a text drawn before

    struct TPlaced
    {
        int x;
        int y;
        QString text;
    };

    QRect Cell(int x, int y, const QString& text) const
    {
        return QRect(x, y, canvas.TextWidth(text), canvas.TextHeight(text));
    }

    // A text fits when it is non-empty, lies wholly inside the box, stays Gap pixels sideways off
    // every drawn cell and touches no keepClear cell.
    bool Fits(int x, int y, const QString& text) const
    {
        const QRect cell = Cell(x, y, text);
        return !text.isEmpty() && box.contains(cell) &&
               std::none_of(drawn.begin(), drawn.end(),
                            [&](const QRect& r) { return r.adjusted(-Gap, 0, Gap, 0).intersects(cell); }) &&
               std::none_of(keepClear.begin(), keepClear.end(),
                            [&](const QRect& r) { return r.intersects(cell); });
    }

    QList<TPlaced> SizePlaces(double length, double width) const
    {
        const QString l = SizeText(length);
        const QString w = SizeText(width);
        // The length is centred along the top edge. The width sits at the left edge, centred on
        // the height.
        return {{(x1 + x2 - canvas.TextWidth(l)) / 2, y1 + 1, l},
                {x1 + 1, (y1 + y2 - canvas.TextHeight(w)) / 2, w}};
    }

    // Placed by the part's shape: a low long part has it against its right edge, a narrow
    // tall one against its bottom edge, any other centred.
    std::optional<QPoint> LabelPlace(const QString& text, bool lying) const
    {
        const int tw = canvas.TextWidth(text);
        const int th = canvas.TextHeight(text);
        int x = (x1 + x2 - tw) / 2;
        int y = (y1 + y2 - th) / 2;
        // A lying part less than 3 text heights tall gets the label against its right edge. A
        // standing part less than 4 text widths wide gets it against its bottom edge. For example
        // a box 100 px wide with a 30 px text gives 3.33, so the label goes to the bottom.
        if (lying) {
            if (th > 0 && double(y2 - y1) / th < 3)
                x = x2 - tw - 1;
        } else if (tw > 0 && double(x2 - x1) / tw < 4) {
            y = y2 - th - 1;
        }
        return Fits(x, y, text) ? std::optional(QPoint(x, y)) : std::nullopt;
    }

    TCanvas& canvas;
    const int x1, y1, x2, y2;
    const QRect box;
    // A reference: the list passed in must outlive this object, as DrawPBT's local keepClear does.
    const QList<QRect>& keepClear;
    QList<QRect> drawn;
};

} // namespace

// The name and notes join only when their switch is 1 and their text is not empty, so the joined
// label never shows two dashes in a row.
QStringList PartLabelPieces(const TRectEle& e, const TShowSet& show)
{
    QStringList pieces;
    if (show.ShowXH == 1)
        pieces << QString::number(e.XH);
    const std::pair<int, const QString*> texts[] = {{show.ShowName, &e.Name},
                                                    {show.ShowDemo1, &e.Demo1},
                                                    {show.ShowDemo2, &e.Demo2},
                                                    {show.ShowDemo3, &e.Demo3}};
    for (const auto& [on, text] : texts) {
        if (on == 1 && !text->isEmpty())
            pieces << *text;
    }
    return pieces;
}

QString PartLabel(const TRectEle& e, const TShowSet& show)
{
    return PartLabelPieces(e, show).join(QLatin1Char('-'));
}

int TD2Result::DrawPBT(int pbID, int posX, int posY, int dpi, const TD2RGene& gene, TCanvas& _canvas,
                       const TD2Rslt& _schReslt, double dv, int binL, int binW, const TShowSet& showSet,
                       bool n7, bool n8, bool n9, int _fontSize, TDrawnTexts* sheetTexts) const
{
    TCanvas& c = _canvas;
    c.SetPenWidth(1);
    c.SetFontSize(_fontSize);
    // Margins are in mm times dpi pixels per mm, and each line below advances by its height plus 2
    // mm.
    const int x0 = posX * dpi;
    int y = posY * dpi;

    const QString title = PatternTitle(pbID, gene);
    c.TextOut(x0, y, title);
    y += c.TextHeight(title) + 2 * dpi;

    QString line = QCoreApplication::translate("TD2Result", "切割尺寸：");
    // right() is inclusive, so adding 1 gives the first pixel past the clip, the limit for a
    // wrapped line.
    const int right = c.ClipRect().right() + 1;
    for (const TEleCut& e : _schReslt.EleCutArr.value(pbID)) {
        const QString t = SummaryItem(e, n7, n8, n9);
        // Items are empty only when all three switches are off. The caption is then dropped too,
        // and no summary line is drawn.
        if (t.isEmpty())
            line.clear();
        // An item that would pass the right edge starts a new line, and the line so far is drawn
        // first.
        if (x0 + c.TextWidth(line) + c.TextWidth(t) > right) {
            c.TextOut(x0, y, line);
            y += c.TextHeight(line) + 2 * dpi;
            line = t;
        } else {
            line += t;
        }
    }
    if (!line.isEmpty()) {
        c.TextOut(x0, y, line);
        y += c.TextHeight(line) + 2 * dpi;
    }

    const int yTop = y;
    const int yB = yTop + ToPixels(gene.RawWidth, dv);
    // Without sheetTexts, nothing is kept clear beyond the texts of the same rectangle.
    const QList<QRect> keepClear = sheetTexts ? sheetTexts->keepClear : QList<QRect>();
    c.Rectangle(x0, yTop, x0 + ToPixels(gene.RawLength, dv), yB);

    for (const TRectEle& e : gene.EleList) {
        const int x1 = x0 + ToPixels(e.px, dv);
        const int y1 = yTop + ToPixels(e.py, dv);
        const int x2 = x0 + ToPixels(e.px + e.Length, dv);
        const int y2 = yTop + ToPixels(e.py + e.Width, dv);
        c.Rectangle(x1, y1, x2, y2);
        c.SetBrushStyle(TCanvas::BrushStyle::Clear);
        TPartTexts texts(c, x1, y1, x2, y2, keepClear);
        texts.SizesAndLabel(PartLabelPieces(e, showSet), showSet.ShowSize == 1, e.Length, e.Width,
                            e.Length >= e.Width);
        if (sheetTexts)
            sheetTexts->drawn.append(texts.Drawn());
    }

    if (showSet.ShowBin == 1) {
        for (const TRectR& r : gene.RectArr) {
            // Zero-sized offcut records are skipped, so no empty hatch is drawn.
            if (r.Length == 0 || r.Width == 0)
                continue;
            const int x1 = x0 + ToPixels(r.px, dv);
            const int y1 = yTop + ToPixels(r.py, dv);
            const int x2 = x0 + ToPixels(r.px + r.Length, dv);
            const int y2 = yTop + ToPixels(r.py + r.Width, dv);
            c.SetBrushColor(TColor{0, 128, 0});
            c.SetBrushStyle(TCanvas::BrushStyle::FDiagonal);
            c.Rectangle(x1, y1, x2, y2);
            // Sizes are written only on offcuts longer than binL and wider than binW. Smaller ones
            // stay hatched without text.
            if (r.Length > binL && r.Width > binW) {
                TPartTexts texts(c, x1, y1, x2, y2, keepClear);
                texts.Sizes(r.Length, r.Width);
                if (sheetTexts)
                    sheetTexts->drawn.append(texts.Drawn());
                c.SetBrushStyle(TCanvas::BrushStyle::Clear);
            }
        }
    }
    // The bottom of the sheet, from which callers find the sheet's top by subtracting its height
    // in pixels.
    return yB;
}
