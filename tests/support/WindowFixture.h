#pragma once

#include <QSqlQuery>
#include <QTemporaryDir>

#include "ScriptedDialogs.h"
#include "TempAppDir.h"
#include "store/UnitData.h"

// What a window test needs: a fresh program folder with its database, its own XDG data
// folder (file-type registration), and scripted dialogs.
class TWindowFixture
{
public:
    TWindowFixture() { qputenv("XDG_DATA_HOME", xdg.path().toUtf8()); }
    ~TWindowFixture() { qunsetenv("XDG_DATA_HOME"); }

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
