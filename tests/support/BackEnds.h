#pragma once

#include <memory>
#include <stdexcept>

#include <QTest>

#include "PostgresCluster.h"
#include "store/UnitData.h"

// The two back ends a store test runs on, as rows of its table (column "shared"): the
// local file in the program folder, and a new database on a throw-away server started
// when first needed and stopped with StopServer (in cleanupTestCase).
inline std::unique_ptr<TPostgresCluster>& TestServer()
{
    static std::unique_ptr<TPostgresCluster> cluster;
    return cluster;
}

inline void AddBackEndRows()
{
    QTest::addColumn<bool>("shared");
    QTest::newRow("local") << false;
    QTest::newRow("shared") << true;
}

inline std::unique_ptr<TsysData> NewDatabase(bool shared)
{
    if (!shared)
        return std::make_unique<TsysData>();
    std::unique_ptr<TPostgresCluster>& cluster = TestServer();
    if (!cluster)
        cluster = std::make_unique<TPostgresCluster>();
    if (!cluster->Running())
        throw std::runtime_error("PostgreSQL: " + cluster->Error().toStdString());
    return std::make_unique<TsysData>(cluster->NewDatabase());
}

inline void StopServer()
{
    TestServer().reset();
}
