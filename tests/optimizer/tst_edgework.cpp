/*
 * Checks ParseEdgeCode, which turns a typed four-digit code into a TEdgeCode or refuses it with a
 * reason, and the helpers that read a part's code against a table of edge types. Each digit gives
 * the type for one side, in the order long side 1, long side 2, short side 1, short side 2, with 0
 * for none.
 */
#include <QTest>

#include "optimizer/EdgeWork.h"

class TestEdgeWork : public QObject
{
    Q_OBJECT

private slots:
    void codes_data()
    {
        QTest::addColumn<QString>("typed");
        // Any other value is the text the parsed code must give back, and an all-zero code is
        // stored as empty.
        QTest::addColumn<QString>("stored"); // "!" : refused
        QTest::newRow("both long sides") << "1100"
                                         << "1100";
        QTest::newRow("a short side too") << "1120"
                                          << "1120";
        QTest::newRow("blanks around") << " 0009 "
                                       << "0009";
        QTest::newRow("empty: none") << ""
                                     << "";
        QTest::newRow("all zero: none") << "0000"
                                        << "";
        QTest::newRow("three digits") << "110"
                                      << "!";
        QTest::newRow("five digits") << "11000"
                                     << "!";
        QTest::newRow("a letter") << "11a0"
                                  << "!";
        QTest::newRow("full-width digits") << "１１００"
                                           << "!";
        QTest::newRow("a sign") << "-100"
                                << "!";
    }
    void codes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QString reason;
        const std::optional<TEdgeCode> code = ParseEdgeCode(typed, &reason);
        if (stored == QLatin1String("!")) {
            QVERIFY(!code);
            QVERIFY2(reason.startsWith(QStringLiteral("封边“%1”应为四位数字").arg(typed.trimmed())),
                     qPrintable(reason));
            return;
        }
        QVERIFY(code);
        QCOMPARE(code->Text(), stored);
        // This holds for the empty text too, which parses back to a code rather than a refusal.
        QCOMPARE(ParseEdgeCode(code->Text()), code); // the stored text reads back the same
    }

    // Each side with a type: its finished length and the type's overlength; a turned part
    // turns its edge work with it.
    void lengthsOfAPiece()
    {
        // Type 2 adds 30 to a side and type 1 adds nothing, so "1120" on 800 × 400 gives type 1 2
        // × 800 = 1600 and type 2 400 + 30 = 430.
        const TEdgeTypes types{{1, QStringLiteral("直边磨边"), 0, 0, 8},
                               {2, QStringLiteral("1 mm PVC"), 1, 30, 2.5}};
        TD2REle part;
        part.Length = 800;
        part.Width = 400;
        part.Edges = QStringLiteral("1120");
        const auto lengths = EdgeLengthsOfPiece(part, types);
        QCOMPARE(lengths[1], 1600.0);
        QCOMPARE(lengths[2], 430.0);

        TD2REle entered = part; // typed the other way round: 400 × 800, long sides are its widths
        entered.Length = 400;
        entered.Width = 800;
        entered.Edges = QStringLiteral("2011");
        // Turning swaps the sizes and the digit pairs: the length digits "20" of "2011" become the
        // short-side digits, which gives "1120".
        KeepLongSideAsLength(entered);
        QCOMPARE(entered.Length, 800.0);
        QCOMPARE(entered.Edges, QStringLiteral("1120"));
        QCOMPARE(EdgeLengthsOfPiece(entered, types), lengths);
        entered.Rotation = 0; // grain: stays as entered
        entered.Length = 400;
        entered.Width = 800;
        KeepLongSideAsLength(entered);
        QCOMPARE(entered.Length, 400.0);

        // The call returns a type the code uses but the table lacks, here 3, and 0 when none is
        // missing.
        QCOMPARE(MissingEdgeType(*ParseEdgeCode(QStringLiteral("1230")), types), 3);
        QCOMPARE(MissingEdgeType(*ParseEdgeCode(QStringLiteral("2001")), types), 0);
        const TEdgeTypes own{{2, QStringLiteral("2 mm ABS"), 2, 40, 4}};
        const TEdgeTypes merged = MergedEdgeTypes(own, types);
        QCOMPARE(merged.size(), 2);
        QCOMPARE(merged[0].number, 1);
        QCOMPARE(merged[1], own[0]); // the job's own over the database's
        TD2REle plain;
        plain.Edges = QStringLiteral("0200");
        // Only the types the parts use are kept: "0200" uses type 2, which is the job's own one.
        QCOMPARE(NamedEdgeTypes({plain}, merged), own);

        // Sides coded 0 are left out, and a number missing from the table is still listed, marked
        // as such.
        QCOMPARE(DescribeEdgeCode(QStringLiteral("1203"), types),
                 QStringLiteral("长边1：直边磨边  长边2：1 mm PVC  宽边2：类型 3（未定义）"));
        QVERIFY(DescribeEdgeCode(QStringLiteral("12"), types).startsWith(QStringLiteral("封边“12”")));
        QVERIFY(DescribeEdgeCode(QString(), types).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEdgeWork)
#include "tst_edgework.moc"
