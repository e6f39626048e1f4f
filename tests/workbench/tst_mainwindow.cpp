/*
 * These tests drive the main window TfrmMain as a user would: through named actions, cell editors,
 * combo boxes and modal dialogs. They check its layout, the settings it reads from the database at
 * construction, opening, saving, importing and exporting jobs, the prompts about unsaved edits,
 * and the messages it shows on bad input. Each test creates a TWindowFixture before the window.
 * The fixture's dialogs record every message shown (shown, Texts(kind)) and hand out queued
 * answers, fileNames and confirmations, one per question in order. WriteJob makes solved project
 * files to open, OpenEditor opens a cell editor with the mouse, and OnNextDialog acts on a modal
 * dialog once its event loop runs.
 */
#include <optional>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>

#include "FileSizeLimit.h"
#include "JobMaking.h"
#include "WindowFixture.h"
#include "WorkbookCorpus.h"
#include "optimizer/D2RectThread.h"
#include "optimizer/JobLimits.h"
#include "platform/NumberText.h"
#include "projectfile/FileType.h"
#include "projectfile/JobCsv.h"
#include "projectfile/UnitFileOpt.h"
#include "workbench/GridHistory.h"
#include "workbench/InputGrid.h"
#include "workbench/ResultView.h"
#include "workbench/UnitImportJob.h"
#include "workbench/UnitMain.h"
#include "workbench/UnitSettings.h"

namespace {

// Holds what WriteJob saved, so a test can compare the job the window loaded with the arrays and
// scheme that went into the file.
struct TSavedJob
{
    TD2RRawArr raws;
    TD2REleArr eles;
    TD2RSchame schame;
};

// A solved job written to `path`.
TSavedJob WriteJob(const QString& path, int sheetRows = 1, const TD2RPrm& prm = TD2RPrm())
{
    TSavedJob job;
    // Each sheet is one unit shorter than the one before it and numbered: sheetRows 3 gives
    // lengths 2440, 2439 and 2438 named 板1 to 板3.
    for (int i = 0; i < sheetRows; ++i)
        job.raws.append(Sheet(2440 - i, 1220, 10, 0, i + 1, QStringLiteral("板%1").arg(i + 1), 45));
    job.eles = Numbered(TD2REleArr{Part(800, 400, 6, 1, 1, QStringLiteral("门板")),
                                   Part(600, 300, 8, 0, 2, QStringLiteral("侧板"))});
    TD2Rect optimizer(job.raws, job.eles, prm, 5);
    // The optimizer runs before saving, so the file holds a BestSchame and opening it fills the
    // thumbnail list and the results.
    optimizer.Execute();
    job.schame = optimizer.BestSchame;
    // The file is written with DefaultFileKey, the same key the tests pass to ReadProjectFile when
    // reading it back.
    TD2File().SaveToFile(job.raws, job.eles, prm, job.schame, path, DefaultFileKey);
    return job;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array. Tests compare the bytes before and
    // after a failed save with this.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ToolCaptions(const QToolBar* bar)
{
    QStringList captions;
    for (QAction* action : bar->actions())
        captions << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return captions;
}

// The editor of cell (col, row), opened as a double click does.
QLineEdit* OpenEditor(QTableView* view, int row, int col)
{
    // Unlike TShownGrid::Edit, the order here is (view, row, col). There is no scrollTo, so the
    // cell must already be on screen. As in the grid test, row is 1-based against the 0-based
    // model.
    view->setFocus();
    const QModelIndex cell = view->model()->index(row - 1, col);
    const QPoint centre = view->visualRect(cell).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    for (QLineEdit* editor : view->viewport()->findChildren<QLineEdit*>()) {
        if (editor->isVisible() && editor->geometry().contains(centre))
            return editor;
    }
    return nullptr;
}

// Runs `answer` on the next modal dialog as soon as it is up.
void OnNextDialog(std::function<void(QWidget*)> answer)
{
    // A zero-delay timer fires once an event loop runs, which the modal dialog's own loop
    // provides. So OnNextDialog must be called before the command that opens the dialog. The
    // callback is copied into the timer's lambda. If no modal widget is up when the timer fires,
    // nothing is done and the timer does not fire again.
    QTimer::singleShot(0, [answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog)
            answer(dialog);
    });
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void regionsMenusAndToolbar()
    {
        // The window is built but never shown. Every check is on the state construction leaves:
        // toolbar and menu order, the named child widgets, no job loaded, default parameters, and
        // no dialog shown.
        TWindowFixture fixture;
        TfrmMain window;
        QCOMPARE(ToolCaptions(window.findChild<QToolBar*>(QStringLiteral("ToolBar1"))),
                 (QStringList{"新建", "打开", "保存", "|", "计算", "深度优化", "打印", "导出", "标签", "绘制",
                              "放大", "缩小", "适合窗口", "|", "参数设置", "主页"}));
        QStringList menus;
        for (QAction* menu : window.menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, (QStringList{"文件(&F)", "计算(&E)", "视图(&V)", "打印(&P)", "报表(&R)", "物料(&O)",
                                     "工具(&T)", "数据维护(&D)", "设置(&S)", "帮助(&H)"}));
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("pnlRight"))->width() >= 214);
        QVERIFY(window.findChild<QTableView*>(QStringLiteral("sgRaw")));
        QVERIFY(window.findChild<QTableView*>(QStringLiteral("sgEle")));
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("treeResult")));
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("lstGrapSmall")));
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("imgPnl")));
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("treeBin")));
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("treeNoCutEle")));
        QCOMPARE(window.job.pbID, -1);
        QCOMPARE(window.job.tmpPrm, TD2RPrm());
        QVERIFY(fixture.dialogs.shown.isEmpty());
    }

    void applyConfigFromTheDatabase()
    {
        TWindowFixture fixture;
        // DispSet is updated before the window exists because the window reads these settings when
        // it is constructed.
        fixture.Exec(
            QStringLiteral("UPDATE DispSet SET rawRC=20,eleRC=30,rawShowPrice=1,rawShowName=0,"
                           "eleShowWL=0,eleName='零件名',eleShowDemo2=1,eleDemo2='封边',rawCount='张数'"));
        TfrmMain window;
        TStringGrid& raw = window.RawGrid()->Grid();
        TStringGrid& ele = window.EleGrid()->Grid();
        // The row count is one header row plus the rows set: rawRC=20 gives 21, and row 20 shows
        // the number "20" in column 0.
        QCOMPARE(raw.RowCount(), 21);
        QCOMPARE(ele.RowCount(), 31);
        QCOMPARE(raw.Cell(0, 20), QStringLiteral("20"));
        QCOMPARE(raw.Cell(6, 0), QStringLiteral("张数"));
        // rawShowPrice=1 shows column 5 at width 50. A hidden column reports width -1, as column 2
        // does after rawShowName=0.
        QCOMPARE(raw.ColWidth(5), 50);
        QCOMPARE(raw.ColWidth(2), -1);
        QCOMPARE(raw.ColWidth(8), -1);
        QCOMPARE(ele.ColWidth(5), -1);
        QCOMPARE(ele.ColWidth(7), 80);
        QCOMPARE(ele.Cell(1, 0), QStringLiteral("零件名"));
        QVERIFY(window.RawGrid()->View()->isColumnHidden(2));
        QVERIFY(!window.findChild<QAction*>(QStringLiteral("tlEleYwl"))->isVisible());
        QVERIFY(!window.findChild<QAction*>(QStringLiteral("tlEleWWL"))->isVisible());
        // The caption settings eleName and eleDemo2 also name the switches in the results menu,
        // not only the grid headers.
        QMenu* menu = window.Results()->SwitchMenu();
        QCOMPARE(menu->findChild<QAction*>(QStringLiteral("popShowName"))->text(),
                 QStringLiteral("显示零件名"));
        QCOMPARE(menu->findChild<QAction*>(QStringLiteral("popShowDemo2"))->text(),
                 QStringLiteral("显示封边"));
        // note 1 is hidden: its switch is off and out of the menu; note 2 shows, unchecked
        QVERIFY(!menu->findChild<QAction*>(QStringLiteral("popShowDemo"))->isVisible());
        QVERIFY(menu->findChild<QAction*>(QStringLiteral("popShowDemo2"))->isVisible());
        QVERIFY(!menu->findChild<QAction*>(QStringLiteral("popShowDemo2"))->isChecked());
        QVERIFY(menu->findChild<QAction*>(QStringLiteral("popShowXh"))->isChecked());
        QVERIFY(menu->findChild<QAction*>(QStringLiteral("N9"))->isChecked());
        QVERIFY(!menu->findChild<QAction*>(QStringLiteral("N8"))->isChecked());
    }

    void startsWithDefaultsFromAForeignDatabaseFile()
    {
        TTempAppDir folder;
        // A file that is not a database is put where the database is looked for. Its repeated text
        // makes it long enough not to be an empty file.
        QFile bad(folder.File(QStringLiteral("TRVKDB.mdb")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(QByteArray("no database here ").repeated(100));
        bad.close();
        TScriptedDialogs dialogs;
        QTemporaryDir xdg;
        // XDG_DATA_HOME points at an empty temporary folder, and the desktop tool is replaced by
        // one that does nothing while the window is built. Both are restored before the checks, so
        // later tests are not affected.
        qputenv("XDG_DATA_HOME", xdg.path().toUtf8());
        SetDesktopToolForTesting([](const QString&, const QString&) {});
        TsysData data;
        TfrmMain window;
        SetDesktopToolForTesting({});
        qunsetenv("XDG_DATA_HOME");
        const QStringList said = dialogs.Texts(QStringLiteral("info"));
        QCOMPARE(said.size(), 1); // one clear message, not one per setting
        QVERIFY(said.first().contains(QStringLiteral("不是本程序的数据库文件")));
        // The defaults are in force: the part grid's column 5 header, and 51 sheet rows (50 plus
        // the header).
        QCOMPARE(window.EleGrid()->Grid().Cell(5, 0), QStringLiteral("有纹"));
        QCOMPARE(window.RawGrid()->Grid().RowCount(), 51);
        QCOMPARE(window.job.tmpPrm, TD2RPrm());
    }

    void cellRulesRunOnEveryKeystroke()
    {
        TWindowFixture fixture;
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTableView* raw = window.RawGrid()->View();
        QLineEdit* editor = OpenEditor(raw, 2, 3);
        QVERIFY(editor);
        // The rules run on each keystroke, not on commit. After "24" in sheet row 2 the count
        // column 6 is already filled, and the "a" that makes "24a" empties both the cell and the
        // editor.
        QTest::keyClicks(editor, QStringLiteral("24"));
        TStringGrid& grid = window.RawGrid()->Grid();
        QCOMPARE(grid.Cell(3, 2), QStringLiteral("24"));
        QCOMPARE(grid.Cell(6, 2), QStringLiteral("9999999"));
        QTest::keyClicks(editor, QStringLiteral("a"));
        QCOMPARE(grid.Cell(3, 2), QString());
        QCOMPARE(editor->text(), QString());

        QLineEdit* partEditor = OpenEditor(window.EleGrid()->View(), 1, 2);
        QVERIFY(partEditor);
        // In the part grid a typed length puts a count of "1" into column 4. Tab then moves the
        // current column from 2 to 3.
        QTest::keyClicks(partEditor, QStringLiteral("600"));
        QCOMPARE(window.EleGrid()->Grid().Cell(4, 1), QStringLiteral("1"));
        QTest::keyClick(partEditor, Qt::Key_Tab);
        QCOMPARE(window.EleGrid()->Grid().Col(), 3);
    }

    void dropDownsWriteTheirTexts()
    {
        TWindowFixture fixture;
        // rawShowPrio=1 shows the priority column, so its cbPrio drop-down is in use.
        fixture.Exec(QStringLiteral("UPDATE DispSet SET rawShowPrio=1"));
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QComboBox* prio = window.findChild<QComboBox*>(QStringLiteral("cbPrio"));
        QTableView* raw = window.RawGrid()->View();
        // Model index (2, 1) is grid row 3's priority cell. Making it current places the drop-down
        // one pixel inside the cell's top-left corner, showing the cell's text.
        raw->setCurrentIndex(raw->model()->index(2, 1));
        QVERIFY(prio->isVisible());
        QCOMPARE(prio->currentText(), QStringLiteral("正常"));
        const QRect cell = raw->visualRect(raw->model()->index(2, 1));
        QCOMPARE(prio->pos(), cell.topLeft() + QPoint(1, 1));
        // Emitting activated stands in for the user picking item 1. Its text goes into cell (1, 3)
        // and the drop-down hides.
        emit prio->activated(1);
        QCOMPARE(window.RawGrid()->Grid().Cell(1, 3), QStringLiteral("优先"));
        QVERIFY(!prio->isVisible());
        // Moving away and back reloads the drop-down from the cell. A non-priority column in the
        // same row keeps it hidden.
        raw->setCurrentIndex(raw->model()->index(0, 3));
        raw->setCurrentIndex(raw->model()->index(2, 1));
        QCOMPARE(prio->currentText(), QStringLiteral("优先"));
        raw->setCurrentIndex(raw->model()->index(2, 3));
        QVERIFY(!prio->isVisible());

        QComboBox* grain = window.findChild<QComboBox*>(QStringLiteral("cbXZ"));
        QTableView* ele = window.EleGrid()->View();
        // The grain drop-down at grid row 1 starts at "无". Picking item 0 writes "有", which shows
        // the order of its items.
        ele->setCurrentIndex(ele->model()->index(0, 5));
        QCOMPARE(grain->currentText(), QStringLiteral("无"));
        emit grain->activated(0);
        QCOMPARE(window.EleGrid()->Grid().Cell(5, 1), QStringLiteral("有"));
    }

    void openSaveAndSaveAs()
    {
        TWindowFixture fixture;
        const QString first = fixture.Path(QStringLiteral("first.FTC"));
        const TSavedJob saved = WriteJob(first);
        TfrmMain window;
        TStringGrid& raw = window.RawGrid()->Grid();
        raw.SetCell(2, 1, QStringLiteral("typed"));

        // Both No answers are used. The first open asks about the typed text, then the file dialog
        // is cancelled and the grid is kept. The second open asks again, because the grid is still
        // modified. That gives the two questions counted below.
        fixture.dialogs.answers = {TDialogs::TAnswer::No, TDialogs::TAnswer::No}; // drop the typed text
        fixture.dialogs.fileNames = {QString()};                                  // cancel
        Trigger(window, "tlOpenFile");
        QCOMPARE(raw.Cell(2, 1), QStringLiteral("typed"));
        QVERIFY(window.job.curFileName.isEmpty());
        QCOMPARE(fixture.dialogs.shown.last().text, QStringLiteral("FTC|*.FTC"));
        QCOMPARE(fixture.dialogs.shown.last().suffix, QStringLiteral("FTC"));

        fixture.dialogs.fileNames = {first};
        Trigger(window, "tlOpenFile");
        QCOMPARE(window.job.curFileName, first);
        QCOMPARE(window.StatusText(1), first);
        QCOMPARE(raw.Cell(2, 1), QStringLiteral("板1"));
        QCOMPARE(window.job.rawArr, saved.raws);
        QCOMPARE(window.job.eleArr, saved.eles);
        QCOMPARE(window.job.Schame, saved.schame);
        QCOMPARE(window.job.SchRslt.RawUseCount > 0, true);
        QCOMPARE(window.findChild<QListWidget*>(QStringLiteral("lstGrapSmall"))->count(),
                 saved.schame.size());
        QCOMPARE(window.job.pbID, 0);
        QVERIFY(!window.isWindowModified());
        // "[*]" is where Qt puts the modified marker in the title. With the window unmodified it
        // shows nothing.
        QCOMPARE(window.windowTitle(), QStringLiteral("TRVKCut 板材切割优化 - first.FTC[*]"));
        QVERIFY(!window.RawGrid()->History().Stack().canUndo()); // an opened file is no edit to undo

        // Save writes the edited grids; the scheme made for the lists before stays out
        window.EleGrid()->Grid().SetCell(2, 1, QStringLiteral("999"));
        QVERIFY(window.isWindowModified());
        Trigger(window, "tlSave");
        QVERIFY(!window.isWindowModified());
        const TProjectContent again = ReadProjectFile(first, DefaultFileKey);
        QCOMPARE(again.eles.first().Length, 999.0);
        QVERIFY(again.schame.isEmpty());
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("question")).size(), 2);

        const QString second = fixture.Path(QStringLiteral("second.FTC"));
        fixture.dialogs.fileNames = {second};
        // N3 is Save As, bound to Ctrl+Shift+S in shortcuts(). Afterwards the job's file name
        // follows the new path.
        Trigger(window, "N3");
        QCOMPARE(window.job.curFileName, second);
        QCOMPARE(ReadProjectFile(second, DefaultFileKey).eles, again.eles);
    }

    // Edge work opened from a file shows in the part grid's 封边 column and is saved again
    // with its types; a code that is not four digits stops the reading of the grids.
    void edgeWorkKeptThroughTheWindow()
    {
        TWindowFixture fixture;
        const QString first = fixture.Path(QStringLiteral("edges.FTC"));
        TSavedJob job;
        job.raws.append(Sheet(2440, 1220, 10, 0, 1, QStringLiteral("板1"), 45));
        job.eles = Numbered(TD2REleArr{Part(800, 400, 6, 1, 1, QStringLiteral("门板")),
                                       Part(600, 300, 8, 0, 2, QStringLiteral("侧板"))});
        // Edges is a four-digit code. TEdgeTypes gives the types for codes 1 and 2, and these
        // types are saved into the file with it.
        job.eles[0].Edges = QStringLiteral("1120");
        const TEdgeTypes types{{1, QStringLiteral("直边磨边"), 0, 0, 8},
                               {2, QStringLiteral("斜边"), 0, 10, 12}};
        TD2File().SaveToFile(job.raws, job.eles, TD2RPrm(), {}, first, DefaultFileKey, types);

        TfrmMain window;
        TStringGrid& parts = window.EleGrid()->Grid();
        // With no edge work loaded the 封边 column has no width. Opening this file gives it a header
        // and a width.
        QVERIFY(parts.ColWidth(TInputGrid::EdgesColumn) <= 0); // no edge work: no column
        fixture.dialogs.fileNames = {first};
        Trigger(window, "tlOpenFile");
        QCOMPARE(parts.Cell(TInputGrid::EdgesColumn, 1), QStringLiteral("1120"));
        QCOMPARE(parts.Cell(TInputGrid::EdgesColumn, 0), QStringLiteral("封边"));
        QVERIFY(parts.ColWidth(TInputGrid::EdgesColumn) > 0);
        const QAbstractItemModel* shown = window.EleGrid()->View()->model();
        // Model row 0 is grid row 1 with code "1120". The tooltip names a type for each non-zero
        // digit and leaves out the 0. Model row 1 has no edges and no tooltip.
        QCOMPARE(shown->data(shown->index(0, TInputGrid::EdgesColumn), Qt::ToolTipRole).toString(),
                 QStringLiteral("长边1：直边磨边  长边2：直边磨边  宽边1：斜边"));
        QVERIFY(!shown->data(shown->index(1, TInputGrid::EdgesColumn), Qt::ToolTipRole).isValid());

        // A new code for part 2 is saved by Save As next to part 1's, and the edge types are
        // written back unchanged.
        parts.SetCell(TInputGrid::EdgesColumn, 2, QStringLiteral("2000"));
        const QString second = fixture.Path(QStringLiteral("second.FTC"));
        fixture.dialogs.fileNames = {second};
        Trigger(window, "N3");
        const TProjectContent saved = ReadProjectFile(second, DefaultFileKey);
        QCOMPARE(saved.eles[0].Edges, QStringLiteral("1120"));
        QCOMPARE(saved.eles[1].Edges, QStringLiteral("2000"));
        QCOMPARE(saved.edgeTypes, types);

        // "20" has only two digits, so reading the grids into arrays throws TConversionError
        // instead of returning.
        parts.SetCell(TInputGrid::EdgesColumn, 2, QStringLiteral("20"));
        TD2RRawArr raws;
        TD2REleArr eles;
        QVERIFY_THROWS_EXCEPTION(TConversionError,
                                 TBLL().InitArr(window.RawGrid()->Grid(), parts, raws, eles));
    }

    void unsavedEditsAreAskedAbout_data()
    {
        QTest::addColumn<QString>("command"); // an action, or "close" for the window's close box
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("diskFull"); // the save the user asks for fails
        // Each of the three commands gets one row per answer plus a Yes whose save fails, which
        // makes 12 rows. "close" stands for the window's close box.
        const QStringList commands{QStringLiteral("tlNew"), QStringLiteral("tlOpenFile"),
                                   QStringLiteral("close")};
        const QStringList names{QStringLiteral("save"), QStringLiteral("discard"), QStringLiteral("cancel")};
        const TDialogs::TAnswer answers[] = {TDialogs::TAnswer::Yes, TDialogs::TAnswer::No,
                                             TDialogs::TAnswer::Cancel};
        for (const QString& command : commands) {
            for (int i = 0; i < 3; ++i)
                QTest::newRow(qPrintable(command + QStringLiteral(", ") + names[i]))
                    << command << int(answers[i]) << false;
            QTest::newRow(qPrintable(command + QStringLiteral(", save on a full disk")))
                << command << int(TDialogs::TAnswer::Yes) << true;
        }
    }

    void unsavedEditsAreAskedAbout()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, diskFull);
        const auto said = TDialogs::TAnswer(answer);
        TWindowFixture fixture;
        const QString path = fixture.Path(QStringLiteral("kept.FTC"));
        // On the full-disk rows the comma operator first writes a saved job to the path, then
        // keeps its bytes, so the failed save can be shown to leave them untouched.
        const QByteArray before = diskFull ? (WriteJob(path), ReadBytes(path)) : QByteArray();
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (diskFull)
            window.OpenProject(path, true);
        TStringGrid& parts = window.EleGrid()->Grid();
        parts.SetCell(1, 1, QStringLiteral("门板"));
        parts.SetCell(2, 1, QStringLiteral("800"));
        parts.SetCell(3, 1, QStringLiteral("400"));
        parts.SetCell(4, 1, QStringLiteral("2"));
        QVERIFY(window.isWindowModified());
        fixture.dialogs.answers = {said};
        if (said == TDialogs::TAnswer::Yes && !diskFull)
            fixture.dialogs.fileNames.push_back(path);  // the name to save under
        fixture.dialogs.confirmations = {true};         // New: yes, new
        // The empty name cancels the open dialog that tlOpenFile shows after the question. A test
        // can then count that dialog without loading anything.
        fixture.dialogs.fileNames.push_back(QString()); // Open: the dialog is cancelled
        {
            // The size limit exists only inside this block while the command runs. ReadBytes and
            // ReadProjectFile below are not under it.
            std::optional<TFileSizeLimit> full;
            if (diskFull)
                full.emplace(64);
            if (command == QLatin1String("close"))
                window.close();
            else
                Trigger(window, qPrintable(command));
        }

        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("question")),
                 QStringList{QStringLiteral("是否保存对当前下料单的修改？")});
        // The file exists only after a Yes. On full-disk rows it was written beforehand, and on
        // the other rows only the save creates it.
        QCOMPARE(QFile::exists(path), said == TDialogs::TAnswer::Yes);
        const bool saved = said == TDialogs::TAnswer::Yes && !diskFull;
        if (saved)
            QCOMPARE(ReadProjectFile(path, DefaultFileKey).eles.first().Name1, QStringLiteral("门板"));
        // A failed save shows one error that starts with the native path. The file's bytes, the
        // modified mark and the job's file name all stay as they were.
        if (diskFull) { // said, the file kept, and the window as it was
            const QStringList errors = fixture.dialogs.Texts(QStringLiteral("error"));
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors[0].startsWith(QStringLiteral("无法写入文件：") + QDir::toNativeSeparators(path)),
                     qPrintable(errors[0]));
            QCOMPARE(ReadBytes(path), before);
            QVERIFY(window.isWindowModified());
            QCOMPARE(window.job.curFileName, path);
        }
        // The command goes ahead only after No or a save that worked. For "close, save on a full
        // disk" saved is false, so carriedOn is false and the window must still be visible.
        const bool carriedOn = said == TDialogs::TAnswer::No || saved;
        if (command == QLatin1String("tlNew"))
            QCOMPARE(parts.Cell(1, 1).isEmpty(), carriedOn);
        else if (command == QLatin1String("tlOpenFile"))
            QCOMPARE(fixture.dialogs.Texts(QStringLiteral("open")).size(), carriedOn ? 1 : 0);
        else
            QCOMPARE(window.isVisible(), !carriedOn);
    }

    void failedSaveAsKeepsTheCurrentFile()
    {
        TWindowFixture fixture;
        const QString first = fixture.Path(QStringLiteral("first.FTC"));
        WriteJob(first);
        TfrmMain window;
        window.OpenProject(first, true);
        window.EleGrid()->Grid().SetCell(2, 1, QStringLiteral("999"));
        const QString second = fixture.Path(QStringLiteral("second.FTC"));
        fixture.dialogs.fileNames = {second};
        {
            // The Save As to `second` fails under the size limit and must change nothing: no new
            // file, and the same name, status text and title.
            const TFileSizeLimit full(64);
            Trigger(window, "N3");
        }
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("error")).size(), 1);
        QVERIFY(!QFile::exists(second));
        QCOMPARE(window.job.curFileName, first);
        QCOMPARE(window.StatusText(1), first);
        QCOMPARE(window.windowTitle(), QStringLiteral("TRVKCut 板材切割优化 - first.FTC[*]"));
        QVERIFY(window.isWindowModified());
        // Because the failed Save As left the job's name alone, the plain Save goes to `first` and
        // clears the modified mark.
        Trigger(window, "tlSave"); // the next save goes where the job came from
        QCOMPARE(ReadProjectFile(first, DefaultFileKey).eles.first().Length, 999.0);
        QVERIFY(!window.isWindowModified());
    }

    // A pasted block one field wider than the columns shown puts its last field in the
    // material column, which then shows on both grids; without a material it stays hidden.
    void pastingAMaterialColumnShowsIt()
    {
        TWindowFixture fixture;
        TfrmMain window;
        TStringGrid& parts = window.EleGrid()->Grid();
        // Pasting at column 1, row 1, five fields fill the visible columns, and the material
        // column stays hidden.
        parts.SetCol(1);
        parts.SetRow(1);
        QGuiApplication::clipboard()->setText(QStringLiteral("门\t900\t600\t6\t无\r\n"));
        Trigger(window, "tlElePaste");
        QVERIFY(window.EleGrid()->View()->isColumnHidden(TInputGrid::MaterialColumn));
        // A sixth field lands in MaterialColumn, which then shows on both grids. Undoing the paste
        // empties it and hides the column on the sheet grid as well.
        QGuiApplication::clipboard()->setText(QStringLiteral("门\t900\t600\t6\t无\t清玻 5mm\r\n"));
        Trigger(window, "tlElePaste");
        QCOMPARE(parts.Cell(TInputGrid::MaterialColumn, 1), QStringLiteral("清玻 5mm"));
        QVERIFY(!window.EleGrid()->View()->isColumnHidden(TInputGrid::MaterialColumn));
        QVERIFY(!window.RawGrid()->View()->isColumnHidden(TInputGrid::MaterialColumn));
        window.EleGrid()->History().Stack().undo();
        QVERIFY(parts.Cell(TInputGrid::MaterialColumn, 1).isEmpty());
        QVERIFY(window.RawGrid()->View()->isColumnHidden(TInputGrid::MaterialColumn));
    }

    // 导入…: a list from a workbook into its grid, the columns guessed from the header, the
    // worksheet deciding which grid, the mapping remembered for a table without a header.
    void importingListsFromWorkbooks()
    {
        TWindowFixture fixture;
        TfrmMain window;
        TStringGrid& sheets = window.RawGrid()->Grid();
        TStringGrid& parts = window.EleGrid()->Grid();
        const QString workbook = QFINDTESTDATA("../spreadsheet/workbooks/gnumeric.xlsx");
        // The file name is queued before btnView is clicked, because that button asks for the
        // workbook. cbSheet picks the worksheet, which decides the grid: 0 goes to parts and 1
        // goes to sheets.
        const auto importing = [&](int sheet, bool accept) {
            OnNextDialog([=, &fixture](QWidget* dialog) {
                auto* import = qobject_cast<TfrmImportJob*>(dialog);
                QVERIFY(import);
                fixture.dialogs.fileNames.push_back(workbook);
                import->findChild<QPushButton*>(QStringLiteral("btnView"))->click();
                import->cbSheet->setCurrentIndex(sheet);
                if (accept)
                    import->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
                else
                    import->reject();
            });
            Trigger(window, "mnuImport");
        };
        importing(0, true); // 下料: 名称 长度 宽度 数量 … 有纹路
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(),
                 QStringLiteral("已导入 3 行下料尺寸。"));
        QCOMPARE(parts.Cell(1, 1), QStringLiteral("门板"));
        // Numbers are written with the locale's decimal point, so 600.5 is built with it rather
        // than taken as a literal.
        QCOMPARE(parts.Cell(2, 1), GeneralText(600.5, LocaleDecimalPoint()));
        QCOMPARE(parts.Cell(5, 1), QStringLiteral("有"));
        QCOMPARE(parts.Cell(1, 2), QStringLiteral("侧板 两侧"));
        QVERIFY(sheets.Cell(3, 1).isEmpty());
        importing(1, true); // 原材: into the sheet grid
        QCOMPARE(sheets.Cell(2, 1), QStringLiteral("白玻"));
        QCOMPARE(sheets.Cell(6, 1), QStringLiteral("20"));

        // The grid holds data, so the import asks first, and the refusal leaves the grid as it
        // was. The undo then takes back the whole earlier import of three rows in one step.
        fixture.dialogs.confirmations = {false}; // the grid holds data: asked, and kept
        importing(0, true);
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("confirm")).last(),
                 QStringLiteral("下料尺寸表格中已有数据，导入的数据将替换它们。确定要导入吗？"));
        QCOMPARE(parts.Cell(1, 1), QStringLiteral("门板"));
        window.EleGrid()->History().Stack().undo(); // the import is one step
        QCOMPARE(parts.Cell(1, 1), QString());

        // a table without a header: the columns as the last import of parts had them
        const QString table = fixture.Path(QStringLiteral("bare.csv"));
        QFile csv(table);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // Only the first line imports. The others are refused, and each refusal names the line,
        // the field and the allowed range, as the message below shows.
        csv.write(
            "抽屉,500,300,4,,x,,,,\n背板,abc,300,1\n侧板,500,300,1e30\n"); // a count refused unconverted
        csv.close();
        OnNextDialog([&](QWidget* dialog) {
            auto* import = qobject_cast<TfrmImportJob*>(dialog);
            import->CheckBox1->setChecked(false);
            fixture.dialogs.fileNames.push_back(table);
            import->findChild<QPushButton*>(QStringLiteral("btnView"))->click();
            import->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        Trigger(window, "mnuImport");
        QCOMPARE(
            fixture.dialogs.Texts(QStringLiteral("info")).last(),
            QStringLiteral(
                "已导入 1 行下料尺寸。\n以下 2 行未导入：\n第 2 行：长度“abc”不是 0.001 到 100000 之间的数\n"
                "第 3 行：数量“1e30”不是 0 到 2000000000 之间的整数"));
        QCOMPARE(parts.Cell(1, 1), QStringLiteral("抽屉"));
        QCOMPARE(parts.Cell(5, 1), QStringLiteral("无"));

        // a material column lands in the grid's, which then shows
        QVERIFY(window.EleGrid()->View()->isColumnHidden(TInputGrid::MaterialColumn));
        const QString withMaterial = fixture.Path(QStringLiteral("materials.csv"));
        QFile materials(withMaterial);
        QVERIFY(materials.open(QIODevice::WriteOnly));
        // The material " 茶玻  8mm" comes into the grid trimmed and with its double space reduced to
        // one: "茶玻 8mm".
        materials.write("名称,长度,宽度,数量,材料\n门,900,600,2, 茶玻  8mm\n");
        materials.close();
        fixture.dialogs.confirmations = {true};
        OnNextDialog([&](QWidget* dialog) {
            auto* import = qobject_cast<TfrmImportJob*>(dialog);
            import->CheckBox1->setChecked(true);
            fixture.dialogs.fileNames.push_back(withMaterial);
            import->findChild<QPushButton*>(QStringLiteral("btnView"))->click();
            import->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        Trigger(window, "mnuImport");
        QCOMPARE(parts.Cell(TInputGrid::MaterialColumn, 1), QStringLiteral("茶玻 8mm"));
        QVERIFY(!window.EleGrid()->View()->isColumnHidden(TInputGrid::MaterialColumn));
        QVERIFY(!window.RawGrid()->View()->isColumnHidden(TInputGrid::MaterialColumn));
    }

    // Every workbook of the corpus, whatever program saved it, into the part grid.
    void corpusIntoThePartGrid_data()
    {
        QTest::addColumn<QString>("file");
        // One row per corpus workbook, named after its file.
        for (const QString& file : CorpusWorkbooks)
            QTest::newRow(qPrintable(file)) << file;
    }

    void corpusIntoThePartGrid()
    {
        QFETCH(QString, file);
        TWindowFixture fixture;
        TfrmMain window;
        OnNextDialog([&](QWidget* dialog) {
            auto* import = qobject_cast<TfrmImportJob*>(dialog);
            fixture.dialogs.fileNames.push_back(CorpusWorkbook(file));
            import->findChild<QPushButton*>(QStringLiteral("btnView"))->click();
            import->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
            // A dialog still open after OK means the import was refused. Rejecting it ends the
            // modal loop so the test goes on, and the comparison below then fails with the
            // message.
            if (import->isVisible()) // refused: the test goes on to say why
                import->reject();
        });
        Trigger(window, "mnuImport");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(),
                 QStringLiteral("已导入 3 行下料尺寸。"));
        const TStringGrid& parts = window.EleGrid()->Grid();
        const auto row = [&parts](int r) {
            QStringList cells;
            for (int c = 1; c <= 5; ++c)
                cells << parts.Cell(c, r);
            return cells;
        };
        // Every workbook must give the same three rows. The third has no name, and 600.5 uses the
        // locale's decimal point.
        const QString point = QString(LocaleDecimalPoint());
        QCOMPARE(row(1), (QStringList{"门板", "600" + point + "5", "400", "2", "有"}));
        QCOMPARE(row(2), (QStringList{"侧板 两侧", "1200", "300", "4", "无"}));
        QCOMPARE(row(3), (QStringList{"", "800", "450", "1", "有"}));
    }

    void csvExportAndImportRoundTrip()
    {
        TWindowFixture fixture;
        // Priority, price and note columns are shown, so every field of the rows below has a
        // visible column to go into.
        fixture.Exec(QStringLiteral("UPDATE DispSet SET rawShowPrio=1,rawShowPrice=1,eleShowDemo=1"));
        TfrmMain window;
        TStringGrid& sheets = window.RawGrid()->Grid();
        TStringGrid& parts = window.EleGrid()->Grid();
        // The name with a comma and quotes, and the note with a comma, make the CSV writer quote
        // and escape. The empty price in row 2 must round-trip as empty.
        const QList<QStringList> sheetRows{{"优先", "板, \"白\"", "2440", "1220", "45.5", "20"},
                                           {"正常", "板B", "1830", "915", "", "9999999"}};
        const QList<QStringList> partRows{{"门板", "800", "400", "6", "无", "封边,两侧"},
                                          {"侧板", "600", "300.5", "8", "有", ""}};
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < sheetRows[r].size(); ++c)
                sheets.SetCell(c + 1, r + 1, sheetRows[r][c]);
            for (int c = 0; c < partRows[r].size(); ++c)
                parts.SetCell(c + 1, r + 1, partRows[r][c]);
        }
        sheets.SetCell(8, 2, QStringLiteral("Y7")); // picked from the offcut stock
        TD2RRawArr raws;
        TD2REleArr eles;
        // The arrays read from the grids are the reference that both the exported file and the
        // re-imported grids must match.
        QVERIFY(TBLL().InitArr(sheets, parts, raws, eles));

        const QString path = fixture.Path(QStringLiteral("job.csv"));
        fixture.dialogs.fileNames = {path};
        Trigger(window, "mnuExportCsv");
        const TJob exported = ReadJobCsv(path); // what trvkcut reads
        QCOMPARE(exported.raws, raws);
        QCOMPARE(exported.eles, eles);

        // No declines saving and true confirms the new job, so tlNew empties the grids before the
        // CSV is imported back.
        fixture.dialogs.answers = {TDialogs::TAnswer::No};
        fixture.dialogs.confirmations = {true};
        Trigger(window, "tlNew");
        QVERIFY(sheets.Cell(2, 1).isEmpty());
        fixture.dialogs.fileNames = {path};
        Trigger(window, "mnuImportCsv");
        TD2RRawArr importedRaws;
        TD2REleArr importedEles;
        QVERIFY(TBLL().InitArr(sheets, parts, importedRaws, importedEles));
        QCOMPARE(importedRaws, raws);
        QCOMPARE(importedEles, eles);
        // An import marks the window modified but is not an open, so the job still has no file
        // name.
        QVERIFY(window.isWindowModified());
        QVERIFY(window.job.curFileName.isEmpty());

        QFile broken(path);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("sheet,2440,1220,1\npart,abc,1,1,1\n");
        broken.close();
        fixture.dialogs.answers = {TDialogs::TAnswer::No};
        fixture.dialogs.fileNames = {path};
        Trigger(window, "mnuImportCsv");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("无法导入CSV文件：") + path +
                             QStringLiteral(":2: LENGTH: \"abc\" is not a number")});
        QCOMPARE(sheets.Cell(3, 1), QStringLiteral("2440")); // the grids stay as they were
    }

    void panelsShowWhatTheyHold()
    {
        TWindowFixture fixture;
        // A stored panel width narrower than the visible columns is widened, so the sheet grid
        // needs no horizontal scroll bar.
        fixture.Exec(QStringLiteral("UPDATE DispSet SET PnlWidth=100")); // narrower than the columns
        const QString path = fixture.Path(QStringLiteral("job.FTC"));
        WriteJob(path);
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // the left panel is wide enough for every visible column
        const int left = window.findChild<QWidget*>(QStringLiteral("pnlLeft"))->width();
        QVERIFY(left >= window.RawGrid()->ContentWidth() && left >= window.EleGrid()->ContentWidth());
        QVERIFY(!window.RawGrid()->View()->horizontalScrollBar()->isVisible());

        QTableView* parts = window.EleGrid()->View();
        // The part grid is scrolled to its end before the open, to show that opening resets it to
        // the top.
        parts->verticalScrollBar()->setValue(parts->verticalScrollBar()->maximum());
        fixture.dialogs.fileNames = {path};
        Trigger(window, "tlOpenFile");
        QCOMPARE(parts->verticalScrollBar()->value(), 0); // an opened job shows from its top

        auto* offcuts = window.findChild<QTreeView*>(QStringLiteral("treeBin"));
        const QString name = offcuts->model()->index(0, 0).data().toString();
        QVERIFY(!name.isEmpty());
        // The offcut tree's first column is wide enough for its first name, and its tooltip
        // repeats the name.
        QVERIFY(offcuts->columnWidth(0) >= offcuts->fontMetrics().horizontalAdvance(name));
        QCOMPARE(offcuts->model()->index(0, 0).data(Qt::ToolTipRole).toString(), name);

        fixture.dialogs.confirmations = {true};
        Trigger(window, "tlNew");
        // After New the thumbnail tab shows a count of 0.
        QCOMPARE(window.Results()->ThumbnailTabs()->tabText(0), QStringLiteral("缩略图:0"));
    }

    // A job saved before its calculation has no result yet: nothing is uncut.
    void openingAJobWithoutASchemeSaysNothing()
    {
        TWindowFixture fixture;
        const QString path = fixture.Path(QStringLiteral("typed.FTC"));
        // The empty {} scheme saves the job as typed, before any calculation. Opening it must load
        // the part and show no dialog.
        TD2File().SaveToFile({Sheet(2440, 1220, 5)}, {Part(800, 400, 6)}, TD2RPrm(), {}, path,
                             DefaultFileKey);
        TfrmMain window;
        window.OpenProject(path, true);
        QCOMPARE(window.job.eleArr.size(), 1);
        QVERIFY(fixture.dialogs.shown.isEmpty());
    }

    void saveWithoutAName()
    {
        TWindowFixture fixture;
        TfrmMain window;
        // The empty name cancels the save. The job stays unnamed and no .FTC appears in the
        // fixture's folder.
        fixture.dialogs.fileNames = {QString()};
        Trigger(window, "tlSave");
        QVERIFY(window.job.curFileName.isEmpty());
        QCOMPARE(QDir(fixture.Path(QString())).entryList({QStringLiteral("*.FTC")}), QStringList());
        const QString named = fixture.Path(QStringLiteral("named.FTC"));
        fixture.dialogs.fileNames = {named};
        Trigger(window, "tlSave");
        QVERIFY(QFile::exists(named));
        QCOMPARE(window.StatusText(1), named);
    }

    void newAsksFirst()
    {
        TWindowFixture fixture;
        const QString file = fixture.Path(QStringLiteral("job.FTC"));
        WriteJob(file);
        TfrmMain window;
        window.OpenProject(file, true);
        // Declining the confirmation keeps the opened job. Accepting it clears the arrays, the
        // scheme, the thumbnails and the status, and refills the row numbers in column 0.
        fixture.dialogs.confirmations = {false};
        Trigger(window, "tlNew");
        QCOMPARE(window.job.curFileName, file);
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("confirm")),
                 QStringList{QStringLiteral("确定要新建下料单吗？")});
        fixture.dialogs.confirmations = {true};
        Trigger(window, "tlNew");
        QVERIFY(window.job.curFileName.isEmpty());
        QVERIFY(window.job.rawArr.isEmpty() && window.job.eleArr.isEmpty() && window.job.Schame.isEmpty());
        QCOMPARE(window.RawGrid()->Grid().Cell(3, 1), QString());
        QCOMPARE(window.findChild<QListWidget*>(QStringLiteral("lstGrapSmall"))->count(), 0);
        QCOMPARE(window.job.pbID, -1);
        QCOMPARE(window.StatusText(1), QString());
        QCOMPARE(window.RawGrid()->Grid().Cell(0, 1), QStringLiteral("1"));
    }

    // 新建 with edits asks only whether to save them; 打印 without a scheme and 主页 without
    // a browser say so.
    void oneQuestionAndCommandsThatSayWhy()
    {
        TWindowFixture fixture;
        TfrmMain window;
        window.EleGrid()->Grid().SetCell(1, 1, QStringLiteral("门板"));
        // With an unsaved edit, New asks only the save question. After No there is exactly one
        // dialog, and the grid is cleared without a second confirmation.
        fixture.dialogs.answers = {TDialogs::TAnswer::No};
        Trigger(window, "tlNew");
        QCOMPARE(fixture.dialogs.shown.size(), 1);
        QCOMPARE(fixture.dialogs.shown[0].text, QStringLiteral("是否保存对当前下料单的修改？"));
        QVERIFY(window.EleGrid()->Grid().Cell(1, 1).isEmpty());

        Trigger(window, "tlPrint");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(),
                 QStringLiteral("尚未计算，没有可打印的排版图"));
        QUrl opened;
        // The comma expression records the URL and returns false, so the window acts as if no
        // browser opened. It then shows the address for the user to copy.
        SetUrlOpenerForTesting([&](const QUrl& url) { return opened = url, false; });
        Trigger(window, "tlHome");
        SetUrlOpenerForTesting({});
        QCOMPARE(opened, QUrl(HomePageAddress));
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(),
                 QStringLiteral("无法打开浏览器。请将网址复制到浏览器中打开：\n") + HomePageAddress);
    }

    void commandLineJoinsASplitPath()
    {
        TWindowFixture fixture;
        QDir(fixture.Path(QString())).mkpath(QStringLiteral("my jobs"));
        const QString file = fixture.Path(QStringLiteral("my jobs/job 1.FTC"));
        const TSavedJob saved = WriteJob(file);
        // The path has two spaces, so it arrives as three arguments, as an unquoted command line
        // would give. The window joins them with spaces into the one existing file.
        const QStringList split = file.split(QLatin1Char(' '));
        QCOMPARE(split.size(), 3);
        TfrmMain window(split);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.job.curFileName, file);
        QCOMPARE(window.job.eleArr, saved.eles);
        QCOMPARE(window.StatusText(1), file);
        QVERIFY(!window.windowTitle().isEmpty());
    }

    void commandLineWithoutAFile()
    {
        TWindowFixture fixture;
        // The two parts are joined into "/no/such file.FTC" and kept as the job's name even though
        // no such file exists. No dialog is shown and the status stays empty.
        TfrmMain window({QStringLiteral("/no/such"), QStringLiteral("file.FTC")});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.job.curFileName, QStringLiteral("/no/such file.FTC"));
        QCOMPARE(window.StatusText(1), QString());
        QVERIFY(fixture.dialogs.shown.isEmpty());
    }

    void damagedFileLeavesTheJob()
    {
        TWindowFixture fixture;
        const QString good = fixture.Path(QStringLiteral("good.FTC"));
        const TSavedJob saved = WriteJob(good);
        const QString bad = fixture.Path(QStringLiteral("bad.FTC"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sixteen bytes that are not a project file. The error quotes the XML reader's message,
        // and the job opened before stays loaded.
        file.write("0011223344556677");
        file.close();
        TfrmMain window;
        window.OpenProject(good, true);
        fixture.dialogs.fileNames = {bad};
        Trigger(window, "tlOpenFile");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("无法打开文件：%1：文件已损坏，或不是本程序的项目文件\n"
                                            "XML error at line 1, column 0: Premature end of document.")
                                 .arg(bad)});
        QCOMPARE(window.job.curFileName, good);
        QCOMPARE(window.job.Schame, saved.schame);
        QCOMPARE(window.RawGrid()->Grid().Cell(2, 1), QStringLiteral("板1"));
    }

    void gridTooSmallShowsAConsistentJobAndKeepsTheFile()
    {
        TWindowFixture fixture;
        // The sheet grid holds exactly MinGridRows rows, so `small` fits and `large`, with two
        // rows more, does not.
        fixture.Exec(QStringLiteral("UPDATE DispSet SET rawRC=%1").arg(MinGridRows));
        const QString small = fixture.Path(QStringLiteral("small.FTC"));
        const QString large = fixture.Path(QStringLiteral("large.FTC"));
        WriteJob(small);
        WriteJob(large, MinGridRows + 2);
        const QByteArray original = ReadBytes(large);
        TfrmMain window;
        window.OpenProject(small, true);
        QVERIFY(!window.job.Schame.isEmpty());
        window.OpenProject(large, true);
        // The large file is refused. The job empties, the scheme of the small file is cleared too,
        // and the status names the 2 extra rows.
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).value(0),
                 QStringLiteral("原材表格行数太少，请修改原材表格行数！"));
        QVERIFY(window.job.rawArr.isEmpty());
        QVERIFY(window.job.Schame.isEmpty()); // no scheme of the job before
        QCOMPARE(window.findChild<QListWidget*>(QStringLiteral("lstGrapSmall"))->count(), 0);
        QCOMPARE(window.job.SchRslt.RawUseCount, 0);
        QVERIFY(window.StatusText(1).contains(QStringLiteral("原材尺寸多出表格 2 行")));

        // the truncated job is not written over the file it came from
        QVERIFY(window.job.curFileName.isEmpty());
        fixture.dialogs.fileNames.push_back(QString()); // the user cancels the name
        Trigger(window, "tlSave");
        QCOMPARE(fixture.dialogs.shown.last().kind, QStringLiteral("save"));
        QCOMPARE(ReadBytes(large), original);
    }

    void startsWhateverTheStoredRowCountsAndTolerance()
    {
        TWindowFixture fixture;
        // Stored row counts above MaxGridRows are clamped, giving MaxGridRows plus the header row.
        // A tolerance of 100 is brought down to MaxTolerance, with one message that says so.
        fixture.Exec(QStringLiteral("UPDATE DispSet SET rawRC=2147483647,eleRC=100000000"));
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET wucha=100"));
        TfrmMain window;
        QCOMPARE(window.RawGrid()->Grid().RowCount(), MaxGridRows + 1);
        QCOMPARE(window.EleGrid()->Grid().RowCount(), MaxGridRows + 1);
        QCOMPARE(window.job.tmpPrm.wucha, JobLimits::MaxTolerance);
        QCOMPARE(
            fixture.dialogs.Texts(QStringLiteral("info")),
            QStringList{QStringLiteral("设置中的切割误差 100 mm 超出 0 到 10 mm 的范围，按 10 mm 计算。")});
    }

    void shortcuts()
    {
        TWindowFixture fixture;
        TfrmMain window;
        const std::pair<const char*, QString> keys[] = {
            {"mnuNew", QStringLiteral("Ctrl+N")},    {"mnuOpen", QStringLiteral("Ctrl+O")},
            {"mnuSave", QStringLiteral("Ctrl+S")},   {"N3", QStringLiteral("Ctrl+Shift+S")},
            {"mnuOpt", QStringLiteral("F9")},        {"mnuPrintLayouts", QStringLiteral("Ctrl+P")},
            {"tlZoomMax", QStringLiteral("Ctrl+=")}, {"tlZoomMin", QStringLiteral("Ctrl+-")},
        };
        // The eight commands are looked up by object name and must carry these key sequences.
        for (const auto& [name, key] : keys)
            QCOMPARE(window.findChild<QAction*>(QLatin1String(name))->shortcut(), QKeySequence(key));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        fixture.dialogs.confirmations = {false};
        // Once the window is active, Ctrl+N reaches the New command, which asks for its
        // confirmation. The queued false declines it.
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("confirm")),
                 QStringList{QStringLiteral("确定要新建下料单吗？")});
    }

    void utilityCommandsOpenTheirDialogs_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        // Each row pairs a command with the object name of the dialog it must open.
        QTest::newRow("merge") << "mnuMerge"
                               << "frmToolMerge";
        QTest::newRow("backup") << "mnuBackup"
                                << "frmBackData";
        QTest::newRow("restore") << "mnuRestore"
                                 << "frmRestoreData";
        QTest::newRow("database") << "mnuDatabase"
                                  << "frmDatabase";
    }

    void utilityCommandsOpenTheirDialogs()
    {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        TWindowFixture fixture;
        TfrmMain window;
        QString opened;
        // The dialog is closed, which ends its modal loop, so Trigger returns and the name can be
        // compared.
        OnNextDialog([&opened](QWidget* shown) {
            opened = shown->objectName();
            shown->close();
        });
        Trigger(window, qPrintable(command));
        QCOMPARE(opened, dialog);
    }

    void timersReportFromTheHelpMenu()
    {
        TWindowFixture fixture;
        TfrmMain window;
        // The timing report is shown as a message. Its title and a total line are checked, and it
        // must not contain the English word "timers".
        Trigger(window, "mnuTimers");
        QCOMPARE(fixture.dialogs.shown.last().title, QStringLiteral("性能计时"));
        QVERIFY(fixture.dialogs.shown.last().text.contains(QStringLiteral("合计：")));
        QVERIFY(
            !fixture.dialogs.shown.last().text.contains(QStringLiteral("timers"))); // Chinese, like the rest
    }

    void settingsReloadTheWindow()
    {
        TWindowFixture fixture;
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int leftBefore = window.findChild<QWidget*>(QStringLiteral("pnlLeft"))->width();
        OnNextDialog([](QWidget* dialog) {
            auto* settings = qobject_cast<TfrmSettings*>(dialog);
            // A new offcut length and four column switches are set in the settings dialog, then
            // accepted with btnOK.
            settings->findChild<QLineEdit*>(QStringLiteral("txtBinL"))->setText(QStringLiteral("321"));
            for (const char* box : {"chkRawPrice", "chkEleShowDemo", "chkEleShowDemo2", "chkEleShowDemo3"})
                settings->findChild<QCheckBox*>(QLatin1String(box))->click();
            settings->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        Trigger(window, "tlSetting");
        QCOMPARE(window.job.tmpPrm.Bin.Length, 321);
        // After the reload the price column shows at width 50, and the left panel widens at once
        // to fit the extra columns.
        QCOMPARE(window.RawGrid()->Grid().ColWidth(5), 50); // price column shown after the reload
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")), QStringList{QStringLiteral("设置成功！")});
        // the panel follows the columns now shown, at once
        const int left = window.findChild<QWidget*>(QStringLiteral("pnlLeft"))->width();
        QVERIFY2(left > leftBefore, qPrintable(QStringLiteral("%1 %2").arg(leftBefore).arg(left)));
    }

    // Columns as wide as what a paste put in them, within a bound.
    void columnsFitTheirTexts()
    {
        TWindowFixture fixture;
        TfrmMain window;
        TStringGrid& sheets = window.RawGrid()->Grid();
        const int before = sheets.ColWidth(6);
        // Pasted at column 2, the fourth field lands in column 6, because the hidden price column
        // 5 is skipped. Column 6 then widens to fit "9999999999".
        sheets.SetCol(2);
        sheets.SetRow(1);
        QGuiApplication::clipboard()->setText(
            QStringLiteral("很长很长很长的板材名称\t2440\t1220\t9999999999\r\n"));
        Trigger(window, "tlRawPaste");
        QVERIFY(sheets.ColWidth(6) > before);
        const QFontMetrics metrics = window.RawGrid()->View()->fontMetrics();
        QVERIFY(sheets.ColWidth(6) >= metrics.horizontalAdvance(QStringLiteral("9999999999")));
        QVERIFY(sheets.ColWidth(2) >= metrics.horizontalAdvance(QStringLiteral("很长很长很长的板材名称")));
        // The long name widens column 2 to fit its text, but not past 240.
        QVERIFY(sheets.ColWidth(2) <= 240);
    }

    void openingAFileMadeWithOtherParametersAsks_data()
    {
        QTest::addColumn<bool>("takeThem");
        QTest::newRow("yes: the file's parameters become the settings") << true;
        QTest::newRow("no: the settings stay, the status bar says so") << false;
    }

    void openingAFileMadeWithOtherParametersAsks()
    {
        QFETCH(bool, takeThem);
        TWindowFixture fixture;
        fixture.Exec(QStringLiteral("UPDATE fxPrm SET OptTm=1"));
        TD2RPrm made;
        made.BladeWidth = 4;
        made.Edg = TEdge{10, 10, 10, 10};
        const QString path = fixture.Path(QStringLiteral("saw.FTC"));
        // The file's blade width of 4 and its trims of 10 differ from the settings, which are 0,
        // so opening it asks one question listing both differences.
        WriteJob(path, 1, made);
        TfrmMain window;
        fixture.dialogs.fileNames.push_back(path);
        fixture.dialogs.answers.push_back(takeThem ? TDialogs::TAnswer::Yes : TDialogs::TAnswer::No);
        Trigger(window, "tlOpenFile");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("question")),
                 QStringList{QStringLiteral("该文件的切割参数与当前设置不同：\n锯缝宽度：4（当前设置：0）\n"
                                            "修边：上10 下10 左10 右10（当前设置：上0 下0 左0 右0）\n"
                                            "是否采用文件中的参数？")});
        // Calculating saves the file again. The saved kerf shows which parameters the job used:
        // the file's after Yes (stored in fxPrm too), the settings' 0 after No, as the status text
        // says.
        Trigger(window, "tlOpt"); // saves the file again
        const double savedKerf = ReadProjectFile(path, DefaultFileKey).params.BladeWidth;
        if (takeThem) {
            QCOMPARE(fixture.Scalar(QStringLiteral("SELECT Blade FROM fxPrm")).toDouble(), 4.0);
            QCOMPARE(window.job.prm.BladeWidth, 4.0);
            QCOMPARE(window.job.prm.Edg, made.Edg);
            QCOMPARE(savedKerf, 4.0);
        } else {
            QVERIFY(window.StatusText(1).endsWith(QStringLiteral("（计算时采用当前设置的切割参数）")));
            QCOMPARE(window.job.prm.BladeWidth, 0.0);
            QCOMPARE(savedKerf, 0.0); // as the user was told
        }
    }

    void pasteThatDoesNotFitSaysSo()
    {
        TWindowFixture fixture;
        TfrmMain window;
        TStringGrid& sheets = window.RawGrid()->Grid();
        sheets.SetCol(1);
        // Starting at row RowCount-6 leaves rows RowCount-6 to RowCount-1, six in all, so 4 of the
        // 10 lines don't fit. The last row still gets its "2440".
        sheets.SetRow(sheets.RowCount() - 6); // six rows left
        QGuiApplication::clipboard()->setText(QStringLiteral("板\t2440\t1220\r\n").repeated(10));
        QVERIFY(!window.isWindowModified());
        Trigger(window, "tlRawPaste");
        // Even a partial paste marks the window modified.
        QVERIFY(window.isWindowModified());
        QCOMPARE(sheets.Cell(3, sheets.RowCount() - 1), QStringLiteral("2440"));
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")),
                 QStringList{QStringLiteral("有 4 行数据超出表格，未能粘贴。\n"
                                            "请在“参数设置”的“设置数据表格”中增加表格行数。")});
    }

    void clearingAllDataAsksFirst()
    {
        TWindowFixture fixture;
        TfrmMain window;
        TStringGrid& parts = window.EleGrid()->Grid();
        parts.SetCell(2, 1, QStringLiteral("800"));
        // The confirmations are used in order: false cancels the first clear and true allows the
        // second.
        fixture.dialogs.confirmations = {false, true};
        Trigger(window, "tlEleDelAll");
        QCOMPARE(parts.Cell(2, 1), QStringLiteral("800")); // cancelled
        Trigger(window, "tlEleDelAll");
        QVERIFY(parts.Cell(2, 1).isEmpty());
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("confirm")),
                 QStringList(2, QStringLiteral("确定要删除表格中的全部数据吗？")));
    }

    void trimsAreBoundByTheSmallestSheetInTheGrid()
    {
        TWindowFixture fixture;
        TfrmMain window;
        TStringGrid& sheets = window.RawGrid()->Grid();
        sheets.SetCell(3, 1, QStringLiteral("2440"));
        sheets.SetCell(4, 1, QStringLiteral("1220"));
        sheets.SetCell(3, 2, QStringLiteral("1830"));
        sheets.SetCell(4, 2, QStringLiteral("915"));
        // The smallest short side in the grid is 915, and a third of it is 305. So a bottom trim
        // of 306 is refused while the dialog stays open and is closed with btnClose, and 305 is
        // accepted.
        for (const QString& trim : {QStringLiteral("306"), QStringLiteral("305")}) {
            OnNextDialog([trim](QWidget* dialog) {
                dialog->findChild<QLineEdit*>(QStringLiteral("txtBlade"))->setText(QStringLiteral("4"));
                dialog->findChild<QLineEdit*>(QStringLiteral("txtEdgB"))->setText(trim);
                dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
                if (dialog->isVisible())
                    dialog->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
            });
            Trigger(window, "tlSetting");
        }
        QCOMPARE(
            fixture.dialogs.Texts(QStringLiteral("info")),
            (QStringList{QStringLiteral("修边应为 0 到 305 之间的整数（mm），至多为最小原材短边的三分之一！"),
                         QStringLiteral("设置成功！")}));
        QCOMPARE(window.job.tmpPrm.Edg.Bottom, 305);
        QCOMPARE(window.job.tmpPrm.BladeWidth, 4.0);
    }

    void panelWidthIsStored()
    {
        TWindowFixture fixture;
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* splitter = window.findChild<QSplitter*>(QStringLiteral("Splitter1"));
        QList<int> sizes = splitter->sizes();
        // The first pane becomes 300 wide and the second takes the difference, so the total stays
        // the same.
        sizes[1] += sizes[0] - 300;
        sizes[0] = 300;
        splitter->setSizes(sizes);
        // setSizes does not emit splitterMoved, so the handler that stores the widths is called
        // directly.
        window.Splitter1Moved();
        QCOMPARE(fixture.Scalar(QStringLiteral("SELECT PnlWidth FROM DispSet")).toInt(),
                 window.findChild<QWidget*>(QStringLiteral("pnlLeft"))->width());
        QCOMPARE(fixture.Scalar(QStringLiteral("SELECT PnlWidth FROM DispSet")).toInt(), 300);

        sizes = splitter->sizes(); // the right panel, wider for its tabs
        // Moving 100 from the middle pane to the right one stores the right panel's width under
        // "panel.right". A new window restores it, wider than 300.
        sizes[1] -= 100;
        sizes[2] += 100;
        splitter->setSizes(sizes);
        window.Splitter1Moved();
        const int right = window.findChild<QWidget*>(QStringLiteral("pnlRight"))->width();
        QCOMPARE(TBLL().Remembered(QStringLiteral("panel.right")).toInt(), right);
        TfrmMain again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QVERIFY(again.findChild<QWidget*>(QStringLiteral("pnlRight"))->width() > 300); // wider than at first
    }
};

// Creates the application and runs each private slot of TestMainWindow, with rows from its _data
// slots.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
