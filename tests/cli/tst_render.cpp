#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "cli/Trvkcut.h"
#include "results/gui/LayoutPages.h"

namespace {

int Run(const QStringList& arguments, QString* err = nullptr)
{
    QString out;
    QString errors;
    QTextStream outStream(&out);
    QTextStream errStream(&errors);
    const int code = RunTrvkcut(arguments, outStream, errStream, false);
    if (err)
        *err = errors;
    return code;
}

} // namespace

class TestRender : public QObject
{
    Q_OBJECT

private slots:
    void pngAndPdfOfEveryLayout()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("job.FTC"));
        QCOMPARE(Run({QStringLiteral("solve"), QFINDTESTDATA("../../bench/jobs/small-40.csv"),
                      QStringLiteral("--passes"), QStringLiteral("1"), QStringLiteral("--seed"),
                      QStringLiteral("2"), QStringLiteral("--out"), file}),
                 0);
        const QString png = dir.filePath(QStringLiteral("png"));
        QCOMPARE(Run({QStringLiteral("render"), file, QStringLiteral("--png"), png, QStringLiteral("--width"),
                      QStringLiteral("640")}),
                 0);
        const QStringList images = QDir(png).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QVERIFY(images.size() >= 4);
        QCOMPARE(images.first(), QStringLiteral("layout-1.png"));
        const QImage first(QDir(png).filePath(images.first()));
        QCOMPARE(first.width(), 640);
        QVERIFY(first.height() > 400);

        const QString pdf = dir.filePath(QStringLiteral("layouts.pdf"));
        QCOMPARE(Run({QStringLiteral("render"), file, QStringLiteral("--pdf"), pdf}), 0);
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
                 qsizetype(images.size()));
    }

    void failedOutputsExitOneAndLeaveNothing()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("job.FTC"));
        const QString json = dir.filePath(QStringLiteral("missing/job.json"));
        QString err;
        QCOMPARE(Run({QStringLiteral("solve"), QFINDTESTDATA("../../bench/jobs/small-40.csv"),
                      QStringLiteral("--passes"), QStringLiteral("1"), QStringLiteral("--out"), file,
                      QStringLiteral("--json"), json},
                     &err),
                 1);
        QVERIFY2(err.contains(json + QStringLiteral(": cannot be written: ")), qPrintable(err));
        QVERIFY(!QFile::exists(file)); // the other output is not left behind either

        QCOMPARE(Run({QStringLiteral("solve"), QFINDTESTDATA("../../bench/jobs/small-40.csv"),
                      QStringLiteral("--passes"), QStringLiteral("1"), QStringLiteral("--out"), file}),
                 0);
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QList<QStringList> failing{
            {QStringLiteral("--pdf"), dir.filePath(QStringLiteral("missing/layouts.pdf"))},
            {QStringLiteral("--pdf"), dir.path()},
            {QStringLiteral("--png"), plain.fileName()},
        };
        for (const QStringList& output : failing) {
            QCOMPARE(Run(QStringList{QStringLiteral("render"), file} + output, &err), 1);
            QVERIFY2(err.contains(output[1]), qPrintable(err));
        }
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing"))));
    }

    void narrowSheetIsDrawnToFit()
    {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("narrow.csv"));
        QFile job(csv);
        QVERIFY(job.open(QIODevice::WriteOnly));
        job.write("sheet,1,999,1\npart,1,999,1,0\n");
        job.close();
        const QString file = dir.filePath(QStringLiteral("narrow.FTC"));
        QCOMPARE(Run({QStringLiteral("solve"), csv, QStringLiteral("--passes"), QStringLiteral("1"),
                      QStringLiteral("--out"), file}),
                 0);
        QString err;
        const QString png = dir.filePath(QStringLiteral("png"));
        QCOMPARE(Run({QStringLiteral("render"), file, QStringLiteral("--png"), png}, &err), 0);
        const QImage image(QDir(png).filePath(QStringLiteral("layout-1.png")));
        QCOMPARE(image.width(), 1200);
        QVERIFY(image.height() <= MaxImageSide && image.height() > MaxImageSide / 2);
        QVERIFY2(err.contains(QStringLiteral("drawn smaller to fit 16000 pixels")), qPrintable(err));
    }

    void damagedFileAndBadOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no output") << QStringList{"render", "x.FTC"} << "either --png DIR or --pdf FILE";
        QTest::newRow("both outputs")
            << QStringList{"render", "x.FTC", "--png", "d", "--pdf", "f.pdf"} << "either";
        QTest::newRow("narrow") << QStringList{"render", "x.FTC", "--png", "d", "--width", "20"} << "--width";
        QTest::newRow("missing file") << QStringList{"render", "/nonexistent/x.FTC", "--png", "d"}
                                      << "/nonexistent/x.FTC: cannot be read";
        QTest::newRow("a job CSV") << QStringList{"render", "job.csv", "--png", "d"}
                                   << "needs a project file";
    }

    void damagedFileAndBadOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QString err;
        QCOMPARE(Run(arguments, &err), 2);
        QVERIFY2(err.contains(message), qPrintable(err));
    }
};

QTEST_MAIN(TestRender)
#include "tst_render.moc"
