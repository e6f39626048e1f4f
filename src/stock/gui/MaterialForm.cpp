/*
 * Builds the raw-material form and moves its fields to and from a TMaterial. The category box is
 * editable, so the chosen id follows its text: cbCateNameChange looks the text up exactly and
 * keeps the id at the same position in cbCateID, or none. FieldsAreValid checks the fields in
 * order and stops at the first failure. Fields converts the typed numbers for storage and passes
 * on the count SetFields showed; SetFields does the reverse.
 */
#include "stock/gui/MaterialForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "stock/gui/CategoryChoice.h"
#include "store/UnitBLL.h"
#include "store/gui/EditChecks.h"

namespace {

QLineEdit* Edit(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    return edit;
}

} // namespace

TfrmMaterialForm::TfrmMaterialForm(QWidget* parent, const QString& caption) : QDialog(parent)
{
    setWindowTitle(caption);
    cbCateName = new QComboBox;
    cbCateName->setObjectName(QStringLiteral("cbCateName"));
    cbCateName->setEditable(true);
    // With NoInsert, a typed name is never added to the list, so the names and cbCateID keep the
    // same positions.
    cbCateName->setInsertPolicy(QComboBox::NoInsert);
    connect(cbCateName, &QComboBox::currentTextChanged, this, &TfrmMaterialForm::cbCateNameChange);
    txtYlCode = Edit("txtYlCode");
    CheckBox1 = new QCheckBox(tr("自动编号"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // `clicked` fires only on a user's click, so setChecked from code leaves the code field alone.
    connect(CheckBox1, &QCheckBox::clicked, this, &TfrmMaterialForm::CheckBox1Click);
    txtYlName = Edit("txtYlName");
    txtLength = Edit("txtLength");
    txtWidth = Edit("txtWidth");
    txtHoudu = Edit("txtHoudu");
    txtColor = Edit("txtColor");
    txtKcl = Edit("txtKcl");
    txtPrice = Edit("txtPrice");
    txtBz = Edit("txtBz");
    chkCY = new QCheckBox;
    chkCY->setObjectName(QStringLiteral("chkCY"));

    auto* fields = new QGridLayout;
    // Each row holds a right-aligned label in column 0, the field in column 1 and an optional unit
    // or checkbox in column 2.
    const auto row = [fields](int r, const QString& label, QWidget* field, QWidget* after = nullptr) {
        fields->addWidget(new QLabel(label), r, 0, Qt::AlignRight);
        fields->addWidget(field, r, 1);
        if (after)
            fields->addWidget(after, r, 2);
    };
    row(0, tr("类别："), cbCateName);
    row(1, tr("代码："), txtYlCode, CheckBox1);
    row(2, tr("名称/规格："), txtYlName);
    row(3, tr("长度："), txtLength, new QLabel(QStringLiteral("(mm)")));
    row(4, tr("宽度："), txtWidth, new QLabel(QStringLiteral("(mm)")));
    row(5, tr("厚度："), txtHoudu, new QLabel(QStringLiteral("(mm)")));
    row(6, tr("颜色："), txtColor);
    row(7, tr("库存量："), txtKcl);
    row(8, tr("单价："), txtPrice, new QLabel(tr("(元/㎡)     ")));
    row(9, tr("备注："), txtBz);
    row(10, tr("是否常用："), chkCY);

    btnOK = new QPushButton(tr("确定(&O)"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    auto* btnClose = new QPushButton(tr("关闭(&C)"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    LoadCate();
}

void TfrmMaterialForm::LoadCate()
{
    // The text signal is blocked while the list is refilled; chosenID is then set once, to the
    // first id, or to empty when there are no categories.
    const QSignalBlocker blocker(cbCateName);
    LoadCategories(*cbCateName, cbCateID);
    cbCateNameChange();
}

void TfrmMaterialForm::PresetCategory(const QString& cateName, const QString& cateID)
{
    // An id not in the list gives -1, which clears the selection, and the name is then set as
    // text. It gets an id only if that same name is in the list.
    const int at = static_cast<int>(cbCateID.indexOf(cateID));
    cbCateName->setCurrentIndex(at);
    if (at < 0)
        cbCateName->setCurrentText(cateName);
    // Called directly because the text may not change, and the signal is then not emitted.
    cbCateNameChange();
}

void TfrmMaterialForm::cbCateNameChange()
{
    // a typed name that is not in the list chooses no category
    const int at = cbCateName->findText(cbCateName->currentText(), Qt::MatchExactly);
    // With names [wood, glass] and ids [3, 7], the text "glass" gives at = 1 and chosenID "7",
    // while "gla" gives -1 and no id.
    chosenID = at >= 0 ? cbCateID.value(at) : QString();
}

void TfrmMaterialForm::CheckBox1Click()
{
    // Unticking clears the code.
    txtYlCode->setText(CheckBox1->isChecked() ? TsysData::NewCode() : QString());
}

bool TfrmMaterialForm::FieldsAreValid()
{
    // A missing category is reported before any number.
    if (chosenID.isEmpty()) {
        TsysData::InfoBox(tr("请选择类别！"));
        cbCateName->setFocus();
        return false;
    }
    // The first blank field of length, width and quantity, in that order, ends the check.
    if (IsBlank(txtLength, tr("请输入原料长度！")) || IsBlank(txtWidth, tr("请输入原料宽度！")) ||
        IsBlank(txtKcl, tr("请输入库存量！")))
        return false;
    if (!IsNumber(txtLength) || !IsNumber(txtKcl))
        return false;
    // the other numbers too, before the database would refuse them in its own words
    for (QLineEdit* number : {txtWidth, txtHoudu, txtPrice}) {
        // Width cannot be blank by now, so the loop always tests it; a blank thickness or price
        // passes.
        if (!number->text().trimmed().isEmpty() && !IsNumber(number))
            return false;
    }
    return true;
}

TMaterial TfrmMaterialForm::Fields() const
{
    TMaterial m;
    m.cateID = chosenID;
    m.ylCode = txtYlCode->text();
    m.ylName = txtYlName->text();
    m.length = StoredNumber(txtLength->text());
    m.width = StoredNumber(txtWidth->text());
    m.houdu = StoredNumber(txtHoudu->text());
    m.color = txtColor->text();
    m.kcl = StoredNumber(txtKcl->text());
    // The count the form was filled with is passed along beside the new one.
    m.kclShown = shownKcl;
    m.bz = txtBz->text();
    m.isComUse = chkCY->isChecked();
    m.price = StoredNumber(txtPrice->text());
    return m;
}

void TfrmMaterialForm::SetFields(const TMaterial& m, const QString& cateName)
{
    PresetCategory(cateName, m.cateID);
    txtYlCode->setText(m.ylCode);
    txtYlName->setText(m.ylName);
    txtLength->setText(TypedNumber(m.length));
    txtWidth->setText(TypedNumber(m.width));
    txtHoudu->setText(TypedNumber(m.houdu));
    txtColor->setText(m.color);
    txtKcl->setText(TypedNumber(m.kcl));
    // The stored count as loaded, not the typed text, is kept for Fields.
    shownKcl = m.kcl;
    txtBz->setText(m.bz);
    chkCY->setChecked(m.isComUse);
    txtPrice->setText(TypedNumber(m.price));
}
