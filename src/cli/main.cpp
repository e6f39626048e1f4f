#include <cstdio>

#include <QCoreApplication>
#include <QTextStream>

#include <unistd.h>

#include "cli/Trvkcut.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunTrvkcut(QCoreApplication::arguments().mid(1), out, err, isatty(fileno(stderr)) != 0);
}
