#pragma once

#include "stock/gui/MaterialForm.h"

// 新增原材: stores one raw material per 确定, tells the material window to reload and stays
// open for the next one with the category, code, width, thickness, price and ticks kept.
class TfrmYlAdd : public TfrmMaterialForm
{
    Q_OBJECT

public:
    explicit TfrmYlAdd(QWidget* parent);
    void btnOKClick();

    bool isOk = false;

signals:
    void MaterialAdded(); // the material window reloads
};
