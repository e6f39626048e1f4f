#include "stock/gui/UnitYlEdit.h"

#include <QPushButton>

TfrmYlEdit::TfrmYlEdit(QWidget* parent) : TfrmMaterialForm(parent, QStringLiteral("修改原料"))
{
    setObjectName(QStringLiteral("frmYlEdit"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmYlEdit::btnOKClick);
}

void TfrmYlEdit::btnOKClick()
{
    if (!FieldsAreValid())
        return;
    TMaterial material = Fields();
    material.ylID = ylID;
    if (!TStockCatalogue().UpdateMaterial(material))
        return;
    isOk = true;
    TsysData::InfoBox(QStringLiteral("修改成功！"));
    accept();
}
