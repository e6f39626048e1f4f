#pragma once

#include "stock/gui/MaterialForm.h"

// 修改原料: the current raw material's fields, stored over it.
class TfrmYlEdit : public TfrmMaterialForm
{
    Q_OBJECT

public:
    explicit TfrmYlEdit(QWidget* parent);
    void btnOKClick();

    QString ylID;
    bool isOk = false;
};
