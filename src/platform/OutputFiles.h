#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include <QSaveFile>

// A file that could not be written: its name and the system's reason.
class TOutputError : public std::runtime_error
{
public:
    TOutputError(const QString& fileName, const QString& reason)
        : std::runtime_error(QString(fileName + QStringLiteral(": ") + reason).toStdString()), fileName(fileName),
          reason(reason)
    {}

    const QString fileName;
    const QString reason;
};

// The files one command writes. Each is written to a temporary file beside its place;
// Commit puts them all in place once every one is complete, or leaves none of them
// behind (a file already put in place is removed again). Uncommitted files vanish.
class TOutputFiles
{
public:
    // The device to write `fileName` to; throws TOutputError when it cannot be made.
    QIODevice& Add(const QString& fileName);
    void Add(const QString& fileName, const QByteArray& bytes);
    // Throws TOutputError naming the first file that failed.
    void Commit();

private:
    [[noreturn]] static void Fail(const QSaveFile& file);

    std::vector<std::unique_ptr<QSaveFile>> files;
};
