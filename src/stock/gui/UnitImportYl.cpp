#include "stock/gui/UnitImportYl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/TDialogs.h"
#include "stock/gui/CategoryChoice.h"

TfrmImportYl::TfrmImportYl(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImportYl"));
    setWindowTitle(QStringLiteral("导入原材数据"));
    resize(900, 520);
    txtPath = new QLineEdit;
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setReadOnly(true);
    auto* btnView = new QPushButton(QStringLiteral("浏览.."));
    btnView->setObjectName(QStringLiteral("btnView"));
    connect(btnView, &QPushButton::clicked, this, &TfrmImportYl::btnViewClick);
    CheckBox1 = new QCheckBox(QStringLiteral("去掉Excel标题头"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    cbCateName = new QComboBox;
    cbCateName->setObjectName(QStringLiteral("cbCateName"));
    auto* btnOK = new QPushButton(QStringLiteral("开始导入(&I)"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmImportYl::btnOKClick);

    sgData = new QTableWidget(1, ImportColumns);
    sgData->setObjectName(QStringLiteral("sgData"));
    sgData->horizontalHeader()->hide();
    sgData->setToolTip(QStringLiteral("鼠标右击，快捷菜单"));
    sgData->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* deleteRow = new QAction(QStringLiteral("删除该行"), sgData);
    deleteRow->setObjectName(QStringLiteral("mnuDeleteRow"));
    connect(deleteRow, &QAction::triggered, this, [this] {
        if (sgData->currentRow() >= 0 && sgData->currentRow() < sgData->rowCount() - 1)
            sgData->removeRow(sgData->currentRow()); // the empty last row stays
    });
    sgData->addAction(deleteRow);

    auto* choosers = new QHBoxLayout;
    choosers->setSpacing(0);
    for (int c = 0; c < ImportColumns; ++c) {
        auto* chooser = new QComboBox;
        chooser->setObjectName(QStringLiteral("cbCol%1").arg(c + 1));
        chooser->addItems(ImportFieldCaptions);
        chooser->setCurrentIndex(0);
        cbCol << chooser;
        choosers->addWidget(chooser);
    }

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Excel文件：")), 0, 0);
    top->addWidget(txtPath, 0, 1);
    top->addWidget(btnView, 0, 2);
    top->addWidget(CheckBox1, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("材料类别：")), 1, 0);
    top->addWidget(cbCateName, 1, 1);
    top->addWidget(btnOK, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(choosers);
    layout->addWidget(sgData, 1);
    LoadCate();
}

void TfrmImportYl::LoadCate()
{
    LoadCategories(*cbCateName, cbCateID);
}

void TfrmImportYl::btnViewClick()
{
    sgData->setRowCount(1);
    const QString fileName = Dialogs().OpenFileName(
        QStringLiteral("Excel文件|*.xls|Excel 2007|*.xlsx|OpenDocument 表格|*.ods"), QStringLiteral("xls"));
    if (fileName.isEmpty())
        return;
    txtPath->setText(QDir::toNativeSeparators(fileName));
    sgData->clearContents();
    try {
        ShowRows(ImportPreview(ReadFirstSheet(fileName), CheckBox1->isChecked()));
    } catch (const TWorkbookError& e) {
        TsysData::InfoBox(QStringLiteral("数据导入失败！请检查数据格式是否正确？\n") +
                          QString::fromUtf8(e.what()));
    }
}

void TfrmImportYl::ShowRows(const TSheetTexts& rows)
{
    sgData->setRowCount(static_cast<int>(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < ImportColumns; ++c)
            sgData->setItem(r, c, new QTableWidgetItem(rows[r].value(c)));
    }
}

TSheetTexts TfrmImportYl::GridRows() const
{
    TSheetTexts rows;
    for (int r = 0; r + 1 < sgData->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < ImportColumns; ++c) {
            const QTableWidgetItem* cell = sgData->item(r, c);
            row << (cell ? cell->text() : QString());
        }
        rows << row;
    }
    return rows;
}

void TfrmImportYl::btnOKClick()
{
    QList<TImportField> fields;
    for (const QComboBox* chooser : cbCol)
        fields << static_cast<TImportField>(chooser->currentIndex());
    const TImportMapping mapping = MappingOf(fields);
    const QString cateID = cbCateID.value(cbCateName->currentIndex());
    if (cateID.isEmpty()) {
        TsysData::InfoBox(QStringLiteral("请选择材料类别！"));
        cbCateName->setFocus();
        return;
    }
    if (mapping.length < 0) {
        TsysData::InfoBox(QStringLiteral("原材缺少“长度”列！"));
        return;
    }
    if (mapping.width < 0) {
        TsysData::InfoBox(QStringLiteral("原材缺少“宽度”列！"));
        return;
    }
    ImportMaterials(cateID, mapping, GridRows());
    isOk = true;
    TsysData::InfoBox(QStringLiteral("数据导入成功！请勿重复操作！"));
    accept();
}
