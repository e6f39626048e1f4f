#pragma once

#include <functional>

#include <QDateTime>
#include <QString>

// Copies a file in chunks of a hundredth of its size (the last one the rest; a file of
// fewer than 100 bytes in one), calling `chunk(progress, bytes)` before each one with the
// progress 0..99. The copy goes to a temporary file beside the target, which takes the
// target's place only when complete: a failure leaves the target as it was. False, with
// the reason, on any failure.
bool CopyInChunks(const QString& source, const QString& target,
                  const std::function<void(int progress, qint64 bytes)>& chunk, QString* reason = nullptr);

// The name of a backup taken at `instant`: "TRVKDB-2016-04-03-0905.bak" (one reading
// only, unlike the digits without separators older backups were named with; restore
// takes any name).
QString DefaultBackupName(const QDateTime& instant);
