#pragma once

#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "store/UnitData.h"

// Every row a query of the database gives, each as the texts of its columns.
inline QList<QStringList> QueryRows(TsysData& data, const QString& sql)
{
    QList<QStringList> rows;
    QSqlQuery query = data.OpenQuery(sql);
    while (query.next()) {
        QStringList row;
        for (int c = 0; c < query.record().count(); ++c)
            row << query.value(c).toString();
        rows << row;
    }
    return rows;
}
