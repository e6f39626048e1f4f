#include "platform/OutputFiles.h"

#include <QFile>

void TOutputFiles::Fail(const QSaveFile& file)
{
    throw TOutputError(file.fileName(), QStringLiteral("cannot be written: ") + file.errorString());
}

QIODevice& TOutputFiles::Add(const QString& fileName)
{
    auto file = std::make_unique<QSaveFile>(fileName);
    if (!file->open(QIODevice::WriteOnly))
        Fail(*file);
    files.push_back(std::move(file));
    return *files.back();
}

void TOutputFiles::Add(const QString& fileName, const QByteArray& bytes)
{
    QIODevice& device = Add(fileName);
    if (device.write(bytes) != bytes.size())
        Fail(*files.back());
}

void TOutputFiles::Commit()
{
    for (const auto& file : files) {
        if (file->error() != QFileDevice::NoError)
            Fail(*file);
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i]->commit())
            continue;
        for (size_t done = 0; done < i; ++done)
            QFile::remove(files[done]->fileName());
        Fail(*files[i]);
    }
    files.clear();
}
