/*
 * Tests the database settings dialog against a real PostgreSQL cluster that the first test creates
 * and later tests reuse. Each test makes a temporary application folder and a TScriptedDialogs
 * object that records the messages shown and answers confirmations from a preset list. It then
 * fills in TfrmDatabase and clicks its named buttons. Afterwards it checks where TsysData points
 * and what TDatabaseChoice keeps on disk.
 */
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "BackEnds.h"
#include "QueryRows.h"
#include "ScriptedDialogs.h"
#include "TempAppDir.h"
#include "stock/StockCatalogue.h"
#include "store/UnitBLL.h"
#include "utilities/gui/UnitDatabase.h"

namespace {

// Creates the cluster the first time a test asks for it, inside the slot that TestServer()
// returns. Every later call returns the same cluster.
TPostgresCluster& Server()
{
    std::unique_ptr<TPostgresCluster>& cluster = TestServer();
    if (!cluster)
        cluster = std::make_unique<TPostgresCluster>();
    return *cluster;
}

// click() runs the button's handler before returning, so its dialogs and effects can be checked on
// the next line.
void Click(QWidget& dialog, const char* button)
{
    dialog.findChild<QPushButton*>(QLatin1String(button))->click();
}

// Checks the shared option before filling in host, port, database name and user. It never touches
// a password field.
void Type(QWidget& dialog, const TServerAddress& server)
{
    dialog.findChild<QRadioButton*>(QStringLiteral("rbShared"))->setChecked(true);
    dialog.findChild<QLineEdit*>(QStringLiteral("txtHost"))->setText(server.host);
    dialog.findChild<QSpinBox*>(QStringLiteral("spnPort"))->setValue(server.port);
    dialog.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(server.name);
    dialog.findChild<QLineEdit*>(QStringLiteral("txtUser"))->setText(server.user);
}

} // namespace

class TestDatabaseWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { StopServer(); }

    // The shared database chosen, tried and switched to, and back to the local file; the
    // choice is kept for the next start, without a password.
    void choosingTheDatabase()
    {
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        TsysData data;
        // The message argument prints the cluster's own error text, so a test fails with a reason
        // when the server could not be started.
        QVERIFY2(Server().Running(), qPrintable(Server().Error()));
        const TServerAddress server = Server().NewDatabase();
        {
            TfrmDatabase window;
            window.findChild<QRadioButton*>(QStringLiteral("rbShared"))->setChecked(true);
            // With shared chosen and no host typed, OK is refused with a message and the data
            // stays on the local file.
            Click(window, "btnOK");
            QCOMPARE(dialogs.Texts(QStringLiteral("info")), QStringList{QStringLiteral("请输入服务器！")});
            QVERIFY(!data.IsShared());

            // A user name the server rejects makes the connection test fail with an error that
            // starts with the shown address.
            TServerAddress stranger = server;
            stranger.user = QStringLiteral("nobody");
            Type(window, stranger);
            Click(window, "btnTest");
            QVERIFY(dialogs.Texts(QStringLiteral("error"))
                        .value(0)
                        .startsWith(QStringLiteral("无法连接共享数据库 %1：").arg(stranger.Shown())));
            Type(window, server);
            Click(window, "btnTest");
            QCOMPARE(dialogs.Texts(QStringLiteral("info")).last(),
                     QStringLiteral("已连接共享数据库 %1。").arg(server.Shown()));
            Click(window, "btnOK");
            QCOMPARE(window.result(), int(QDialog::Accepted));
            QVERIFY(window.Switched());
        }
        // These checks run after the window is destroyed, so they show that the switch outlasts
        // the dialog.
        QCOMPARE(data.Server(), std::optional(server));
        QCOMPARE(TBLL().GetPrm(), TD2RPrm()); // the shared database, made by this first connection
        const TDatabaseChoice kept = TDatabaseChoice::Load();
        QVERIFY(kept.shared);
        QCOMPARE(kept.server, server);
        // The kept choice is read back as raw bytes to confirm that no password text reached the
        // file.
        QFile ini(folder.File(QStringLiteral("database.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains("password"));

        // A new window starts from the kept choice. Switching it to local points the data at the
        // database file but still keeps the server address.
        TfrmDatabase again;
        QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("txtName"))->text(), server.name);
        again.findChild<QRadioButton*>(QStringLiteral("rbLocal"))->setChecked(true);
        Click(again, "btnOK");
        QVERIFY(!data.IsShared());
        QCOMPARE(data.DatabaseFile(), folder.File(DatabaseName));
        QVERIFY(!TDatabaseChoice::Load().shared);
        QCOMPARE(TDatabaseChoice::Load().server, server); // kept for the next time
    }

    void importingTheLocalData()
    {
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        TsysData data;
        // A local category gives the import something to carry over.
        TStockCatalogue(data).AddCategory(QStringLiteral("玻璃"));
        QVERIFY2(Server().Running(), qPrintable(Server().Error()));
        const TServerAddress server = Server().NewDatabase();
        TfrmDatabase window;
        Type(window, server);
        // Answers are used in order. The first import is declined at its first question, and the
        // second import gets two yes answers.
        dialogs.confirmations = {false, true, true};
        Click(window, "btnImport");
        QVERIFY(!data.IsShared()); // not asked for after all
        Click(window, "btnImport");
        QCOMPARE(
            dialogs.Texts(QStringLiteral("info")).last(),
            QStringLiteral("本机数据已导入共享数据库 %1，本机从现在起使用共享数据库。").arg(server.Shown()));
        QVERIFY(data.IsShared());
        // The category typed locally is read back from the shared database's table.
        QCOMPARE(QueryRows(data, QStringLiteral("SELECT cateName FROM fxYlCate")),
                 (QList<QStringList>{{"玻璃"}}));

        // A third import into a database that already holds stock is refused with an error.
        Click(window, "btnImport"); // once more: the shared database holds stock now
        QVERIFY(
            dialogs.Texts(QStringLiteral("error")).last().startsWith(QStringLiteral("本机数据没有导入：")));
    }
};

QTEST_MAIN(TestDatabaseWindow)
#include "tst_databasewindow.moc"
