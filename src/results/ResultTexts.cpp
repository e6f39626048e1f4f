/*
 * Formats result figures with the locale's decimal separator, and converts millimetres to pixels,
 * guarding against non-finite or huge values.
 */
#include "results/ResultTexts.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberText.h"

QString SizeText(double value)
{
    return GeneralText(value, LocaleDecimalPoint());
}

int ToPixels(double mm, double mmPerPixel)
{
    const double pixels = mm / mmPerPixel;
    // truncated toward zero; sizes from a foreign file may be anything
    return std::isfinite(pixels) ? static_cast<int>(std::clamp(pixels, -1e8, 1e8)) : 0;
}

QString AreaText(double squareMillimetres)
{
    // For example, 3,000,000 mm² becomes "3.0㎡".
    return FixedText(squareMillimetres / 1000000, 1, LocaleDecimalPoint()) + QStringLiteral("㎡");
}

QString PercentText(double rate)
{
    return FixedText(rate * 100, 1, LocaleDecimalPoint()) + QLatin1Char('%');
}
