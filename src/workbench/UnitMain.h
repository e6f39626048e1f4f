#pragma once

#include <functional>

#include <QMainWindow>
#include <QUrl>

#include "projectfile/ProjectXml.h"
#include "workbench/JobState.h"

class QLabel;
class QMenu;
class QSplitter;
class QToolBar;
class TComputeWorkflow;
class TInputGrid;
class TResultReports;
class TResultView;
class TStockCommands;

// The web site the Home button opens.
inline const QString HomePageAddress = QStringLiteral("https://trvkcut.example.com/");

// How the Home button opens an address (the desktop's browser); tests give their own.
using TUrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpenerForTesting(TUrlOpener opener); // empty: the desktop's again
bool OpenUrl(const QUrl& url);

// The workbench: owner of the current job, the two input grids, the result views, the
// toolbar and the menus. The grids, the result view and the file commands do the work;
// this class wires them.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmMain(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

    TJobState job;
    static constexpr int NoticeMs = 15000; // a notice in the status bar

    TInputGrid* RawGrid() const { return sgRaw; }
    TInputGrid* EleGrid() const { return sgEle; }
    TResultView* Results() const { return resultView; }
    TComputeWorkflow* Workflow() const { return workflow; }
    QString StatusText(int panel) const;
    // Shown beside the status bar until the sheet grid changes.
    void ShowStockShortages(const QStringList& shortages);

    // Start-up steps and the commands of the window.
    void LoadPrm();
    void InitFileType(const QString& typeName);
    void ApplyConfig();
    void LoadShowSet();
    bool SaveCurrent(); // false when it failed (and said so)
    void FormShow();
    void tlNewClick();
    void tlOpenFileClick();
    void tlSaveClick();
    void N3Click();        // save as
    void ImportClick();    // a part or sheet list from a workbook into its grid
    void ImportCsvClick(); // a job CSV of trvkcut into the grids
    void ExportCsvClick(); // the grids as a job CSV
    void tlSettingClick();
    void Splitter1Moved();
    void ToolButton1Click(); // 标签: the label window
    void M1Click();          // the size merge tool
    void BackupClick();      // 数据备份
    void RestoreClick();     // 数据还原
    void DatabaseClick();    // 数据库…
    void QuoteClick();       // 报价单…
    void TimersClick();      // the performance timers' report
    void HomeClick();
    void AboutClick();

    // Opens a project file as the Open command does after its dialog. A file that cannot
    // be read changes nothing and is reported.
    void OpenProject(const QString& fileName, bool clearGrids);

    // Edits of the grids or a scheme since the job was last saved, opened or made new.
    bool Unsaved() const { return unsaved; }

signals:
    void AboutRequested(); // the program shows its About box

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void BuildActions();
    void BuildMenus();
    void BuildLayout();
    QAction* Action(const char* name, const QString& caption, void (TfrmMain::*slot)() = nullptr);
    // The export commands, in the menu 报表 and under the toolbar's 导出 (null: a separator).
    void BuildReportActions();
    QMenu* ReportMenu(QMenu* menu);
    // The grids into the job's lists (a bad cell is reported: false), then the job to its
    // file, asking for a name when it has none or askName.
    bool ReadGrids(TD2RRawArr& raws, TD2REleArr& eles);
    bool TakeGrids();
    void ClearJob();        // grids, lists, scheme, views and file name
    void GridsFilledAnew(); // nothing to undo, shown from the top
    bool Save(bool askName);
    bool SaveAs(const QString& fileName);
    void SetCurrentFile(const QString& fileName);
    void SetUnsaved(bool edited); // and the window's title
    void ListsEdited();           // unsaved, and a scheme shown is stale
    // Asks to save unsaved edits: false when the user cancels (or the save fails).
    bool MaySaveEdits();
    // After opening a file made with other cutting parameters than the settings: take
    // them into the settings, or keep the settings and say so.
    void AskForTheFilesParameters();
    void ApplyPanelWidth();
    void ShowMaterialColumns(); // on both grids while either holds a material

    const QStringList arguments;
    QString fileFilter;
    QString defaultExt;
    bool shown = false;
    bool unsaved = false;

    TInputGrid* sgRaw = nullptr;
    TInputGrid* sgEle = nullptr;
    TResultView* resultView = nullptr;
    TResultReports* reports = nullptr;
    TStockCommands* stockCommands = nullptr;
    QList<QAction*> reportActions;
    TComputeWorkflow* workflow = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QWidget* pnlLeft = nullptr;
    QWidget* pnlRight = nullptr;
    QSplitter* Splitter1 = nullptr;
    QLabel* statusPanels[3] = {};
    QLabel* lblStockShortage = nullptr;
};
