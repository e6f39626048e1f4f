#pragma once

#include <QString>

// Number texts shared by the summary, the drawings, the grids and the project file.

// The decimal separator of the user's locale.
QChar LocaleDecimalPoint();

// Shortest general form: at most 15 significant digits, no trailing zeros, no point for
// whole numbers, exponent (E) only below 0.00001 or from 10^15 on: 2440, 1219.5, 0.3.
QString GeneralText(double value, QChar decimalPoint = QLatin1Char('.'));

// Fixed point with exactly `decimals` digits, rounded half away from zero on the
// number's shortest decimal form, so 0.25 gives 0.3 and 35.45 gives 35.5.
QString FixedText(double value, int decimals, QChar decimalPoint = QLatin1Char('.'));
