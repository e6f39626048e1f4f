/*
 * Keeps the live set and the search structure behind TFitIndex's picks. Reset builds the bucket
 * counts, the block least needs and the skylines, and SetLive flips one part and mends only the
 * counts, the block bound and firstLive it touches. KthLive walks the counts down to a part.
 * SetLive never changes the skylines, so they stay a bound over every part of a run, dead or
 * alive.
 */
#include "optimizer/FitIndex.h"

#include <algorithm>

void TFitIndex::Reset(const std::vector<TNeed>& needs)
{
    need = needs;
    liveNeed = needs;
    firstLive = 0;
    // Up to 256 needs form one bucket of their own size, at least 1 so that an empty list still
    // has a leaf. Longer lists use buckets of 16, and leaves is the least power of two whose
    // buckets cover the list: 1000 needs fill 63 buckets (the last with 8) and get 64 leaves, the
    // last one empty.
    bucket = need.size() <= ShortList ? std::max<size_t>(need.size(), 1) : Bucket;
    leaves = 1;
    while (leaves * bucket < need.size())
        leaves *= 2;
    nodes.assign(2 * leaves, TNode());
    for (size_t b = 0; b < leaves; ++b)
        nodes[leaves + b].live =
            static_cast<int>(std::min(need.size(), (b + 1) * bucket) - std::min(need.size(), b * bucket));
    for (size_t node = leaves - 1; node >= 1; --node)
        nodes[node].live = nodes[2 * node].live + nodes[2 * node + 1].live;
    blockLeast.resize((need.size() + Block - 1) / Block);
    for (size_t b = 0; b < blockLeast.size(); ++b)
        MakeBlockLeast(b);
    MakeSkylines();
}

// Bottom up: a bucket's skyline from its parts, a node's from its children's, merged by
// short need, a need kept only when its long need is below every one before it.
void TFitIndex::MakeSkylines()
{
    const auto byShortThenLong = [](const TNeed& a, const TNeed& c) {
        return a.s < c.s || (a.s == c.s && a.l < c.l);
    };
    skyline.clear();
    const auto keep = [this](const TNeed& next, unsigned from) {
        // A point joins only when the node's skyline is still empty or its long need is strictly
        // below the last kept one. Since short needs come rising, every dropped point is met or
        // beaten on both sides by a kept one: (2,9), (3,5), (4,7), (6,1) keep (2,9), (3,5), (6,1).
        if (skyline.size() == from || next.l < skyline.back().l)
            skyline.push_back(next);
    };
    std::vector<TNeed> sorted;
    for (size_t b = 0; b < leaves; ++b) {
        const auto first = need.begin() + static_cast<std::ptrdiff_t>(std::min(need.size(), b * bucket));
        const auto last = need.begin() + static_cast<std::ptrdiff_t>(std::min(need.size(), (b + 1) * bucket));
        sorted.assign(first, last);
        std::sort(sorted.begin(), sorted.end(), byShortThenLong);
        TNode& node = nodes[leaves + b];
        node.from = static_cast<unsigned>(skyline.size());
        for (const TNeed& n : sorted)
            keep(n, node.from);
        node.to = static_cast<unsigned>(skyline.size());
    }
    // Falling indices finish both children before their parent, and each child's range is already
    // sorted, so a merge suffices.
    for (size_t k = leaves - 1; k >= 1; --k) {
        const TNode& a = nodes[2 * k];
        const TNode& c = nodes[2 * k + 1];
        TNode& node = nodes[k];
        node.from = static_cast<unsigned>(skyline.size());
        unsigned x = a.from;
        unsigned y = c.from;
        while (x < a.to || y < c.to) {
            const bool fromA = y == c.to || (x < a.to && byShortThenLong(skyline[x], skyline[y]));
            keep(skyline[fromA ? x++ : y++], node.from);
        }
        node.to = static_cast<unsigned>(skyline.size());
    }
}

void TFitIndex::MakeBlockLeast(size_t block)
{
    // The two least needs are taken separately and may come from different parts, so passing them
    // only means a fit may exist. Dead parts hold Unmet and lower nothing.
    TNeed least = Unmet;
    for (size_t i = block * Block; i < std::min(need.size(), (block + 1) * Block); ++i) {
        least.s = std::min(least.s, liveNeed[i].s);
        least.l = std::min(least.l, liveNeed[i].l);
    }
    blockLeast[block] = least;
}

void TFitIndex::SetLive(size_t i, bool live)
{
    const bool wasLive = liveNeed[i].s != Unmet.s;
    if (wasLive == live)
        return;
    liveNeed[i] = live ? need[i] : Unmet;
    TNeed& least = blockLeast[i / Block];
    if (live) {
        least.s = std::min(least.s, need[i].s);
        least.l = std::min(least.l, need[i].l);
    } else if (need[i].s == least.s || need[i].l == least.l) {
        MakeBlockLeast(i / Block);
    }
    // From the bucket's leaf up to the root; the root's parent index is 0, which ends the loop.
    for (size_t node = leaves + i / bucket; node >= 1; node /= 2)
        nodes[node].live += live ? 1 : -1;
    // A one-bucket list never reads firstLive.
    if (leaves == 1)
        return;
    if (live)
        firstLive = std::min(firstLive, i);
    else
        while (firstLive < liveNeed.size() && liveNeed[firstLive].s == Unmet.s)
            ++firstLive;
}

size_t TFitIndex::KthLive(int k) const
{
    if (nodes[1].live == static_cast<int>(need.size()))
        return static_cast<size_t>(k); // none has died
    size_t node = 1;
    while (node < leaves) {
        if (k < nodes[2 * node].live) {
            node = 2 * node;
        } else {
            k -= nodes[2 * node].live;
            node = 2 * node + 1;
        }
    }
    // The bucket is scanned for its k-th live part; the loop has no bound, so k must be below
    // Live().
    for (size_t i = (node - leaves) * bucket;; ++i) {
        if (liveNeed[i].s != Unmet.s && k-- == 0)
            return i;
    }
}
