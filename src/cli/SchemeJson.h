#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

#include "optimizer/SchemeBound.h"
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
    bool solvedHere = false; // else the scheme comes from a project file, which keeps no passes
    // Which search produced the scheme ("built-in" or "deep"); the deep search's run.
    QString search = QStringLiteral("built-in");
    double deepSeconds = 0;
    std::int64_t deepIterations = 0;
    TSchemeBound bound; // the deep search's floor under every scheme; unset without one
    bool provenOptimal = false;
};

// The job and its scheme as an indented JSON document, handed to `write` piece by piece
// (a pattern at a time), so that a scheme of a million pieces is never held as text.
void WriteSchemeJson(const TSolvedJob& solved, const std::function<void(const QByteArray&)>& write);
