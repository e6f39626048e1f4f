#include "optimizer/CutTree.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>

namespace {

struct TRegion
{
    double x1, y1, x2, y2;
};

// The parts inside a piece, in six orders: along x and along y, each by start, by end and
// by centre. The orders are sorted once for the sheet; a piece's pieces take their parts
// from its orders as they stand, so no piece sorts again.
struct TPartSet
{
    enum Order { ByStart, ByEnd, ByCentre };
    std::vector<int> order[2][3]; // [axis: 0 x, 1 y][Order]

    size_t size() const { return order[0][ByStart].size(); }
    bool empty() const { return size() == 0; }
};

// A piece cut along every line in one direction: where each kerf starts, the pieces
// between (kerfs taken off), whether a piece is cut further (more than one part, or one
// that does not fill it), the parts of those that are, and the part of a piece that holds
// one (-1 for none or several).
struct TPieces
{
    std::vector<double> lines;
    std::vector<TRegion> regions;
    std::vector<char> open;
    std::vector<TPartSet> parts;
    std::vector<int> only;
};

class TSaw
{
public:
    TSaw(const TD2REleLay& parts, double kerf, double tolerance)
        : kerf(Positive(kerf)), slack(Positive(kerf) + Positive(tolerance) + 1e-6),
          straddle(Positive(tolerance) + 1e-6), pieceOf(static_cast<size_t>(parts.size()))
    {
        boxes.reserve(static_cast<size_t>(parts.size()));
        for (const TRectEle& p : parts)
            boxes.push_back(TBox{{p.px, p.py}, {p.px + p.Length, p.py + p.Width}});
    }

    // The parts whose centre lies in the region, in every order.
    TPartSet Within(const TRegion& r) const
    {
        std::vector<int> inside;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const int p = static_cast<int>(i);
            if (Centre(p, true) >= r.x1 && Centre(p, true) < r.x2 && Centre(p, false) >= r.y1 &&
                Centre(p, false) < r.y2)
                inside.push_back(p);
        }
        TPartSet set;
        for (int axis = 0; axis < 2; ++axis) {
            const bool vertical = axis == 0;
            auto sorted = [&](auto key) {
                std::vector<int> order = inside;
                std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
                return order;
            };
            set.order[axis][TPartSet::ByStart] = sorted([&](int i) { return Lo(i, vertical); });
            set.order[axis][TPartSet::ByEnd] = sorted([&](int i) { return Hi(i, vertical); });
            set.order[axis][TPartSet::ByCentre] = sorted([&](int i) { return Centre(i, vertical); });
        }
        return set;
    }

    // A piece that needs no cut: no part, or one part that fills it.
    bool Finished(const TRegion& r, const TPartSet& inside) const
    {
        return inside.empty() || (inside.size() == 1 && Fills(inside.order[0][0].front(), r));
    }

    TPieces Pieces(const TRegion& r, const TPartSet& inside, bool vertical);

private:
    static double Positive(double value) { return value > 0 ? value : 0; } // NaN too

    double Lo(int i, bool vertical) const { return boxes[static_cast<size_t>(i)].lo[vertical ? 0 : 1]; }
    double Hi(int i, bool vertical) const { return boxes[static_cast<size_t>(i)].hi[vertical ? 0 : 1]; }
    double Centre(int i, bool vertical) const { return (Lo(i, vertical) + Hi(i, vertical)) / 2; }
    bool Fills(int i, const TRegion& r) const
    {
        const TBox& b = boxes[static_cast<size_t>(i)];
        return b.lo[0] - r.x1 <= slack && b.lo[1] - r.y1 <= slack && r.x2 - b.hi[0] <= slack &&
               r.y2 - b.hi[1] <= slack;
    }
    std::vector<double> CrossingFree(const TPartSet& inside, bool vertical) const;
    std::vector<double> Lines(const TRegion& r, const TPartSet& inside, bool vertical) const;

    struct TBox // a part's extent along x and y, kept close together
    {
        double lo[2];
        double hi[2];
    };

    std::vector<TBox> boxes;
    const double kerf;
    const double slack; // gaps up to the kerf (and tolerance) are eaten by the saw
    const double straddle;
    std::vector<int> pieceOf; // scratch of Pieces: the piece of each part
};

// The part edges no part crosses, ascending: starts and ends in one walk, an edge taken
// when no part starting before it reaches past it.
std::vector<double> TSaw::CrossingFree(const TPartSet& inside, bool vertical) const
{
    const int axis = vertical ? 0 : 1;
    const std::vector<int>& starts = inside.order[axis][TPartSet::ByStart];
    const std::vector<int>& ends = inside.order[axis][TPartSet::ByEnd];
    std::vector<double> edges;
    size_t s = 0;
    size_t e = 0;
    size_t started = 0;
    double reach = -std::numeric_limits<double>::infinity();
    while (s < starts.size() || e < ends.size()) {
        const bool takeStart =
            e == ends.size() || (s < starts.size() && Lo(starts[s], vertical) <= Hi(ends[e], vertical));
        const double c = takeStart ? Lo(starts[s++], vertical) : Hi(ends[e++], vertical);
        for (; started < starts.size() && Lo(starts[started], vertical) < c - straddle; ++started)
            reach = std::max(reach, Hi(starts[started], vertical));
        if (reach <= c + straddle && (edges.empty() || c > edges.back()))
            edges.push_back(c);
    }
    return edges;
}

// Where the kerf of each cut across r starts. An edge is cut unless the strip it closes
// holds no part and is no wider than the slack (dust), or the rest after it is such a strip.
// After parts the kerf follows the edge; after waste it comes before the part's start.
std::vector<double> TSaw::Lines(const TRegion& r, const TPartSet& inside, bool vertical) const
{
    const std::vector<int>& byCentre = inside.order[vertical ? 0 : 1][TPartSet::ByCentre];
    const double high = vertical ? r.x2 : r.y2;
    double pieceStart = vertical ? r.x1 : r.y1;
    size_t before = 0;   // parts whose centre lies before the edge looked at
    size_t inPieces = 0; // of those, the parts of pieces already cut off
    std::vector<double> lines;
    for (const double c : CrossingFree(inside, vertical)) {
        while (before < byCentre.size() && Centre(byCentre[before], vertical) < c)
            ++before;
        const bool holdsParts = before > inPieces;
        if (!holdsParts && c - pieceStart <= slack)
            continue;
        if (before == byCentre.size() && high - c <= slack)
            break;
        lines.push_back(holdsParts ? c : c - kerf);
        pieceStart = lines.back() + kerf;
        inPieces = before;
    }
    return lines;
}

TPieces TSaw::Pieces(const TRegion& r, const TPartSet& inside, bool vertical)
{
    TPieces pieces;
    pieces.lines = Lines(r, inside, vertical);
    std::vector<double> ends = pieces.lines;
    ends.push_back(vertical ? r.x2 : r.y2);

    // each part to the piece its centre lies in; a piece of one part that fills it, or of
    // none, needs no more; the others take their parts from every order
    const int axis = vertical ? 0 : 1;
    double from = vertical ? r.x1 : r.y1;
    for (const double end : ends) {
        const double to = std::max(from, end);
        pieces.regions.push_back(vertical ? TRegion{from, r.y1, to, r.y2} : TRegion{r.x1, from, r.x2, to});
        from = end + kerf;
    }
    std::vector<int> count(ends.size(), 0);
    std::vector<int> only(ends.size(), -1);
    size_t piece = 0;
    for (const int i : inside.order[axis][TPartSet::ByCentre]) {
        while (Centre(i, vertical) >= ends[piece] && piece + 1 < ends.size())
            ++piece;
        pieceOf[static_cast<size_t>(i)] = static_cast<int>(piece);
        ++count[piece];
        only[piece] = i;
    }
    pieces.open.resize(ends.size());
    pieces.only.resize(ends.size());
    for (size_t p = 0; p < ends.size(); ++p) {
        pieces.open[p] = count[p] > 1 || (count[p] == 1 && !Fills(only[p], pieces.regions[p]));
        pieces.only[p] = count[p] == 1 ? only[p] : -1;
    }
    pieces.parts.resize(ends.size());
    for (int a = 0; a < 2; ++a) {
        for (int o = 0; o < 3; ++o) {
            for (const int i : inside.order[a][o]) {
                const size_t p = static_cast<size_t>(pieceOf[static_cast<size_t>(i)]);
                if (pieces.open[p])
                    pieces.parts[p].order[a][o].push_back(i);
            }
        }
    }
    return pieces;
}

TSawPiece PieceOf(const TRegion& r, bool open, int only)
{
    using enum TSawPiece::TKind;
    return TSawPiece{r.x1, r.y1, r.x2, r.y2, open ? Strip : (only >= 0 ? Part : Offcut), open ? -1 : only};
}

// The trims, as numbered cuts; their number of the last, 0 for none.
int AddTrims(TCutTree& tree, const TD2RGene& gene, const TEdge& e)
{
    const double bottom = gene.RawWidth - e.Bottom;
    const double right = gene.RawLength - e.Right;
    const auto add = [&](bool vertical, double at, double from, double to, int trim) {
        tree.cuts.push_back(
            TSawCut{0, vertical, at, from, to, double(trim), static_cast<int>(tree.cuts.size()), -1, -1});
    };
    if (e.Top > 0)
        add(false, e.Top, 0, gene.RawLength, e.Top);
    if (e.Bottom > 0)
        add(false, bottom, 0, gene.RawLength, e.Bottom);
    if (e.Left > 0)
        add(true, e.Left, e.Top, bottom, e.Left);
    if (e.Right > 0)
        add(true, right, e.Top, bottom, e.Right);
    return static_cast<int>(tree.cuts.size());
}

struct TOpenPiece
{
    TRegion region;
    TPartSet parts;
    bool vertical; // the way it is cut
    int stage;
    int freedBy; // the number of the cut that freed it, 0 for none
};

// Stage by stage, the first stage cut one way, every later one the other way of the stage
// before it.
TCutTree Build(const TD2RGene& gene, const TD2RPrm& prm, bool firstVertical)
{
    TCutTree tree;
    tree.kerf = std::max(prm.BladeWidth, 0.0);
    const TEdge& e = prm.Edg;
    const int lastTrim = AddTrims(tree, gene, e);
    const TRegion usable{double(e.Left), double(e.Top), gene.RawLength - e.Right, gene.RawWidth - e.Bottom};
    TSaw saw(gene.EleList, prm.BladeWidth, prm.wucha);
    TPartSet all = saw.Within(usable);
    if (saw.Finished(usable, all)) {
        if (all.empty() && usable.x2 > usable.x1 && usable.y2 > usable.y1)
            tree.pieces.push_back(PieceOf(usable, false, -1));
        return tree;
    }
    std::deque<TOpenPiece> pending{{usable, std::move(all), firstVertical, 1, lastTrim}};
    while (!pending.empty()) {
        TOpenPiece piece = std::move(pending.front());
        pending.pop_front();
        const bool vertical = piece.vertical;
        TPieces cut = saw.Pieces(piece.region, piece.parts, vertical);
        if (cut.lines.empty()) {
            tree.cuts.resize(static_cast<size_t>(lastTrim));
            tree.pieces.clear();
            tree.guillotine = false;
            return tree;
        }
        const TRegion& r = piece.region;
        const size_t firstPiece = tree.pieces.size();
        for (size_t p = 0; p < cut.regions.size(); ++p)
            tree.pieces.push_back(PieceOf(cut.regions[p], cut.open[p], cut.only[p]));
        int number = piece.freedBy;
        std::vector<int> numbers; // of this piece's cuts
        for (size_t k = 0; k < cut.lines.size(); ++k) {
            const bool last = k + 1 == cut.lines.size();
            const TRegion& before = cut.regions[k];
            tree.cuts.push_back(
                TSawCut{piece.stage, vertical, cut.lines[k], vertical ? r.y1 : r.x1, vertical ? r.y2 : r.x2,
                        cut.lines[k] - (vertical ? before.x1 : before.y1), number,
                        static_cast<int>(firstPiece + k), last ? static_cast<int>(firstPiece + k + 1) : -1});
            number = static_cast<int>(tree.cuts.size());
            numbers.push_back(number);
        }
        for (size_t p = 0; p < cut.regions.size(); ++p) { // a piece is free once the cut after it is made
            if (cut.open[p])
                pending.push_back({cut.regions[p], std::move(cut.parts[p]), !vertical, piece.stage + 1,
                                   numbers[std::min(p, numbers.size() - 1)]});
        }
    }
    return tree;
}

struct TCost
{
    size_t cuts = 0;
    double length = 0;
    bool operator<(const TCost& other) const
    {
        return cuts != other.cuts ? cuts < other.cuts : length < other.length;
    }
};

TCost CostOf(const TCutTree& tree)
{
    TCost cost;
    for (const TSawCut& c : tree.cuts) {
        if (c.stage > 0) {
            ++cost.cuts;
            cost.length += c.Length();
        }
    }
    return cost;
}

} // namespace

int TCutTree::TrimCuts() const
{
    return static_cast<int>(
        std::count_if(cuts.begin(), cuts.end(), [](const TSawCut& c) { return c.stage == 0; }));
}

TRectArr TCutTree::Offcuts() const
{
    TRectArr offcuts;
    for (const TSawPiece& p : pieces) {
        if (p.kind == TSawPiece::TKind::Offcut && p.Length() > 0 && p.Width() > 0)
            offcuts.append(TRectR{p.x1, p.y1, p.Length(), p.Width()});
    }
    return offcuts;
}

TCutTree SawCutTree(const TD2RGene& gene, const TD2RPrm& prm)
{
    TCutTree across = Build(gene, prm, true);
    TCutTree along = Build(gene, prm, false);
    if (!across.guillotine)
        return along;
    if (!along.guillotine)
        return across;
    return CostOf(along) < CostOf(across) ? along : across;
}

void SetSawOffcuts(TD2RGene& gene, const TD2RPrm& prm)
{
    const TCutTree tree = SawCutTree(gene, prm);
    if (!tree.guillotine)
        return;
    gene.RectArr = tree.Offcuts();
    gene.maxBin = 0;
    for (const TRectR& r : std::as_const(gene.RectArr))
        gene.maxBin = std::max(gene.maxBin, r.Length * r.Width);
}

void SetSawOffcuts(TD2RSchame& schame, const TD2RPrm& prm)
{
    for (TD2RGene& gene : schame)
        SetSawOffcuts(gene, prm);
}
