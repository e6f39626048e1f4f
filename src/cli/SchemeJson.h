#pragma once

#include <cstdint>
#include <optional>

#include <QJsonObject>

#include "projectfile/JobCsv.h"
#include "results/ResultTypes.h"

// Everything a program calling trvkcut needs of a solved (or opened) job.
struct TSolvedJob
{
    TJob job;
    TD2RPrm prm;
    std::optional<std::uint64_t> seed;
    TD2RSchame schame;
    TD2Rslt result;
    double elapsedSeconds = 0;
};

QJsonObject SchemeJson(const TSolvedJob& solved);
