/*
 * Turns a cut scheme into stock movements. StockUses totals the sheets per stock row.
 * StockShortfalls compares those totals with current counts. DeductStock subtracts them in one
 * atomic command, checking again inside it. BookSchemeOffcuts adds the scheme's offcut sizes to
 * offcut stock through TStockCatalogue::AddOffcuts. Every count change goes through the ledger
 * helpers with the caller's reason.
 */
#include "stock/StockPosting.h"

#include <QCoreApplication>

#include "platform/NumberText.h"
#include "stock/StockCatalogue.h"
#include "stock/StockLedger.h"

namespace {

QString SizeOf(const TStockUse& use)
{
    return GeneralText(use.length, QLatin1Char('.')) + QStringLiteral("×") +
           GeneralText(use.width, QLatin1Char('.'));
}

QString Missing(const TStockUse& use)
{
    return QCoreApplication::translate("StockPosting", "%1 %2：库存中已没有这一项")
        .arg(use.name, SizeOf(use));
}

} // namespace

QList<TStockUse> StockUses(const TD2RSchame& schame)
{
    QList<TStockUse> uses;
    for (const TD2RGene& gene : schame) {
        const TStockRef ref = TStockRef::Of(gene.RawDbID);
        if (!ref.FromStock())
            continue;
        // Genes on the same stock row are merged in first-seen order. Example: two genes of 3
        // sheets each from one row give one use of 6.
        auto same = std::find_if(uses.begin(), uses.end(), [&](const TStockUse& u) { return u.ref == ref; });
        if (same == uses.end())
            uses.append({ref, gene.RawName, gene.RawLength, gene.RawWidth, double(gene.RawCount)});
        else
            same->count += gene.RawCount;
    }
    return uses;
}

QStringList StockShortfalls(const QList<TStockUse>& uses, TsysData& data)
{
    QStringList shortfalls;
    for (const TStockUse& use : uses) {
        const std::optional<TStockRow> row = FindStockRow(use.ref, data);
        // A count equal to the need is enough; only a strictly larger need is a shortfall.
        if (!row)
            shortfalls << Missing(use);
        else if (use.count > row->count)
            shortfalls << QCoreApplication::translate("StockPosting", "%1 %2：需要 %3 张，库存 %4 张")
                              .arg(use.name, SizeOf(use), GeneralText(use.count, QLatin1Char('.')),
                                   GeneralText(row->count, QLatin1Char('.')));
    }
    return shortfalls;
}

void DeductStock(const QList<TStockUse>& uses, const QString& reason, bool belowZero, TsysData& data)
{
    // rows locked in one order on every station: two postings never wait on each other
    QList<TStockUse> ordered = uses;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TStockUse& a, const TStockUse& b) { return a.ref < b.ref; });
    data.RunAtomically([&] {
        // what is stored now, not what a window read before: another station may have been first
        if (const QStringList shortfalls = belowZero ? QStringList() : StockShortfalls(ordered, data);
            !shortfalls.isEmpty())
            throw TDataError(QCoreApplication::translate("StockPosting", "库存已不够这个方案使用：\n%1")
                                 .arg(shortfalls.join(QLatin1Char('\n'))),
                             TDataError::TCause::Conflict);
        for (const TStockUse& use : ordered) {
            // ChangeStockCount returns false when the row has vanished since the check, which
            // aborts the whole command.
            if (!ChangeStockCount(use.ref, -use.count, reason, data))
                throw TDataError(Missing(use), TDataError::TCause::Conflict);
        }
    });
}

QStringList BookSchemeOffcuts(const TBinSizeArr& offcuts, const QList<TOffcutBooking>& bookings,
                              const QString& reason, TsysData& data)
{
    TStockCatalogue catalogue(data);
    QStringList stockIDs;
    data.RunAtomically([&] {
        stockIDs.clear(); // a command tried again starts afresh
        for (qsizetype i = 0; i < offcuts.size(); ++i) {
            const TBinSize& offcut = offcuts[i];
            // QList::value gives a default booking (booked, no place) past the end, so an empty
            // bookings list books every offcut without a place.
            const TOffcutBooking booking = bookings.value(i);
            const TStockRef ref = TStockRef::Of(offcut.rawDbID);
            if (!ref.FromStock() || !booking.book) {
                stockIDs << QString();
                continue;
            }
            // The offcut goes under the materialID of the stock row it was cut from, which must
            // still exist.
            const std::optional<TStockRow> cutFrom = FindStockRow(ref, data);
            if (!cutFrom)
                throw TDataError(
                    QCoreApplication::translate("StockPosting", "%1：它的原材已不在库存中，余料无法入库")
                        .arg(offcut.rawName),
                    TDataError::TCause::Conflict);
            stockIDs << TStockRef::OffcutStockID(catalogue.AddOffcuts(
                cutFrom->materialID, offcut.length, offcut.width, offcut.count, booking.place, reason));
        }
    });
    return stockIDs;
}
