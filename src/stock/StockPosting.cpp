#include "stock/StockPosting.h"

#include "stock/StockCatalogue.h"

namespace {

bool FromStock(const QString& stockID)
{
    return stockID != QLatin1String("-1");
}

} // namespace

void DeductStock(const TD2RSchame& schame, TsysData& data)
{
    data.RunAtomically([&] {
        for (const TD2RGene& gene : schame) {
            if (!FromStock(gene.RawDbID))
                continue;
            data.SetSql(QStringLiteral("UPDATE fxYlinfo SET kcl=kcl-:kcl WHERE ylID=:ylID"));
            data.SetParam(QStringLiteral("kcl"), QString::number(gene.RawCount));
            data.SetParam(QStringLiteral("ylID"), gene.RawDbID);
            data.ExecSql();
        }
    });
}

void BookSchemeOffcuts(const QList<QStringList>& offcuts, TsysData& data)
{
    TStockCatalogue catalogue(data);
    data.RunAtomically([&] {
        for (const QStringList& row : offcuts) {
            if (row.size() >= 5 && FromStock(row[4]))
                catalogue.AddOffcuts(row[4], row[1], row[2], row[3]);
        }
    });
}
