/*
 * Lists stock items to be ticked and hands back the ticked ones. The list is first filled when the
 * dialog is shown. After that it is refilled from StockItems on each change of the search text or
 * of CheckBox1. Fill keeps the items in listed in the same order as the rows, and Ticked relies on
 * this to map each ticked row i back to listed[i]. Every refill drops the ticks.
 */
#include "stock/gui/UnitYLSel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmYLSel::TfrmYLSel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmYLSel"));
    setWindowTitle(tr("选择原料"));
    resize(820, 480);
    txtKey = new QLineEdit;
    txtKey->setObjectName(QStringLiteral("txtKey"));
    connect(txtKey, &QLineEdit::textChanged, this, &TfrmYLSel::txtKeyChange);
    CheckBox1 = new QCheckBox(tr("仅显示原材"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    connect(CheckBox1, &QCheckBox::clicked, this, &TfrmYLSel::txtKeyChange);
    chkOffcutsFirst = new QCheckBox(tr("余料优先"));
    chkOffcutsFirst->setObjectName(QStringLiteral("chkOffcutsFirst"));
    chkOffcutsFirst->setToolTip(tr("勾选的余料排在原材前面并标为优先，计算时先用余料"));
    // Builds a named push button wired to a member slot. The three command buttons share it.
    const auto button = [this](const char* name, const QString& caption, void (TfrmYLSel::*slot)()) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    lstYL = new QTreeWidget;
    lstYL->setObjectName(QStringLiteral("lstYL"));
    lstYL->setRootIsDecorated(false);
    lstYL->setAlternatingRowColors(true);
    lstYL->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstYL->setHeaderLabels({tr("物料类别"), tr("代码"), tr("名称/规格"), tr("颜色"), tr("长度"), tr("宽度"),
                            tr("厚度"), tr("单价"), tr("当前库存"), QString(), tr("库位")});
    lstYL->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid palette(mid); "
                                        "border-bottom: 1px solid palette(mid); }"));
    lstYL->setColumnHidden(9, true); // the stock id
    lstYL->header()->setMinimumSectionSize(60);
    StatusBar1 = new QLabel;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));

    auto* top = new QHBoxLayout;
    auto* keyLabel = new QLabel(tr("名称/规格/尺寸："));
    keyLabel->setToolTip(tr("名称的一部分、扫描的余料条码（Y12-3），或最小尺寸（≥1200×600）"));
    top->addWidget(keyLabel);
    top->addWidget(txtKey, 1);
    top->addWidget(CheckBox1);
    top->addWidget(chkOffcutsFirst);
    top->addWidget(button("Button1", tr("全选"), &TfrmYLSel::Button1Click));
    top->addWidget(button("BitBtn2", tr("反选"), &TfrmYLSel::BitBtn2Click));
    top->addWidget(button("BitBtn1", tr("确定(&O)"), &TfrmYLSel::BitBtn1Click));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lstYL, 1);
    layout->addWidget(StatusBar1);
}

void TfrmYLSel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fills only on the first show. Later shows keep the current list and its ticks.
    if (!filled) {
        filled = true;
        // Asks StockItems with no search key and without the 仅显示原材 restriction.
        Fill(StockItems(QString(), false));
    }
}

void TfrmYLSel::txtKeyChange()
{
    Fill(StockItems(txtKey->text(), CheckBox1->isChecked()));
}

void TfrmYLSel::Fill(const QList<TStockItem>& items)
{
    // listed is replaced together with the rows, so the two stay parallel.
    listed = items;
    lstYL->clear();
    for (const TStockItem& item : items) {
        auto* row =
            new QTreeWidgetItem(lstYL, {item.cateName, item.ylCode, item.ylName, item.color, item.length,
                                        item.width, item.houdu, item.price, item.kcl, item.ylID, item.place});
        // The stock column is right-aligned, and each row's tick box sits in column 0, which
        // SetAllTicks and Ticked both read.
        row->setTextAlignment(8, Qt::AlignRight | Qt::AlignVCenter);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, Qt::Unchecked);
    }
    lstYL->header()->resizeSections(QHeaderView::ResizeToContents);
    // The count is the number of items returned, whatever the filter.
    StatusBar1->setText(tr("共计 %1 种原料").arg(items.size()));
}

void TfrmYLSel::SetAllTicks(Qt::CheckState state)
{
    for (int i = 0; i < lstYL->topLevelItemCount(); ++i)
        lstYL->topLevelItem(i)->setCheckState(0, state);
}

void TfrmYLSel::Button1Click()
{
    SetAllTicks(Qt::Checked);
}

void TfrmYLSel::BitBtn2Click()
{
    SetAllTicks(Qt::Unchecked);
}

void TfrmYLSel::BitBtn1Click()
{
    isOk = true;
    accept();
}

QList<TStockItem> TfrmYLSel::Ticked() const
{
    QList<TStockItem> ticked;
    for (int i = 0; i < lstYL->topLevelItemCount(); ++i) {
        // Row i maps to listed[i]. This holds because Fill adds rows in listed's order and sorting
        // is never turned on here.
        if (lstYL->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked << listed.value(i);
    }
    return ticked;
}
