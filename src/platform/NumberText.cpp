/*
 * Formats doubles with a chosen decimal point: a general form of up to 15 significant digits, with
 * exponent notation outside 1e-5 to 1e15, and a fixed form rounded half up from the shortest
 * decimal text of the value.
 */
#include "platform/NumberText.h"

#include <cmath>

#include <QLocale>

namespace {

QString TrimFraction(QString digits)
{
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    return digits;
}

// Adds one unit in the last place of a string of decimal digits; may grow by one digit.
QString IncrementDigits(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    // All nines carry out: "999" becomes "1000".
    return QLatin1Char('1') + digits;
}

} // namespace

QChar LocaleDecimalPoint()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

QString GeneralText(double value, QChar decimalPoint)
{
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? QStringLiteral("0") : QString::number(value);

    // d.dddddddddddddde±x: 15 significant digits, correctly rounded.
    const QString scientific = QString::number(std::fabs(value), 'e', 14);
    const qsizetype ePos = scientific.indexOf(QLatin1Char('e'));
    // The leading digit and the 14 after the point, trailing zeros dropped: 1234.5 gives
    // "1.23450000000000e+03", so digits "12345" and exponent 3.
    const QString digits = TrimFraction(scientific.left(1) + scientific.mid(2, ePos - 2));
    const int exponent = scientific.mid(ePos + 1).toInt();
    const QString sign = value < 0 ? QStringLiteral("-") : QString();

    if (exponent < -5 || exponent >= 15) {
        QString mantissa = digits.left(1);
        if (digits.size() > 1)
            mantissa += decimalPoint + digits.mid(1);
        return sign + mantissa + QLatin1Char('E') + QString::number(exponent);
    }
    if (exponent < 0)
        return sign + QLatin1Char('0') + decimalPoint + QString(-exponent - 1, QLatin1Char('0')) + digits;
    const qsizetype intDigits = exponent + 1;
    // 12000 has digits "12" and exponent 4, so three zeros pad it to five digits.
    if (digits.size() <= intDigits)
        return sign + digits + QString(intDigits - digits.size(), QLatin1Char('0'));
    return sign + digits.left(intDigits) + decimalPoint + digits.mid(intDigits);
}

QString FixedText(double value, int decimals, QChar decimalPoint)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const QString shortest = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
    const qsizetype point = shortest.indexOf(QLatin1Char('.'));
    const QString intPart = point < 0 ? shortest : shortest.left(point);
    QString fraction = point < 0 ? QString() : shortest.mid(point + 1);

    // Rounds from the shortest text that reads back as the value, so 2.675 with two decimals gives
    // 2.68 although its binary value lies below 2.675.
    QString kept = intPart + fraction.left(decimals).leftJustified(decimals, QLatin1Char('0'));
    if (fraction.size() > decimals && fraction[decimals] >= QLatin1Char('5'))
        kept = IncrementDigits(kept);

    const qsizetype intDigits = kept.size() - decimals;
    QString text = kept.left(intDigits);
    if (decimals > 0)
        text += decimalPoint + kept.mid(intDigits);
    // A value that rounds to all zeros, such as -0.004 with two decimals, loses its minus sign.
    const bool isZero = kept.count(QLatin1Char('0')) == kept.size();
    return (value < 0 && !isZero) ? QLatin1Char('-') + text : text;
}
