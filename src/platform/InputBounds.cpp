/*
 * Bounds input before it is parsed: a file is read in one-megabyte pieces up to one byte past a
 * limit, and an XML text is scanned for the most attributes any element carries.
 */
#include "platform/InputBounds.h"

#include <QFile>

QByteArray ReadAtMost(const QString& fileName, qint64 most)
{
    QFile device(fileName);
    if (!device.open(QIODevice::ReadOnly))
        throw TReadError(device.errorString());
    QByteArray content;
    QByteArray piece(1 << 20, Qt::Uninitialized);
    for (;;) {
        // Never asks for more than one byte past most in all, so a result longer than most marks
        // input too large without reading the rest: most 10 stops after 11 bytes.
        const qint64 wanted = std::min<qint64>(piece.size(), most + 1 - content.size());
        if (wanted <= 0)
            return content;
        const qint64 got = device.read(piece.data(), wanted); // 0 at the end of a file or pipe
        if (got < 0)
            throw TReadError(device.errorString());
        if (got == 0)
            return content;
        content.append(piece.constData(), got);
    }
}

namespace {

template <typename Char> int MostAttributesOf(const Char* at, const Char* end, int most)
{
    int most_seen = 0;
    int attributes = 0;
    bool inTag = false;
    Char quote = 0;
    for (; at != end; ++at) {
        const Char c = *at;
        // Inside a quoted value '<', '>' and '=' are text; only a closing quote of the same kind
        // ends it.
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == Char('<')) {
            inTag = true;
            attributes = 0;
        } else if (!inTag) {
            continue;
        } else if (c == Char('"') || c == Char('\'')) {
            quote = c;
        } else if (c == Char('>')) {
            inTag = false;
        } else if (c == Char('=') && ++attributes > most_seen) {
            most_seen = attributes;
            if (most_seen > most)
                break;
        }
    }
    return most_seen;
}

} // namespace

int MostAttributes(QByteArrayView xml, int most)
{
    return MostAttributesOf(xml.data(), xml.data() + xml.size(), most);
}

int MostAttributes(QStringView xml, int most)
{
    return MostAttributesOf(xml.utf16(), xml.utf16() + xml.size(), most);
}
