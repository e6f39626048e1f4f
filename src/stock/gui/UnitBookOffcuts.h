#pragma once

#include <QDialog>

#include "results/ResultTypes.h"
#include "stock/StockPosting.h"

class QTableWidget;

// 余料入库 of a scheme: the offcuts about to be booked, a row per size cut from a stock
// sheet — size, material, pieces, a 库位 cell (the place last given for the material) and
// a tick (untick a crumb to leave it out). 入库 books what is ticked.
class TfrmBookOffcuts : public QDialog
{
    Q_OBJECT

public:
    enum Column { Book, Size, Material, Pieces, Place };

    TfrmBookOffcuts(const TBinSizeArr& offcuts, QWidget* parent);

    // Whether any offcut of the scheme came from a stock sheet (none: nothing to book).
    bool HasRows() const;
    // One per offcut size of the scheme, in its order: to book or not, and where.
    QList<TOffcutBooking> Bookings() const;
    QTableWidget* Table() const { return table; }

    void accept() override; // remembers each material's place

private:
    const TBinSizeArr offcuts;
    QList<int> rowOf; // the table row of each offcut size, -1 for one not from stock
    QTableWidget* table = nullptr;
};

// The key the last place given for a material's offcuts is remembered by.
QString OffcutPlaceKey(const QString& material);
