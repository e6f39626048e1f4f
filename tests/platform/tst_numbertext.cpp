/*
 * Checks the two number-to-text helpers and the locale's decimal point. GeneralText writes whole
 * numbers without a point, rounds away the noise of binary doubles and switches to an exponent
 * with a capital E for very small or very large values. FixedText always writes the given number
 * of decimals and rounds decimal ties away from zero. LocaleDecimalPoint follows QLocale's
 * default, and the default is restored afterwards so later tests are not affected.
 */
#include <QLocale>
#include <QTest>

#include "platform/NumberText.h"

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void generalText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2440.0 << "."
                               << "2440";
        QTest::newRow("half") << 1219.5 << "."
                              << "1219.5";
        QTest::newRow("fraction") << 0.3 << "."
                                  << "0.3";
        // 0.1 + 0.2 is 0.30000000000000004 as a double, so the expected "0.3" shows the text keeps
        // fewer significant digits than that noise needs.
        QTest::newRow("binary noise rounded away") << 0.1 + 0.2 << "."
                                                   << "0.3";
        QTest::newRow("zero") << 0.0 << "."
                              << "0";
        QTest::newRow("negative") << -2.5 << "."
                                  << "-2.5";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "."
                                        << "123456789012345";
        // 0.00001 still comes out in fixed form while 0.0000015 in the next row takes an exponent,
        // so the switch lies between these two magnitudes.
        QTest::newRow("smallest fixed") << 0.00001 << "."
                                        << "0.00001";
        QTest::newRow("small exponent") << 0.0000015 << "."
                                        << "1.5E-6";
        // 1e15 has sixteen digits and takes the exponent form, while the fifteen-digit row above
        // stays fixed.
        QTest::newRow("large exponent") << 1e15 << "."
                                        << "1E15";
        QTest::newRow("comma") << 615.5 << ","
                               << "615,5";
    }

    void generalText()
    {
        QFETCH(double, value);
        QFETCH(QString, point);
        QFETCH(QString, text);
        // Only the first character of the point column is passed, as the QChar decimal point.
        QCOMPARE(GeneralText(value, point.front()), text);
    }

    void fixedText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("padded") << 1220.0 << 1 << "1220.0";
        QTest::newRow("half up") << 35.45 << 1 << "35.5";
        // 0.25 is exact in binary, so this is a true tie, and it goes away from zero to 0.3.
        QTest::newRow("exact tie away from zero") << 0.25 << 1 << "0.3";
        // 1.15 is stored slightly below 1.15, yet the expected "1.2" shows the tie is judged on
        // the decimal value and not on the binary one.
        QTest::newRow("decimal tie of an inexact binary") << 1.15 << 1 << "1.2";
        QTest::newRow("below half") << 83.33 << 1 << "83.3";
        // Rounding 99.95 carries into a new integer digit: 100.0, still with one decimal.
        QTest::newRow("carry") << 99.95 << 1 << "100.0";
        QTest::newRow("no decimals") << 2.5 << 0 << "3";
        QTest::newRow("two decimals") << 87.345 << 2 << "87.35";
        QTest::newRow("negative") << -1.25 << 1 << "-1.3";
        // -0.04 rounds to zero, and the sign is dropped rather than giving "-0.0".
        QTest::newRow("negative to zero") << -0.04 << 1 << "0.0";
        QTest::newRow("zero") << 0.0 << 2 << "0.00";
    }

    void fixedText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(FixedText(value, decimals), text);
    }

    void localeDecimalPoint()
    {
        // A default-constructed QLocale captures the current default, so the last step can put it
        // back for the tests that run after this one.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(LocaleDecimalPoint(), QLatin1Char(','));
        // The optional third argument of FixedText sets the decimal point, here the German comma.
        QCOMPARE(FixedText(83.33, 1, LocaleDecimalPoint()), QStringLiteral("83,3"));
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        QCOMPARE(LocaleDecimalPoint(), QLatin1Char('.'));
        QLocale::setDefault(saved);
    }
};

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
