#include "platform/OutputFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString TOutputError::Message() const
{
    return QCoreApplication::translate("OutputFiles", "无法写入文件：%1（%2）")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

void TOutputFiles::Fail(const QSaveFile& file)
{
    throw TOutputError(file.fileName(), file.errorString());
}

QIODevice& TOutputFiles::Add(const QString& fileName)
{
    // A save would put a regular file in place of a device or pipe of that name.
    const QFileInfo existing(fileName);
    if (existing.exists() && !existing.isFile())
        throw TOutputError(fileName,
                           existing.isDir()
                               ? QCoreApplication::translate("OutputFiles", "这是一个文件夹")
                               : QCoreApplication::translate("OutputFiles", "不是普通文件，不能替换"));
    auto file = std::make_unique<QSaveFile>(fileName);
    if (!file->open(QIODevice::WriteOnly))
        Fail(*file);
    files.push_back(std::move(file));
    return *files.back();
}

void TOutputFiles::Add(const QString& fileName, const QByteArray& bytes)
{
    QIODevice& device = Add(fileName);
    // a file system that fills up takes part of a write without a word: the write of the
    // rest fails with the system's reason
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 got = device.write(bytes.constData() + written, bytes.size() - written);
        if (got <= 0)
            Fail(*files.back());
        written += got;
    }
}

void TOutputFiles::Commit()
{
    // QSaveFile::commit() renames even when its last buffered bytes could not be written
    // (a full disk): every file is flushed and checked before any takes its place.
    for (const auto& file : files) {
        // a write the system takes in part (a file system filling up) gives no reason: the
        // rest, tried again, does
        if (!file->flush())
            file->flush();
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

void WriteWholeFile(const QString& fileName, const QByteArray& bytes)
{
    TOutputFiles file;
    file.Add(fileName, bytes);
    file.Commit();
}
