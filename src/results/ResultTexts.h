#pragma once

#include <QString>

// Millimetres to device pixels at mmPerPixel, truncated toward zero.
int ToPixels(double mm, double mmPerPixel);

// Texts of the result views, with the locale's decimal separator.
QString SizeText(double value);             // shortest form: 2440, 615.5
QString AreaText(double squareMillimetres); // "3.0㎡"
QString PercentText(double rate);           // 0.8333 -> "83.3%"
