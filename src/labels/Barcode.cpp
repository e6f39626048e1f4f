/*
 * Turns a text into a grid of dark and light modules with libzint, checking the length before any
 * zint call. The zint symbol is freed on every return path. Runs then reduces row 0 of a linear
 * symbol to alternating run widths.
 */
#include "labels/Barcode.h"

#include <memory>

#include <zint.h>

namespace Barcode {

std::optional<TSymbol> Encode(TKind kind, const QString& text)
{
    // Lengths are counted in QString units before the UTF-8 conversion.
    const qsizetype longest = kind == TKind::Code128 ? MaxCode128Length : MaxQrCodeLength;
    if (text.isEmpty() || text.size() > longest)
        return std::nullopt;
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(),
                                                                          &ZBarcode_Delete);
    if (!symbol)
        return std::nullopt;
    symbol->input_mode = UNICODE_MODE;
    if (kind == TKind::Code128) {
        symbol->symbology = BARCODE_CODE128;
    } else {
        symbol->symbology = BARCODE_QRCODE;
        symbol->eci = 26; // UTF-8
    }
    const QByteArray utf8 = text.toUtf8();
    const int result = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(utf8.constData()),
                                       static_cast<int>(utf8.size()));
    // Results below ZINT_ERROR are zint warnings, so a symbol that encoded with a warning is still
    // used.
    if (result >= ZINT_ERROR || symbol->rows <= 0 || symbol->width <= 0)
        return std::nullopt;
    TSymbol encoded{symbol->width, symbol->rows, {}};
    encoded.dark.reserve(qsizetype(encoded.rows) * encoded.columns);
    for (int row = 0; row < encoded.rows; ++row) {
        // Each row is packed eight modules per byte, least significant bit first: column 10 reads
        // bit 2 of byte 1.
        for (int column = 0; column < encoded.columns; ++column)
            encoded.dark << ((symbol->encoded_data[row][column >> 3] >> (column & 7)) & 1);
    }
    return encoded;
}

// Only row 0 is read. Modules dark, dark, light, dark give runs 2, 1, 1, and an empty symbol gives
// no runs.
QList<int> Runs(const TSymbol& symbol)
{
    QList<int> runs;
    for (int column = 0; column < symbol.columns; ++column) {
        if (column > 0 && symbol.Dark(0, column) == symbol.Dark(0, column - 1))
            ++runs.last();
        else
            runs << 1;
    }
    return runs;
}

} // namespace Barcode
