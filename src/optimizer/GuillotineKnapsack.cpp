/*
 * Finds the most valuable guillotine pattern of one sheet with a table over raster boxes. Fill
 * turns parts into kerf-padded whole-cell pieces, builds the raster points of both sides and fills
 * best column by column. Pack reads one pattern back through ChoiceAt and Emit, and Ceiling turns
 * the table's top value into a bound. ChoiceAt and Emit read the state Fill leaves (capX, capY,
 * pieces, rx, ry, lastX, lastY, worth, best), so they rely on a Fill that returned true.
 */
#include "optimizer/GuillotineKnapsack.h"

#include <algorithm>
#include <cmath>

namespace {

// Slack so that a size meant to be whole but a hair off in double arithmetic is not floored or
// ceiled one cell wrong.
constexpr double Eps = 1e-9;

// The raster points: the normal positions that are what a normal position leaves of the
// side, moved back to the last normal position. A cut anywhere else can move back to one.
std::vector<int> RasterPoints(const std::vector<int>& sizes, int side)
{
    const std::vector<int> normal = ReachedPositions(sizes, side);
    const std::vector<int> last = LastAtOrBefore(normal, side);
    std::vector<int> raster;
    // With sizes {3, 5} on a side of 10, the normal positions are 0, 3, 5, 6, 8, 9, 10. What they
    // leave (10, 7, 5, 4, 2, 1, 0) moves back to 10, 6, 5, 3, 0, 0, 0, so the raster points are 0,
    // 3, 5, 6, 10.
    for (const int r : normal)
        raster.push_back(normal[static_cast<size_t>(last[static_cast<size_t>(side - r)])]);
    std::sort(raster.begin(), raster.end());
    raster.erase(std::unique(raster.begin(), raster.end()), raster.end());
    return raster;
}

// out[j] = max(out[j], a[j] + b[j]): most of the table's work, eight at a time where the
// processor can.
[[gnu::target_clones("avx2", "default")]] void KeepSums(float* out, const float* a, const float* b, size_t n)
{
    for (size_t j = 0; j < n; ++j)
        out[j] = std::max(out[j], a[j] + b[j]);
}

} // namespace

std::vector<int> ReachedPositions(const std::vector<int>& sizes, int side)
{
    std::vector<char> reached(static_cast<size_t>(side + 1), 0);
    reached[0] = 1;
    std::vector<int> positions{0};
    // Position x is reached when some size ends there after a reached position; one such size is
    // enough, hence the break. Positions come out rising, starting at 0.
    for (int x = 1; x <= side; ++x) {
        for (const int size : sizes) {
            if (size <= x && reached[static_cast<size_t>(x - size)]) {
                reached[static_cast<size_t>(x)] = 1;
                positions.push_back(x);
                break;
            }
        }
    }
    return positions;
}

std::vector<int> LastAtOrBefore(const std::vector<int>& positions, int side)
{
    std::vector<int> last(static_cast<size_t>(side + 1), 0);
    // k only moves forward, so one pass serves every cell; positions[0] answers every cell below
    // positions[1].
    for (int x = 0, k = 0; x <= side; ++x) {
        while (k + 1 < static_cast<int>(positions.size()) && positions[static_cast<size_t>(k + 1)] <= x)
            ++k;
        last[static_cast<size_t>(x)] = k;
    }
    return last;
}

TGuillotineKnapsack::TGuillotineKnapsack(const TD2RPrm& prm, TRounding rounding,
                                         std::function<bool()> stopped)
    : kerf(prm.BladeWidth), edges(prm.Edg), rounding(rounding),
      tolerance(rounding == TRounding::Down ? prm.wucha : 0), stopped(std::move(stopped))
{}

double TGuillotineKnapsack::Pack(const TD2REleArr& parts, const IntArr& available,
                                 const std::vector<double>& values, const TD2RRaw& sheet, TD2RGene& gene)
{
    gene = TD2RGene();
    // A failed Fill with no pieces means nothing fits (0). With pieces, it means the work limit, a
    // stop, or a piece under one cell (-1).
    if (!Fill(parts, available, values, sheet))
        return pieces.empty() ? 0 : -1;
    // The last raster box of each side is the whole usable sheet, placed at the trim corner. capX
    // - kerf takes back the kerf Fill added.
    Emit(static_cast<int>(rx.size()) - 1, static_cast<int>(ry.size()) - 1, edges.Left, edges.Top, capX - kerf,
         capY - kerf, gene);
    // Summed in double from the caller's values, not from the float table.
    double value = 0;
    for (const TRectEle& e : gene.EleList)
        value += values[static_cast<size_t>(e.eIndex)];
    for (const TRectR& r : gene.RectArr)
        gene.maxBin = std::max(gene.maxBin, r.Length * r.Width);
    return value;
}

double TGuillotineKnapsack::Ceiling(const TD2REleArr& parts, const std::vector<double>& values,
                                    const TD2RRaw& sheet)
{
    IntArr all;
    for (int i = 0; i < parts.size(); ++i) {
        if (parts[i].Count > 0)
            all.append(i);
    }
    if (!Fill(parts, all, values, sheet))
        return pieces.empty() ? 0 : -1;
    // Each float value and each float sum of a pattern's n pieces is off by at most 6e-8 of
    // itself: the table's value is off by at most some 2n * 6e-8 of the pattern's.
    int smallestX = capX;
    int smallestY = capY;
    for (const Piece& piece : pieces) {
        smallestX = std::min(smallestX, piece.x);
        smallestY = std::min(smallestY, piece.y);
    }
    // This is the most pieces a pattern can hold. With capX 2424, capY 1224 and smallest cells 604
    // by 304 it is 4 * 4 = 16, which raises the value by 1.2e-7 * 16, about 1.9e-6 of itself.
    const double most = double(capX / smallestX) * double(capY / smallestY);
    return best.back() * (1 + 1.2e-7 * most);
}

bool TGuillotineKnapsack::Fill(const TD2REleArr& parts, const IntArr& available,
                               const std::vector<double>& values, const TD2RRaw& sheet)
{
    pieces.clear();
    // The kerf is added because each piece's cells carry its own kerf and the last piece needs
    // none after it. A 2440 sheet with 10 mm trims at both ends and a 4 mm kerf gives 2424 cells,
    // and four 600 mm pieces at 604 cells each take 2416.
    capX = static_cast<int>(std::floor(sheet.Length - edges.Left - edges.Right + kerf + Eps));
    capY = static_cast<int>(std::floor(sheet.Width - edges.Top - edges.Bottom + kerf + Eps));
    if (capX < 1 || capY < 1)
        return false;
    const auto cells = [&](double size) {
        // Rounding up, 600.4 mm with a 4 mm kerf takes 605 cells; rounding down with tolerance 1,
        // it takes floor(603.4) = 603.
        return static_cast<int>(rounding == TRounding::Up ? std::ceil(size + kerf - Eps)
                                                          : std::floor(size + kerf - tolerance + Eps));
    };
    std::vector<int> xs;
    std::vector<int> ys;
    for (const int i : available) {
        const TD2REle& e = parts[i];
        if (!(values[static_cast<size_t>(i)] > 0))
            continue;
        for (const bool turned : {false, true}) {
            // A part is turned only with Rotation 1, and never when square, since the turned piece
            // would be the same.
            if (turned && (e.Rotation != 1 || e.Length == e.Width))
                continue;
            const double l = turned ? e.Width : e.Length;
            const double w = turned ? e.Length : e.Width;
            const Piece piece{i, e.XH, cells(l), cells(w), l, w};
            if (piece.x < 1 || piece.y < 1) { // below a millimetre less the tolerance
                pieces = {piece};
                return false;
            }
            if (piece.x <= capX && piece.y <= capY) {
                pieces.push_back(piece);
                xs.push_back(piece.x);
                ys.push_back(piece.y);
            }
        }
    }
    if (pieces.empty())
        return false;
    rx = RasterPoints(xs, capX);
    ry = RasterPoints(ys, capY);
    const auto nx = rx.size();
    const auto ny = ry.size();
    // The work is estimated as nx * ny * (nx + ny) / 4. With 1000 raster points a side that is 5e8
    // and the table goes ahead; with 1500 it is about 1.7e9 and the table is refused.
    if (double(nx) * double(ny) * double(nx + ny) / 4 > MaxWork)
        return false;
    lastX = LastAtOrBefore(rx, capX);
    lastY = LastAtOrBefore(ry, capY);
    // every cut across a box of each width: the two boxes it leaves
    cutsAcross.clear();
    cutsAcrossRest.clear();
    cutsAcrossStart.assign(1, 0);
    for (size_t j = 0; j < ny; ++j) {
        // Only cuts whose lower box is at most half the width are listed, since the other end
        // gives the same two boxes swapped. k starts at 1 because a cut at 0 leaves the box whole.
        for (size_t k = 1; 2 * ry[k] <= ry[j]; ++k) {
            cutsAcross.push_back(static_cast<int>(k));
            cutsAcrossRest.push_back(lastY[static_cast<size_t>(ry[j] - ry[k])]);
        }
        cutsAcrossStart.push_back(cutsAcross.size());
    }
    worth.assign(values.begin(), values.end());
    best.assign(nx * ny, 0);
    // Each piece seeds the smallest raster box that holds it; pieces sharing a box keep the larger
    // value.
    for (const Piece& piece : pieces) {
        const size_t box = BoxOf(piece);
        best[box] = std::max(best[box], worth[static_cast<size_t>(piece.part)]);
    }
    // Column by column (boxes of one length, rising widths): the narrower column, the cuts
    // along the length into two earlier columns, then up the column the lower box and the
    // cuts across it.
    for (size_t i = 0; i < nx; ++i) {
        if (i % 64 == 0 && stopped && stopped())
            return false;
        float* column = &best[i * ny];
        // A box holds at least what the box one raster point shorter holds.
        if (i > 0) {
            const float* narrower = column - ny;
            for (size_t j = 0; j < ny; ++j)
                column[j] = std::max(column[j], narrower[j]);
        }
        // k >= 1 makes both boxes of a cut along shorter columns, which are already final, and
        // KeepSums adds them for every width at once.
        for (size_t k = 1; k < nx && 2 * rx[k] <= rx[i]; ++k) {
            const float* first = &best[k * ny];
            const float* second = &best[static_cast<size_t>(lastX[static_cast<size_t>(rx[i] - rx[k])]) * ny];
            KeepSums(column, first, second, ny);
        }
        // Going up the column, the lower box and both boxes of each cut across have a smaller j,
        // so they are already final; row 0 is width 0 and holds nothing.
        for (size_t j = 1; j < ny; ++j) {
            // four maxima side by side, so one need not wait for the other
            float v[4] = {std::max(column[j], column[j - 1]), 0, 0, 0};
            const int* low = cutsAcross.data() + cutsAcrossStart[j];
            const int* high = cutsAcrossRest.data() + cutsAcrossStart[j];
            const size_t cuts = cutsAcrossStart[j + 1] - cutsAcrossStart[j];
            size_t c = 0;
            for (; c + 4 <= cuts; c += 4) {
                for (size_t u = 0; u < 4; ++u)
                    v[u] = std::max(v[u], column[low[c + u]] + column[high[c + u]]);
            }
            for (; c < cuts; ++c)
                v[0] = std::max(v[0], column[low[c]] + column[high[c]]);
            column[j] = std::max(std::max(v[0], v[1]), std::max(v[2], v[3]));
        }
    }
    return true;
}

size_t TGuillotineKnapsack::BoxOf(const Piece& piece) const
{
    const auto i = static_cast<size_t>(std::lower_bound(rx.begin(), rx.end(), piece.x) - rx.begin());
    const auto j = static_cast<size_t>(std::lower_bound(ry.begin(), ry.end(), piece.y) - ry.begin());
    return i * ry.size() + j;
}

// How the best value of box (i, j) was reached, found again from the table.
TGuillotineKnapsack::TChoice TGuillotineKnapsack::ChoiceAt(int i, int j) const
{
    const auto ny = ry.size();
    const auto at = [ny](int a, int b) { return static_cast<size_t>(a) * ny + static_cast<size_t>(b); };
    const float v = best[at(i, j)];
    if (!(v > 0))
        return {TKind::None, 0};
    // Any option whose sum equals the stored value rebuilds a pattern worth it. The sums repeat
    // Fill's own float additions on the same entries, so a match is exact.
    for (size_t p = 0; p < pieces.size(); ++p) {
        if (BoxOf(pieces[p]) == at(i, j) && worth[static_cast<size_t>(pieces[p].part)] == v)
            return {TKind::Piece, static_cast<int>(p)};
    }
    if (i > 0 && best[at(i - 1, j)] == v)
        return {TKind::Narrower, 0};
    if (j > 0 && best[at(i, j - 1)] == v)
        return {TKind::Lower, 0};
    const int x = rx[static_cast<size_t>(i)];
    for (int k = 1; 2 * rx[static_cast<size_t>(k)] <= x; ++k) {
        if (best[at(k, j)] + best[at(lastX[static_cast<size_t>(x - rx[static_cast<size_t>(k)])], j)] == v)
            return {TKind::Along, k};
    }
    const int y = ry[static_cast<size_t>(j)];
    for (int k = 1; 2 * ry[static_cast<size_t>(k)] <= y; ++k) {
        if (best[at(i, k)] + best[at(i, lastY[static_cast<size_t>(y - ry[static_cast<size_t>(k)])])] == v)
            return {TKind::Across, k};
    }
    return {TKind::None, 0};
}

// The pattern of raster box (i, j) in a free rectangle of the sheet at least as large, at
// (x, y), and what it leaves of the rectangle.
void TGuillotineKnapsack::Emit(int i, int j, double x, double y, double length, double width,
                               TD2RGene& gene) const
{
    auto leftover = [&](double lx, double ly, double l, double w) {
        if (l > Eps && w > Eps)
            gene.RectArr.append(TRectR{lx, ly, l, w});
    };
    // Only the first half of a cut recurses; the narrower, lower and second-half cases go round
    // the loop with the rectangle shrunk.
    for (;;) {
        const TChoice c = ChoiceAt(i, j);
        switch (c.kind) {
        case TKind::None:
            leftover(x, y, length, width);
            return;
        case TKind::Piece: {
            const Piece& p = pieces[static_cast<size_t>(c.arg)];
            gene.EleList.append(TRectEle{p.part, p.xh, {}, {}, {}, {}, x, y, p.length, p.width});
            gene.EleArea += p.length * p.width;
            // The piece sits at the corner. The strip to its right spans the full width, and the
            // strip above it spans only the piece's length, so both come from guillotine cuts.
            leftover(x + p.length + kerf, y, length - p.length - kerf, width);
            leftover(x, y + p.width + kerf, p.length, width - p.width - kerf);
            return;
        }
        case TKind::Narrower: {
            const int inner = rx[static_cast<size_t>(--i)];
            leftover(x + inner, y, length - inner, width);
            // Raster points carry a kerf, so the real length is the point less one kerf.
            length = inner - kerf;
            break;
        }
        case TKind::Lower: {
            const int inner = ry[static_cast<size_t>(--j)];
            leftover(x, y + inner, length, width - inner);
            width = inner - kerf;
            break;
        }
        case TKind::Along: {
            const int cut = rx[static_cast<size_t>(c.arg)];
            Emit(c.arg, j, x, y, cut - kerf, width, gene);
            x += cut;
            length -= cut;
            // What is left may be longer than the box the table summed, so its box is found anew
            // from the real length plus a kerf. That box is no shorter, so it holds at least the
            // table's share.
            i = lastX[static_cast<size_t>(std::floor(length + kerf + Eps))];
            break;
        }
        case TKind::Across: {
            const int cut = ry[static_cast<size_t>(c.arg)];
            Emit(i, c.arg, x, y, length, cut - kerf, gene);
            y += cut;
            width -= cut;
            j = lastY[static_cast<size_t>(std::floor(width + kerf + Eps))];
            break;
        }
        }
    }
}
