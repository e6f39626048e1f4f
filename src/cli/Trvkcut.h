#pragma once

#include <QStringList>
#include <QTextStream>

// The command-line program: returns the exit code (0 done, 1 failed, 2 bad input).
int RunTrvkcut(const QStringList& arguments, QTextStream& out, QTextStream& err, bool errIsTerminal);
