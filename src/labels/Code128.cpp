/*
 * Encodes ASCII text as a Code 128 symbol in three chained steps. SymbolValues picks code set A or
 * B from the first character and adds a switch code wherever a character lies outside the current
 * set. It closes with the modulo-103 check value and the stop code. Modules expands each value
 * into element widths through the pattern table, and ElementWidths scales those widths to pixels.
 * Every value SymbolValues makes lies from 0 to 106, so Modules indexes the table without a range
 * check.
 */
#include "labels/Code128.h"

#include <cmath>

namespace {

// Bar, space, bar, space, bar, space widths of the 103 data characters and the three
// start characters; the stop character has a seventh element.
constexpr const char* Patterns[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

constexpr int CodeB = 100; // in set A: go to set B
constexpr int CodeA = 101; // in set B: go to set A
constexpr int StartA = 103;
constexpr int StartB = 104;
constexpr int Stop = 106;

enum class TSet { A, B };

bool InSetA(char16_t c)
{
    // Set A holds the control characters 0 to 31 as well as 32 to 95, so a text starting with a
    // digit or a capital starts in A; 32 to 95 fit both sets and never force a switch.
    return c < 96;
}

bool InSetB(char16_t c)
{
    return c >= 32 && c < 128;
}

int ValueIn(TSet set, char16_t c)
{
    // In set A, control characters take the values 64 to 95, e.g. tab (9) gives 73; printable
    // characters give c − 32 in either set, e.g. 'A' (65) gives 33.
    if (set == TSet::A)
        return c < 32 ? c + 64 : c - 32;
    return c - 32;
}

} // namespace

namespace Code128 {

std::optional<QList<int>> SymbolValues(const QString& text)
{
    if (text.size() > MaxTextLength)
        return std::nullopt;
    for (const QChar c : text) {
        if (c.unicode() >= 128)
            return std::nullopt;
    }
    TSet set = text.isEmpty() || InSetA(text.front().unicode()) ? TSet::A : TSet::B;
    QList<int> values{set == TSet::A ? StartA : StartB};
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (set == TSet::A && !InSetA(c)) {
            values << CodeB;
            set = TSet::B;
        } else if (set == TSet::B && !InSetB(c)) {
            values << CodeA;
            set = TSet::A;
        }
        values << ValueIn(set, c);
    }
    // The start value counts once and each following value counts times its position. For "A": 103
    // % 103 = 0, then 1 × 33 gives check 33, so the values are 103, 33, 33, 106.
    int check = values.front() % 103;
    for (qsizetype i = 1; i < values.size(); ++i)
        check = (check + static_cast<int>(i % 103) * values[i]) % 103;
    values << check << Stop;
    return values;
}

QList<int> Modules(const QList<int>& values)
{
    QList<int> modules;
    for (const int value : values) {
        for (const char* m = Patterns[value]; *m; ++m)
            modules << *m - '0';
    }
    return modules;
}

QList<int> ElementWidths(const QList<int>& modules, int modul, double ratio)
{
    const int w = static_cast<int>(std::lround(modul * ratio));
    QList<int> widths;
    for (const int m : modules) {
        switch (m) {
        case 1:
            widths << modul;
            break;
        case 2:
            widths << w;
            break;
        case 3:
            widths << w * 3 / 2;
            break;
        default:
            widths << 2 * w;
            break;
        }
    }
    return widths;
}

} // namespace Code128
