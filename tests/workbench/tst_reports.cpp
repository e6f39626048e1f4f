/*
 * Qt Test cases drive the main window and its report dialogs, then read back the PDFs, workbooks
 * and drawings those commands write. TSchemeWindow opens a saved project of four layouts. Each
 * test first queues file names, answers or confirmations on the fixture's scripted dialogs, then
 * triggers a command by its object name. Afterwards it inspects the record of dialogs shown and
 * the files left in a temporary folder. Where a command opens a modal dialog, the test registers
 * its callback with OnModal before the Trigger call that opens it, and the callback must close the
 * dialog so the command can return.
 */
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include "DrawingReaders.h"
#include "JobMaking.h"
#include "PdfText.h"
#include "WindowFixture.h"
#include "WorkbookReaders.h"
#include "platform/NumberText.h"
#include "projectfile/UnitFileOpt.h"
#include "results/CutStats.h"
#include "results/UnitD2RectDisp.h"
#include "results/gui/LayoutPages.h"
#include "workbench/InputGrid.h"
#include "workbench/ResultView.h"
#include "workbench/UPrintSelPbt.h"
#include "workbench/UnitMain.h"
#include "workbench/UnitQuote.h"
#include "workbench/UnitSettings.h"

namespace {

// Triggers the dialog's action with this object name. The action must exist, since findChild
// returns null when no child has that name.
void Press(TfrmPrintSelPbt& dialog, const char* button)
{
    dialog.findChild<QAction*>(QLatin1String(button))->trigger();
}

// Builds one character per list row, 'x' for checked and '-' for anything else. For example, four
// rows with rows 0 and 2 unchecked give "-x-x".
QString Ticks(const TfrmPrintSelPbt& dialog)
{
    QString ticks;
    for (int i = 0; i < dialog.List()->count(); ++i)
        ticks += dialog.List()->item(i)->checkState() == Qt::Checked ? QLatin1Char('x') : QLatin1Char('-');
    return ticks;
}

// The main window showing FourLayouts, opened from a project file named four.FTC.
class TSchemeWindow
{
public:
    // Writes a project file holding one sheet and FourLayouts into the fixture's folder, then
    // opens it. The dialog record is cleared afterwards, so each test sees only the dialogs its
    // own commands show.
    TSchemeWindow()
    {
        const QString path = fixture.Path(QStringLiteral("four.FTC"));
        TD2File().SaveToFile({Sheet(1000, 500, 10, 0, 1, QStringLiteral("白板"))}, FourLayoutParts(),
                             TD2RPrm(), FourLayouts(), path, DefaultFileKey);
        window.OpenProject(path, true);
        fixture.dialogs.shown.clear();
    }

    // Declared before window, so by C++ member order it is constructed before the window and
    // destroyed after it.
    TWindowFixture fixture;
    TfrmMain window;
};

} // namespace

// Each private slot is one test case; a slot ending in _data supplies the rows for the slot of the
// same name without the suffix.
class TestReports : public QObject
{
    Q_OBJECT

private slots:
    // 文件 → 报价单…: nothing without a scheme; the quote by the pieces' area previewed (to a
    // PDF) and exported with its numbers, its total what the quote model gives.
    void quoteFromTheWindow()
    {
        {
            // The inner scope destroys this empty window and its fixture before the scheme window
            // below is built.
            TWindowFixture fixture;
            TfrmMain empty;
            Trigger(empty, "mnuQuote");
            QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")),
                     QStringList{QStringLiteral("当前没有切割方案，请先计算或打开方案文件！")});
        }
        TSchemeWindow scheme;
        TScriptedDialogs& dialogs = scheme.fixture.dialogs;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("quote.pdf"));
        const QString xlsx = dir.filePath(QStringLiteral("quote.xlsx"));
        // Preview prints to the queued print file and export saves to the queued file name, so the
        // two outputs land in separate files.
        dialogs.printFiles = {pdf};
        dialogs.fileNames = {xlsx};
        // Captured inside the modal callback so it can be compared with the written files after
        // the dialog has closed.
        double total = 0;
        OnModal<TfrmQuote>([&](TfrmQuote& quote) {
            quote.findChild<QLineEdit*>(QStringLiteral("txtCustomer"))->setText(QStringLiteral("李四"));
            quote.findChild<QComboBox*>(QStringLiteral("cbRule"))->setCurrentIndex(1);
            quote.findChild<QDoubleSpinBox*>(QStringLiteral("spMinArea"))->setValue(0.5);
            quote.findChild<QDoubleSpinBox*>(QStringLiteral("spTax"))->setValue(6);
            quote.findChild<QDoubleSpinBox*>(QStringLiteral("spCutPrice"))
                ->setValue(3); // the sheets cost nothing
            // Read after all four fields are set, so the total is the one that preview and export
            // will use.
            const TQuote made = quote.Quote();
            QCOMPARE(made.terms.rule, TQuoteRule::Parts);
            total = made.Total();
            quote.findChild<QPushButton*>(QStringLiteral("btnPreview"))->click();
            quote.findChild<QPushButton*>(QStringLiteral("btnExport"))->click();
            // Closing the modal dialog lets the Trigger call below return.
            quote.reject();
        });
        Trigger(scheme.window, "mnuQuote");
        QVERIFY(total > 0);
        const QString text = PdfPages(pdf).join(QLatin1Char('\n'));
        // The PDF must show the total as text with two decimals and the locale's decimal point.
        QVERIFY2(text.contains(QStringLiteral("李四")) &&
                     text.contains(FixedText(total, 2, LocaleDecimalPoint())),
                 qPrintable(text));
        const TReadBack back = ReadBackIndependently(xlsx);
        QVERIFY(back.ok);
        // In the last workbook row, column 1 holds the caption and column 6 the amount; the amount
        // is compared fuzzily because it has passed through the workbook.
        const QJsonArray last = back.rows.last().toArray();
        QCOMPARE(last.at(1).toString(), QStringLiteral("总计"));
        QVERIFY(qFuzzyCompare(last.at(6).toDouble(), total));
    }

    // File dialogs start beside the job with its name; without a job, where the last one
    // was chosen.
    void fileDialogsStartBesideTheJob()
    {
        TSchemeWindow scheme;
        TScriptedDialogs& dialogs = scheme.fixture.dialogs;
        QTemporaryDir dir;
        // Three empty names cancel the three dialogs, so only their start paths are recorded.
        dialogs.fileNames = {QString(), QString(), QString()}; // each cancelled
        Trigger(scheme.window, "mnuExportPlain");
        Trigger(scheme.window, "mnuExportDxf");
        Trigger(scheme.window, "tlOpenFile");
        // Exports suggest the job's base name with the export's extension, while opening a file
        // starts in the job's folder.
        QCOMPARE(dialogs.shown[0].start, scheme.fixture.Path(QStringLiteral("four.pdf")));
        QCOMPARE(dialogs.shown[1].start, scheme.fixture.Path(QStringLiteral("four.dxf")));
        QCOMPARE(dialogs.shown[2].start,
                 QFileInfo(scheme.fixture.Path(QStringLiteral("four.FTC"))).absolutePath());

        // One confirmation is queued for the new-job command triggered next.
        dialogs.confirmations = {true};
        Trigger(scheme.window, "tlNew"); // no job file: no name to suggest, the folder last chosen
        // The first CSV export saves into dir and the second is cancelled; the second dialog's
        // start must be dir's absolute path, which is what the folder of dir/x yields.
        dialogs.fileNames = {dir.filePath(QStringLiteral("elsewhere.csv")), QString()};
        Trigger(scheme.window, "mnuExportCsv");
        Trigger(scheme.window, "mnuExportCsv");
        QCOMPARE(dialogs.shown.last().start, QFileInfo(dir.filePath(QStringLiteral("x"))).absolutePath());
    }

    // Columns: rows to untick, toolbar actions pressed in order, the expected tick string, and the
    // expected printList. printList holds the ticked row indexes, each followed by a comma (for
    // example "1,3,"), and is empty when nothing is ticked.
    void selectionRules_data()
    {
        QTest::addColumn<QList<int>>("untick");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QString>("printList");
        QTest::newRow("all ticked at first") << QList<int>{} << QStringList{} << "xxxx"
                                             << "0,1,2,3,";
        QTest::newRow("second and fourth") << QList<int>{0, 2} << QStringList{} << "-x-x"
                                           << "1,3,";
        QTest::newRow("全选") << QList<int>{0, 2} << QStringList{"ToolButton1"} << "xxxx"
                              << "0,1,2,3,";
        QTest::newRow("反选 after 全选")
            << QList<int>{} << QStringList{"ToolButton1", "ToolButton2"} << "----"
            << "";
        // Starting from "x-x-", flipping each row would give "-x-x", but this row expects "----":
        // ToolButton2 unticks every row when only some are ticked.
        QTest::newRow("反选 on some ticked unticks all")
            << QList<int>{1, 3} << QStringList{"ToolButton2"} << "----"
            << "";
    }

    void selectionRules()
    {
        QFETCH(QList<int>, untick);
        QFETCH(QStringList, buttons);
        QFETCH(QString, ticks);
        QFETCH(QString, printList);
        // Four layouts whose image factories return null images, since this test checks only ticks
        // and printList.
        TfrmPrintSelPbt dialog(nullptr);
        for (int i = 0; i < 4; ++i)
            dialog.AddLayout([] { return QImage(); }, QStringLiteral("图[%1]").arg(i + 1));
        for (int i : untick)
            dialog.List()->item(i)->setCheckState(Qt::Unchecked);
        for (const QString& button : buttons)
            Press(dialog, qPrintable(button));
        QCOMPARE(Ticks(dialog), ticks);
        // Shown first so the test can check that ToolButton5 hides it.
        dialog.show();
        // ToolButton5 fills printList from the ticked rows and hides the dialog.
        Press(dialog, "ToolButton5");
        QCOMPARE(dialog.printList, printList);
        QVERIFY(!dialog.isVisible());
    }

    // With layouts of several materials a chooser shows and ticks those of one.
    void materialChooserTicksOneMaterial()
    {
        TfrmPrintSelPbt dialog(nullptr);
        TD2RSchame scheme = FourLayouts();
        // Alternating materials, so rows 1 and 3 share the second material.
        const QStringList materials{"清玻 5mm", "茶玻 8mm", "清玻 5mm", "茶玻 8mm"};
        for (int i = 0; i < 4; ++i) {
            scheme[i].RawMaterial = materials[i];
            dialog.AddLayout([] { return QImage(); }, QStringLiteral("图[%1]").arg(i + 1));
        }
        dialog.SetScheme(scheme);
        auto* chooser = dialog.findChild<QComboBox*>(QStringLiteral("cbMaterial"));
        QVERIFY(chooser);
        // Three entries for two materials. Index 0, as checked below, ticks and shows every row.
        QCOMPARE(chooser->count(), 3);
        // Picking a material ticks only its rows and hides the rest.
        chooser->setCurrentIndex(2); // 茶玻 8mm
        QCOMPARE(Ticks(dialog), QStringLiteral("-x-x"));
        QVERIFY(dialog.List()->item(0)->isHidden());
        // Hidden rows stay unticked, so the tick string is unchanged.
        Press(dialog, "ToolButton1"); // 全选: of what is shown
        QCOMPARE(Ticks(dialog), QStringLiteral("-x-x"));
        chooser->setCurrentIndex(0);
        QCOMPARE(Ticks(dialog), QStringLiteral("xxxx"));
        QVERIFY(!dialog.List()->item(0)->isHidden());
    }

    void printsTheChosenLayoutsInOrder()
    {
        TSchemeWindow scheme;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
        scheme.fixture.dialogs.printFiles = {pdf};
        bool seen = false;
        OnModal<TfrmPrintSelPbt>([&](TfrmPrintSelPbt& dialog) {
            seen = true;
            QCOMPARE(dialog.windowTitle(), QStringLiteral("选择排版图"));
            QCOMPARE(dialog.size(), QSize(748, 465));
            QStringList captions;
            // Only visible actions are collected, with "|" standing for separators.
            for (QAction* action : dialog.findChild<QToolBar*>()->actions()) {
                if (action->isVisible()) // the material chooser is not, for a scheme of one material
                    captions << (action->isSeparator() ? QStringLiteral("|") : action->text());
            }
            QCOMPARE(captions,
                     (QStringList{"全选", "反选", "|", "导出未切割尺寸", "导出已切割尺寸", "|", "打印"}));
            QCOMPARE(dialog.List()->count(), 4);
            QCOMPARE(dialog.List()->item(0)->text(),
                     QStringLiteral("图[1]") + GeneUtilisationText(FourLayouts()[0]));
            // the layout's thumbnail on white, drawn when the list shows it
            QImage expected(128, 128, QImage::Format_RGB888);
            expected.fill(Qt::white);
            QPainter(&expected).drawImage(0, 0, ThumbnailImage(scheme.window.job.Schame[0]));
            QCOMPARE(
                dialog.List()->item(0)->icon().pixmap(128).toImage().convertToFormat(QImage::Format_RGB888),
                expected);
            QCOMPARE(Ticks(dialog), QStringLiteral("xxxx"));
            // Leaves rows 1 and 3 (图[2] and 图[4]) ticked for printing.
            dialog.List()->item(0)->setCheckState(Qt::Unchecked);
            dialog.List()->item(2)->setCheckState(Qt::Unchecked);
            Press(dialog, "ToolButton5");
        });
        Trigger(scheme.window, "tlPrint");
        QVERIFY(seen);
        QCOMPARE(scheme.fixture.dialogs.shown.last().kind, QStringLiteral("print"));
        const QStringList pages = PdfPages(pdf);
        // The single page must list 图[2] before 图[4] and neither of the unticked layouts.
        QCOMPARE(pages.size(), 1); // two small layouts share a page
        const QString text = pages.join(QString());
        QVERIFY2(text.indexOf(QStringLiteral("图[2]")) >= 0, qPrintable(text));
        QVERIFY(text.indexOf(QStringLiteral("图[2]")) < text.indexOf(QStringLiteral("图[4]")));
        QVERIFY(!text.contains(QStringLiteral("图[1]")));
        QVERIFY(!text.contains(QStringLiteral("图[3]")));
    }

    // An empty button means the dialog is left through close(). ToolButton2 unticks all rows
    // before printing, and the last row clears the scheme first.
    void nothingPrinted_data()
    {
        QTest::addColumn<bool>("withScheme");
        QTest::addColumn<QString>("button"); // none: the close box
        QTest::newRow("closed") << true << "";
        QTest::newRow("nothing ticked") << true << "ToolButton2";
        QTest::newRow("no scheme shown") << false << "";
    }

    void nothingPrinted()
    {
        QFETCH(bool, withScheme);
        QFETCH(QString, button);
        TSchemeWindow scheme;
        scheme.fixture.dialogs.confirmations = {true};
        // After the new-job command there is no scheme, so printing reports an info message and
        // shows no dialog.
        if (!withScheme) { // said at once, no list to choose from
            Trigger(scheme.window, "mnuNew");
            Trigger(scheme.window, "mnuPrintLayouts");
            QCOMPARE(scheme.fixture.dialogs.Texts(QStringLiteral("info")),
                     QStringList{QStringLiteral("尚未计算，没有可打印的排版图")});
            return;
        }
        // -1 stays only if the dialog never opened, which makes the comparison below fail.
        int listed = -1;
        OnModal<TfrmPrintSelPbt>([&](TfrmPrintSelPbt& dialog) {
            listed = dialog.List()->count();
            if (button.isEmpty()) {
                dialog.close();
                return;
            }
            Press(dialog, qPrintable(button));
            Press(dialog, "ToolButton5");
        });
        Trigger(scheme.window, "mnuPrintLayouts");
        QCOMPARE(listed, 4);
        // In every case, no print dialog may have been shown.
        for (const TScriptedDialogs::Shown& shown : scheme.fixture.dialogs.shown)
            QVERIFY(shown.kind != QLatin1String("print"));
    }

    void exportsPartsOfTickedAndUntickedLayouts()
    {
        TSchemeWindow scheme;
        TScriptedDialogs& dialogs = scheme.fixture.dialogs;
        QTemporaryDir dir;
        const QString cut = dir.filePath(QStringLiteral("cut.xls"));
        const QString uncut = dir.filePath(QStringLiteral("uncut.xlsx"));
        // The third name is empty, so the third export is cancelled.
        dialogs.fileNames = {cut, uncut, QString()};
        OnModal<TfrmPrintSelPbt>([&](TfrmPrintSelPbt& dialog) {
            // Rows 2 and 3 are unticked before the exports; the expected rows below show which
            // parts each export writes.
            dialog.List()->item(2)->setCheckState(Qt::Unchecked);
            dialog.List()->item(3)->setCheckState(Qt::Unchecked);
            Press(dialog, "ToolButton7"); // 导出已切割尺寸
            Press(dialog, "ToolButton6"); // 导出未切割尺寸
            Press(dialog, "ToolButton7"); // cancelled
            QVERIFY(dialog.isVisible());  // exports leave the dialog open
            dialog.close();
        });
        Trigger(scheme.window, "tlPrint");
        const QList<TScriptedDialogs::Shown> shown = dialogs.shown;
        // Five dialogs in order: save, message, save, message, and a save that is cancelled.
        QCOMPARE(shown.size(), 5);
        QCOMPARE(shown[0].kind, QStringLiteral("save"));
        QCOMPARE(shown[0].title, QStringLiteral("[Tarvek]保存"));
        QVERIFY(shown[0].text.startsWith(QStringLiteral("Excel电子表格|*.xls|")));
        QCOMPARE(shown[0].suffix, QStringLiteral("xls"));
        QCOMPARE(shown[1].kind, QStringLiteral("message"));
        QCOMPARE(shown[1].title, QStringLiteral("提示"));
        QCOMPARE(shown[1].text, QStringLiteral("导出完毕!"));
        QCOMPARE(shown[4].kind, QStringLiteral("save")); // no message after a cancel

        // Both workbooks share this header row.
        const QJsonArray header{"序号", "名称", "长", "宽", "数量", "备注", "备注2", "备注3"};
        QCOMPARE(ReadBackIndependently(cut).rows,
                 (QJsonArray{header, QJsonArray{1, "侧板", 300, 200, 1, "d1-1", "", "备注三"},
                             QJsonArray{3, "门板", 400.5, 300, 9, "d1-3", "", "备注三"}}));
        QCOMPARE(ReadBackIndependently(uncut).rows,
                 (QJsonArray{header, QJsonArray{1, "侧板", 300, 200, 1, "d1-1", "", "备注三"},
                             QJsonArray{2, "背板", 800, 450, 2, "d1-2", "", "备注三"}}));
    }

    void schemeAsPdf_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("details");
        QTest::newRow("without details") << "mnuExportPlain" << false;
        QTest::newRow("with details") << "mnuExportDetail" << true;
    }

    void schemeAsPdf()
    {
        QFETCH(QString, command);
        QFETCH(bool, details);
        TSchemeWindow scheme;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("scheme.pdf"));
        scheme.fixture.dialogs.fileNames = {pdf};
        Trigger(scheme.window, qPrintable(command));
        // The first dialog is the save dialog, filtered to PDF; the last is the completion
        // message.
        QCOMPARE(scheme.fixture.dialogs.shown.first().text, QStringLiteral("PDF|*.pdf"));
        QCOMPARE(scheme.fixture.dialogs.shown.last().text, QStringLiteral("导出完毕!"));
        const QString text = PdfPages(pdf).join(QString());
        QVERIFY2(text.startsWith(QStringLiteral("切割方案：four")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("净出材率")));
        // Each search starts at the previous match, so layouts 1 to 4 must appear in that order.
        qsizetype at = 0;
        for (int i = 1; i <= 4; ++i) {
            at = text.indexOf(QStringLiteral("图[%1]").arg(i), at);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("图[%1]").arg(i)));
        }
        // Each of the four layouts adds one detail section only in the detailed export.
        QCOMPARE(text.count(QStringLiteral("每张件数")), details ? 4 : 0);
        QCOMPARE(text.count(QStringLiteral("刀/张")), details ? 4 : 0);
        if (details)
            QVERIFY(text.contains(QStringLiteral("门板")));
    }

    void resultListsAsWorkbooks()
    {
        TSchemeWindow scheme;
        TScriptedDialogs& dialogs = scheme.fixture.dialogs;
        QTemporaryDir dir;
        const QString offcuts = dir.filePath(QStringLiteral("offcuts.xls"));
        const QString uncut = dir.filePath(QStringLiteral("uncut.xlsx"));
        dialogs.fileNames = {offcuts, uncut};
        Trigger(scheme.window, "mnuExportBin");
        Trigger(scheme.window, "mnuExportNoCut");
        // Unlike the other exports, these two show no completion message.
        QCOMPARE(dialogs.shown.size(), 2); // two save dialogs, no message
        QVERIFY(dialogs.shown[0].text.startsWith(QStringLiteral("XLS|*.XLS|")));
        // beside the job, named after it
        QCOMPARE(dialogs.shown[0].start, scheme.fixture.Path(QStringLiteral("four-余料.xls")));
        QCOMPARE(dialogs.shown[1].start, scheme.fixture.Path(QStringLiteral("four-未切割.xls")));
        QCOMPARE(ReadBackIndependently(offcuts).rows,
                 (QJsonArray{QJsonArray{"原材名称", "长", "宽", "数量"}, QJsonArray{"白板", 1000, 200, 4},
                             QJsonArray{"白板", 199, 300, 4}, QJsonArray{"白板", 299.5, 500, 1},
                             QJsonArray{"白板", 400.5, 200, 1}, QJsonArray{"白板", 300, 300, 2},
                             QJsonArray{"白板", 200, 500, 2}, QJsonArray{"白板", 700, 500, 1}}));
        // Only the header is written: the uncut list is empty for this scheme.
        QCOMPARE(ReadBackIndependently(uncut).rows,
                 (QJsonArray{QJsonArray{"序号", "名称", "长", "宽", "数量", "备注", "备注2", "备注3"}}));

        // the same commands under the toolbar's 导出
        const QMenu* dropDown = scheme.window.findChild<QMenu*>(QStringLiteral("popExport"));
        QStringList captions;
        for (const QAction* action : dropDown->actions())
            captions << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
        QCOMPARE(captions, (QStringList{"mnuExportPlain", "mnuExportDetail", "|", "mnuExportBin",
                                        "mnuExportNoCut", "|", "mnuExportDxf", "mnuExportSvg"}));
    }

    void gridExportFromItsToolbar()
    {
        TSchemeWindow scheme;
        TScriptedDialogs& dialogs = scheme.fixture.dialogs;
        QTemporaryDir dir;
        const QString parts = dir.filePath(QStringLiteral("parts.xls"));
        dialogs.fileNames = {parts, QString()};
        Trigger(scheme.window, "tlEleExp");
        // The first dialog is the save dialog with both Excel filters; the second is the
        // completion message.
        QCOMPARE(dialogs.shown[0].text, QStringLiteral("Excel文件|*.xls|Excel 工作簿|*.xlsx"));
        QCOMPARE(dialogs.shown[1].text, QStringLiteral("导出完毕!"));
        const TReadBack back = ReadBackIndependently(parts);
        QVERIFY(back.ok);
        // The fourth row holds the third part, with its name in column 1.
        QCOMPARE(back.rows.size(), 4); // captions and three parts
        QCOMPARE(back.rows[3].toArray()[1], QJsonValue(QStringLiteral("门板")));

        // Only the save dialog is added, so a cancel shows no message.
        Trigger(scheme.window, "tlExpRaw"); // cancelled
        QCOMPARE(dialogs.shown.size(), 3);
    }

    void unwritableWorkbooksAreReportedOnce()
    {
        TSchemeWindow scheme;
        TScriptedDialogs& dialogs = scheme.fixture.dialogs;
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("taken.xls"));
        // Writing fails at this path because a folder already stands there.
        QVERIFY(QDir().mkdir(target)); // a folder stands where the file would go
        dialogs.fileNames = {target, target};
        Trigger(scheme.window, "mnuExportBin");
        Trigger(scheme.window, "tlExpRaw");
        // Each command reports exactly one error, naming the target in native separators, and
        // shows no completion message.
        QCOMPARE(dialogs.Texts(QStringLiteral("error")).size(), 2);
        for (const QString& error : dialogs.Texts(QStringLiteral("error")))
            QVERIFY2(error.startsWith(QStringLiteral("无法写入文件：") + QDir::toNativeSeparators(target)),
                     qPrintable(error));
        QVERIFY(dialogs.Texts(QStringLiteral("message")).isEmpty());
        // Listing includes hidden files, so no leftovers of any kind may remain in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // One file per layout beside the chosen name; files in the way are replaced only when
    // the user says so, and a failure leaves none of the new ones.
    void layoutDrawingsAsFiles()
    {
        // The chosen name plan.dxf yields plan-1.dxf to plan-4.dxf, numbered from 1 in layout
        // order.
        TSchemeWindow scheme;
        TScriptedDialogs& dialogs = scheme.fixture.dialogs;
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("plan.dxf"));
        dialogs.fileNames = {chosen};
        Trigger(scheme.window, "mnuExportDxf");
        QCOMPARE(dialogs.shown.last().text, QStringLiteral("导出完毕!"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{"plan-1.dxf", "plan-2.dxf", "plan-3.dxf", "plan-4.dxf"}));
        const QString third = dir.filePath(QStringLiteral("plan-3.dxf"));
        // Counts the entities that the DXF reader reports on the OFFCUTS layer.
        const qsizetype offcuts = std::ranges::count_if(ReadDxf(third), [](const QJsonValue& e) {
            return e[QStringLiteral("layer")] == QLatin1String("OFFCUTS");
        });
        QCOMPARE(offcuts, 2); // the layout of 背板: the offcut beside it and the strip below it

        // Replaces plan-1.dxf's content with "mine", so the next export shows whether it was
        // overwritten.
        QFile first(dir.filePath(QStringLiteral("plan-1.dxf")));
        QVERIFY(first.open(QIODevice::WriteOnly));
        first.write("mine");
        first.close();
        // The question lists 4 existing files, starting with plan-1.dxf. Answering No keeps
        // "mine"; answering Yes replaces it.
        for (const TDialogs::TAnswer answer : {TDialogs::TAnswer::No, TDialogs::TAnswer::Yes}) {
            dialogs.fileNames = {chosen};
            dialogs.answers = {answer};
            Trigger(scheme.window, "mnuExportDxf");
            QVERIFY(dialogs.Texts(QStringLiteral("question"))
                        .last()
                        .startsWith(QStringLiteral("4 个文件已存在（") +
                                    QDir::toNativeSeparators(first.fileName())));
            QVERIFY(first.open(QIODevice::ReadOnly));
            QCOMPARE(first.readAll() == "mine", answer == TDialogs::TAnswer::No);
            first.close();
        }

        // A folder named plan-3.svg blocks only the third file. The answer Yes lets the export
        // try, and the error then names that path.
        QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("plan-3.svg"))));
        dialogs.fileNames = {dir.filePath(QStringLiteral("plan.svg"))};
        dialogs.answers = {TDialogs::TAnswer::Yes};
        Trigger(scheme.window, "mnuExportSvg");
        QVERIFY(dialogs.Texts(QStringLiteral("question"))
                    .last()
                    .startsWith(QStringLiteral("1 个文件已存在（") +
                                QDir::toNativeSeparators(dir.filePath(QStringLiteral("plan-3.svg")))));
        QVERIFY(dialogs.shown.last().text.startsWith(
            QStringLiteral("无法写入文件：") +
            QDir::toNativeSeparators(dir.filePath(QStringLiteral("plan-3.svg")))));
        // The Files filter leaves out the plan-3.svg folder, so an empty list means none of
        // plan-1, plan-2 or plan-4.svg remained.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.svg")}, QDir::Files), QStringList());
    }

    // The tab 切割顺序 lists the shown layout's cuts; the switch draws them on the layout.
    void cuttingPlanOfTheShownLayout()
    {
        TSchemeWindow scheme;
        TfrmMain& window = scheme.window;
        auto* plan = window.findChild<QTreeView*>(QStringLiteral("treePlan"));
        // Column 2 of the plan's header carries the caption 靠尺位置.
        QCOMPARE(plan->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("靠尺位置"));
        QListWidget* thumbnails = window.findChild<QListWidget*>(QStringLiteral("lstGrapSmall"));
        const TD2RPrm prm = window.job.SchamePrm;
        // Clicks the thumbnails of layouts 0 and 2; the plan must follow each click.
        for (const int layout : {0, 2}) {
            QTest::mouseClick(thumbnails->viewport(), Qt::LeftButton, {},
                              thumbnails->visualItemRect(thumbnails->item(layout)).center());
            const TCutStats stats = CountCuts(window.job.Schame[layout], prm);
            // The first row is numbered 1, and the last row, column 4, holds the 靠尺调整 settings
            // text.
            QCOMPARE(plan->model()->rowCount(), stats.cuts + stats.trimCuts + 1); // and the fence's settings
            QCOMPARE(plan->model()->index(0, 0).data().toString(), QStringLiteral("1"));
            QVERIFY(plan->model()
                        ->index(plan->model()->rowCount() - 1, 4)
                        .data()
                        .toString()
                        .startsWith(QStringLiteral("靠尺调整 ")));
        }

        // grouped by fence in 参数设置: the list says so at once
        OnModal<TfrmSettings>([](TfrmSettings& settings) {
            // Index 1 of cbCutOrder is applied with OK; the last plan row must then end with
            // （按靠尺分组） without any further action.
            settings.findChild<QComboBox*>(QStringLiteral("cbCutOrder"))->setCurrentIndex(1);
            settings.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        Trigger(window, "tlSetting");
        QVERIFY(plan->model()
                    ->index(plan->model()->rowCount() - 1, 4)
                    .data()
                    .toString()
                    .endsWith(QStringLiteral("（按靠尺分组）")));

        // Counts pixels of exactly (220, 0, 0) in the large layout image, after converting it to
        // RGB32.
        auto redPixels = [&] {
            const QImage image = window.Results()->LargeImage().convertToFormat(QImage::Format_RGB32);
            int red = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    red += image.pixelColor(x, y) == QColor(220, 0, 0);
            }
            return red;
        };
        // There is no red before the switch; toggling popShowPlan on draws over 100 red pixels,
        // and toggling it off removes them all.
        QCOMPARE(redPixels(), 0);
        QAction* show = window.Results()->SwitchMenu()->findChild<QAction*>(QStringLiteral("popShowPlan"));
        QCOMPARE(show->text(), QStringLiteral("切割顺序"));
        show->trigger();
        QVERIFY(redPixels() > 100);
        show->trigger();
        QCOMPARE(redPixels(), 0);
    }
};

// QTEST_MAIN provides main(), which creates the application and runs every slot. The moc include
// is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestReports)
#include "tst_reports.moc"
