/*
 * The raw-material import built on the preview dialog. Its choosers offer the import field
 * captions, and a category box with the import button fills the top grid's middle row. Preview and
 * the header guess go to the import helpers. btnOKClick turns the chooser indices back into
 * fields, requires a category and the length and width columns, converts the grid rows, imports
 * the valid ones, and reports every row it skipped.
 */
#include "stock/gui/UnitImportYl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/TDialogs.h"
#include "stock/gui/CategoryChoice.h"

TfrmImportYl::TfrmImportYl(QWidget* parent)
    : TfrmImportTable(parent, tr("导入原材数据"),
                      tr("Excel文件|*.xls|Excel 2007|*.xlsx|OpenDocument 表格|*.ods|文本表格|*.csv;*.txt"))
{
    setObjectName(QStringLiteral("frmImportYl"));
    SetChoices(ImportFieldCaptions());
    cbCateName = new QComboBox;
    cbCateName->setObjectName(QStringLiteral("cbCateName"));
    auto* btnOK = new QPushButton(tr("开始导入(&I)"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmImportYl::btnOKClick);
    // The base dialog fills top-grid rows 0 and 2, leaving row 1 for these controls.
    Controls()->addWidget(new QLabel(tr("材料类别：")), 1, 0);
    Controls()->addWidget(cbCateName, 1, 1);
    Controls()->addWidget(btnOK, 1, 2);
    LoadCate();
}

void TfrmImportYl::LoadCate()
{
    LoadCategories(*cbCateName, cbCateID);
}

TSheetTexts TfrmImportYl::Preview(const TSheetTexts& rows, bool skipHeader, QList<int>& rowNumbers) const
{
    return ImportPreview(rows, skipHeader, &rowNumbers);
}

QList<int> TfrmImportYl::GuessChoices(const QStringList& header) const
{
    QList<int> choices;
    // A chooser's item index is the TImportField value, so the captions given to SetChoices line
    // up with the enum by position.
    for (const TImportField field : GuessImportFields(header))
        choices << int(field);
    return choices;
}

void TfrmImportYl::btnOKClick()
{
    QList<TImportField> fields;
    for (const int choice : Choices())
        fields << static_cast<TImportField>(choice);
    const TImportMapping mapping = MappingOf(fields);
    // `value` gives an empty id for index -1, so an empty category list counts as no choice.
    const QString cateID = cbCateID.value(cbCateName->currentIndex());
    if (cateID.isEmpty()) {
        TsysData::InfoBox(tr("请选择材料类别！"));
        cbCateName->setFocus();
        return;
    }
    // A negative mapping index means no chooser picked that field.
    if (mapping.length < 0) {
        TsysData::InfoBox(tr("原材缺少“长度”列！"));
        return;
    }
    if (mapping.width < 0) {
        TsysData::InfoBox(tr("原材缺少“宽度”列！"));
        return;
    }
    QList<int> rowNumbers;
    // Rows come from the grid as edited, with the worksheet numbers shown beside them, so the
    // skipped-row messages name worksheet rows.
    const TSheetTexts gridRows = GridRows(&rowNumbers);
    const TMaterialRows rows = MaterialRows(mapping, gridRows, rowNumbers);
    if (rows.valid.isEmpty()) {
        Dialogs().InfoBox(tr("没有可导入的数据。") +
                          (rows.skipped.isEmpty()
                               ? QString()
                               : QStringLiteral("\n") + rows.skipped.join(QLatin1Char('\n'))));
        return;
    }
    // On a data error the dialog stays open and isOk stays false.
    try {
        ImportMaterials(cateID, mapping, rows.valid);
    } catch (const TDataError& e) {
        Dialogs().ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    isOk = true;
    // The count covers only the valid rows; any skipped rows are listed after it.
    QString said = tr("数据导入成功！请勿重复操作！\n共导入 %1 行。").arg(rows.valid.size());
    if (!rows.skipped.isEmpty())
        said += tr("\n以下 %1 行未导入：\n").arg(rows.skipped.size()) + rows.skipped.join(QLatin1Char('\n'));
    TsysData::InfoBox(said);
    accept();
}
