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
    // Which search produced the scheme ("built-in" or "deep"); the deep search's run.
    QString search = QStringLiteral("built-in");
    double deepSeconds = 0;
    std::int64_t deepIterations = 0;
};

QJsonObject SchemeJson(const TSolvedJob& solved);
