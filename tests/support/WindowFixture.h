#pragma once

#include <QAction>
#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "ScriptedDialogs.h"
#include "TempAppDir.h"
#include "projectfile/FileType.h"
#include "store/UnitBLL.h"
#include "store/UnitData.h"

// What a window test needs: a fresh program folder with its database, its own XDG data
// folder (file-type registration), and scripted dialogs.
class TWindowFixture
{
public:
    TWindowFixture()
    {
        qputenv("XDG_DATA_HOME", xdg.path().toUtf8());
        SetDesktopToolForTesting([](const QString&, const QString&) {}); // no desktop to refresh
    }
    ~TWindowFixture()
    {
        SetDesktopToolForTesting({});
        qunsetenv("XDG_DATA_HOME");
    }

    void Exec(const QString& sql)
    {
        data.SetSql(sql);
        data.ExecSql();
    }

    QVariant Scalar(const QString& sql)
    {
        QSqlQuery query = data.OpenQuery(sql);
        return query.next() ? query.value(0) : QVariant();
    }

    QString Path(const QString& name) const { return folder.File(name); }

    TTempAppDir folder;
    QTemporaryDir xdg;
    TScriptedDialogs dialogs;
    TsysData data;
};

// Triggers the window's command as a user would: through its action, which must be there
// and enabled.
inline void Trigger(QWidget& window, const char* action)
{
    QAction* command = window.findChild<QAction*>(QLatin1String(action));
    QVERIFY2(command && command->isEnabled(), action);
    command->trigger();
}

// Answers the next modal dialog of type T; a dialog the answer leaves open (a failed check
// returns early) is closed, so the test goes on to report it.
template <typename T> void OnModal(std::function<void(T&)> answer)
{
    QTimer::singleShot(0, [answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            answer(*dialog);
            if (dialog->isVisible() && dialog == QApplication::activeModalWidget() &&
                QTest::currentTestFailed())
                dialog->reject();
        }
    });
}
