#pragma once

#include <QList>
#include <QString>

#include "stock/StockRef.h"
#include "store/UnitData.h"

// A category of the material catalogue.
struct TCategory
{
    QString cateID;
    QString cateName;
};

// A raw material as its dialogs hold it: every field the text the user typed.
struct TMaterial
{
    QString ylID; // empty for a new one
    QString cateID;
    QString ylCode;
    QString ylName;
    QString length;
    QString width;
    QString houdu;
    QString color;
    QString kcl;
    QString kclShown; // the count an edit started from: the edit changes what is stored by the difference
    QString bz;
    bool isComUse = false;
    QString price; // empty: 0
};

// The commands of the material catalogue: categories, raw materials and their offcut
// stock. Values are bound to the statements as the trimmed texts given; each command
// answers whether it changed a row. A statement the database refuses throws TDataError.
class TStockCatalogue
{
public:
    explicit TStockCatalogue(TsysData& data = TsysData::Instance()) : data(data) {}

    QList<TCategory> Categories();
    bool AddCategory(const QString& name);
    bool RenameCategory(const QString& cateID, const QString& name);
    bool DeleteCategory(const QString& cateID);

    bool AddMaterial(const TMaterial& material);
    bool UpdateMaterial(const TMaterial& material);
    bool DeleteMaterial(const QString& ylID); // its offcuts stay

    // Adds `count` offcuts of a size to a raw material: the row of that exact size and
    // storage place gets them, or a new row is made. Both statements as one.
    void BookOffcuts(const QString& ylID, const QString& length, const QString& width, const QString& count,
                     const QString& place = QString());
    // The same statements inside a command that runs several as one; values are texts as
    // typed or numbers. Returns the id of the stock row that holds them.
    // Every change of a count is written to the stock ledger (StockLedger.h), `reason` giving
    // why ("余料入库" when empty).
    qlonglong AddOffcuts(const QVariant& ylID, const QVariant& length, const QVariant& width,
                         const QVariant& count, const QString& place = QString(),
                         const QString& reason = QString());
    // The count changes by `count` − `shownCount` (what the window showed), so that what another
    // station booked or took meanwhile is kept.
    bool SetOffcutCount(const QString& id, const QString& count, const QString& shownCount);
    bool DeleteOffcut(const QString& id);

private:
    // One statement on a stock row, its change of count into the ledger, as one command.
    bool WriteAndRecord(const TStockRef& ref, const QString& reason, const QString& sql,
                        const QList<std::pair<QString, QVariant>>& params);
    bool Run(const QString& sql, const QList<std::pair<QString, QVariant>>& params);
    void BindMaterial(const TMaterial& material);
    void BindMaterialParams(const TMaterial& material);

    TsysData& data;
};

// The raw-material statement of the material window: all materials, or those of one
// category.
QString MaterialsSql(const QString& cateID);
// The offcut stock of one raw material.
QString OffcutsSql(const QString& ylID);
