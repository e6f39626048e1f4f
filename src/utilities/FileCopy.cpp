#include "utilities/FileCopy.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

namespace {

bool Fail(QString* reason, const QString& why)
{
    if (reason)
        *reason = why;
    return false;
}

} // namespace

bool CopyInChunks(const QString& source, const QString& target,
                  const std::function<void(int progress, qint64 bytes)>& chunk, QString* reason)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return Fail(reason, source + QStringLiteral(": ") + in.errorString());
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return Fail(reason, target + QStringLiteral(": ") + out.errorString());
    const qint64 size = in.size();
    const qint64 step = size / 100 > 0 ? size / 100 : size;
    for (qint64 remaining = size; remaining > 0;) {
        const qint64 bytes = std::min(step, remaining);
        if (chunk)
            chunk(static_cast<int>((1 - double(remaining) / double(size)) * 100), bytes);
        const QByteArray data = in.read(bytes);
        if (data.size() != bytes)
            return Fail(reason, source + QStringLiteral(": ") + in.errorString());
        if (out.write(data) != bytes)
            return Fail(reason, target + QStringLiteral(": ") + out.errorString());
        remaining -= bytes;
    }
    if (!out.commit())
        return Fail(reason, target + QStringLiteral(": ") + out.errorString());
    return true;
}

QString DefaultBackupName(const QDateTime& instant)
{
    const QDate d = instant.date();
    const QTime t = instant.time();
    return QStringLiteral("%1%2%3%4%5.bak")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(t.hour())
        .arg(t.minute());
}
