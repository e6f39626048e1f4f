/*
 * Books offcuts of one length and width, in a given count and at an optional place, against the
 * raw material in ylID. The caller sets ylID before exec. 确定 checks the entries, books them
 * through TStockCatalogue and closes with isOk set.
 */
#include "stock/gui/UnitYuliaoRuku.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "stock/StockCatalogue.h"
#include "store/UnitBLL.h"
#include "store/gui/EditChecks.h"

TfrmYuliaoRuku::TfrmYuliaoRuku(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmYuliaoRuku"));
    setWindowTitle(tr("余料入库"));
    auto* fields = new QFormLayout(this);
    // Each tuple holds the address of the member to fill, its object name and a label marked for
    // translation. Rows appear in the order length, width, count, place, so Edit3 sits above
    // Edit2.
    for (auto [edit, name, label] : {std::tuple{&Edit1, "Edit1", QT_TR_NOOP("长度：")},
                                     std::tuple{&Edit3, "Edit3", QT_TR_NOOP("宽度：")},
                                     std::tuple{&Edit2, "Edit2", QT_TR_NOOP("数量：")},
                                     std::tuple{&txtPlace, "txtPlace", QT_TR_NOOP("库位：")}}) {
        *edit = new QLineEdit;
        (*edit)->setObjectName(QLatin1String(name));
        fields->addRow(tr(label), *edit);
    }
    auto* btnOK = new QPushButton(tr("确定"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmYuliaoRuku::btnOKClick);
    auto* btnClose = new QPushButton(tr("关闭"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);
    fields->addRow(buttons);
    // The dialog's size is fixed to what the form needs.
    fields->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmYuliaoRuku::btnOKClick()
{
    // The blank checks run first, in the order length, width, count, and stop at the first blank
    // field. The place may stay empty. After that, all three numeric fields must pass IsNumber.
    if (IsBlank(Edit1, tr("请输入长度！")) || IsBlank(Edit3, tr("请输入宽度！")) ||
        IsBlank(Edit2, tr("请输入数量！")) || !IsNumber(Edit1) || !IsNumber(Edit2) || !IsNumber(Edit3))
        return;
    // The three numbers go through StoredNumber before booking. The place text is passed as typed.
    TStockCatalogue().BookOffcuts(ylID, StoredNumber(Edit1->text()), StoredNumber(Edit3->text()),
                                  StoredNumber(Edit2->text()), txtPlace->text());
    isOk = true;
    accept();
}
