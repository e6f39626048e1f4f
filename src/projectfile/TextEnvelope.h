#pragma once

#include <stdexcept>

#include <QByteArray>
#include <QString>

// The envelope of a project file: the plaintext's length as 8 bytes, least significant
// first, then the plaintext in 16-byte AES-128 blocks (ECB, the last block filled with
// zero bytes), all written as upper-case hexadecimal digits. The key is the key text's
// bytes, cut or zero-filled to 16.

// A project file that cannot be written or read, with the reason.
class TFileError : public std::runtime_error
{
public:
    explicit TFileError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Text() const { return QString::fromStdString(what()); }
};

// The key text's bytes: code page 936 (GBK); a character it cannot hold becomes '?'.
QByteArray ToCodePage936(const QString& text);

// A file's text: GB18030, the same bytes as GBK for every character GBK holds, and room
// for every other. A character no file can hold (half a surrogate pair, U+FFFE, U+FFFF)
// throws TFileError naming it.
QByteArray ToGb18030(const QString& text);
QString FromGb18030(const QByteArray& bytes);

QByteArray EncryptBytes(const QByteArray& plain, const QByteArray& key);
// Every deciphered byte, the zero fill of the last block included.
QByteArray DecryptBytes(const QByteArray& envelope, const QByteArray& key);

// Hex digits until the first character that is not one; upper or lower case.
QByteArray HexToBytes(const QString& hex);

QString EncryptText(const QString& plain, const QString& keyText);
QString DecryptText(const QString& hex, const QString& keyText);
