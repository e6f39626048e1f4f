#pragma once

#include <optional>

#include <QList>
#include <QString>

// Barcode symbols encoded by libzint: Code 128 (its sets and check character chosen by
// zint) and QR Code (UTF-8, announced by ECI 26, so a phone reads Chinese text).
namespace Barcode {

enum class TKind { Code128, QrCode };

// The longest texts encoded; a longer one gets no symbol.
constexpr qsizetype MaxCode128Length = 80;
constexpr qsizetype MaxQrCodeLength = 300;

// The white a scanner needs around the symbol, in modules: beside a Code 128 symbol, and
// on every side of a QR Code.
constexpr int Code128QuietModules = 10;
constexpr int QrCodeQuietModules = 4;

// The modules of a symbol, row by row; a linear symbol has one row.
struct TSymbol
{
    int columns = 0;
    int rows = 0;
    QList<bool> dark;

    bool Dark(int row, int column) const { return dark[row * columns + column]; }
};

// No symbol for an empty text, a text too long, or one the symbology cannot hold (Code 128
// holds Latin-1 only).
std::optional<TSymbol> Encode(TKind kind, const QString& text);

// The widths in modules of a linear symbol's bars and spaces, bar first.
QList<int> Runs(const TSymbol& symbol);

} // namespace Barcode
