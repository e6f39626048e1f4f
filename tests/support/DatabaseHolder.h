#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include "store/UnitData.h"

// Another program holding the program's database: an exclusive lock through a connection
// of its own while the object lives, or until Release. The program's statements wait 50 ms
// for it (its connection opens again with that wait).
class TDatabaseHolder
{
public:
    explicit TDatabaseHolder(TsysData& data)
    {
        TsysData::SetBusyTimeoutForTesting(50);
        data.Close();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(data.DatabaseFile());
        if (db.open())
            Hold();
    }
    ~TDatabaseHolder()
    {
        Release();
        QSqlDatabase::database(Name, false).close();
        QSqlDatabase::removeDatabase(Name);
        TsysData::SetBusyTimeoutForTesting(0);
    }
    TDatabaseHolder(const TDatabaseHolder&) = delete;
    TDatabaseHolder& operator=(const TDatabaseHolder&) = delete;

    bool Held() const { return held; }
    void Hold()
    {
        held = QSqlQuery(QSqlDatabase::database(Name, false)).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    void Release()
    {
        if (held)
            QSqlQuery(QSqlDatabase::database(Name, false)).exec(QStringLiteral("COMMIT"));
        held = false;
    }

private:
    static inline const QString Name = QStringLiteral("another program");
    bool held = false;
};
