#pragma once

#include <QStringList>
#include <QTextStream>

#include "cli/Trvkcut.h"

// One run of the command-line program: its exit code and what it printed.
struct TRun
{
    int code = -1;
    QString out;
    QString err;
};

inline TRun Run(const QStringList& arguments)
{
    TRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = RunTrvkcut(arguments, out, err, false);
    return run;
}
