/*
 * Converts a sheet row's stock id text to a kind and id and back, and reads the current material
 * and count of the row such a reference names. The reference is the link between the two: only a
 * Material or Offcut reference leads to a query.
 */
#include "stock/StockRef.h"

#include <QSqlQuery>

namespace {

const QString OffcutMark = QStringLiteral("Y");

} // namespace

TStockRef TStockRef::Of(const QString& stockID)
{
    const QString text = stockID.trimmed();
    const bool offcut = text.startsWith(OffcutMark);
    bool isNumber = false;
    // The text is trimmed, then the mark is stripped. " Y5 " gives Offcut 5, while "-1" parses but
    // is refused by the id check and gives the empty reference, as does any text that is not a
    // whole number.
    const qlonglong id = (offcut ? text.mid(OffcutMark.size()) : text).toLongLong(&isNumber);
    if (!isNumber || id <= 0)
        return {};
    return {offcut ? TKind::Offcut : TKind::Material, id};
}

QString TStockRef::OffcutStockID(qlonglong offcutID)
{
    return OffcutMark + QString::number(offcutID);
}

QString TStockRef::Text() const
{
    switch (kind) {
    case TKind::Material:
        return QString::number(id);
    case TKind::Offcut:
        return OffcutStockID(id);
    case TKind::None:
        break;
    }
    return QString();
}

std::optional<TStockRow> FindStockRow(const TStockRef& ref, TsysData& data)
{
    // A reference typed by hand names no row, so no query runs.
    if (!ref.FromStock())
        return std::nullopt;
    // locked until the command ends: what it decides from the count stays true
    QSqlQuery query = data.OpenQuery((ref.kind == TStockRef::TKind::Material
                                          ? QStringLiteral("SELECT ylID,kcl FROM fxYlinfo WHERE ylID=:id")
                                          : QStringLiteral("SELECT ylID,kcl FROM fxYuliao WHERE ID=:id")) +
                                         data.ForUpdate(),
                                     {{QStringLiteral(":id"), ref.id}});
    // No row means the id is not, or is no longer, in its table.
    if (!query.next())
        return std::nullopt;
    return TStockRow{query.value(0).toLongLong(), query.value(1).toDouble()};
}
