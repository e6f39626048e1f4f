/*
 * A dialog that asks for one category name and adds it through the catalogue; isOk tells the
 * caller whether a category was added.
 */
#include "stock/gui/UnitCateAdd.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "stock/StockCatalogue.h"
#include "store/gui/EditChecks.h"

TfrmCateAdd::TfrmCateAdd(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCateAdd"));
    setWindowTitle(tr("新增类别"));
    txtCateName = new QLineEdit;
    txtCateName->setObjectName(QStringLiteral("txtCateName"));
    txtCateName->setMinimumWidth(220);
    auto* btnOK = new QPushButton(tr("确定(&O)"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmCateAdd::btnOKClick);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("类别名称："), txtCateName);
    layout->addRow(btnOK);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmCateAdd::btnOKClick()
{
    if (IsBlank(txtCateName, tr("请输入类别名称！")))
        return;
    // The dialog closes only when AddCategory reports success; otherwise it stays open with the
    // name kept.
    if (TStockCatalogue().AddCategory(txtCateName->text())) {
        isOk = true;
        accept();
    }
}
