/*
 * Tests IsNumber and IsBlank on real line edits while a TScriptedDialogs records the message boxes
 * they raise, so each case checks the result, the edit's text afterwards and the recorded dialog
 * texts.
 */
#include <QLineEdit>
#include <QTest>

#include "ScriptedDialogs.h"
#include "store/gui/EditChecks.h"

class TestEditChecks : public QObject
{
    Q_OBJECT

private slots:
    void isNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("message");
        // Blanks around a number still pass, and the text keeps them; empty and blank text fail
        // without any message.
        QTest::newRow("blanks around") << " 12.5 " << true << " 12.5 " << false;
        QTest::newRow("empty") << "" << false << "" << false;
        QTest::newRow("blank") << "   " << false << "   " << false;
        // Only text that is present but invalid is cleared and reported with the info message.
        QTest::newRow("letters") << "12a" << false << "" << true;
    }

    void isNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(QString, after);
        QFETCH(bool, message);
        TScriptedDialogs dialogs;
        QLineEdit edit(text);
        QCOMPARE(IsNumber(&edit), number);
        QCOMPARE(edit.text(), after);
        QCOMPARE(dialogs.Texts(QStringLiteral("info")),
                 message ? QStringList{QStringLiteral("数字非法！")} : QStringList());
    }

    void isBlank()
    {
        TScriptedDialogs dialogs;
        QWidget window;
        auto* blank = new QLineEdit(QStringLiteral("   "), &window);
        auto* filled = new QLineEdit(QStringLiteral(" x "), &window);
        // The window must be exposed before focus can move between its edits.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Focus starts on the filled edit, so the last check proves that IsBlank moved it to the
        // blank one.
        filled->setFocus();
        QVERIFY(!IsBlank(filled, QStringLiteral("请输入名称！")));
        QVERIFY(IsBlank(blank, QStringLiteral("请输入名称！")));
        QCOMPARE(dialogs.Texts(QStringLiteral("info")), QStringList{QStringLiteral("请输入名称！")});
        QCOMPARE(dialogs.shown.first().title, QStringLiteral("信息提示"));
        // QTRY retries because the focus change may only arrive through the event loop.
        QTRY_VERIFY(blank->hasFocus());
    }
};

QTEST_MAIN(TestEditChecks)
#include "tst_editchecks.moc"
