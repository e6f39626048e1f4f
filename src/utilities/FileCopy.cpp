/*
 * Copies a file through TOutputFiles, which commits the target only after every chunk was read and
 * written; any early return or caught TOutputError skips Commit. It also builds the dated names of
 * backups.
 */
#include "utilities/FileCopy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include "platform/OutputFiles.h"

namespace {

// Stores the reason only when the caller asked for one, and returns false, so each failure path is
// a single return.
bool Fail(QString* reason, const QString& why)
{
    if (reason)
        *reason = why;
    return false;
}

QString CannotRead(const QFile& file)
{
    return QCoreApplication::translate("Utilities", "无法读取文件：%1（%2）")
        .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
}

} // namespace

bool CopyInChunks(const QString& source, const QString& target,
                  const std::function<void(int progress, qint64 bytes)>& chunk, QString* reason)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return Fail(reason, CannotRead(in));
    TOutputFiles files;
    try {
        QIODevice& out = files.Add(target);
        const qint64 size = in.size();
        // The step is a hundredth of the size, or the whole size under 100 bytes. For 1234 bytes
        // the step is 12, and the last chunk takes the remaining 10. A file of 0 bytes copies no
        // chunk and commits an empty target.
        const qint64 step = size / 100 > 0 ? size / 100 : size;
        for (qint64 remaining = size; remaining > 0;) {
            const qint64 bytes = std::min(step, remaining);
            if (chunk)
                chunk(static_cast<int>((1 - double(remaining) / double(size)) * 100), bytes);
            const QByteArray data = in.read(bytes);
            // A short read stops the copy before Commit.
            if (data.size() != bytes)
                return Fail(reason, CannotRead(in));
            if (out.write(data) != bytes)
                return Fail(reason, TOutputError(target, out.errorString()).Message());
            remaining -= bytes;
        }
        files.Commit();
    } catch (const TOutputError& e) {
        return Fail(reason, e.Message());
    }
    return true;
}

QString DefaultBackupName(const QDateTime& instant)
{
    return QStringLiteral("TRVKDB-") + instant.toString(QStringLiteral("yyyy-MM-dd-HHmm")) +
           QStringLiteral(".bak");
}
