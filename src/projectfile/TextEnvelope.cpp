/*
 * Converts text between Qt strings and GB18030 or code page 936 bytes through iconv, and wraps
 * bytes in an envelope ciphered with AES-128 through OpenSSL. EncryptText takes text to GB18030,
 * then EncryptBytes adds the 8-byte length and zero-fills and ciphers the blocks, and the result
 * becomes upper-case hex. DecryptText reverses this through HexToBytes, DecryptBytes and
 * FromGb18030. The key text is turned into code page 936 bytes, and RunCipher cuts or zero-fills
 * them to 16. Every failure reaches the caller as TFileError.
 */
#include "projectfile/TextEnvelope.h"

#include <QCoreApplication>

#include <cerrno>
#include <memory>

#include <iconv.h>
#include <openssl/evp.h>

namespace {

constexpr int BlockSize = 16;
constexpr int LengthField = 8;

// Runs iconv over all of input; a sequence it cannot convert becomes `replacement` and
// the input moves on by `skip(position)` bytes.
template <typename Skip>
QByteArray Convert(const char* to, const char* from, const QByteArray& input, const QByteArray& replacement,
                   Skip skip)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw TFileError(
            QCoreApplication::translate("ProjectFile", "%1 is not available (iconv)").arg(QLatin1String(to)));
    QByteArray output;
    output.reserve(input.size() * 2 + 16);
    char buffer[4096];
    const char* in = input.constData();
    size_t inLeft = static_cast<size_t>(input.size());
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        // iconv moves `in` forward and lowers `inLeft` by what it consumed, even when it stops
        // with an error, so the bytes already converted into the buffer are appended first.
        const size_t done = iconv(cd, const_cast<char**>(&in), &inLeft, &out, &outLeft);
        output.append(buffer, static_cast<qsizetype>(out - buffer));
        // E2BIG only means the 4096-byte buffer filled up. The loop goes round again, empties it
        // into output and carries on from where iconv stopped.
        if (done != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        output.append(replacement); // EILSEQ or EINVAL: an unconvertible or cut sequence
        // The min keeps a truncated sequence at the end from stepping past the input. For example,
        // a 0xF0 lead byte with only 2 bytes left moves on by 2, not 4.
        const size_t step = std::min(inLeft, skip(in, inLeft));
        in += step;
        inLeft -= step;
    }
    iconv_close(cd);
    return output;
}

size_t Utf8Length(const char* p, size_t)
{
    const auto lead = static_cast<unsigned char>(*p);
    // Gives the length of a UTF-8 sequence from its lead byte. For example, 0xE4 gives 3, and a
    // stray continuation byte (0x80 to 0xBF) gives 1. A whole character the target cannot hold
    // therefore becomes a single replacement.
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

QByteArray RunCipher(const QByteArray& input, const QByteArray& keyText, bool encrypt)
{
    QByteArray key = keyText.left(BlockSize);
    // A 5-byte key becomes those 5 bytes followed by 11 zero bytes, and a 20-byte key keeps only
    // its first 16.
    key.append(QByteArray(BlockSize - key.size(), '\0'));
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    // The extra block is room the cipher calls may need. The output is truncated below to what
    // they actually wrote.
    QByteArray output(input.size() + BlockSize, '\0');
    int written = 0;
    int finalWritten = 0;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    const bool ok =
        ctx && EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, keyBytes, nullptr, encrypt ? 1 : 0) &&
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) &&
        EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(output.data()), &written,
                         reinterpret_cast<const unsigned char*>(input.constData()),
                         static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(output.data()) + written,
                           &finalWritten);
    // A failure in any of the steps gives this same message.
    if (!ok)
        throw TFileError(QCoreApplication::translate("ProjectFile", "AES-128 is not available (OpenSSL)"));
    output.truncate(written + finalWritten);
    return output;
}

} // namespace

QByteArray ToCodePage936(const QString& text)
{
    return Convert("CP936", "UTF-8", text.toUtf8(), QByteArrayLiteral("?"), Utf8Length);
}

QByteArray ToGb18030(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A valid high/low surrogate pair is accepted, and `i` skips past its low half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        // The message shows up to 17 characters of context starting 8 before the offending
        // character, with that character removed, and its code as four hex digits, for example
        // FFFE.
        if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            throw TFileError(
                QCoreApplication::translate("TextEnvelope", "“%1”中的字符 U+%2 无法保存，请删除它")
                    .arg(text.mid(std::max<qsizetype>(0, i - 8), 17).remove(c))
                    .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                    .toUpper());
    }
    return Convert("GB18030", "UTF-8", text.toUtf8(), QByteArrayLiteral("?"), Utf8Length);
}

QString FromGb18030(const QByteArray& bytes)
{
    // An undecodable byte becomes U+FFFD and decoding moves on by one byte, so it picks up again
    // at the next byte.
    const QByteArray utf8 = Convert("UTF-8", "GB18030", bytes, QByteArrayLiteral("\xEF\xBF\xBD"),
                                    [](const char*, size_t) { return size_t(1); });
    return QString::fromUtf8(utf8);
}

QByteArray EncryptBytes(const QByteArray& plain, const QByteArray& key)
{
    QByteArray envelope(LengthField, '\0');
    // The length is stored least significant byte first. A 20-byte plaintext gives 14 00 00 00 00
    // 00 00 00.
    quint64 length = static_cast<quint64>(plain.size());
    for (int i = 0; i < LengthField; ++i, length >>= 8)
        envelope[i] = static_cast<char>(length & 0xFF);
    QByteArray blocks = plain;
    // A 20-byte plaintext is filled to 32, so the envelope is 8 + 32 = 40 bytes.
    if (blocks.size() % BlockSize != 0)
        blocks.append(QByteArray(BlockSize - blocks.size() % BlockSize, '\0'));
    return envelope + RunCipher(blocks, key, true);
}

QByteArray DecryptBytes(const QByteArray& envelope, const QByteArray& key)
{
    // The length field is only required to be present. Its value is not used, so the result keeps
    // the zero fill of the last block.
    if (envelope.size() < LengthField)
        throw TFileError(QCoreApplication::translate("ProjectFile", "Stream read error"));
    const QByteArray blocks = envelope.mid(LengthField);
    if (blocks.size() % BlockSize != 0)
        throw TFileError(QCoreApplication::translate("ProjectFile", "Invalid buffer size for decryption"));
    return RunCipher(blocks, key, false);
}

QByteArray HexToBytes(const QString& hex)
{
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    auto digit = [](QChar c) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return int(u - u'0');
        if (u >= u'A' && u <= u'F')
            return int(u - u'A' + 10);
        if (u >= u'a' && u <= u'f')
            return int(u - u'a' + 10);
        return -1;
    };
    // Digits are read in pairs. An odd last digit is dropped, and a pair holding any non-hex
    // character ends the read: "0aFx12" gives only 0x0A.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        const int high = digit(hex[i]);
        const int low = digit(hex[i + 1]);
        if (high < 0 || low < 0)
            break;
        bytes.append(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

QString EncryptText(const QString& plain, const QString& keyText)
{
    // Hex digits are ASCII, so Latin-1 carries them unchanged.
    return QString::fromLatin1(EncryptBytes(ToGb18030(plain), ToCodePage936(keyText)).toHex().toUpper());
}

QString DecryptText(const QString& hex, const QString& keyText)
{
    return FromGb18030(DecryptBytes(HexToBytes(hex), ToCodePage936(keyText)));
}
