/*
 * Checks TFitIndex against a plain scan under random changes. Each part needs a short and a long
 * side, s ≤ l. After Reset, SetLive switches parts on and off. Each query must then list the live
 * parts whose needs fit within s and l, in ascending index order. Live must give the number of
 * live parts, and KthLive the index of the k-th one.
 */
#include <random>

#include <QTest>

#include "optimizer/FitIndex.h"

// The fit index answers as a walk over every part would, through parts dying and coming
// back.
class TestFitIndex : public QObject
{
    Q_OBJECT

private slots:
    void answersAsAWalkOverEveryPart_data()
    {
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("sizes"); // few sizes: many parts with equal needs
        for (const int n : {1, 7, 8, 9, 100, 1000})
            QTest::newRow(qPrintable(QString::number(n))) << n << 1500;
        QTest::newRow("1000 of 3 sizes") << 1000 << 3;
        QTest::newRow("200 of 2 sizes") << 200 << 2;
    }

    void answersAsAWalkOverEveryPart()
    {
        QFETCH(int, parts);
        QFETCH(int, sizes);
        // Seeding with the part count makes each data row repeatable.
        std::mt19937 gen(static_cast<unsigned>(parts));
        std::uniform_int_distribution<int> step(0, sizes - 1);
        // Sizes fall on `sizes` steps from 100: with 3 they are 100, 600 and 1100, so many needs
        // repeat.
        const auto size = [&](std::mt19937& g) { return 100.0 + 1500.0 * step(g) / sizes; };
        std::vector<TFitIndex::TNeed> needs;
        for (int i = 0; i < parts; ++i) {
            const double a = std::round(size(gen));
            const double b = std::round(size(gen));
            needs.push_back({std::min(a, b), std::max(a, b)});
        }
        TFitIndex index;
        index.Reset(needs);
        std::vector<char> live(needs.size(), 1);
        for (int round = 0; round < 3000; ++round) {
            const size_t changed = gen() % static_cast<unsigned>(parts);
            // A changed part ends up live two times in three.
            live[changed] = gen() % 3 != 0;
            index.SetLive(changed, live[changed] != 0);
            const double s = std::round(size(gen));
            const double l = std::max(s, std::round(size(gen)));
            std::vector<size_t> fitting;
            int alive = 0;
            for (size_t i = 0; i < size_t(parts); ++i) {
                alive += live[i];
                if (live[i] && needs[i].s <= s && needs[i].l <= l)
                    fitting.push_back(i);
            }
            QCOMPARE(index.Live(), alive);
            if (!fitting.empty())
                QVERIFY(index.AnyMayFit(s, l)); // "may": a dead part may say yes in vain
            QCOMPARE(index.First(s, l, [](size_t) { return true; }),
                     fitting.empty() ? -1L : static_cast<long>(fitting.front()));
            // a test that passes over the first fitting part finds the second
            QCOMPARE(index.First(s, l, [&](size_t i) { return i != fitting.front(); }),
                     fitting.size() < 2 ? -1L : static_cast<long>(fitting[1]));
            std::vector<size_t> listed;
            index.ForEach(s, l, [&](size_t i) { listed.push_back(i); });
            QCOMPARE(listed, fitting);
            if (alive > 0) {
                const int k = static_cast<int>(gen() % static_cast<unsigned>(alive));
                size_t expected = 0;
                // Counting from -1, the loop stops one past the k-th live part: for live flags 1,
                // 0, 1 and k = 1 it stops at 3, which gives index 2.
                for (int seen = -1; seen < k; ++expected)
                    seen += live[expected];
                QCOMPARE(index.KthLive(k), expected - 1);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestFitIndex)
#include "tst_fitindex.moc"
