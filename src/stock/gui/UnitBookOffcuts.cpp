/*
 * Lists a scheme's offcut sizes for booking into stock and collects, for each size, whether to
 * book it and where. Only sizes whose stock id names a stock row get a table row. rowOf holds each
 * size's table row, or -1, in the scheme's order, so Bookings returns one entry per size. A place
 * cell starts from the place remembered under the material's key, and accept stores the places of
 * ticked rows under that same key.
 */
#include "stock/gui/UnitBookOffcuts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/NumberText.h"
#include "stock/StockRef.h"
#include "store/UnitBLL.h"

namespace {

// What the offcut is remembered and shown by: its material, else the sheet's name.
QString MaterialOf(const TBinSize& offcut)
{
    // A blank material falls back to the sheet's name, for both the display and the key.
    return offcut.material.isEmpty() ? offcut.rawName : offcut.material;
}

} // namespace

QString OffcutPlaceKey(const QString& material)
{
    // Material "MDF" gives "offcutPlace/MDF", so every offcut of one material shares one
    // remembered place.
    return QStringLiteral("offcutPlace/") + material;
}

TfrmBookOffcuts::TfrmBookOffcuts(const TBinSizeArr& offcuts, QWidget* parent)
    : QDialog(parent), offcuts(offcuts)
{
    setObjectName(QStringLiteral("frmBookOffcuts"));
    setWindowTitle(tr("余料入库"));
    table = new QTableWidget(0, 5);
    table->setObjectName(QStringLiteral("lstOffcuts"));
    table->setHorizontalHeaderLabels({tr("入库"), tr("尺寸"), tr("材料"), tr("块数"), tr("库位")});
    table->verticalHeader()->hide();
    const TBLL bll;
    for (const TBinSize& offcut : offcuts) {
        // A sheet typed by hand ("-1" or empty) gets no table row, only a -1 in rowOf.
        if (!TStockRef::Of(offcut.rawDbID).FromStock()) {
            rowOf << -1;
            continue;
        }
        const int row = table->rowCount();
        rowOf << row;
        table->insertRow(row);
        auto* tick = new QTableWidgetItem;
        // The tick can be checked, but it cannot be selected or edited as text.
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        tick->setCheckState(Qt::Checked);
        table->setItem(row, Book, tick);
        // Size, material and pieces are read-only; only the place cell keeps the default flags, so
        // it can be edited.
        const auto fixed = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsEnabled);
            table->setItem(row, column, item);
        };
        fixed(Size, GeneralText(offcut.length, LocaleDecimalPoint()) + QStringLiteral("×") +
                        GeneralText(offcut.width, LocaleDecimalPoint()));
        fixed(Material, MaterialOf(offcut));
        fixed(Pieces, QString::number(offcut.count));
        table->setItem(row, Place, new QTableWidgetItem(bll.Remembered(OffcutPlaceKey(MaterialOf(offcut)))));
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox;
    QPushButton* book = buttons->addButton(tr("入库"), QDialogButtonBox::AcceptRole);
    book->setObjectName(QStringLiteral("btnOK"));
    buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("取消勾选的余料不入库；库位可以直接改写。")));
    layout->addWidget(table, 1);
    layout->addWidget(buttons);
    resize(520, 360);
}

bool TfrmBookOffcuts::HasRows() const
{
    return table->rowCount() > 0;
}

QList<TOffcutBooking> TfrmBookOffcuts::Bookings() const
{
    QList<TOffcutBooking> bookings;
    for (const int row : rowOf) {
        if (row < 0)
            bookings << TOffcutBooking{false, QString()};
        else
            bookings << TOffcutBooking{table->item(row, Book)->checkState() == Qt::Checked,
                                       table->item(row, Place)->text().trimmed()};
    }
    return bookings;
}

void TfrmBookOffcuts::accept()
{
    const TBLL bll;
    for (qsizetype i = 0; i < offcuts.size(); ++i) {
        const int row = rowOf[i];
        // An unticked row leaves its remembered place as it was; a ticked row with a blank place
        // is remembered as blank.
        if (row >= 0 && table->item(row, Book)->checkState() == Qt::Checked)
            bll.Remember(OffcutPlaceKey(MaterialOf(offcuts[i])), table->item(row, Place)->text().trimmed());
    }
    // The places are remembered before the dialog closes.
    QDialog::accept();
}
