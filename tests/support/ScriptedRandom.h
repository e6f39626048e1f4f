#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/RandomPick.h"

// Answers RandomPick on the current thread from a script and records the range of every
// draw. Past the end of the script it answers the fallback (clamped to the range), or,
// without one, throws so that a test notices an unexpected draw.
class TScriptedRandom final : public TRandomSource
{
public:
    explicit TScriptedRandom(std::vector<int> script, std::optional<int> fallback = std::nullopt)
        : script(script.begin(), script.end()), fallback(fallback), install(this)
    {}

    int Pick(int n) override
    {
        ranges.push_back(n);
        int value = 0;
        if (!script.empty()) {
            value = script.front();
            script.pop_front();
        } else if (fallback) {
            value = std::min(*fallback, n - 1);
        } else {
            throw std::logic_error("RandomPick(" + std::to_string(n) + ") beyond the script");
        }
        if (value < 0 || value >= n)
            throw std::logic_error("scripted " + std::to_string(value) + " outside 0.." +
                                   std::to_string(n - 1));
        return value;
    }

    bool Finished() const { return script.empty(); }

    std::vector<int> ranges; // n of every draw, in order

private:
    std::deque<int> script;
    std::optional<int> fallback;
    TRandomOverride install;
};
