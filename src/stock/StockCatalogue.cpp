/*
 * Runs the material catalogue's commands on the shared TsysData: categories, raw materials and
 * their offcut rows. Writes that change a stock count go through the ledger helpers (RecordNewRow,
 * WriteRecorded, ChangeStockCount), each inside RunAtomically, so the row change and its ledger
 * line are committed together or not at all. User texts are bound as statement parameters. Keys
 * spliced into SELECT text first pass through KeyText. Count edits use CountChange, so a count
 * typed over a count shown is applied as a difference whenever both texts are numbers.
 */
#include "stock/StockCatalogue.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include "stock/StockLedger.h"

namespace {

// The join keeps only materials whose category exists; MaterialsSql appends a category filter to
// it with AND.
const QString MaterialsSelect = QStringLiteral(
    "SELECT ylID,ylCode,ylName,length,width,houdu,color,kcl,bz,isComUse,fxYlinfo.cateID,cateName,price "
    "FROM fxYlinfo,fxYlCate WHERE fxYlinfo.cateID=fxYlCate.cateID");

// How an edit sets a count: "kcl=kcl+:change" when it started from a count shown (what was
// booked or taken meanwhile stays), "kcl=:kcl" otherwise; the parameter and its value.
struct TCountChange
{
    QString sql;
    QString param;
    QVariant value;
};

// Example: count "10" over shown "7" gives "kcl=kcl+:change" with change 3, so a stored 5 (two
// taken meanwhile elsewhere) becomes 8. If either text is not a number, for instance an empty
// shown count for a fresh dialog, the typed text is bound as the absolute count.
TCountChange CountChange(const QString& count, const QString& shownCount)
{
    bool typed = false;
    bool shown = false;
    const double change = count.toDouble(&typed) - shownCount.toDouble(&shown);
    if (typed && shown)
        return {QStringLiteral("kcl=kcl+:change"), QStringLiteral("change"), change};
    return {QStringLiteral("kcl=:kcl"), QStringLiteral("kcl"),
            count}; // the database refuses what is no number
}

// A key read back from the database: spliced into statements only as a whole number.
QString KeyText(const QString& key)
{
    // Example: " 12 " yields "12", while "12a" or an empty key yields NULL, which no row's key
    // equals, so the statement returns no rows.
    bool whole = false;
    const qlonglong value = key.trimmed().toLongLong(&whole);
    return whole ? QString::number(value) : QStringLiteral("NULL");
}

} // namespace

QString MaterialsSql(const QString& cateID)
{
    // An empty cateID lists every material.
    return cateID.isEmpty() ? MaterialsSelect
                            : MaterialsSelect + QStringLiteral(" AND fxYlinfo.cateID=") + KeyText(cateID);
}

QString OffcutsSql(const QString& ylID)
{
    return QStringLiteral("SELECT ID,ylCode,ylName,length,width,kcl,place From vYuliao WHERE ylID=") +
           KeyText(ylID);
}

// Binds each named value after the statement is set, then returns what ExecSql reports.
bool TStockCatalogue::Run(const QString& sql, const QList<std::pair<QString, QVariant>>& params)
{
    data.SetSql(sql);
    for (const auto& [name, value] : params)
        data.SetParam(name, value);
    return data.ExecSql();
}

QList<TCategory> TStockCatalogue::Categories()
{
    QList<TCategory> categories;
    // No ORDER BY, so categories come in whatever order the database returns them.
    QSqlQuery query = data.OpenQuery(QStringLiteral("SELECT cateID,cateName FROM fxYlCate"));
    while (query.next())
        categories.append({query.value(0).toString(), query.value(1).toString()});
    return categories;
}

bool TStockCatalogue::AddCategory(const QString& name)
{
    return Run(QStringLiteral("INSERT INTO fxYlcate(cateName) VALUES(:cateName)"),
               {{QStringLiteral("cateName"), name}});
}

bool TStockCatalogue::RenameCategory(const QString& cateID, const QString& name)
{
    return Run(QStringLiteral("UPDATE fxYlcate SET cateName=:cateName WHERE cateID=:cateID"),
               {{QStringLiteral("cateName"), name}, {QStringLiteral("cateID"), cateID}});
}

bool TStockCatalogue::DeleteCategory(const QString& cateID)
{
    return Run(QStringLiteral("DELETE FROM fxYlcate WHERE cateID=:cateID"),
               {{QStringLiteral("cateID"), cateID}});
}

// For an insert: the typed count is stored as it is. UpdateMaterial instead binds the count
// through CountChange and then calls BindMaterialParams directly.
void TStockCatalogue::BindMaterial(const TMaterial& m)
{
    data.SetParam(QStringLiteral("kcl"), m.kcl);
    BindMaterialParams(m);
}

void TStockCatalogue::BindMaterialParams(const TMaterial& m)
{
    data.SetParam(QStringLiteral("cateID"), m.cateID);
    data.SetParam(QStringLiteral("ylCode"), m.ylCode);
    data.SetParam(QStringLiteral("ylName"), m.ylName);
    data.SetParam(QStringLiteral("length"), m.length);
    data.SetParam(QStringLiteral("color"), m.color);
    data.SetParam(QStringLiteral("bz"), m.bz);
    data.SetParam(QStringLiteral("isComUse"), m.isComUse ? QStringLiteral("1") : QStringLiteral("0"));
    data.SetParam(QStringLiteral("width"), m.width);
    // An empty thickness or price is stored as "0" rather than an empty text.
    data.SetParam(QStringLiteral("houdu"), m.houdu.trimmed().isEmpty() ? QStringLiteral("0") : m.houdu);
    data.SetParam(QStringLiteral("price"), m.price.trimmed().isEmpty() ? QStringLiteral("0") : m.price);
}

bool TStockCatalogue::AddMaterial(const TMaterial& material)
{
    bool added = false;
    // added is set only when the lambda runs to its end, after both the insert and its ledger
    // line.
    data.RunAtomically([&] {
        data.SetSql(QStringLiteral(
            "INSERT INTO fxYlinfo(cateID,ylCode,ylName,length,kcl,color,bz,isComUse,width,houdu,price) "
            "VALUES(:cateID,:ylCode,:ylName,:length,:kcl,:color,:bz,:isComUse,:width,:houdu,:price)"));
        BindMaterial(material);
        // ExecInsert yields the new ylID. RecordNewRow logs a move from 0 to the stored count, so
        // a new material with count 20 shows 0→20.
        RecordNewRow({TStockRef::TKind::Material, data.ExecInsert(QStringLiteral("ylID"))},
                     QCoreApplication::translate("StockCatalogue", "新增原料"), data);
        added = true;
    });
    return added;
}

bool TStockCatalogue::UpdateMaterial(const TMaterial& material)
{
    bool updated = false;
    data.RunAtomically([&] {
        updated = WriteRecorded(
            {TStockRef::TKind::Material, material.ylID.toLongLong()},
            QCoreApplication::translate("StockCatalogue", "修改原料"),
            [&] {
                // The %1 slot in the statement below takes either the relative or the absolute
                // count form, together with its matching parameter.
                const TCountChange count = CountChange(material.kcl, material.kclShown);
                data.SetSql(
                    QStringLiteral(
                        "UPDATE fxYlinfo SET cateID=:cateID,ylCode=:ylCode,ylName=:ylName,length=:length,"
                        "%1,color=:color,bz=:bz,isComUse=:isComUse,width=:width,houdu=:houdu,"
                        "price=:price WHERE ylID=:ylID")
                        .arg(count.sql));
                data.SetParam(count.param, count.value);
                BindMaterialParams(material);
                data.SetParam(QStringLiteral("ylID"), material.ylID);
                return data.ExecSql();
            },
            data);
    });
    return updated;
}

bool TStockCatalogue::DeleteMaterial(const QString& ylID)
{
    // WriteRecorded reads the row before the delete. Afterwards the row is not found, so the
    // ledger records its count going to 0. The material's offcut rows are not touched here.
    return WriteAndRecord({TStockRef::TKind::Material, ylID.toLongLong()},
                          QCoreApplication::translate("StockCatalogue", "删除原料"),
                          QStringLiteral("DELETE FROM fxYlinfo WHERE ylID=:key"),
                          {{QStringLiteral("key"), ylID}});
}

// WriteRecorded wraps Run so that the before and after counts are read around the statement, all
// in one atomic command.
bool TStockCatalogue::WriteAndRecord(const TStockRef& ref, const QString& reason, const QString& sql,
                                     const QList<std::pair<QString, QVariant>>& params)
{
    bool written = false;
    data.RunAtomically([&] {
        written = WriteRecorded(
            ref, reason, [&] { return Run(sql, params); }, data);
    });
    return written;
}

void TStockCatalogue::BookOffcuts(const QString& ylID, const QString& length, const QString& width,
                                  const QString& count, const QString& place)
{
    // Uses AddOffcuts' default reason, "余料入库".
    data.RunAtomically([&] { AddOffcuts(ylID, length, width, count, place); });
}

namespace {

// A place as stored: trimmed, and an empty text rather than none (the column holds no NULL).
QString StoredPlace(const QString& place)
{
    const QString trimmed = place.trimmed();
    // Both the lookup and the insert in AddOffcuts use this form, so a row booked without a place
    // is found again by the next booking without one.
    return trimmed.isNull() ? QStringLiteral("") : trimmed;
}

} // namespace

qlonglong TStockCatalogue::AddOffcuts(const QVariant& ylID, const QVariant& length, const QVariant& width,
                                      const QVariant& count, const QString& place, const QString& reason)
{
    // MIN over no matching rows still returns one row holding NULL, hence the isNull test. When
    // several rows match, the lowest ID takes the offcuts.
    const auto rowOfSize = [&]() -> std::optional<qlonglong> {
        QSqlQuery row =
            data.OpenQuery(QStringLiteral("SELECT MIN(ID) FROM fxYuliao WHERE ylID=:ylID AND length=:length "
                                          "AND width=:width AND place=:place"),
                           {{QStringLiteral(":ylID"), ylID},
                            {QStringLiteral(":length"), length},
                            {QStringLiteral(":width"), width},
                            {QStringLiteral(":place"), StoredPlace(place)}});
        return row.next() && !row.isNull(0) ? std::optional(row.value(0).toLongLong()) : std::nullopt;
    };
    const QString why = reason.isEmpty() ? QCoreApplication::translate("StockCatalogue", "余料入库") : reason;
    // An existing row of the same size and place gets the count added relative to what it holds
    // now, logged by ChangeStockCount.
    if (const std::optional<qlonglong> id = rowOfSize()) {
        ChangeStockCount({TStockRef::TKind::Offcut, *id}, count.toDouble(), why, data);
        return *id;
    }
    // No such row yet: a new one is inserted with the count, and logged from 0 to that count.
    data.SetSql(QStringLiteral(
        "INSERT INTO fxYuliao(ylID,kcl,length,width,place) VALUES(:ylID,:kcl,:length,:width,:place)"));
    data.SetParam(QStringLiteral("ylID"), ylID);
    data.SetParam(QStringLiteral("kcl"), count);
    data.SetParam(QStringLiteral("length"), length);
    data.SetParam(QStringLiteral("width"), width);
    data.SetParam(QStringLiteral("place"), StoredPlace(place));
    const qlonglong id = data.ExecInsert(QStringLiteral("ID"));
    RecordNewRow({TStockRef::TKind::Offcut, id}, why, data);
    return id;
}

// Example: typing 4 where 6 was shown stores the current count minus 2.
bool TStockCatalogue::SetOffcutCount(const QString& id, const QString& count, const QString& shownCount)
{
    const TCountChange change = CountChange(count, shownCount);
    return WriteAndRecord({TStockRef::TKind::Offcut, id.toLongLong()},
                          QCoreApplication::translate("StockCatalogue", "修改余料库存"),
                          QStringLiteral("UPDATE fxYuliao SET %1 WHERE ID=:ID").arg(change.sql),
                          {{change.param, change.value}, {QStringLiteral("ID"), id}});
}

bool TStockCatalogue::DeleteOffcut(const QString& id)
{
    return WriteAndRecord({TStockRef::TKind::Offcut, id.toLongLong()},
                          QCoreApplication::translate("StockCatalogue", "删除余料"),
                          QStringLiteral("DELETE FROM fxYuliao WHERE ID=:key"),
                          {{QStringLiteral("key"), id}});
}
