#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include <QCoreApplication>
#include <QSaveFile>

// A file that could not be written: its name and the reason (the system's, or ours).
class TOutputError : public std::runtime_error
{
public:
    TOutputError(const QString& fileName, const QString& reason)
        : std::runtime_error(QCoreApplication::translate("OutputFiles", "%1: cannot be written: %2")
                                 .arg(fileName, reason)
                                 .toStdString()),
          fileName(fileName), reason(reason)
    {}

    // "无法写入文件：<file>（<reason>）", as the window says it.
    QString Message() const;

    const QString fileName;
    const QString reason;
};

// The files one command writes. Each is written to a temporary file beside its place;
// Commit puts them all in place once every one is complete and on the disk, or leaves
// none of them behind (a file already put in place is removed again). A name may be a
// regular file or a new name, never a folder, device or pipe. Uncommitted files vanish,
// and what stood under their names stays as it was.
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

// One file written whole in place of the old one, as TOutputFiles does it.
void WriteWholeFile(const QString& fileName, const QByteArray& bytes);
