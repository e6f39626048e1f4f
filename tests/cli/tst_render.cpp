#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "cli/Trvkcut.h"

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
