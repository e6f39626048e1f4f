/*
 * A dialog that shows one checkable thumbnail per layout of a scheme. The caller adds layouts with
 * AddLayout in gene order and sets the scheme with SetScheme; when the scheme has several
 * materials, a material chooser hides the other materials' items and ticks only the visible ones.
 * Print writes the indexes of ticked items into printList and closes the dialog. The two export
 * buttons write a workbook of the parts from the ticked or the unticked layouts, using `schame`
 * and `parts`. printList is rewritten only by the print button, so closing the dialog any other
 * way leaves it as it was.
 */
#include "workbench/UPrintSelPbt.h"

#include <QAction>
#include <QListWidget>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/TDialogs.h"
#include "results/PartTally.h"
#include "results/ResultSheets.h"
#include "workbench/LazyIconItem.h"
#include "workbench/MaterialFilter.h"

TfrmPrintSelPbt::TfrmPrintSelPbt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintSelPbt"));
    setWindowTitle(tr("选择排版图"));
    resize(748, 465);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddButton(bar, "ToolButton1", tr("全选"), &TfrmPrintSelPbt::ToolButton1Click);
    AddButton(bar, "ToolButton2", tr("反选"), &TfrmPrintSelPbt::ToolButton2Click);
    bar->addSeparator();
    AddButton(bar, "ToolButton6", tr("导出未切割尺寸"), &TfrmPrintSelPbt::ToolButton6Click);
    AddButton(bar, "ToolButton7", tr("导出已切割尺寸"), &TfrmPrintSelPbt::ToolButton7Click);
    bar->addSeparator();
    AddButton(bar, "ToolButton5", tr("打印"), &TfrmPrintSelPbt::ToolButton5Click);
    // The chooser's toolbar action stays hidden until SetScheme finds the filter itself visible.
    materialFilter = new TMaterialFilter(this);
    materialAction = bar->addWidget(materialFilter);
    materialAction->setVisible(false);
    // Choosing a material re-ticks the list: visible items are ticked and hidden ones are
    // unticked.
    connect(materialFilter, &QComboBox::currentIndexChanged, this, &TfrmPrintSelPbt::TickChosenMaterial);

    lstGrapSmall = new QListWidget(this);
    lstGrapSmall->setObjectName(QStringLiteral("lstGrapSmall"));
    lstGrapSmall->setViewMode(QListView::IconMode);
    lstGrapSmall->setIconSize(QSize(ThumbnailSide, ThumbnailSide));
    lstGrapSmall->setResizeMode(QListView::Adjust);
    lstGrapSmall->setMovement(QListView::Static);
    lstGrapSmall->setSpacing(4);
    lstGrapSmall->setUniformItemSizes(true);
    lstGrapSmall->setStyleSheet(QStringLiteral("QListWidget::item { border: 1px solid palette(mid); }"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(lstGrapSmall, 1);
}

QAction* TfrmPrintSelPbt::AddButton(QToolBar* bar, const char* name, const QString& caption,
                                    void (TfrmPrintSelPbt::*slot)())
{
    QAction* action = bar->addAction(caption);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, slot);
    // widgetForAction can return null, in which case the button keeps its default size.
    if (QWidget* button = bar->widgetForAction(action))
        button->setFixedSize(91, 36);
    return action;
}

void TfrmPrintSelPbt::AddLayout(std::function<QImage()> thumbnail, const QString& caption)
{
    // The thumbnail function runs only when the lazy item needs its icon. The image is drawn
    // unscaled at the top-left of a white square, so a smaller image gets white margins and a
    // larger one is clipped.
    auto* item = new TLazyIconItem(caption, [thumbnail = std::move(thumbnail)] {
        QImage work(ThumbnailSide, ThumbnailSide, QImage::Format_RGB888);
        work.fill(Qt::white);
        QPainter(&work).drawImage(0, 0, thumbnail());
        return QIcon(QPixmap::fromImage(work));
    });
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    lstGrapSmall->addItem(item);
}

void TfrmPrintSelPbt::SetScheme(const TD2RSchame& scheme)
{
    schame = scheme;
    // The filter is given the stored copy, so the filter and ExportCutParts work on the same
    // scheme.
    materialFilter->SetScheme(schame);
    materialAction->setVisible(!materialFilter->isHidden());
}

void TfrmPrintSelPbt::TickChosenMaterial()
{
    // Apply hides the items of other materials. Ticks then follow visibility, so a print made
    // right after choosing a material covers exactly that material's layouts.
    materialFilter->Apply(*lstGrapSmall, schame);
    for (int i = 0; i < lstGrapSmall->count(); ++i) {
        QListWidgetItem* item = lstGrapSmall->item(i);
        item->setCheckState(item->isHidden() ? Qt::Unchecked : Qt::Checked);
    }
}

void TfrmPrintSelPbt::SetAllTicks(Qt::CheckState state)
{
    for (int i = 0; i < lstGrapSmall->count(); ++i) {
        // Hidden items keep whatever tick they had.
        if (!lstGrapSmall->item(i)->isHidden()) // of the material chosen
            lstGrapSmall->item(i)->setCheckState(state);
    }
}

void TfrmPrintSelPbt::ToolButton1Click()
{
    SetAllTicks(Qt::Checked);
}

void TfrmPrintSelPbt::ToolButton2Click()
{
    SetAllTicks(Qt::Unchecked);
}

void TfrmPrintSelPbt::ToolButton5Click()
{
    printList.clear();
    for (int i = 0; i < lstGrapSmall->count(); ++i) {
        // The positions in the list equal gene indexes because items are added in gene order. For
        // example, items 0 and 2 ticked give "0,2,"; a hidden item is included if it is still
        // ticked.
        if (lstGrapSmall->item(i)->checkState() == Qt::Checked)
            printList += QString::number(i) + QLatin1Char(',');
    }
    // close() is used rather than accept(), and the caller reads printList afterwards.
    close();
}

void TfrmPrintSelPbt::ToolButton6Click()
{
    ExportCutParts(false);
}

void TfrmPrintSelPbt::ToolButton7Click()
{
    ExportCutParts(true);
}

void TfrmPrintSelPbt::ExportCutParts(bool ticked)
{
    const QString fileName = Dialogs().SaveFileName(
        WorkbookFilter(tr("Excel电子表格|*.xls")), QStringLiteral("xls"), tr("[Tarvek]保存"),
        Dialogs().JobExportName(tr("-已切割"), QStringLiteral("xls")));
    // An empty name means the save dialog was cancelled, so nothing is exported.
    if (fileName.isEmpty())
        return;
    QList<bool> chosen;
    for (int i = 0; i < lstGrapSmall->count(); ++i)
        chosen.append((lstGrapSmall->item(i)->checkState() == Qt::Checked) == ticked);
    try {
        SaveWorkbook(CutPartsSheet(CutParts(schame, chosen), parts), fileName);
    } catch (const TWorkbookError& e) {
        // The error is shown and the success message is skipped.
        Dialogs().ErrorBox(QString::fromUtf8(e.what()));
        return;
    }
    Dialogs().MessageBox(tr("提示"), tr("导出完毕!"));
}
