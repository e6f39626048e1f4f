#pragma once

#include <cstdint>

// The optimizer's only source of chance: a uniform whole number from 0 to n - 1.
// Every thread draws from its own generator (xoshiro128**). A run seeds it once at its
// start; a test may put a scripted source in front of it for the current thread.

class TRandomSource
{
public:
    virtual ~TRandomSource() = default;
    virtual int Pick(int n) = 0;
};

namespace RandomDetail {

struct State
{
    TRandomSource* source;
    std::uint32_t word[4]; // all zero: not seeded yet
};

// Trivially constructed, so reaching it costs no guard on the hot path.
extern thread_local constinit State tlState;

void SeedFromClock();

inline std::uint32_t Rotl(std::uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

inline std::uint32_t Next(std::uint32_t* s)
{
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

} // namespace RandomDetail

inline int RandomPick(int n)
{
    using namespace RandomDetail;
    State& state = tlState;
    if (state.source) [[unlikely]]
        return state.source->Pick(n);
    if (n <= 1)
        return 0;
    if ((state.word[0] | state.word[1] | state.word[2] | state.word[3]) == 0) [[unlikely]]
        SeedFromClock();
    // Lemire's multiply-and-reject: exactly uniform on 0 .. n - 1.
    const auto range = static_cast<std::uint32_t>(n);
    std::uint64_t m = std::uint64_t(Next(state.word)) * range;
    if (static_cast<std::uint32_t>(m) < range) [[unlikely]] {
        const std::uint32_t threshold = (0u - range) % range;
        while (static_cast<std::uint32_t>(m) < threshold)
            m = std::uint64_t(Next(state.word)) * range;
    }
    return static_cast<int>(m >> 32);
}

void RandomSeed(std::uint64_t seed);
std::uint64_t ClockSeed();
// The seed of stream number `stream` of a run: streams of one run are independent of each
// other and of the order they are drawn in.
std::uint64_t StreamSeed(std::uint64_t runSeed, std::uint64_t stream);
// Whether a scripted source stands in front of the generator on this thread.
bool RandomIsScripted();

// Installs a source for the calling thread while the object lives (null: the generator).
class TRandomOverride
{
public:
    explicit TRandomOverride(TRandomSource* source);
    ~TRandomOverride();
    TRandomOverride(const TRandomOverride&) = delete;
    TRandomOverride& operator=(const TRandomOverride&) = delete;

private:
    TRandomSource* previous;
};
