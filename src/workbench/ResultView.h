#pragma once

#include <QObject>

#include "results/gui/LayoutPages.h"
#include "workbench/JobState.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QScrollArea;
class QTabWidget;
class QTreeView;
class QWidget;
class TMaterialFilter;
class TTreeList;

// What the main window shows of the accepted scheme: the summary tree, the offcut and
// uncut lists, one thumbnail per layout and the selected layout drawn large, with zoom
// and the display switches. The main window places the widgets it makes.
class TResultView : public QObject
{
    Q_OBJECT

public:
    static constexpr int StartWidth = 500;

    TResultView(TJobState& job, QWidget* parentWindow);

    QWidget* CentrePage() const { return centre; } // summary tree above the large image
    QTabWidget* ThumbnailTabs() const { return thumbTabs; }
    QTabWidget* ListTabs() const { return listTabs; } // offcuts, uncut parts, the saw's cuts
    QMenu* SwitchMenu() const { return popMnuShow; }

    // The three trees from SchRslt, the summary with the saw's figures; uncut parts bring
    // their tab up.
    void OutResult();
    // Thumbnails of a scheme; selecting the first draws it large.
    void Draw2D(const TD2RSchame& schame);
    // The selected layout in the large view (nothing when none is selected).
    void DrawPBT();
    void tlZoomMaxClick();
    void tlZoomMinClick();
    // The selected layout as large as the window shows it whole.
    void FitToWindow();
    // Both of the above for the accepted scheme, then the warning of uncut parts (left out
    // for a job opened before its calculation: nothing was cut yet).
    void Refresh(bool warnOfUncutParts = true);
    // New: empty lists and trees, a blank large image.
    void Clear();
    // The selected layout's cutting plan listed, then the layout drawn: when it is chosen,
    // and after the settings change (the plan's order, the drawing's font).
    void ShowLayout();
    // The scheme shown no longer fits the grids (job.schemeStale): said above the summary and
    // over the drawing.
    void ShowStale();
    static QString StaleText();

    // Captions of the name and note switches from the part grid's headers.
    void SetSwitchCaptions(const TConfig& config);
    // Visibility (hidden part columns) and check marks of the switches; `hidden[i]` tells
    // whether the part column of name, note 1, note 2, note 3 is hidden.
    void LoadShowSet(const std::array<bool, 4>& hidden);

    // How layouts are drawn: the display switches, the size summary's switches, the font.
    TLayoutStyle LayoutStyle() const;
    const TTreeList& SummaryList() const { return *treeResult; }
    const TTreeList& PlanList() const { return *treePlan; }

    QImage LargeImage() const;
    int LargeWidth() const { return imageWidth; }
    static int MaxZoomWidth(const TD2RGene& gene);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WarnOfUncutParts();
    void FilterThumbnails(); // to the material chosen; the layout shown is one of them
    void ListPlan();
    void BuildSwitchMenu();
    void SwitchClicked(QAction* item);
    QAction* SwitchItem(const char* name) const;
    void SetLargeImage(const QImage& image);
    QImage WithStaleBand(const QImage& drawing) const; // the stale text in a band above it

    TJobState& job;
    QWidget* centre = nullptr;
    QTabWidget* thumbTabs = nullptr;
    QTabWidget* listTabs = nullptr;
    QTreeView* treeResultView = nullptr;
    TTreeList* treeResult = nullptr;
    TTreeList* treeBin = nullptr;
    TTreeList* treeNoCutEle = nullptr;
    TTreeList* treePlan = nullptr; // the saw's cuts of the layout shown
    QListWidget* lstGrapSmall = nullptr;
    TMaterialFilter* materialFilter = nullptr;
    QScrollArea* scrollBox = nullptr;
    QLabel* imgPnl = nullptr;
    QMenu* popMnuShow = nullptr;
    QAction* N7 = nullptr;
    QAction* N8 = nullptr;
    QAction* N9 = nullptr;
    QAction* popShowPlan = nullptr;
    int imageWidth = StartWidth;
};
