/*
 * Stores a new raw material from the shared material form, and the dialog stays open after each
 * success.
 */
#include "stock/gui/UnitYlAdd.h"

#include <QLineEdit>
#include <QPushButton>

TfrmYlAdd::TfrmYlAdd(QWidget* parent) : TfrmMaterialForm(parent, tr("新增原材"))
{
    setObjectName(QStringLiteral("frmYlAdd"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmYlAdd::btnOKClick);
}

void TfrmYlAdd::btnOKClick()
{
    // Stops without a message of its own when validation fails or the catalogue refuses the
    // material.
    if (!FieldsAreValid() || !TStockCatalogue().AddMaterial(Fields()))
        return;
    TsysData::InfoBox(tr("添加成功！"));
    emit MaterialAdded();
    // Clears only the per-item fields, leaving the others for the next entry.
    for (QLineEdit* field : {txtYlName, txtLength, txtKcl, txtColor, txtBz})
        field->clear();
}
