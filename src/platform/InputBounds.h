#pragma once

#include <stdexcept>

#include <QByteArray>
#include <QString>
#include <QStringView>

// The content of a file, device or pipe up to one byte past `most`: more than `most` bytes
// say it holds more than its reader takes (whatever its size claims: /dev/zero and a pipe
// have none). One that cannot be opened or read throws TReadError with the reason.
QByteArray ReadAtMost(const QString& fileName, qint64 most);

class TReadError : public std::runtime_error
{
public:
    explicit TReadError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
    QString Reason() const { return QString::fromStdString(what()); }
};

// The most attributes an element of an XML text has, counted up to `most` + 1 (where the
// scan stops): a reader's duplicate check takes time growing with their square, so a text
// whose elements carry more than any format needs is refused before it is parsed.
int MostAttributes(QByteArrayView xml, int most);
int MostAttributes(QStringView xml, int most);
