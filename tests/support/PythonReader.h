#pragma once

#include <optional>

#include <QJsonDocument>
#include <QProcess>
#include <QString>

// What a Python script of Debian's independent readers prints about `path` as JSON;
// nothing when the script fails (its errors go to the test's output).
inline std::optional<QJsonDocument> RunPythonReader(const QString& script, const QString& path)
{
    QProcess python;
    python.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return std::nullopt;
    return QJsonDocument::fromJson(python.readAllStandardOutput());
}
