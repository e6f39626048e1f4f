#pragma once

#include <QDialog>

#include "stock/StockCatalogue.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The fields of a raw material, shared by 新增原材 and 修改原料: the category chosen
// from the catalogue's list, code (with 自动编号), name, sizes, thickness, colour,
// quantity, unit price, remark and 是否常用.
class TfrmMaterialForm : public QDialog
{
    Q_OBJECT

public:
    TfrmMaterialForm(QWidget* parent, const QString& caption);

    // The category lists from the catalogue, the first one chosen.
    void LoadCate();
    // Chooses the category of that name and id (the material window's own).
    void PresetCategory(const QString& cateName, const QString& cateID);
    void cbCateNameChange();
    void CheckBox1Click();

    // The fields as the dialog holds them (cateID that of the chosen name).
    TMaterial Fields() const;
    void SetFields(const TMaterial& material, const QString& cateName);

    QLineEdit* txtYlCode = nullptr;
    QLineEdit* txtYlName = nullptr;
    QLineEdit* txtLength = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHoudu = nullptr;
    QLineEdit* txtColor = nullptr;
    QLineEdit* txtKcl = nullptr;
    QLineEdit* txtPrice = nullptr;
    QLineEdit* txtBz = nullptr;
    QCheckBox* CheckBox1 = nullptr; // 自动编号
    QCheckBox* chkCY = nullptr;     // 是否常用
    QComboBox* cbCateName = nullptr;

protected:
    // The checks before a store, in order, stopping at the first that fails.
    bool FieldsAreValid();
    QPushButton* btnOK = nullptr;

private:
    QStringList cbCateID; // the ids beside the names
    QString chosenID;
    QString shownKcl; // the count the form was filled with
};
