/*
 * Checks the process random source through RandomSeed, RandomPick, ClockSeed and TScriptedRandom.
 * A seed fixes the sequence of draws whichever thread makes them. Draws are uniform over 0 to n−1,
 * and consecutive binary draws show no pattern. A TScriptedRandom in scope answers draws from its
 * list, nested scripts answer innermost first, and the seeded sequence goes on afterwards as if
 * the scripted draws never happened.
 */
#include <thread>

#include <QTest>

#include "ScriptedRandom.h"
#include "platform/RandomPick.h"

namespace {

// Makes count draws of RandomPick(n) in order and returns them.
std::vector<int> Draws(int count, int n)
{
    std::vector<int> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(RandomPick(n));
    return draws;
}

} // namespace

class TestRandomPick : public QObject
{
    Q_OBJECT

private slots:
    void sameSeedSameSequenceOnEveryThread()
    {
        RandomSeed(42);
        const std::vector<int> here = Draws(200, 1000);
        std::vector<int> there;
        // The worker seeds on its own thread; equal sequences show that the seed alone decides the
        // draws there too.
        std::thread worker([&] {
            RandomSeed(42);
            there = Draws(200, 1000);
        });
        worker.join();
        QCOMPARE(here, there);
        RandomSeed(43);
        QVERIFY(Draws(200, 1000) != here);
    }

    void quickDrawsAreNotCorrelated()
    {
        // Drawing without reseeding: consecutive draws of a binary choice vary.
        RandomSeed(ClockSeed());
        const std::vector<int> draws = Draws(1000, 2);
        int changes = 0;
        for (size_t i = 1; i < draws.size(); ++i)
            changes += draws[i] != draws[i - 1];
        // Over 999 neighbouring pairs of fair binary draws about 500 changes are expected; the
        // band of 400 to 600 allows for chance.
        QVERIFY2(changes > 400 && changes < 600, qPrintable(QString::number(changes)));
    }

    void uniformOverTheRange_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("2") << 2;
        QTest::newRow("7") << 7;
        QTest::newRow("10") << 10;
        QTest::newRow("30") << 30;
    }

    void uniformOverTheRange()
    {
        QFETCH(int, n);
        RandomSeed(7);
        const int perValue = 4000;
        std::vector<int> seen(static_cast<size_t>(n), 0);
        for (int draw : Draws(n * perValue, n)) {
            QVERIFY(draw >= 0 && draw < n);
            ++seen[static_cast<size_t>(draw)];
        }
        for (int count : seen)
            QVERIFY2(std::abs(count - perValue) < perValue / 10, qPrintable(QString::number(count)));
        // A range of one has only 0 to give.
        QCOMPARE(RandomPick(1), 0);
    }

    void scriptOverridesAndRestores()
    {
        RandomSeed(5);
        const int first = RandomPick(1000);
        RandomSeed(5);
        {
            // The outer script holds one answer. It comes into play only after the inner script
            // ends.
            TScriptedRandom outer({3});
            {
                TScriptedRandom inner({1, 0});
                QCOMPARE(RandomPick(2), 1);
                QCOMPARE(RandomPick(10), 0);
                // The script records the range of each draw it answered.
                QCOMPARE(inner.ranges, (std::vector<int>{2, 10}));
            }
            QCOMPARE(RandomPick(7), 3);
            // The outer script's single answer is used up, so a further draw throws
            // std::logic_error instead of falling back to the generator.
            QVERIFY_THROWS_EXCEPTION(std::logic_error, RandomPick(7));
        }
        QCOMPARE(RandomPick(1000), first); // the generator was not touched by the scripts
    }
};

QTEST_APPLESS_MAIN(TestRandomPick)
#include "tst_randompick.moc"
