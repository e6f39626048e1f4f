/*
 * Tests that a job mixing several materials is solved one material at a time. MaterialJob turns a
 * random job into one with two to five named materials. Solve runs the optimizer and returns its
 * best scheme, its deep bound and whether it was proven optimal. The tests compare a run of the
 * whole job with runs of each group from MaterialGroups, check the messages for parts whose
 * material no sheet row offers, and check that progress counts and a stop cover every material.
 */
#include <QHash>
#include <QSet>
#include <QTest>

#include <random>

#include "JobMaking.h"
#include "ProgressLog.h"
#include "RandomJobs.h"
#include "SchemeCheck.h"
#include "optimizer/D2RectThread.h"
#include "optimizer/MaterialGroups.h"

namespace {

QString MaterialName(int m)
{
    // Each index gives a different name, with a thickness of 5 + m; for example m = 0 ends in
    // "5mm". The progress test relies on the fixed prefix of these names.
    return QStringLiteral("料%1 %2mm").arg(m).arg(5 + m);
}

// A random job whose rows are of 2 to 5 materials; some parts and one sheet row now and
// then name none.
TRandomJob MaterialJob(unsigned seed)
{
    TRandomJob job = MakeJob(seed);
    // The generator is seeded apart from MakeJob's, so the materials drawn here do not change the
    // parts MakeJob drew for the same seed.
    std::mt19937 gen(seed * 7919u + 1u);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen); };
    const int materials = between(2, 5);
    job.raws.clear();
    for (int m = 0; m < materials; ++m) {
        // Each material gets one or two sheet rows of random size, stock and price, so a group can
        // hold more than one row.
        for (int i = between(1, 2); i > 0; --i) {
            TD2RRaw sheet = Sheet(between(400, 3000), between(300, 2000), between(1, 30), between(0, 4) == 0,
                                  1, QStringLiteral("M%1").arg(m), between(0, 60));
            sheet.Material = MaterialName(m);
            job.raws.append(sheet);
        }
    }
    // In about one job in three, one sheet row with no material is inserted and about one part in
    // six loses its material, which exercises the rows and parts that name none.
    const bool someWithout = between(0, 2) == 0;
    if (someWithout)
        job.raws.insert(between(0, int(job.raws.size())), Sheet(between(400, 3000), between(300, 2000), 30));
    // The shuffle mixes the materials in the sheet list, so grouping cannot depend on rows of one
    // material lying together.
    std::shuffle(job.raws.begin(), job.raws.end(), gen);
    for (TD2REle& part : job.eles)
        part.Material =
            someWithout && between(0, 5) == 0 ? QString() : MaterialName(between(0, materials - 1));
    // Numbered runs after the shuffle, so the row numbers follow the shuffled order.
    job.raws = Numbered(job.raws);
    return job;
}

// What a pattern is, not where its lists put it.
TD2RSchame WithoutIndexes(TD2RSchame schame)
{
    // A whole-job run and a single-material run index different lists, so RawIndex and eIndex can
    // differ for the same pattern; zeroing them lets the comparison look only at sheets, sizes and
    // placements. The scheme is taken by value, so the caller's copy keeps its indexes.
    for (TD2RGene& gene : schame) {
        gene.RawIndex = 0;
        for (TRectEle& e : gene.EleList)
            e.eIndex = 0;
    }
    return schame;
}

struct TRun
{
    TD2RSchame scheme;
    // Filled from DeepBound; it is only compared when the deep search ran.
    TSchemeBound bound;
    bool proven = false;
};

TRun Solve(const TD2RRawArr& raws, const TD2REleArr& eles, const TD2RPrm& prm, std::uint64_t seed,
           int threads, bool deep, TD2RRawArr* sorted = nullptr)
{
    // Each run is built from the given lists and seed, so the same seed on the same group repeats
    // its draws.
    TD2Rect run(raws, eles, prm, seed);
    run.SetThreads(threads);
    if (deep)
        run.SetDeepSearch(TDeepBudget{0, 12});
    run.Execute();
    // A failed run stops the whole test at once, because an empty scheme from an error would
    // otherwise pass as "nothing fits".
    if (!run.Error().isEmpty())
        qFatal("%s", qPrintable(run.Error()));
    // Optional output: the run's rawArr, which is the list that gene.RawIndex points into.
    if (sorted)
        *sorted = run.rawArr;
    return {run.BestSchame, run.DeepBound(), run.ProvenOptimal()};
}

} // namespace

class TestMaterials : public QObject
{
    Q_OBJECT

private slots:
    // Each material is its own job: the scheme of the whole is theirs joined, pattern for
    // pattern, and no part lands on a sheet of another material.
    void aJobOfSeveralMaterialsIsItsMaterialsAlone()
    {
        // Every sixth seed also runs the deep search, and odd seeds use two threads, so the split
        // by material is checked under both settings.
        for (unsigned seed = 1; seed <= 36; ++seed) {
            const TRandomJob job = MaterialJob(seed);
            const bool deep = seed % 6 == 0;
            const int threads = 1 + int(seed % 2);
            TD2RRawArr sorted;
            const TRun whole = Solve(job.raws, job.eles, job.prm, seed, threads, deep, &sorted);
            const QString where = QStringLiteral("job %1").arg(seed);

            QHash<int, QString> materialOfPart;
            for (const TD2REle& part : job.eles)
                materialOfPart.insert(part.XH, part.Material);
            for (const TD2RGene& gene : whole.scheme) {
                // A gene's RawMaterial has to match the material of the sorted row it names.
                QCOMPARE(sorted[gene.RawIndex].Material, gene.RawMaterial);
                for (const TRectEle& e : gene.EleList)
                    QVERIFY2(materialOfPart.value(e.XH) == gene.RawMaterial, qPrintable(where));
            }
            const QStringList errors = CheckScheme(whole.scheme, sorted, job.eles, job.prm);
            QVERIFY2(errors.isEmpty(),
                     qPrintable(where + QLatin1Char('\n') + errors.join(QLatin1Char('\n'))));

            TD2RSchame joined;
            qint64 floorSheets = 0;
            // The flag starts true only under the utilisation priority, so the whole run is
            // expected to report proven only under that priority and only when every group is
            // proven.
            bool allProven = job.prm.Priority == TD2RPriority::Uti;
            // Each group is solved with the same seed, threads and depth as the whole run, so its
            // scheme can be compared pattern for pattern.
            for (const TMaterialGroup& group : MaterialGroups(job.raws, job.eles)) {
                const TRun alone = Solve(group.raws, group.eles, job.prm, seed, threads, deep);
                if (alone.scheme
                        .isEmpty()) // none of its parts fits its sheets: its pieces lie outside the floor
                    continue;
                joined += alone.scheme;
                // The whole job's floor is expected to be the sum of the groups' floors, counting
                // only groups that produced a scheme.
                floorSheets += alone.bound.sheets;
                allProven = allProven && alone.proven;
            }
            // The whole scheme has to equal the group schemes joined in group order once indexes
            // are ignored.
            QVERIFY2(WithoutIndexes(whole.scheme) == WithoutIndexes(joined), qPrintable(where));
            if (deep) {
                QVERIFY2(whole.bound.IsSet(), qPrintable(where));
                QCOMPARE(whole.bound.sheets, floorSheets);
                QCOMPARE(whole.proven, allProven);
            }
        }
    }

    void partsWithoutTheirSheetsAreNamed_data()
    {
        QTest::addColumn<QStringList>("sheetMaterials");
        QTest::addColumn<QStringList>("partMaterials");
        QTest::addColumn<QStringList>("said");
        // Each row lists the sheet materials, the part materials and the messages expected. A
        // trailing "!" on a sheet material gives that row a stock of zero.
        QTest::newRow("none named") << QStringList{"", ""} << QStringList{"", ""} << QStringList();
        // The first part's material differs from the sheet's only in spacing, and no message is
        // expected, so the two keys built by MaterialKey have to match.
        QTest::newRow("all have sheets")
            << QStringList{"清玻 5mm", "茶玻 8mm"} << QStringList{"茶玻  8mm ", "清玻 5mm"} << QStringList();
        QTest::newRow("a material no sheet has")
            << QStringList{"清玻 5mm", "茶玻 8mm"} << QStringList{"茶玻 8mm", "清玻 6mm"}
            << QStringList{"下料 件2 的材料“清玻 6mm”没有对应的原材"};
        QTest::newRow("no material, every sheet one")
            << QStringList{"清玻 5mm"} << QStringList{"", "清玻 5mm"}
            << QStringList{"下料 件1 没有填材料，而每行原材都有材料"};
        // A sheet row of the material exists, but its stock is zero, so the part still counts as
        // having no sheets.
        QTest::newRow("sheets of it, none in stock")
            << QStringList{"清玻 5mm", "茶玻 8mm!"} << QStringList{"茶玻 8mm"}
            << QStringList{"下料 件1 的材料“茶玻 8mm”没有对应的原材"};
    }

    void partsWithoutTheirSheetsAreNamed()
    {
        QFETCH(QStringList, sheetMaterials);
        QFETCH(QStringList, partMaterials);
        QFETCH(QStringList, said);
        TD2RRawArr raws;
        for (QString material : sheetMaterials) {
            // The "!" is read before it is removed, and it sets a stock of 0 instead of 5.
            TD2RRaw sheet = Sheet(2440, 1220, material.endsWith(QLatin1Char('!')) ? 0 : 5);
            material.remove(QLatin1Char('!'));
            sheet.Material = MaterialKey(material);
            raws.append(sheet);
        }
        TD2REleArr eles;
        for (const QString& material : partMaterials) {
            TD2REle part = Part(500, 400, 2);
            part.Material = MaterialKey(material);
            eles.append(part);
        }
        eles = Numbered(eles);
        QStringList texts;
        // Parts are numbered before the check, so each message names the part by its number, for
        // example part 2 in the third row.
        for (const TD2REle& part : PartsWithoutSheets(Numbered(raws), eles))
            texts << NoSheetsOfMaterialText(part);
        QCOMPARE(texts, said);
    }

    // The progress counts every material's passes; a stop ends the search, and every
    // material still gets a scheme: those the stop came before, of their first build.
    void progressAndStopCoverEveryMaterial()
    {
        const TRandomJob job = MaterialJob(5);
        TD2RPrm prm = job.prm;
        prm.OptTime = 3;
        const QList<TMaterialGroup> groups = MaterialGroups(job.raws, job.eles);
        {
            TD2Rect run(job.raws, job.eles, prm, 9);
            // With OptTime 3, each material gets three passes, so the pass count is three times
            // the number of groups, for example 9 with three materials.
            QCOMPARE(run.PassCount(), 3 * int(groups.size()));
            TProgressLog log;
            log.Attach(run);
            run.SetThreads(1);
            run.Execute();
            QCOMPARE(log.Kinds().count(QStringLiteral("pass")), 3 * int(groups.size()));
            QCOMPARE(run.Progress().Snapshot().passesDone, 3 * int(groups.size()));
            // the best of a pass names the material under way
            QVERIFY2(log.events.filter(QStringLiteral("pass ")).first().startsWith(QStringLiteral("pass 料")),
                     qPrintable(log.events.filter(QStringLiteral("pass ")).join(QLatin1Char('|'))));
        }
        // The observer asks to stop once the first pass is done, so later materials are reached
        // only through the stop path.
        TD2Rect stopped(job.raws, job.eles, prm, 9);
        stopped.SetThreads(1);
        stopped.Progress().SetObserver([&stopped](const TProgressSnapshot& now) {
            if (now.passesDone == 1)
                stopped.IsEnd = true;
        });
        stopped.Execute();
        QVERIFY(stopped.Progress().Snapshot().passesDone < 3 * int(groups.size()));
        QSet<QString> cut;
        for (const TD2RGene& gene : stopped.BestSchame)
            cut.insert(gene.RawMaterial);
        // Any material whose one-pass run on its own finds a scheme has to appear among the
        // stopped run's sheets, which shows that materials after the stop still got a first build.
        for (const TMaterialGroup& group : groups) {
            TD2RPrm onePass = prm;
            onePass.OptTime = 1;
            if (!Solve(group.raws, group.eles, onePass, 9, 1, false).scheme.isEmpty())
                QVERIFY2(cut.contains(group.material), qPrintable(group.material));
        }
        // More than one material is cut even though the run stopped after one pass.
        QVERIFY(cut.size() > 1);
    }
};

QTEST_GUILESS_MAIN(TestMaterials)
#include "tst_materials.moc"
