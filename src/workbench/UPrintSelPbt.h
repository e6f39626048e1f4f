#pragma once

#include <functional>

#include <QDialog>

#include "optimizer/UnitD2Rect.h"

class QListWidget;
class TMaterialFilter;
class QToolBar;

// Picks layouts of the shown scheme: those to print, or, on the shop floor, those already
// cut, to export the parts of the cut or of the uncut layouts. Every item starts ticked.
class TfrmPrintSelPbt : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ThumbnailSide = 128;

    explicit TfrmPrintSelPbt(QWidget* parent);

    // Item i of the list stands for gene i of `schame`, ticked; its thumbnail is drawn
    // when the list first shows it.
    void AddLayout(std::function<QImage()> thumbnail, const QString& caption);

    void ToolButton1Click(); // 全选
    void ToolButton2Click(); // 反选: unticks every item
    void ToolButton5Click(); // 打印
    void ToolButton6Click(); // 导出未切割尺寸
    void ToolButton7Click(); // 导出已切割尺寸
    // The parts of the ticked (or the unticked) layouts as a workbook.
    void ExportCutParts(bool ticked);

    QListWidget* List() const { return lstGrapSmall; }
    // The scheme the layouts are of: with layouts of several materials, a chooser ticks and
    // shows those of one material.
    void SetScheme(const TD2RSchame& scheme);

    QString printList; // "0,2," for the first and third layout; empty: print nothing
    TD2RSchame schame;
    TD2REleArr parts; // the job's part list: names, notes and sizes as ordered

private:
    QAction* AddButton(QToolBar* bar, const char* name, const QString& caption,
                       void (TfrmPrintSelPbt::*slot)());
    void SetAllTicks(Qt::CheckState state);
    void TickChosenMaterial();

    QListWidget* lstGrapSmall = nullptr;
    TMaterialFilter* materialFilter = nullptr;
    QAction* materialAction = nullptr;
};
