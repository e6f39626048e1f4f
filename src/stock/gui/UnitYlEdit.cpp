/*
 * Stores the edited material form over the record named by ylID, and closes only on success.
 */
#include "stock/gui/UnitYlEdit.h"

#include <QPushButton>

TfrmYlEdit::TfrmYlEdit(QWidget* parent) : TfrmMaterialForm(parent, tr("修改原料"))
{
    setObjectName(QStringLiteral("frmYlEdit"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmYlEdit::btnOKClick);
}

void TfrmYlEdit::btnOKClick()
{
    if (!FieldsAreValid())
        return;
    TMaterial material = Fields();
    // Fields carries no ID, so the ylID the caller set names the row to update.
    material.ylID = ylID;
    if (!TStockCatalogue().UpdateMaterial(material))
        return;
    isOk = true;
    TsysData::InfoBox(tr("修改成功！"));
    accept();
}
