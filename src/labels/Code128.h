#pragma once

#include <optional>

#include <QList>
#include <QString>

// Code 128 (ISO/IEC 15417): the symbol of a text as its element widths in modules, bar
// first, quiet zones not included. Set A first (upper case, digits, punctuation, control
// characters); a character only set B holds (lower case, ` { | } ~ DEL) switches to set
// B, and back to A for a control character. No symbol for a character outside ASCII, nor
// for a text longer than a scanner reads.
namespace Code128 {

constexpr qsizetype MaxTextLength = 80;

// The symbol characters: start, data (with the set switches), check, stop.
std::optional<QList<int>> SymbolValues(const QString& text);

// The element widths in modules (1 to 4) of the symbol characters, bar, space, bar, ...
QList<int> Modules(const QList<int>& values);

// The element widths in pixels: a one-module element `modul` wide, the wider ones from
// w = round(modul × ratio): two modules w, three w × 3 / 2, four 2 × w.
QList<int> ElementWidths(const QList<int>& modules, int modul, double ratio);

} // namespace Code128
