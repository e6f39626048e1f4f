/*
 * Builds a random but reproducible cutting job from a seed, with sheets, parts and parameters
 * drawn across their ranges.
 */
#pragma once

#include <random>

#include "JobMaking.h"

struct TRandomJob
{
    TD2RRawArr raws;
    TD2REleArr eles;
    TD2RPrm prm;
};

// Jobs of every shape the windows can produce: few or many rows, preferred sheets,
// grain, kerf, trims, tolerance, every priority, cut direction and layout style.
inline TRandomJob MakeJob(unsigned seed)
{
    // The same seed gives the same job on the same standard library.
    std::mt19937 gen(seed);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen); };
    TRandomJob job;
    for (int i = between(1, 3); i > 0; --i) {
        // One sheet in five is preferred (priority 1); each is named M1 or M2 and priced from 0 to
        // 60.
        job.raws.append(Sheet(between(300, 3000), between(300, 2000), between(1, 40),
                              between(0, 4) == 0 ? 1 : 0, 1, QStringLiteral("M%1").arg(between(1, 2)),
                              between(0, 60)));
    }
    for (int i = between(1, 15); i > 0; --i) {
        // One part in three may not rotate, and one length in four gets an extra half millimetre.
        const int rotation = between(0, 2) == 0 ? 0 : 1;
        double length = between(20, 1500) + (between(0, 3) == 0 ? 0.5 : 0);
        double width = between(20, 1500);
        // Rotatable parts always have a length at least as large as their width.
        if (rotation == 1 && length < width)
            std::swap(length, width);
        job.eles.append(Part(length, width, between(1, 30), rotation));
    }
    job.raws = Numbered(job.raws);
    job.eles = Numbered(job.eles);
    job.prm.OptTime = 1;
    job.prm.BladeWidth = between(0, 20);
    job.prm.Edg = TEdge{between(0, 20), between(0, 20), between(0, 20), between(0, 20)};
    // One job in four gets a tolerance from 1 to 10.
    job.prm.wucha = between(0, 3) == 0 ? between(1, 10) : 0;
    job.prm.Priority = TD2RPriority(between(0, 2));
    job.prm.FirstCut = TD2RFirstCut(between(0, 2));
    job.prm.LayStyle = TD2RLayStyle(between(0, 2));
    job.prm.Bin = TBin{between(0, 300), between(0, 300)};
    return job;
}
