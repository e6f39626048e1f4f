#pragma once

#include <QTemporaryDir>

#include "platform/Places.h"

// The program folder of a test: a fresh temporary folder while the object lives.
class TTempAppDir
{
public:
    TTempAppDir() { SetAppDirForTesting(dir.path()); }
    ~TTempAppDir() { SetAppDirForTesting(QString()); }
    QString File(const QString& name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
};
