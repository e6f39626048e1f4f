#include "optimizer/StripKnapsack.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Eps = 1e-9;

// Whole millimetres a size takes at least, for the knapsacks' tables.
int Cells(double size)
{
    return static_cast<int>(std::ceil(size - Eps));
}

struct TSized
{
    int size; // whole cells
    double value;
};

// The most valuable fill of `capacity` cells by items each taken any number of times: the
// items taken, from the far end of the fill back. `best` and `choice` are work space.
std::vector<int> BestFill(int capacity, const std::vector<TSized>& items, std::vector<double>& best,
                          std::vector<int>& choice)
{
    best.assign(static_cast<size_t>(capacity + 1), 0);
    choice.assign(static_cast<size_t>(capacity + 1), -1);
    for (int c = 1; c <= capacity; ++c) {
        best[static_cast<size_t>(c)] = best[static_cast<size_t>(c - 1)];
        for (int k = 0; k < static_cast<int>(items.size()); ++k) {
            const TSized& item = items[static_cast<size_t>(k)];
            if (item.size > c)
                continue;
            const double v = best[static_cast<size_t>(c - item.size)] + item.value;
            if (v > best[static_cast<size_t>(c)] + Eps) {
                best[static_cast<size_t>(c)] = v;
                choice[static_cast<size_t>(c)] = k;
            }
        }
    }
    std::vector<int> taken;
    for (int c = capacity; c > 0;) {
        const int k = choice[static_cast<size_t>(c)];
        if (k < 0) {
            --c;
            continue;
        }
        taken.push_back(k);
        c -= items[static_cast<size_t>(k)].size;
    }
    return taken;
}

} // namespace

TStripKnapsack::TStripKnapsack(const TD2RPrm& prm) : kerf(prm.BladeWidth), edges(prm.Edg) {}

bool TStripKnapsack::Pack(const TD2REleArr& parts, const std::vector<int>& counts, const IntArr& available,
                          const std::vector<double>& partValues, const TD2RRaw& sheet, bool alongLength,
                          TD2RGene& gene)
{
    along = alongLength;
    values = &partValues;
    const double usableLength = sheet.Length - edges.Left - edges.Right;
    const double usableWidth = sheet.Width - edges.Top - edges.Bottom;
    stripLength = along ? usableLength : usableWidth;
    sheetDepth = along ? usableWidth : usableLength;
    items.clear();
    for (const int i : available) {
        const TD2REle& p = parts[i];
        // in strip space: l along the strip, w across it
        const double l = along ? p.Length : p.Width;
        const double w = along ? p.Width : p.Length;
        auto add = [&](double il, double iw, bool turned) {
            if (il <= stripLength + Eps && iw <= sheetDepth + Eps)
                items.push_back(Item{i, il, iw, turned});
        };
        add(l, w, false);
        if (p.Rotation == 1 && p.Length != p.Width)
            add(w, l, true);
    }
    if (items.empty())
        return false;

    // Strips as high as the most valuable items, as many as keep a pattern's work (strips
    // times columns times cells) within MaxWork, however many parts there are.
    const double work = double(items.size()) * (stripLength + kerf + 1);
    const auto maxHeights = static_cast<size_t>(std::max(8.0, MaxWork / work));
    std::vector<int> byValue(items.size());
    for (size_t n = 0; n < items.size(); ++n)
        byValue[n] = static_cast<int>(n);
    std::stable_sort(byValue.begin(), byValue.end(), [&](int a, int b) {
        return partValues[static_cast<size_t>(items[static_cast<size_t>(a)].part)] >
               partValues[static_cast<size_t>(items[static_cast<size_t>(b)].part)];
    });
    std::vector<double> heights;
    for (const int n : byValue) {
        const double h = items[static_cast<size_t>(n)].w;
        if (std::find(heights.begin(), heights.end(), h) == heights.end())
            heights.push_back(h);
        if (heights.size() == maxHeights)
            break;
    }
    std::sort(heights.begin(), heights.end());

    // Strips of every height with the counts as they are; the best set of them across the
    // sheet (a strip may repeat), then each strip of that set again with what is left.
    std::vector<Strip> candidates;
    for (const double h : heights) {
        Strip strip = BestStrip(h, counts);
        if (!strip.columns.empty())
            candidates.push_back(std::move(strip));
    }
    std::vector<TSized> sized;
    for (const Strip& strip : candidates)
        sized.push_back({Cells(strip.height + kerf), strip.value});
    std::vector<double> chosenHeights;
    for (const int s : BestFill(static_cast<int>(std::floor(sheetDepth + kerf + Eps)), sized, best, choice))
        chosenHeights.push_back(candidates[static_cast<size_t>(s)].height);
    std::sort(chosenHeights.begin(), chosenHeights.end(), std::greater<>());

    std::vector<int> left = counts;
    std::vector<Strip> strips;
    for (const double h : chosenHeights) {
        Strip strip = BestStrip(h, left);
        if (strip.columns.empty())
            continue;
        for (const Column& c : strip.columns)
            left[static_cast<size_t>(items[static_cast<size_t>(c.item)].part)] -= c.stack;
        strips.push_back(std::move(strip));
    }
    if (strips.empty())
        return false;
    Emit(parts, strips, gene);
    return true;
}

// Columns along the strip: each a stack of one part as many high as the strip and the
// part's count allow, the most valuable row by an unbounded knapsack, then cut back to the
// counts. The strip shrinks to its highest column.
TStripKnapsack::Strip TStripKnapsack::BestStrip(double height, const std::vector<int>& left) const
{
    std::vector<Column> columns; // as high as the strip and the counts allow
    std::vector<TSized> sized;
    for (int n = 0; n < static_cast<int>(items.size()); ++n) {
        const Item& item = items[static_cast<size_t>(n)];
        const int count = left[static_cast<size_t>(item.part)];
        if (item.w > height + Eps || count <= 0)
            continue;
        const int fit = static_cast<int>(std::floor((height + kerf + Eps) / (item.w + kerf)));
        const int stack = std::min(count, fit);
        columns.push_back(Column{n, stack});
        sized.push_back({Cells(item.l + kerf), stack * (*values)[static_cast<size_t>(item.part)]});
    }
    Strip strip;
    if (columns.empty())
        return strip;
    std::vector<int> used(left.size(), 0);
    for (const int k :
         BestFill(static_cast<int>(std::floor(stripLength + kerf + Eps)), sized, best, choice)) {
        const Column& col = columns[static_cast<size_t>(k)];
        const int part = items[static_cast<size_t>(col.item)].part;
        const int room = left[static_cast<size_t>(part)] - used[static_cast<size_t>(part)];
        const int stack = std::min(col.stack, room);
        if (stack <= 0)
            continue;
        used[static_cast<size_t>(part)] += stack;
        strip.columns.push_back(Column{col.item, stack});
        strip.value += stack * (*values)[static_cast<size_t>(part)];
    }
    // the highest columns first, so the strip's first part shows where it ends
    std::stable_sort(strip.columns.begin(), strip.columns.end(), [this](const Column& a, const Column& b) {
        const Item& ia = items[static_cast<size_t>(a.item)];
        const Item& ib = items[static_cast<size_t>(b.item)];
        return a.stack * (ia.w + kerf) > b.stack * (ib.w + kerf);
    });
    for (const Column& c : strip.columns) {
        const Item& item = items[static_cast<size_t>(c.item)];
        strip.height = std::max(strip.height, c.stack * item.w + (c.stack - 1) * kerf);
    }
    return strip;
}

void TStripKnapsack::Emit(const TD2REleArr& parts, const std::vector<Strip>& strips, TD2RGene& gene) const
{
    gene = TD2RGene();
    // strip space to sheet coordinates: x along the strip, y across it
    const double x0 = along ? edges.Left : edges.Top;
    const double y0 = along ? edges.Top : edges.Left;
    auto place = [&](int part, double x, double y, double l, double w) {
        const TD2REle& p = parts[part];
        gene.EleList.append(along ? TRectEle{part, p.XH, {}, {}, {}, {}, x, y, l, w}
                                  : TRectEle{part, p.XH, {}, {}, {}, {}, y, x, w, l});
        gene.EleArea += p.Length * p.Width;
    };
    auto leftover = [&](double x, double y, double l, double w) {
        if (l > Eps && w > Eps)
            gene.RectArr.append(along ? TRectR{x, y, l, w} : TRectR{y, x, w, l});
    };
    double y = y0;
    for (const Strip& strip : strips) {
        double x = x0;
        for (const Column& c : strip.columns) {
            const Item& item = items[static_cast<size_t>(c.item)];
            // the column's lowest part first, so the first part of the pattern ends where
            // the first strip does
            for (int s = c.stack - 1; s >= 0; --s)
                place(item.part, x, y + s * (item.w + kerf), item.l, item.w);
            const double stackHeight = c.stack * item.w + (c.stack - 1) * kerf;
            leftover(x, y + stackHeight + kerf, item.l, strip.height - stackHeight - kerf);
            x += item.l + kerf;
        }
        leftover(x, y, x0 + stripLength - x, strip.height);
        y += strip.height + kerf;
    }
    leftover(x0, y, stripLength, y0 + sheetDepth - y);
    for (const TRectR& r : gene.RectArr)
        gene.maxBin = std::max(gene.maxBin, r.Length * r.Width);
}
