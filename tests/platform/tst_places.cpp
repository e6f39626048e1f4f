#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Places.h"

// Where the program finds its files: beside itself in a build tree or a copied folder; an
// installed program's read-only files in ../share/trvkcut and the user's data in the
// user's data folder.
class TestPlaces : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        SetAppDirForTesting(QString());
        qunsetenv("XDG_DATA_HOME");
    }

    void aFolderOfItsOwnKeepsEverythingBesideTheProgram()
    {
        QTemporaryDir folder;
        SetAppDirForTesting(folder.path());
        QVERIFY(!Installed());
        QCOMPARE(DataDir(), folder.path() + QLatin1Char('/'));
        QCOMPARE(ResourceDir(), folder.path() + QLatin1Char('/'));
    }

    void anInstalledProgramKeepsTheUsersDataInTheUsersFolder()
    {
        QTemporaryDir stage;
        QVERIFY(QDir(stage.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(stage.path()).mkpath(QStringLiteral("share/trvkcut")));
        QFile bell(stage.filePath(QStringLiteral("share/trvkcut/ringin.wav")));
        QVERIFY(bell.open(QIODevice::WriteOnly));
        bell.close();
        QTemporaryDir home;
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        SetAppDirForTesting(stage.filePath(QStringLiteral("bin")));
        QVERIFY(Installed());
        QCOMPARE(ResourceDir(), stage.filePath(QStringLiteral("share/trvkcut/")));
        QCOMPARE(DataDir(), home.filePath(QStringLiteral("TRVKCut/")));
        QVERIFY(QDir(DataDir()).exists()); // made when first asked
    }
};

QTEST_GUILESS_MAIN(TestPlaces)
#include "tst_places.moc"
