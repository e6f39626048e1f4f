/*
 * A dialog that overwrites one offcut row's count. The field starts from the caller's count in
 * typed form. shownCount goes to SetOffcutCount together with the new value, and isOk is set only
 * when that call succeeds.
 */
#include "stock/gui/UnitEditYlKcl.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "stock/StockCatalogue.h"
#include "store/UnitBLL.h"
#include "store/gui/EditChecks.h"

TfrmEditYlKcl::TfrmEditYlKcl(QWidget* parent, const QString& id, const QString& count)
    : QDialog(parent), ID(id), shownCount(count)
{
    setObjectName(QStringLiteral("frmEditYlKcl"));
    setWindowTitle(tr("修改余料库存量"));
    txtKcl = new QLineEdit(TypedNumber(count));
    txtKcl->setObjectName(QStringLiteral("txtKcl"));
    auto* btnOK = new QPushButton(tr("修改"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmEditYlKcl::btnOKClick);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("库存量："), txtKcl);
    layout->addRow(btnOK);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmEditYlKcl::btnOKClick()
{
    // A blank or non-numeric count stops here without any change.
    if (IsBlank(txtKcl, tr("请输入库存量！")) || !IsNumber(txtKcl))
        return;
    // When SetOffcutCount returns false, the dialog stays open and isOk stays false.
    if (TStockCatalogue().SetOffcutCount(ID, StoredNumber(txtKcl->text()), shownCount)) {
        isOk = true;
        accept();
    }
}
