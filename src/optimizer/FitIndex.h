#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <vector>

// The parts a sheet may still take, in list order, for the packer's picks: each has the
// shortest short side and long side a rectangle must have to hold it (its needs), and is
// live while it has pieces. The list is cut into buckets under a tree that keeps for every
// run of buckets how many parts are live and the skyline of their needs (the needs no
// other part of the run undercuts on both sides), so a pick looks only into runs where
// some part fits: whether one may is a look into the run's skyline. The skylines are made
// once, from all parts: a part that dies only makes its runs looked into in vain, and it
// may live again. A bucket is looked into by blocks, each with the least needs of its
// live parts.
class TFitIndex
{
public:
    struct TNeed
    {
        double s, l;
    };

    // Every part live.
    void Reset(const std::vector<TNeed>& needs);
    void SetLive(size_t i, bool live);

    int Live() const { return nodes[1].live; }
    // Whether a live part may fit (never false when one does).
    bool AnyMayFit(double rectShort, double rectLong) const { return MayFit(1, rectShort, rectLong); }
    // The k-th live part (from 0) in list order.
    size_t KthLive(int k) const;

    // The first live part in list order whose needs the rectangle meets and that `test`
    // accepts; -1 for none.
    template <class Test> long First(double rectShort, double rectLong, Test&& test) const
    {
        long found = -1;
        const auto on = [&](size_t i) {
            if (!test(i))
                return true;
            found = static_cast<long>(i);
            return false;
        };
        if (!MayFit(1, rectShort, rectLong))
            return -1;
        if (leaves == 1) { // a short list
            ScanBucket(0, rectShort, rectLong, on);
            return found;
        }
        // the first live part answers many picks of a large rectangle
        if (firstLive < liveNeed.size() && liveNeed[firstLive].s <= rectShort &&
            liveNeed[firstLive].l <= rectLong && test(firstLive))
            return static_cast<long>(firstLive);
        WalkTree(rectShort, rectLong, on);
        return found;
    }

    // Every live part in list order whose needs the rectangle meets.
    template <class Visit> void ForEach(double rectShort, double rectLong, Visit&& visit) const
    {
        Walk(rectShort, rectLong, [&](size_t i) {
            visit(i);
            return true;
        });
    }

private:
    // A short list is one bucket, where the tree costs more than it saves.
    static constexpr size_t Bucket = 16;
    static constexpr size_t ShortList = 256;
    static constexpr size_t Block = 8;
    static constexpr TNeed Unmet{std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::infinity()};

    struct TNode
    {
        int live = 0;
        unsigned from = 0, to = 0; // its skyline: skyline[from, to), short needs rising, long falling
    };

    // A bucket may hold a fitting part when its least needs fit; a run above buckets when
    // a point of its skyline does.
    bool MayFit(size_t node, double rectShort, double rectLong) const
    {
        const TNode& n = nodes[node];
        if (n.live == 0 || skyline[n.from].s > rectShort || skyline[n.to - 1].l > rectLong)
            return false;
        if (node >= leaves)
            return true;
        // along the points short enough, long needs falling (a skyline of random sizes is a
        // handful of points: a walk along it beats a binary search's chain of loads)
        for (unsigned p = n.from; p < n.to && skyline[p].s <= rectShort; ++p) {
            if (skyline[p].l <= rectLong)
                return true;
        }
        return false;
    }

    // Depth first from the left, over the runs where some part may fit; `on` says whether
    // to go on.
    template <class On> void Walk(double rectShort, double rectLong, On&& on) const
    {
        if (!MayFit(1, rectShort, rectLong))
            return;
        if (leaves == 1) // a short list
            ScanBucket(0, rectShort, rectLong, on);
        else
            WalkTree(rectShort, rectLong, on);
    }

    template <class On> [[gnu::noinline]] void WalkTree(double rectShort, double rectLong, On& on) const
    {
        std::array<size_t, 2 * 64> stack; // two entries a level at most
        size_t top = 0;
        stack[top++] = 3; // the root's children, the left one on top
        stack[top++] = 2;
        while (top > 0) {
            const size_t node = stack[--top];
            if (!MayFit(node, rectShort, rectLong))
                continue;
            if (node < leaves) {
                stack[top++] = 2 * node + 1;
                stack[top++] = 2 * node;
            } else if (!ScanBucket(node - leaves, rectShort, rectLong, on)) {
                return;
            }
        }
    }

    // false once `on` says to stop
    template <class On> bool ScanBucket(size_t b, double rectShort, double rectLong, On& on) const
    {
        const TNeed* const least = blockLeast.data();
        const TNeed* const live = liveNeed.data();
        const size_t end = std::min(liveNeed.size(), (b + 1) * bucket);
        for (size_t from = b * bucket; from < end; from += Block) {
            if (least[from / Block].s > rectShort || least[from / Block].l > rectLong)
                continue;
            const size_t stop = std::min(end, from + Block);
            for (size_t i = from; i < stop; ++i) {
                if (live[i].s <= rectShort && live[i].l <= rectLong && !on(i))
                    return false;
            }
        }
        return true;
    }

    void MakeSkylines();
    void MakeBlockLeast(size_t block);

    size_t bucket = Bucket;
    size_t leaves = 1; // a power of two; bucket b is node leaves + b
    std::vector<TNeed> need;
    std::vector<TNeed> liveNeed;   // its need while a part lives, one no rectangle meets when dead
    std::vector<TNeed> blockLeast; // per block, each side's least need of its live parts
    std::vector<TNode> nodes{2};
    std::vector<TNeed> skyline;
    size_t firstLive = 0; // in a long list, the first live part; the list's size when none
};
