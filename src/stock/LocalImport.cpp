/*
 * Copies a local SQLite database of the program into the shared database in one atomic run.
 * ImportLocalDatabase first refuses a file that is not a program database and a shared database
 * that already holds stock. It then opens the file read-only through TLocalFile and counts the
 * rows of all copied tables for progress. Inside RunAtomically, TImport copies each table of
 * CopiedTables in order and then writes the imported stock counts to the ledger. TLocalFile owns
 * the named connection that TImport and ColumnsOf read through.
 */
#include "stock/LocalImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "stock/StockLedger.h"

namespace {

struct TCopiedTable
{
    const char* name;
    // When this is set, ContinueKeysAfter is called for this column once the table's rows are in,
    // so the server's sequence continues past the copied keys.
    const char* key; // the column the server's sequence gives, or none
};

// Parents before the rows that name them.
constexpr TCopiedTable CopiedTables[] = {
    {"DispSet", nullptr},      {"fxPrm", nullptr}, {"ShowSet", nullptr}, {"fxYlCate", "cateID"},
    {"fxYlinfo", "ylID"},      {"fxYuliao", "ID"}, {"labmdal", "mdID"},  {"lblmx", nullptr},
    {"fxRemembered", nullptr}, {"fxLedger", "ID"},
};

// The columns a statement's rows have, as the database names them.
QStringList ColumnsOf(const QSqlDatabase& db, const QString& table)
{
    QSqlQuery query(db);
    QStringList columns;
    // WHERE 1=0 returns no rows but still describes them; a failing statement, such as one on a
    // missing table, gives an empty list.
    if (query.exec(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(table))) {
        const QSqlRecord record = query.record();
        for (int c = 0; c < record.count(); ++c)
            columns << record.fieldName(c);
    }
    return columns;
}

// The local file, opened for reading only, while the object lives.
class TLocalFile
{
public:
    explicit TLocalFile(const QString& file)
    {
        // Db() looks the connection up by this fixed name instead of holding it, and the
        // destructor closes and removes it under the same name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        opened = db.open();
    }
    ~TLocalFile()
    {
        QSqlDatabase::database(Name, false).close();
        QSqlDatabase::removeDatabase(Name);
    }
    TLocalFile(const TLocalFile&) = delete;
    TLocalFile& operator=(const TLocalFile&) = delete;

    bool Opened() const { return opened; }
    QSqlDatabase Db() const { return QSqlDatabase::database(Name, false); }

    qint64 Rows(const QStringList& tables) const
    {
        qint64 rows = 0;
        for (const QString& table : tables) {
            QSqlQuery count(Db());
            // A table that cannot be counted adds nothing to the total.
            if (count.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) && count.next())
                rows += count.value(0).toLongLong();
        }
        return rows;
    }

private:
    static inline const QString Name = QStringLiteral("TRVKDB-local-import");
    bool opened = false;
};

class TImport
{
public:
    TImport(const TLocalFile& local, TsysData& shared, const std::function<void(qint64, qint64)>& progress,
            qint64 total)
        : local(local), shared(shared), progress(progress), total(total)
    {}

    void CopyTable(const TCopiedTable& table)
    {
        const QString name = QLatin1String(table.name);
        const QStringList from = ColumnsOf(local.Db(), name);
        const QStringList to = ColumnsOf(shared.myCon(), name);
        // Only columns that both databases have are copied, matched without case, so a column that
        // one side lacks is left out instead of failing the insert.
        QStringList columns; // those both have, as the local file names them
        for (const QString& column : from) {
            if (to.contains(column, Qt::CaseInsensitive))
                columns << column;
        }
        // The DELETE comes before the empty-columns check, so a table that the local file lacks is
        // still emptied in the shared database.
        shared.SetSql(QStringLiteral("DELETE FROM %1").arg(name)); // a new database's first rows
        shared.ExecSql();
        if (columns.isEmpty())
            return; // a table the local file does not have yet
        QSqlQuery rows(local.Db());
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QLatin1Char(',')), name)))
            throw TDataError(QCoreApplication::translate("LocalImport", "表 %1 无法读取（%2）")
                                 .arg(name, rows.lastError().text().trimmed()));
        QSqlQuery insert(shared.myCon());
        if (!insert.prepare(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(name, columns.join(QLatin1Char(',')),
                         QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')))))
            shared.Fail(insert.lastError());
        for (qint64 row = 1; rows.next(); ++row) {
            for (int c = 0; c < columns.size(); ++c)
                insert.bindValue(c, rows.value(c));
            // The TDataError that shared.Fail raises is caught and thrown again, keeping its
            // cause, with the table name and this row's count from 1 placed before its text.
            if (!insert.exec()) {
                try {
                    shared.Fail(insert.lastError());
                } catch (const TDataError& e) {
                    throw TDataError(QCoreApplication::translate("LocalImport", "表 %1 第 %2 行：%3")
                                         .arg(name)
                                         .arg(row)
                                         .arg(QString::fromUtf8(e.what())),
                                     e.cause);
                }
            }
            Step();
        }
        if (table.key)
            shared.ContinueKeysAfter(name, QLatin1String(table.key));
    }

    // Each stock row's count, as imported, into the ledger.
    void RecordCounts(const QString& reason)
    {
        TLedgerWriter ledger(reason, shared);
        // Materials are read first so that each offcut's text can use its material's name, looked
        // up by ylID; a material missing from the map gives an empty name. Rows with a count of 0
        // write no ledger line.
        QHash<qlonglong, QString> names;
        QSqlQuery materials(local.Db());
        materials.setForwardOnly(true);
        materials.exec(QStringLiteral("SELECT ylID,ylName,length,width,kcl FROM fxYlinfo"));
        while (materials.next()) {
            names.insert(materials.value(0).toLongLong(), materials.value(1).toString());
            if (const double count = materials.value(4).toDouble(); count != 0)
                ledger.Add({TStockRef::TKind::Material, materials.value(0).toLongLong()},
                           StockItemText(materials.value(1).toString(), false, materials.value(2).toDouble(),
                                         materials.value(3).toDouble(), QString()),
                           0, count);
        }
        QSqlQuery offcuts(local.Db());
        offcuts.setForwardOnly(true);
        offcuts.exec(QStringLiteral("SELECT ID,ylID,length,width,kcl,place FROM fxYuliao"));
        while (offcuts.next()) {
            if (const double count = offcuts.value(4).toDouble(); count != 0)
                ledger.Add({TStockRef::TKind::Offcut, offcuts.value(0).toLongLong()},
                           StockItemText(names.value(offcuts.value(1).toLongLong()), true,
                                         offcuts.value(2).toDouble(), offcuts.value(3).toDouble(),
                                         offcuts.value(5).toString()),
                           0, count);
        }
    }

private:
    void Step()
    {
        // Progress is reported every 500 rows and once at the last row: with a total of 1234, the
        // callback hears 500, 1000 and 1234.
        if (progress && (++done % 500 == 0 || done == total))
            progress(done, total);
    }

    const TLocalFile& local;
    TsysData& shared;
    // Held by reference: the function passed to ImportLocalDatabase must outlive this object, and
    // it does, since the import runs inside that call.
    const std::function<void(qint64, qint64)>& progress;
    const qint64 total;
    qint64 done = 0;
};

// Stock or ledger lines already in the shared database: an import would mix two shops' stock.
bool HoldsStock(TsysData& shared)
{
    QSqlQuery count = shared.OpenQuery(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM fxYlCate) + (SELECT COUNT(*) FROM fxYlinfo) + "
                       "(SELECT COUNT(*) FROM fxYuliao) + (SELECT COUNT(*) FROM fxLedger)"));
    // A query that yields no row counts as holding stock, so the import is refused.
    return !count.next() || count.value(0).toLongLong() > 0;
}

} // namespace

void ImportLocalDatabase(const QString& file, TsysData& shared,
                         const std::function<void(qint64 done, qint64 total)>& progress)
{
    const QString shown = QDir::toNativeSeparators(file);
    // The checks run in this order, each throwing before anything is written: a file that is not a
    // program database, then a shared database that holds stock, then a file that will not open.
    if (QString reason; !TsysData::IsProgramDatabase(file, &reason))
        throw TDataError(QCoreApplication::translate("LocalImport", "%1 无法导入：%2").arg(shown, reason));
    if (HoldsStock(shared))
        throw TDataError(
            QCoreApplication::translate("LocalImport",
                                        "%1 中已有原料、余料或库存流水：本机数据只能导入到空的共享数据库。")
                .arg(shared.Shown()));
    const TLocalFile local(file);
    if (!local.Opened())
        throw TDataError(QCoreApplication::translate("LocalImport", "%1 无法打开").arg(shown));
    QStringList tables;
    for (const TCopiedTable& table : CopiedTables)
        tables << QLatin1String(table.name);
    // The total is counted before the atomic run, from the same tables that CopyTable goes
    // through, so done reaches total once every counted row is copied.
    const qint64 total = local.Rows(tables);
    // The deletes, every copied row, the key sequences and the ledger lines all run inside one
    // RunAtomically call, so a throw from any of them copies nothing.
    shared.RunAtomically([&] {
        TImport import(local, shared, progress, total);
        for (const TCopiedTable& table : CopiedTables)
            import.CopyTable(table);
        import.RecordCounts(QCoreApplication::translate("LocalImport", "导入本机数据：%1").arg(shown));
    });
}
