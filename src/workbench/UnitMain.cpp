/*
 * The main window of a sheet-cutting workbench. It builds the toolbar, menus, splitter layout and
 * status bar, then wires the two input grids, the result view, the report and stock commands and
 * the compute workflow together through signals. The job state lives in the `job` member and is
 * handed by reference to the result view, reports, stock commands and workflow, so this class
 * keeps its lists, scheme, parameters and file name consistent whenever a file is opened, saved,
 * imported or cleared. The `unsaved` flag, mirrored in the title bar, decides whether new, open,
 * CSV import and close first ask to save.
 */
#include "workbench/UnitMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "labels/gui/UnitLabelPrint.h"
#include "platform/OutputFiles.h"
#include "platform/TDialogs.h"
#include "projectfile/FileType.h"
#include "projectfile/JobCsv.h"
#include "projectfile/TextEnvelope.h"
#include "projectfile/UnitFileOpt.h"
#include "results/UnitD2RectDisp.h"
#include "store/UnitData.h"
#include "utilities/gui/UnitBackData.h"
#include "utilities/gui/UnitDatabase.h"
#include "utilities/gui/UnitRestoreData.h"
#include "utilities/gui/UnitToolMerge.h"
#include "utilities/performance.h"
#include "workbench/ComputeWorkflow.h"
#include "workbench/GridHistory.h"
#include "workbench/GridJob.h"
#include "workbench/InputGrid.h"
#include "workbench/ResultReports.h"
#include "workbench/ResultView.h"
#include "workbench/StockCommands.h"
#include "workbench/UnitImportJob.h"
#include "workbench/UnitQuote.h"
#include "workbench/UnitSettings.h"
#include "workbench/UnitTbOpt.h"

namespace {

const char* const WindowCaption = QT_TRANSLATE_NOOP("TfrmMain", "TRVKCut 板材切割优化");
const char* const BrandLeft = QT_TRANSLATE_NOOP("TfrmMain", "TRVKCut 下料优化系统");
const char* const BrandRight = QT_TRANSLATE_NOOP("TfrmMain", "技术支持：trvkcut.example.com");
const QString CsvFilter = QStringLiteral("CSV|*.csv");
const QString RightPanelSetting = QStringLiteral("panel.right");
// The least width ApplyPanelWidth gives the right panel whenever the remembered width is smaller.
constexpr int RightPanelWidth = 290; // px
const QString CsvSuffix = QStringLiteral("csv");

// The shorter side of the smallest sheet typed into the sheet grid (0: none).
double SmallestSheetSide(const TStringGrid& sheets)
{
    // Zero stands for "no sheet yet", so the first usable side replaces it. For example, rows
    // 2000×1000 and 1200×2400 give sides 1000 and 1200, and the result is 1000.
    double smallest = 0;
    // Row 0 is the caption row. Columns 3 and 4 are read as length and width.
    for (int r = 1; r < sheets.RowCount(); ++r) {
        const std::optional<double> length = LocaleNumber(sheets.Cell(3, r).trimmed());
        const std::optional<double> width = LocaleNumber(sheets.Cell(4, r).trimmed());
        // Rows with an unreadable, empty, zero or negative length or width are skipped. A
        // half-typed row therefore never drags the result down to 0.
        if (!length || !width || !(*length > 0 && *width > 0))
            continue;
        const double side = std::min(*length, *width);
        smallest = smallest == 0 ? side : std::min(smallest, side);
    }
    return smallest;
}

// Empty until a test sets it, so OpenUrl falls back to the desktop's handler.
TUrlOpener urlOpener;

} // namespace

void SetUrlOpenerForTesting(TUrlOpener opener)
{
    urlOpener = std::move(opener);
}

bool OpenUrl(const QUrl& url)
{
    // The opener's answer is passed through unchanged. A false return makes HomeClick show the
    // address for copying instead.
    return urlOpener ? urlOpener(url) : QDesktopServices::openUrl(url);
}

TfrmMain::TfrmMain(const QStringList& arguments, QWidget* parent) : QMainWindow(parent), arguments(arguments)
{
    setObjectName(QStringLiteral("frmMain"));
    // The result view comes first because the reports and the workflow are built on it.
    resultView = new TResultView(job, this);
    sgRaw = new TInputGrid(TInputGrid::Kind::Sheets);
    sgEle = new TInputGrid(TInputGrid::Kind::Parts);
    reports = new TResultReports(job, *resultView, this);
    stockCommands = new TStockCommands(job, *sgRaw, this);
    connect(sgRaw, &TInputGrid::StockPickRequested, stockCommands, &TStockCommands::ToolButton2Click);
    for (TInputGrid* grid : {sgRaw, sgEle})
        connect(grid, &TInputGrid::ColumnsResized, this, [this] { ApplyPanelWidth(); });
    // The workflow saves through SaveCurrent, so a save it triggers uses the same error reporting
    // and title update as the Save command.
    workflow = new TComputeWorkflow(
        job, *sgRaw, *sgEle, *resultView, [this] { return SaveCurrent(); }, this);
    connect(workflow, &TComputeWorkflow::Notice, this,
            [this](const QString& text) { statusBar()->showMessage(text, NoticeMs); });
    connect(workflow, &TComputeWorkflow::SchemeShown, this, [this] { SetUnsaved(true); });
    connect(workflow, &TComputeWorkflow::StockShortages, this, &TfrmMain::ShowStockShortages);
    // Shortages describe the sheets as they were at the last calculation. Any edit or reset of the
    // sheet grid therefore clears the label.
    connect(&sgRaw->Grid(), &TStringGrid::CellChanged, this, [this] { ShowStockShortages({}); });
    connect(&sgRaw->Grid(), &TStringGrid::Reset, this, [this] { ShowStockShortages({}); });
    for (TInputGrid* grid : {sgRaw, sgEle}) {
        connect(&grid->Grid(), &TStringGrid::CellChanged, this, [this](int col, int row) {
            // Edits to row 0 (the captions) do not count as job edits.
            if (row > 0) // not a caption
                ListsEdited();
            // Only edits in the material or edge column can change whether those columns should be
            // shown.
            if (col == TInputGrid::MaterialColumn || col == TInputGrid::EdgesColumn)
                ShowMaterialColumns();
        });
        connect(&grid->Grid(), &TStringGrid::Reset, this, &TfrmMain::ListsEdited);
        connect(&grid->Grid(), &TStringGrid::Reset, this, &TfrmMain::ShowMaterialColumns);
    }
    // Both choices are produced by callbacks on each request, so they always follow the current
    // sheet grid and the job's edge types.
    sgEle->SetMaterialChoices([this] { return sgRaw->Materials(); });
    sgEle->SetEdgeTypes([this] { return job.AllEdgeTypes(); });
    BuildReportActions();
    BuildActions();
    BuildMenus();
    BuildLayout();
    // FormCreate runs last: ApplyConfig lays out the grids and ApplyPanelWidth needs Splitter1,
    // which BuildLayout creates.
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    workflow->Shutdown(); // while the windows a finishing run reports to still stand
}

QAction* TfrmMain::Action(const char* name, const QString& caption, void (TfrmMain::*slot)())
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    // With a null slot the action stays unconnected, and the caller connects it to a slot of
    // another object.
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    return action;
}

void TfrmMain::BuildActions()
{
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(24, 24));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setMovable(false);
    addToolBar(ToolBar1);
    auto button = [this](const char* name, const QString& caption, QStyle::StandardPixmap icon,
                         void (TfrmMain::*slot)() = nullptr) {
        QAction* action = Action(name, caption, slot);
        action->setIcon(style()->standardIcon(icon));
        ToolBar1->addAction(action);
        // For example, a caption 30 px wide gives max(61, 44) = 61 px; one 80 px wide gives 94 px.
        // The height is always 52.
        if (QWidget* widget = ToolBar1->widgetForAction(action)) // as wide as its caption, at least 61
            widget->setFixedSize(std::max(61, widget->fontMetrics().horizontalAdvance(caption) + 14), 52);
        return action;
    };
    button("tlNew", tr("新建"), QStyle::SP_FileIcon, &TfrmMain::tlNewClick);
    button("tlOpenFile", tr("打开"), QStyle::SP_DialogOpenButton, &TfrmMain::tlOpenFileClick);
    button("tlSave", tr("保存"), QStyle::SP_DialogSaveButton, &TfrmMain::tlSaveClick)
        ->setToolTip(tr("保存数据"));
    ToolBar1->addSeparator();
    // Calculation is connected to the workflow, not to this window. The menu's 优化计算 action reaches
    // the same slot.
    connect(button("tlOpt", tr("计算"), QStyle::SP_MediaPlay), &QAction::triggered, workflow,
            &TComputeWorkflow::tlOptClick);
    QAction* deep = button("mnuDeepOpt", tr("深度优化"), QStyle::SP_MediaSeekForward);
    deep->setToolTip(tr("计算之后继续搜索省料的方案，时间在设置中调整"));
    connect(deep, &QAction::triggered, workflow, &TComputeWorkflow::DeepOptClick);
    connect(button("tlPrint", tr("打印"), QStyle::SP_FileDialogDetailedView), &QAction::triggered, reports,
            &TResultReports::tlPrintClick);
    QAction* excel = button("tlExcel", tr("导出"), QStyle::SP_DriveFDIcon);
    // The drop-down gets its own QMenu, but it holds the same shared report actions as the 报表
    // menu. A change to one of those actions shows in both places.
    excel->setMenu(ReportMenu(new QMenu(this)));
    excel->menu()->setObjectName(QStringLiteral("popExport"));
    button("ToolButton1", tr("标签"), QStyle::SP_FileDialogInfoView, &TfrmMain::ToolButton1Click);
    QAction* draw = button("ToolButton5", tr("绘制"), QStyle::SP_DesktopIcon);
    draw->setMenu(resultView->SwitchMenu());
    // These two actions have no triggered slot of their own. Instant popup makes a click open
    // their menu at once.
    for (QAction* dropDown : {excel, draw}) {
        if (auto* tool = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(dropDown)))
            tool->setPopupMode(QToolButton::InstantPopup);
    }
    connect(button("tlZoomMax", tr("放大"), QStyle::SP_ArrowUp), &QAction::triggered, resultView,
            &TResultView::tlZoomMaxClick);
    connect(button("tlZoomMin", tr("缩小"), QStyle::SP_ArrowDown), &QAction::triggered, resultView,
            &TResultView::tlZoomMinClick);
    connect(button("tlZoomFit", tr("适合窗口"), QStyle::SP_TitleBarMaxButton), &QAction::triggered,
            resultView, &TResultView::FitToWindow);
    ToolBar1->addSeparator();
    button("tlSetting", tr("参数设置"), QStyle::SP_FileDialogContentsView, &TfrmMain::tlSettingClick);
    button("tlHome", tr("主页"), QStyle::SP_DirHomeIcon, &TfrmMain::HomeClick);
}

void TfrmMain::BuildMenus()
{
    auto menu = [this](const char* name, const QString& caption) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    QMenu* file = menu("mnuFile", tr("文件(&F)"));
    file->addAction(Action("mnuNew", tr("新建(&N)"), &TfrmMain::tlNewClick));
    file->addAction(Action("mnuOpen", tr("打开(&O)"), &TfrmMain::tlOpenFileClick));
    file->addAction(Action("mnuSave", tr("保存(&S)"), &TfrmMain::tlSaveClick));
    file->addAction(Action("N3", tr("另存为(&A)..."), &TfrmMain::N3Click));
    file->addSeparator();
    file->addAction(Action("mnuImport", tr("导入…"), &TfrmMain::ImportClick));
    file->addAction(Action("mnuImportCsv", tr("导入CSV…"), &TfrmMain::ImportCsvClick));
    file->addAction(Action("mnuExportCsv", tr("导出CSV…"), &TfrmMain::ExportCsvClick));
    file->addAction(Action("mnuQuote", tr("报价单…"), &TfrmMain::QuoteClick));
    file->addSeparator();
    QAction* exit = Action("mnuExit", tr("退出(&X)"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    file->addAction(exit);
    QAction* compute = Action("mnuOpt", tr("优化计算(&C)"));
    connect(compute, &QAction::triggered, workflow, &TComputeWorkflow::tlOptClick);
    QMenu* calculation = menu("mnuCalc", tr("计算(&E)"));
    calculation->addAction(compute);
    // findChild finds the actions BuildActions created, so that method must already have run. The
    // same holds for the zoom actions and the shortcut table below.
    calculation->addAction(findChild<QAction*>(QStringLiteral("mnuDeepOpt")));
    QMenu* view = menu("mnuView", tr("视图(&V)"));
    for (const char* zoom : {"tlZoomMax", "tlZoomMin", "tlZoomFit"})
        view->addAction(findChild<QAction*>(QLatin1String(zoom)));
    QAction* printLayouts = Action("mnuPrintLayouts", tr("打印排版图"));
    connect(printLayouts, &QAction::triggered, reports, &TResultReports::tlPrintClick);
    menu("mnuPrint", tr("打印(&P)"))->addAction(printLayouts);
    ReportMenu(menu("mnuReport", tr("报表(&R)")));
    QMenu* stock = menu("mnuStock", tr("物料(&O)"));
    for (const auto& [name, caption, command] :
         {std::tuple{"mnuMaterials", tr("原材库存"), &TStockCommands::N11Click},
          std::tuple{"mnuDeductStock", tr("冲减库存"), &TStockCommands::N17Click},
          std::tuple{"N21", tr("余料入库"), &TStockCommands::N21Click}}) {
        // Each stock command is connected to stockCommands through the member pointer in its
        // tuple.
        QAction* item = Action(name, caption);
        connect(item, &QAction::triggered, stockCommands, command);
        stock->addAction(item);
    }
    QMenu* tools = menu("mnuTools", tr("工具(&T)"));
    tools->addAction(Action("N27", tr("标签打印"), &TfrmMain::ToolButton1Click));
    tools->addAction(Action("mnuMerge", tr("尺寸合并工具"), &TfrmMain::M1Click));
    QMenu* data = menu("mnuData", tr("数据维护(&D)"));
    data->addAction(Action("mnuBackup", tr("数据备份"), &TfrmMain::BackupClick));
    data->addAction(Action("mnuRestore", tr("数据还原"), &TfrmMain::RestoreClick));
    data->addSeparator();
    data->addAction(Action("mnuDatabase", tr("数据库…"), &TfrmMain::DatabaseClick));
    const std::pair<const char*, QList<QKeySequence>> shortcuts[] = {
        {"mnuNew", {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {"mnuOpen", {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {"mnuSave", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {"N3", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {"mnuOpt", {QKeySequence(Qt::Key_F9)}},
        {"mnuDeepOpt", {QKeySequence(Qt::SHIFT | Qt::Key_F9)}},
        {"mnuPrintLayouts", {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {"tlZoomMax", {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)}},
        {"tlZoomMin", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
        {"tlZoomFit", {QKeySequence(Qt::CTRL | Qt::Key_0)}},
    };
    // Each name in the table is looked up among this window's child actions and given all of its
    // key sequences. Zoom-in, for example, gets both Ctrl+= and Ctrl++.
    for (const auto& [name, keys] : shortcuts)
        findChild<QAction*>(QLatin1String(name))->setShortcuts(keys);
    menu("mnuSettings", tr("设置(&S)"))
        ->addAction(Action("mnuDefaults", tr("默认配置(&D)"), &TfrmMain::tlSettingClick));
    QMenu* help = menu("mnuHelp", tr("帮助(&H)"));
    help->addAction(Action("mnuTimers", tr("性能计时(&T)"), &TfrmMain::TimersClick));
    help->addAction(Action("mnuAbout", tr("关于(&A)"), &TfrmMain::AboutClick));
}

void TfrmMain::BuildReportActions()
{
    // The connection uses `reports` as its context object, so the lambda stops being called once
    // reports is destroyed.
    auto command = [this](const char* name, const QString& caption, auto slot) {
        QAction* action = Action(name, caption);
        connect(action, &QAction::triggered, reports, slot);
        return action;
    };
    // The null entries are the separator positions that ReportMenu turns into addSeparator calls.
    reportActions = {
        command("mnuExportPlain", tr("导出切割方案(有图示无明细)"), [this] { reports->ExportScheme(false); }),
        command("mnuExportDetail", tr("导出切割方案(有图示有明细)"), [this] { reports->ExportScheme(true); }),
        nullptr,
        command("mnuExportBin", tr("导出余料尺寸"), [this] { reports->popExpBinClick(); }),
        command("mnuExportNoCut", tr("导出未切割尺寸"), [this] { reports->popExpNoCutClick(); }),
        nullptr,
        command("mnuExportDxf", tr("导出排版图(DXF)"),
                [this] { reports->ExportDrawings(TResultReports::TDrawingFormat::Dxf); }),
        command("mnuExportSvg", tr("导出排版图(SVG)"),
                [this] { reports->ExportDrawings(TResultReports::TDrawingFormat::Svg); })};
}

QMenu* TfrmMain::ReportMenu(QMenu* menu)
{
    // The same action objects are added to every menu built from this list.
    for (QAction* action : reportActions) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    // Returns the menu it was given, so a caller can chain on it.
    return menu;
}

void TfrmMain::BuildLayout()
{
    auto tabbed = [](QWidget* page, const QString& caption, const char* name) {
        auto* tabs = new QTabWidget;
        tabs->setObjectName(QLatin1String(name));
        tabs->addTab(page, caption);
        return tabs;
    };
    pnlLeft = new QWidget;
    pnlLeft->setObjectName(QStringLiteral("pnlLeft"));
    auto* grids = new QSplitter(Qt::Vertical);
    grids->setObjectName(QStringLiteral("splitGrids"));
    grids->addWidget(tabbed(sgRaw, tr("原材尺寸"), "tabRaw"));
    grids->addWidget(tabbed(sgEle, tr("下料尺寸"), "tabEle"));
    // The parts tab gets twice the stretch of the sheets tab when the splitter grows.
    grids->setStretchFactor(1, 2);
    auto* left = new QVBoxLayout(pnlLeft);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(grids);

    pnlRight = new QWidget;
    pnlRight->setObjectName(QStringLiteral("pnlRight"));
    pnlRight->setMinimumWidth(214); // three tabs' captions whole by default, wider by a drag
    auto* rightSplit = new QSplitter(Qt::Vertical);
    rightSplit->addWidget(resultView->ThumbnailTabs());
    rightSplit->addWidget(resultView->ListTabs());
    auto* right = new QVBoxLayout(pnlRight);
    right->setContentsMargins(0, 0, 0, 0);
    right->addWidget(rightSplit);

    Splitter1 = new QSplitter(Qt::Horizontal);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->addWidget(pnlLeft);
    Splitter1->addWidget(tabbed(resultView->CentrePage(), tr("切割方案"), "tabCentre"));
    Splitter1->addWidget(pnlRight);
    // Only the centre page stretches with the window. The side panels keep their widths and cannot
    // be collapsed.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setStretchFactor(2, 0);
    Splitter1->setCollapsible(0, false);
    Splitter1->setCollapsible(2, false);
    // Each drag stores both side-panel widths through Splitter1Moved.
    connect(Splitter1, &QSplitter::splitterMoved, this, &TfrmMain::Splitter1Moved);
    setCentralWidget(Splitter1);

    // Panel 0 shows BrandLeft, panel 1 shows the file name and notes, and panel 2 is permanent at
    // the right with BrandRight.
    for (int i = 0; i < 3; ++i) {
        statusPanels[i] = new QLabel;
        statusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    }
    statusPanels[0]->setFixedWidth(200);
    statusPanels[1]->setFixedWidth(400);
    statusPanels[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(statusPanels[0]);
    statusBar()->addWidget(statusPanels[1]);
    statusBar()->addPermanentWidget(statusPanels[2]);
    // Hidden until ShowStockShortages receives a non-empty list.
    lblStockShortage = new QLabel;
    lblStockShortage->setObjectName(QStringLiteral("lblStockShortage"));
    lblStockShortage->setStyleSheet(QStringLiteral("color: #b00000;"));
    statusBar()->addPermanentWidget(lblStockShortage);
    lblStockShortage->hide();
}

void TfrmMain::ShowStockShortages(const QStringList& shortages)
{
    // stays until the sheets change: the user decides before posting
    const QString text =
        shortages.isEmpty() ? QString() : tr("库存不足：") + shortages.join(QStringLiteral("；"));
    // An empty list gives empty text, so the label hides. The visible text joins the entries with
    // full-width semicolons, while the tooltip puts one entry per line.
    lblStockShortage->setText(text);
    lblStockShortage->setToolTip(shortages.join(QLatin1Char('\n')));
    lblStockShortage->setVisible(!text.isEmpty());
}

QString TfrmMain::StatusText(int panel) const
{
    // `panel` must be 0, 1 or 2. No range check is made.
    return statusPanels[panel]->text();
}

void TfrmMain::FormCreate()
{
    // a failing step leaves the rest undone; the window opens all the same
    try {
        // A notice from GetPrm is shown as information only; start-up continues after it.
        QString notice;
        job.tmpPrm = TBLL().GetPrm(&notice);
        if (!notice.isEmpty())
            Dialogs().InfoBox(notice);
        job.pbID = -1;
        // Sets defaultExt to "FTC" and fileFilter to "FTC|*.FTC" for the open and save dialogs.
        InitFileType(QStringLiteral("FTC"));
        ApplyConfig();
        LoadShowSet();
    } catch (const std::exception&) {
    }
}

void TfrmMain::LoadPrm()
{
    job.tmpPrm = TBLL().GetPrm();
}

void TfrmMain::InitFileType(const QString& typeName)
{
    TD2File().RegFileType(typeName);
    defaultExt = typeName;
    // Built as name|*.name, the same form as CsvFilter.
    fileFilter = typeName + QStringLiteral("|*.") + typeName;
}

void TfrmMain::ApplyConfig()
{
    const bool edited = unsaved; // a new layout is no edit
    // The guard puts back the flag held before the relayout on every exit, including the catch
    // path. Anything the grids' signals mark during the relayout is therefore not counted as an
    // edit.
    const auto restore = qScopeGuard([&] { SetUnsaved(edited); });
    try {
        job.Config = TBLL().GetConfig();
        sgRaw->ApplyLayout(job.Config);
        sgEle->ApplyLayout(job.Config);
        ShowMaterialColumns();
        ApplyPanelWidth(); // as wide as the columns now shown
        resultView->SetSwitchCaptions(job.Config);
    } catch (const std::exception&) {
        // Any std::exception while reading or applying the configuration is reported as a lack of
        // database access rights.
        Dialogs().MessageBox(tr("信息提示！"), tr("软件访问数据库受到限制，请检查您的权限！"));
    }
}

void TfrmMain::ShowMaterialColumns()
{
    // The material columns show on both grids as soon as either grid holds a material.
    const bool used = !sgRaw->Materials().isEmpty() || !sgEle->Materials().isEmpty();
    sgRaw->ShowMaterials(used);
    sgEle->ShowMaterials(used);
    // The edge column does not depend on materials. It follows only whether the part grid holds
    // edges.
    sgEle->ShowEdges(sgEle->HoldsEdges());
}

void TfrmMain::ApplyPanelWidth()
{
    if (!Splitter1) // laid out later
        return;
    // as stored, but wide enough for every visible column; the right panel as it was left
    const int left = std::max({job.Config.PnlWidth, sgRaw->ContentWidth(), sgEle->ContentWidth()});
    const int right = std::max(TBLL().Remembered(RightPanelSetting).toInt(), RightPanelWidth);
    const int total = std::max(Splitter1->width(), left + right + 400);
    // The blocker keeps Splitter1's signals from reaching Splitter1Moved while the computed sizes
    // are set, so they are not stored as if the user had dragged.
    const QSignalBlocker blocker(Splitter1);
    Splitter1->setSizes({left, total - left - right, right});
}

void TfrmMain::LoadShowSet()
{
    job.ShowSet = TBLL().GetShowSet();
    const TStringGrid& parts = sgEle->Grid();
    // Passes whether each of the part grid's columns 1, 6, 7 and 8 has width -1.
    resultView->LoadShowSet(
        {parts.ColWidth(1) == -1, parts.ColWidth(6) == -1, parts.ColWidth(7) == -1, parts.ColWidth(8) == -1});
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // FormShow runs only on the first show event. Later show events, for example after a restore,
    // skip it.
    if (!shown) {
        shown = true;
        FormShow();
    }
}

void TfrmMain::FormShow()
{
    if (const QScreen* display = screen())
        setGeometry(display->availableGeometry()); // where no window manager maximises
    setWindowState(windowState() | Qt::WindowMaximized);
    ApplyPanelWidth();
    // The joined command line is taken as the job file. It is opened only if it names an existing
    // file, and then without clearing the grids first.
    job.curFileName = JoinCommandLine(arguments);
    Dialogs().SetJobFile(job.curFileName);
    if (!job.curFileName.isEmpty() && QFile::exists(job.curFileName))
        OpenProject(job.curFileName, false);
    SetUnsaved(false); // what the grids were laid out and filled with
    statusPanels[0]->setText(tr(BrandLeft));
    statusPanels[2]->setText(tr(BrandRight));
}

void TfrmMain::ListsEdited()
{
    SetUnsaved(true);
    // Only a scheme that exists and is not yet stale gets marked, so ShowStale runs once until a
    // new scheme is shown.
    if (!job.Schame.isEmpty() && !job.schemeStale) {
        job.schemeStale = true;
        resultView->ShowStale();
    }
}

void TfrmMain::SetUnsaved(bool edited)
{
    unsaved = edited;
    const QString file =
        job.curFileName.isEmpty() ? QString() : QStringLiteral(" - ") + QFileInfo(job.curFileName).fileName();
    // "[*]" is the spot where Qt shows its modified marker. For example, a file "d:/jobs/a.FTC"
    // gives the caption plus " - a.FTC[*]".
    setWindowTitle(tr(WindowCaption) + file + QStringLiteral("[*]"));
    setWindowModified(unsaved);
}

bool TfrmMain::MaySaveEdits()
{
    if (!unsaved)
        return true;
    // Yes saves through Save(false), which may still ask for a name. A failed or cancelled save
    // returns false, so the caller keeps the job instead of discarding it.
    switch (Dialogs().QuestionBox(tr("是否保存对当前下料单的修改？"), true)) {
    case TDialogs::TAnswer::Yes:
        return Save(false);
    case TDialogs::TAnswer::No:
        return true;
    case TDialogs::TAnswer::Cancel:
        break;
    }
    return false;
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // The window closes only when there were no edits, or they were saved or knowingly dropped.
    if (MaySaveEdits())
        event->accept();
    else
        event->ignore();
}

void TfrmMain::tlNewClick()
{
    // one question: whether to save the edits, or else whether to start anew
    if (unsaved ? !MaySaveEdits() : !Dialogs().ConfirmBox(tr("确定要新建下料单吗？")))
        return;
    // Reached after the unsaved edits were saved or discarded, or after a plain confirmation when
    // there were none.
    ClearJob();
}

void TfrmMain::ClearJob()
{
    SetCurrentFile(QString());
    job.Schame.clear(); // before the grids empty: no scheme left to mark stale
    job.SchameBound = {};
    TbClearRows(sgRaw->Grid());
    TbClearRows(sgEle->Grid());
    resultView->Clear();
    job.rawArr.clear();
    job.eleArr.clear();
    job.edgeTypes.clear();
    // A cleared job's scheme parameters restart from the current job parameters.
    job.SchamePrm = job.prm;
    job.schemeFitsLists = true;
    job.schemeStale = false;
    statusPanels[1]->clear();
    // Empty grids have nothing to undo and are scrolled to the top.
    GridsFilledAnew();
    SetUnsaved(false);
}

void TfrmMain::GridsFilledAnew()
{
    for (TInputGrid* grid : {sgRaw, sgEle}) {
        // The undo history is dropped because its steps describe content that is no longer in the
        // grids.
        grid->History().Clear();
        grid->View()->scrollToTop();
    }
}

void TfrmMain::tlOpenFileClick()
{
    if (!MaySaveEdits())
        return;
    const QString fileName = Dialogs().OpenFileName(fileFilter, defaultExt);
    if (!fileName.isEmpty())
        OpenProject(fileName, true);
}

void TfrmMain::OpenProject(const QString& fileName, bool clearGrids)
{
    TProjectContent content;
    try {
        // The whole file is read before the job is touched. A read error therefore returns with
        // grids, lists and scheme as they were.
        content = ReadProjectFile(fileName, TBLL().GetFileKey());
    } catch (const TFileError& e) {
        // nothing has changed: the job on screen stays as it was
        QString reason = e.Text();
        // Strips a leading "fileName: " because the dialog already names the file. For example,
        // "/p/a.FTC: bad header" becomes "bad header".
        if (reason.startsWith(fileName + QStringLiteral(": ")))
            reason.remove(0, fileName.size() + 2);
        Dialogs().ErrorBox(tr("无法打开文件：%1：文件已损坏，或不是本程序的项目文件\n%2")
                               .arg(QDir::toNativeSeparators(fileName), reason));
        return;
    }
    job.Schame.clear(); // a file that stops part-way shows no scheme of another job
    job.SchameBound = {};
    // With clearGrids false, as at start-up, the file's rows go into the grids without emptying
    // them first.
    if (clearGrids) {
        TbClearRows(sgRaw->Grid());
        TbClearRows(sgEle->Grid());
    }
    job.rawArr.clear();
    job.eleArr.clear();
    job.edgeTypes = content.edgeTypes;
    // `complete` is false when the file held more rows than the grids could take. The code below
    // then works out which grid was short.
    const bool complete = TD2File().OpenContent(sgRaw->Grid(), sgEle->Grid(), job.rawArr, job.eleArr, job.prm,
                                                job.Schame, content);
    GridsFilledAnew();
    job.SchamePrm = job.prm;
    job.schemeFitsLists = true;
    job.schemeStale = false;
    // Results are rebuilt from the loaded scheme, the file's parameters and its parts.
    job.SchRslt = TD2Result().GetResult(job.Schame, job.prm, job.eleArr);
    resultView->Refresh(!job.Schame.isEmpty()); // a job saved before its calculation has nothing uncut yet
    resultView->FitToWindow();
    if (complete) {
        // Only a fully opened file becomes the current file, counts as saved and has its
        // parameters compared with the settings.
        SetCurrentFile(fileName);
        SetUnsaved(false);
        AskForTheFilesParameters();
        return;
    }
    // A save must not write the part that fitted over the whole file.
    SetCurrentFile(QString());
    SetUnsaved(true);
    // RowCount minus 1 leaves out the caption row. For example, 120 sheets in the file and a grid
    // of 101 rows give an excess of 20. When the sheets did not overflow, the parts' excess is
    // reported instead.
    const qsizetype rawExcess = content.raws.size() - (sgRaw->Grid().RowCount() - 1);
    const QString excess =
        rawExcess > 0
            ? tr("原材尺寸多出表格 %1 行").arg(rawExcess)
            : tr("下料尺寸多出表格 %1 行").arg(content.eles.size() - (sgEle->Grid().RowCount() - 1));
    statusPanels[1]->setText(
        tr("未完整打开 %1：%2，保存时请另选文件名").arg(QFileInfo(fileName).fileName(), excess));
}

void TfrmMain::AskForTheFilesParameters()
{
    const QStringList differences = CuttingDifferences(job.prm, job.tmpPrm);
    if (differences.isEmpty())
        return;
    const QString question = tr("该文件的切割参数与当前设置不同：\n%1\n是否采用文件中的参数？")
                                 .arg(differences.join(QLatin1Char('\n')));
    if (Dialogs().QuestionBox(question, false) == TDialogs::TAnswer::Yes) {
        // Yes stores the file's cutting parameters as the settings, then reloads them into tmpPrm.
        TBLL().SetCuttingPrm(job.prm);
        LoadPrm();
        return;
    }
    // With No, the status bar says the calculation will use the current settings, not the file's.
    statusPanels[1]->setText(job.curFileName + tr("（计算时采用当前设置的切割参数）"));
}

void TfrmMain::SetCurrentFile(const QString& fileName)
{
    job.curFileName = fileName;
    Dialogs().SetJobFile(fileName);
    statusPanels[1]->setText(fileName);
    // Calls SetUnsaved with the flag unchanged, only so the title picks up the new file name.
    SetUnsaved(unsaved);
}

bool TfrmMain::SaveCurrent()
{
    return SaveAs(job.curFileName);
}

bool TfrmMain::SaveAs(const QString& fileName)
{
    try {
        // Any TOutputError leaves the file name and the unsaved flag as they were.
        TD2File().SaveToFile(job.rawArr, job.eleArr, job.prm, job.SchemeToSave(), fileName,
                             TBLL().GetFileKey(), job.edgeTypes);
    } catch (const TOutputError& e) { // the old file and the current name stay
        Dialogs().ErrorBox(e.Message());
        return false;
    }
    // The current file changes only when saving under a new name.
    if (fileName != job.curFileName)
        SetCurrentFile(fileName);
    SetUnsaved(false);
    return true;
}

bool TfrmMain::ReadGrids(TD2RRawArr& raws, TD2REleArr& eles)
{
    try {
        // InitArr may return false on its own. Conversion errors are turned into an error box
        // here, and also give false.
        return TBLL().InitArr(sgRaw->Grid(), sgEle->Grid(), raws, eles);
    } catch (const TConversionError& e) {
        Dialogs().ErrorBox(QString::fromUtf8(e.what()));
        return false;
    }
}

bool TfrmMain::TakeGrids()
{
    TD2RRawArr raws;
    TD2REleArr eles;
    if (!ReadGrids(raws, eles))
        return false;
    TBLL bll;
    // The job's lists are replaced only when either comparison reports a difference. The scheme on
    // screen is then flagged as made for other lists.
    if (bll.CompareRawArr(raws, job.rawArr) || bll.CompareEleArr(eles, job.eleArr)) {
        job.rawArr = raws;
        job.eleArr = eles;
        job.schemeFitsLists = false; // the shown scheme was made for other lists
    }
    return true;
}

bool TfrmMain::Save(bool askName)
{
    if (!TakeGrids())
        return false;
    // A plain save to a job that already has a file writes there without a dialog. Save-as, or a
    // job with no file, asks for a name.
    if (!askName && !job.curFileName.isEmpty())
        return SaveCurrent();
    const QString fileName = Dialogs().SaveFileName(fileFilter, defaultExt, QString(),
                                                    Dialogs().JobExportName(QString(), defaultExt));
    // An empty name means the dialog was cancelled, so nothing is written and false is returned.
    return !fileName.isEmpty() && SaveAs(fileName);
}

void TfrmMain::ImportCsvClick()
{
    // Asked first because ClearJob below discards the current job.
    if (!MaySaveEdits())
        return;
    const QString fileName = Dialogs().OpenFileName(CsvFilter, CsvSuffix);
    if (fileName.isEmpty())
        return;
    TJob imported;
    try {
        imported = ReadJobCsv(fileName);
    } catch (const TJobError& e) {
        Dialogs().ErrorBox(tr("无法导入CSV文件：") + e.Text());
        return;
    }
    ClearJob(); // a new job, not yet saved anywhere
    job.edgeTypes = imported.edgeTypes;
    // FillGrids returns how many sheet and part rows did not fit into the grids.
    const TRowsLeftOut left = FillGrids(sgRaw->Grid(), sgEle->Grid(), imported.raws, imported.eles);
    // The imported job has no file yet, so it counts as unsaved.
    SetUnsaved(true);
    if (left.sheets > 0 || left.parts > 0)
        Dialogs().InfoBox(tr("有 %1 行原材尺寸和 %2 行下料尺寸超出表格，未能导入。\n"
                             "请在“参数设置”的“设置数据表格”中增加表格行数。")
                              .arg(left.sheets)
                              .arg(left.parts));
}

void TfrmMain::ImportClick()
{
    TfrmImportJob dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool parts = dialog.Kind() == TJobListKind::Parts;
    TInputGrid* grid = parts ? sgEle : sgRaw;
    const QString gridName = parts ? tr("下料尺寸") : tr("原材尺寸");
    // This import replaces only one grid and asks only if that grid already holds data. It does
    // not go through MaySaveEdits.
    if (HoldsData(grid->Grid()) &&
        !Dialogs().ConfirmBox(tr("%1表格中已有数据，导入的数据将替换它们。确定要导入吗？").arg(gridName)))
        return;
    const TJobTable& read = dialog.Result();
    qsizetype left = 0;
    // The fill goes through the grid's Change with the caption 导入, and `left` receives the rows
    // that did not fit.
    grid->Change(tr("导入"), [&](TStringGrid& g) {
        left = parts ? FillPartRows(g, read.eles) : FillSheetRows(g, read.raws);
    });
    const qsizetype rows = parts ? read.eles.size() : read.raws.size();
    // For example, 50 rows read and 8 left over gives "已导入 42 行", followed by the overflow note.
    QString said = tr("已导入 %1 行%2。").arg(rows - left).arg(gridName);
    if (left > 0)
        said += tr("\n有 %1 行超出表格，未能导入。请在“参数设置”的“设置数据表格”中增加表格行数。").arg(left);
    // Rows the dialog rejected while reading are listed one per line after the count.
    if (!read.skipped.isEmpty())
        said += tr("\n以下 %1 行未导入：\n").arg(read.skipped.size()) + read.skipped.join(QLatin1Char('\n'));
    Dialogs().InfoBox(said);
}

void TfrmMain::ExportCsvClick()
{
    TJob grids;
    if (!ReadGrids(grids.raws, grids.eles))
        return;
    // Collects the job's edge types that the exported parts refer to, via NamedEdgeTypes.
    grids.edgeTypes = NamedEdgeTypes(grids.eles, job.edgeTypes);
    const QString fileName = Dialogs().SaveFileName(CsvFilter, CsvSuffix, QString(),
                                                    Dialogs().JobExportName(QString(), CsvSuffix));
    if (fileName.isEmpty())
        return;
    // with a byte order mark, so that spreadsheet programs take it for UTF-8
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + JobCsvText(grids).toUtf8();
    try {
        WriteWholeFile(fileName, bytes);
    } catch (const TOutputError& e) {
        Dialogs().ErrorBox(e.Message());
    }
}

void TfrmMain::tlSaveClick()
{
    Save(false);
}

void TfrmMain::N3Click()
{
    Save(true);
}

void TfrmMain::tlSettingClick()
{
    // The settings dialog receives the smallest sheet side typed in, 0 when there is none.
    TfrmSettings settings(this, SmallestSheetSide(sgRaw->Grid()));
    settings.exec();
    // A cancelled dialog reloads nothing.
    if (!settings.isOk)
        return;
    LoadPrm();
    resultView->ShowLayout();
    // When IsEdit is set, the grid layout, panel widths and show settings are reapplied as well.
    if (settings.IsEdit) {
        ApplyConfig();
        LoadShowSet();
    }
}

void TfrmMain::Splitter1Moved()
{
    try {
        TBLL().SetPanelWidth(pnlLeft->width());
    } catch (const TDataError&) {
        // a database that takes nothing: the width is not remembered, and the drag goes on
    }
    // The right panel's width goes to a remembered setting that ApplyPanelWidth reads back. This
    // write is not guarded like the one above.
    TBLL().Remember(RightPanelSetting, QString::number(pnlRight->width()));
}

void TfrmMain::ToolButton1Click()
{
    // The label window gets the scheme, the parts, the scheme's Bin parameter and the offcuts the
    // stock commands report as booked among the result's bin sizes.
    TfrmLabelPrint(this, job.Schame, job.eleArr, job.SchamePrm.Bin,
                   stockCommands->BookedOffcuts(job.SchRslt.BinSizeArr))
        .exec();
}

void TfrmMain::M1Click()
{
    TfrmToolMerge(this).exec();
}

void TfrmMain::BackupClick()
{
    TfrmBackData(this).exec();
}

void TfrmMain::RestoreClick()
{
    TfrmRestoreData(this).exec();
}

void TfrmMain::DatabaseClick()
{
    TfrmDatabase choice(this);
    choice.exec();
    if (!choice.Switched())
        return;
    LoadPrm(); // the settings of the database now in use
    ApplyConfig();
    LoadShowSet();
    resultView->ShowLayout();
}

void TfrmMain::QuoteClick()
{
    // A quote needs a scheme, either calculated or opened from a file.
    if (job.Schame.isEmpty()) {
        Dialogs().InfoBox(tr("当前没有切割方案，请先计算或打开方案文件！"));
        return;
    }
    TfrmQuote(job.Schame, job.SawPrm(), job.eleArr, job.AllEdgeTypes(), this).exec();
}

void TfrmMain::TimersClick()
{
    // The timers are shown first, then their trimmed report appears in a message box.
    Performance().ShowTimers();
    Dialogs().MessageBox(tr("性能计时"), Performance().Report().trimmed());
}

void TfrmMain::HomeClick()
{
    // When the opener fails, the address is shown so it can be copied by hand.
    if (!OpenUrl(QUrl(HomePageAddress)))
        Dialogs().InfoBox(tr("无法打开浏览器。请将网址复制到浏览器中打开：\n%1").arg(HomePageAddress));
}

void TfrmMain::AboutClick()
{
    // Only emits the signal; whatever is connected to AboutRequested shows the box.
    emit AboutRequested();
}
