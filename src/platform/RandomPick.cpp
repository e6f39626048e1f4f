/*
 * Seeds the per-thread generator declared in the header and lets a scripted source stand in front
 * of it. RandomSeed fills the four state words, and ClockSeed with SeedFromClock supplies a seed
 * when none was given. StreamSeed derives per-stream seeds, and TRandomOverride swaps the thread's
 * source in and puts the previous one back.
 */
#include "platform/RandomPick.h"

#include <chrono>

namespace RandomDetail {

thread_local constinit State tlState = {nullptr, {0, 0, 0, 0}};

void SeedFromClock()
{
    RandomSeed(ClockSeed());
}

} // namespace RandomDetail

namespace {

std::uint64_t SplitMix64(std::uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

std::uint64_t StreamSeed(std::uint64_t runSeed, std::uint64_t stream)
{
    // The stream number is mixed before the XOR, so neighbouring streams of one run do not give
    // the outer mix neighbouring inputs.
    return SplitMix64(runSeed ^ SplitMix64(stream));
}

bool RandomIsScripted()
{
    return RandomDetail::tlState.source != nullptr;
}

void RandomSeed(std::uint64_t seed)
{
    // splitmix64 spreads any seed over the four words; they are never all zero.
    std::uint32_t* word = RandomDetail::tlState.word;
    for (int i = 0; i < 4; ++i) {
        seed += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        // Each word takes bits 16 to 47 of one mixed value.
        word[i] = static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
    }
    if ((word[0] | word[1] | word[2] | word[3]) == 0)
        word[0] = 1;
}

std::uint64_t ClockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// Keeps the source that was in front, so that overrides nest and unwind in order.
TRandomOverride::TRandomOverride(TRandomSource* source) : previous(RandomDetail::tlState.source)
{
    RandomDetail::tlState.source = source;
}

TRandomOverride::~TRandomOverride()
{
    RandomDetail::tlState.source = previous;
}
