// One workstation of the concurrency test: ROUNDS random postings and offcut bookings on
// the shared database, each printed on a line as it ended:
//   "post 1:2 Y3:1"   taken (rows and counts)
//   "book Y7:2"       booked
//   "refused <the message>"
//   "failed <the message>"
#include <cstdio>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include "stock/StockPosting.h"

namespace {

// The stock the test made: raw materials 1-4 and offcut rows Y1-Y10; bookings go to the
// sizes of Y7-Y10 (raw material 1, 300×200 … 303×200, place "H").
TStockRef RandomRow(QRandomGenerator& random)
{
    const int row = int(random.bounded(14));
    return row < 4 ? TStockRef{TStockRef::TKind::Material, row + 1}
                   : TStockRef{TStockRef::TKind::Offcut, row - 3};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const std::optional<TServerAddress> server = TServerAddress::FromUri(arguments.value(1));
    if (!server || arguments.size() != 4)
        return 2;
    QRandomGenerator random(arguments[2].toUInt());
    const int rounds = arguments[3].toInt();
    TsysData data(*server);
    QTextStream out(stdout);
    for (int round = 0; round < rounds; ++round) {
        QStringList done;
        try {
            if (random.bounded(4) > 0) {
                QList<TStockUse> uses;
                for (int n = 1 + int(random.bounded(3)); n > 0; --n) {
                    const TStockRef ref = RandomRow(random);
                    if (std::any_of(uses.begin(), uses.end(),
                                    [&](const TStockUse& u) { return u.ref == ref; }))
                        continue;
                    uses.append({ref, ref.Text(), 1000, 500, double(1 + random.bounded(3))});
                    done << QStringLiteral("%1:%2").arg(ref.Text()).arg(uses.last().count);
                }
                DeductStock(uses, QStringLiteral("冲减库存：hammer"), false, data);
                out << "post " << done.join(QLatin1Char(' ')) << '\n';
            } else {
                TBinSizeArr offcuts;
                for (int size = 0; size < 4; ++size) {
                    if (random.bounded(2))
                        offcuts.append({QStringLiteral("1"),
                                        QStringLiteral("白玻"),
                                        300.0 + size,
                                        200,
                                        1 + random.bounded(2),
                                        {}});
                }
                const QStringList codes = BookSchemeOffcuts(
                    offcuts, QList<TOffcutBooking>(offcuts.size(), {true, QStringLiteral("H")}),
                    QStringLiteral("余料入库：hammer"), data);
                for (qsizetype i = 0; i < offcuts.size(); ++i)
                    done << QStringLiteral("%1:%2").arg(codes[i]).arg(offcuts[i].count);
                out << "book " << done.join(QLatin1Char(' ')) << '\n';
            }
        } catch (const TDataError& e) {
            const QString message = QString::fromUtf8(e.what()).replace(QLatin1Char('\n'), QLatin1Char(' '));
            out << (e.cause == TDataError::TCause::Conflict ? "refused " : "failed ") << message << '\n';
        }
        out.flush();
    }
    return 0;
}
