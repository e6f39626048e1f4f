/*
 * Drives the label print window TfrmLabelPrint and its TLabelDesigner through widgets and QTest
 * mouse and key events. It then checks the stored templates, the designer's element array psArr,
 * its status and property fields, the data grid and the printed PDF pages. Each test builds a
 * TWindowFixture whose scripted dialogs hand out queued inputs, confirmations, answers and print
 * file names in order, and record each shown text by kind for the checks to read back. Elements
 * are string lists of kind, left, top, right, bottom, content and font size in design pixels, and
 * press positions on the image label are in the same pixels.
 */
#include <optional>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "DatabaseHolder.h"
#include "FileSizeLimit.h"
#include "JobMaking.h"
#include "PdfText.h"
#include "RecordingCanvas.h"
#include "SymbolReading.h"
#include "WindowFixture.h"
#include "labels/LabelPainter.h"
#include "labels/gui/LabelDesigner.h"
#include "labels/gui/UnitLabelPrint.h"
#include "labels/print/LabelPages.h"
#include "platform/Places.h"

namespace {

void Click(QWidget& window, const char* button)
{
    // Finds the push button by object name anywhere under the window; click() runs its handler
    // before returning, so its effects are visible on the next line.
    window.findChild<QPushButton*>(QLatin1String(button))->click();
}

void Press(TLabelDesigner& designer, QPoint at)
{
    QTest::mousePress(designer.imgLabel, Qt::LeftButton, Qt::NoModifier, at);
}

void Drag(TLabelDesigner& designer, QPoint from, QPoint to)
{
    // A press, one move and a release, so the designer sees a whole drag from `from` to `to`.
    Press(designer, from);
    QTest::mouseMove(designer.imgLabel, to);
    QTest::mouseRelease(designer.imgLabel, Qt::LeftButton, Qt::NoModifier, to);
}

// Places an element of a kind through its tool button and a press at `at`.
void Place(TLabelDesigner& designer, const char* tool, QPoint at)
{
    Click(designer, tool);
    Press(designer, at);
    QTest::mouseRelease(designer.imgLabel, Qt::LeftButton, Qt::NoModifier, at);
}

// One layout of 2 sheets holding three parts.
TD2RSchame TwoSheets()
{
    // Takes the first two layouts and gives the first two sheets and a third part. SetSawOffcuts
    // is then run on that layout with default parameters, and only the first layout is returned.
    TD2RSchame schame = FourLayouts().mid(0, 2);
    schame[0].RawCount = 2;
    schame[0].EleList << Placed(2, QStringLiteral("背板"), 0, 300, 200, 150);
    SetSawOffcuts(schame[0], TD2RPrm());
    return schame.mid(0, 1);
}

} // namespace

class TestLabelWindow : public QObject
{
    Q_OBJECT

private slots:
    void templateRoundTrip()
    {
        TWindowFixture fixture;
        // With an empty scheme and parts list the window opens on 默认模板 and its shipped elements.
        TfrmLabelPrint window(nullptr, {}, {}, TBin());
        QCOMPARE(window.windowTitle(), QStringLiteral("打印标签"));
        QCOMPARE(window.cb1->currentText(), QStringLiteral("默认模板"));
        TLabelDesigner& designer = *window.designer;
        const qsizetype shipped = designer.psArr.size();
        QVERIFY(shipped > 0);

        // The queued input answers the name prompt that btnAddModal opens.
        fixture.dialogs.inputs = {QStringLiteral("货架标签")};
        Click(window, "btnAddModal");
        QCOMPARE(window.cb1->currentText(), QStringLiteral("货架标签"));
        QVERIFY(designer.psArr.isEmpty()); // a new template: an empty label
        // spHS and spLS are the rows and columns per sheet, as the fit message in
        // sheetsThatHoldTheLayout pairs them.
        window.spHS->setValue(5);
        window.txtW->setText(QStringLiteral("50"));
        window.txtH->setText(QStringLiteral("30"));
        window.cbTMBL->setCurrentText(QStringLiteral("1.0"));
        window.spLS->setValue(2); // redraws at the new size
        QCOMPARE(designer.gpLabel->title(), QStringLiteral("标签设置(50x30)mm"));
        // Each Place appends in click order, so psArr[1] is the element BitBtn6 made at (20, 60),
        // kind 5 with content 条码 and font 9.
        Place(designer, "BitBtn1", {50, 40});
        Place(designer, "BitBtn6", {20, 60});
        Place(designer, "BitBtn5", {5, 5});
        QCOMPARE(designer.psArr[1].mid(0, 3), (QStringList{"5", "20", "60"}));
        QCOMPARE(designer.psArr[1].mid(5), (QStringList{"条码", "9"}));
        const TLabelElements placed = designer.psArr;
        QVERIFY(placed[0][px2].toInt() > 50 && placed[0][px2] != QLatin1String("80")); // the text's own box

        // The queued confirmation answers the save question; the success info shows the save went
        // through.
        fixture.dialogs.confirmations = {true};
        Click(window, "btnSaveModal");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("confirm")).last(),
                 QStringLiteral("确定要将修改 货架标签 吗？"));
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(), QStringLiteral("货架标签保存成功！"));

        // Switching templates reloads each from the store, so coming back to index 1 shows exactly
        // what was saved, and the chosen ratio reaches the designer as barcodeRatio.
        window.cb1->setCurrentIndex(0);
        QCOMPARE(designer.psArr.size(), shipped);
        window.cb1->setCurrentIndex(1);
        QCOMPARE(designer.psArr, placed);
        QCOMPARE(window.spHS->value(), 5);
        QCOMPARE(window.spLS->value(), 2);
        QCOMPARE(window.txtW->text(), QStringLiteral("50"));
        QCOMPARE(window.cbTMBL->currentText(), QStringLiteral("1.0"));
        QCOMPARE(designer.barcodeRatio, 1.0);

        fixture.dialogs.inputs = {QStringLiteral("货架")};
        Click(window, "btnRenameModal");
        QCOMPARE(window.cb1->currentText(), QStringLiteral("货架"));
        // The first delete uses the queued confirmation; the second is refused with an info text
        // while one template remains.
        fixture.dialogs.confirmations = {true};
        Click(window, "btnDelModal");
        QCOMPARE(window.cb1->count(), 1);
        Click(window, "btnDelModal"); // the last one stays
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(),
                 QStringLiteral("至少要保留一个标签模板，不能删除！"));
        QCOMPARE(window.cb1->count(), 1);

        // A width that is not a whole number reads back as 0.
        window.txtW->setText(QStringLiteral("4.5"));
        QCOMPARE(window.txtW->text(), QStringLiteral("0"));
    }

    // Closing, or choosing another template, after changes asks to save them: 保存 stores
    // them, 不保存 drops them, 取消 keeps the window and the template as they are.
    void changedTemplatesAreNotDroppedSilently_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("byClosing");
        // Each of the three answers is given once on closing and once on switching template, six
        // rows in all.
        for (const bool closing : {true, false}) {
            const QString how = closing ? QStringLiteral("close: ") : QStringLiteral("switch: ");
            QTest::newRow(qPrintable(how + QStringLiteral("save"))) << int(TDialogs::TAnswer::Yes) << closing;
            QTest::newRow(qPrintable(how + QStringLiteral("drop"))) << int(TDialogs::TAnswer::No) << closing;
            QTest::newRow(qPrintable(how + QStringLiteral("cancel")))
                << int(TDialogs::TAnswer::Cancel) << closing;
        }
    }

    void changedTemplatesAreNotDroppedSilently()
    {
        QFETCH(int, answer);
        QFETCH(bool, byClosing);
        TWindowFixture fixture;
        TLabelStore store;
        // The stored elements of template 1 before any change, to compare with afterwards.
        const TLabelElements stored = store.LoadElements(QStringLiteral("1"));
        fixture.dialogs.inputs = {QStringLiteral("货架标签")};
        {
            TfrmLabelPrint window(nullptr, {}, {}, TBin());
            Click(window, "btnAddModal"); // a second template to switch to
            window.cb1->setCurrentIndex(0);
            window.show();
            window.reject(); // nothing changed: closes without a word
            QVERIFY(window.isHidden());
            QVERIFY(fixture.dialogs.Texts(QStringLiteral("question")).isEmpty());
        }
        TfrmLabelPrint window(nullptr, {}, {}, TBin());
        window.show();
        // Placing one text is the change that must raise the question.
        Place(*window.designer, "BitBtn1", {50, 40});
        const TLabelElements edited = window.designer->psArr;
        // The queued answer goes to the single question either action raises.
        fixture.dialogs.answers = {TDialogs::TAnswer(answer)};
        if (byClosing)
            window.reject();
        else
            window.cb1->setCurrentIndex(1);
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("question")),
                 QStringList{QStringLiteral("标签模板“默认模板”已修改，是否保存？")});
        const bool cancelled = answer == int(TDialogs::TAnswer::Cancel);
        // Unless cancelled, a closed window is hidden and a switch lands on index 1.
        QCOMPARE(byClosing ? window.isHidden() : window.cb1->currentIndex() == 1, !cancelled);
        // Only 保存 writes the edit; 不保存 and 取消 both leave the store as it was loaded.
        QCOMPARE(store.LoadElements(QStringLiteral("1")),
                 answer == int(TDialogs::TAnswer::Yes) ? edited : stored);
        // Cancelling keeps the unsaved edit in the designer.
        if (cancelled)
            QCOMPARE(window.designer->psArr, edited);
    }

    void savingFailuresKeepTheTemplate_data()
    {
        QTest::addColumn<QString>("failure");
        for (const char* failure : {"a value the database refuses", "the database held by another program",
                                    "a full disk", "the template deleted elsewhere"})
            QTest::newRow(failure) << QString::fromLatin1(failure);
    }

    // 保存模板 that fails says why and leaves the stored template whole.
    void savingFailuresKeepTheTemplate()
    {
        QFETCH(QString, failure);
        TWindowFixture fixture;
        TLabelStore store;
        // The stored settings and elements before the save, which every failure must leave as they
        // are.
        const TLabelTemplate before = *store.LoadTemplate(QStringLiteral("1"));
        const TLabelElements elements = store.LoadElements(QStringLiteral("1"));
        TfrmLabelPrint window(nullptr, {}, {}, TBin());
        // A settings change and a new text element, so the save has both settings and elements to
        // write.
        window.spHS->setValue(2);
        window.designer->psArr << TLabelElement{"1", "10", "10", "40", "20", "新文字", "9"};
        if (failure.startsWith(QLatin1String("a value")))
            window.designer->psArr << TLabelElement{"1", "x", "0", "0", "0", "t", "9"};
        if (failure.contains(QLatin1String("deleted")))
            fixture.Exec(QStringLiteral("DELETE FROM labmdal WHERE mdID=1"));
        std::optional<TDatabaseHolder> holder;
        // The holder keeps the database busy, and the queued retry callback returns false, so the
        // save does not try again.
        if (failure.contains(QLatin1String("held"))) {
            holder.emplace(fixture.data);
            fixture.dialogs.retries = {[] { return false; }};
        }
        fixture.dialogs.confirmations = {true};
        {
            // The size limit holds only for the click and is lifted before the checks read the
            // store.
            std::optional<TFileSizeLimit> full;
            if (failure.contains(QLatin1String("disk")))
                full.emplace(1024);
            Click(window, "btnSaveModal");
        }
        // Exactly one error text and no success info, whatever the failure.
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("error")).size(), 1);
        QVERIFY(fixture.dialogs.Texts(QStringLiteral("info")).isEmpty()); // no "保存成功"
        // The holder is released first, so reading back is not blocked by it.
        holder.reset();
        QCOMPARE(store.LoadElements(QStringLiteral("1")), elements);
        // A deleted template has no row left to read lbRow from, so only its error text is
        // checked.
        if (failure.contains(QLatin1String("deleted")))
            QVERIFY(
                fixture.dialogs.Texts(QStringLiteral("error"))[0].contains(QStringLiteral("已不在数据库中")));
        else
            QCOMPARE(store.LoadTemplate(QStringLiteral("1"))->lbRow, before.lbRow);
    }

    // Values of a restored or foreign database are read inside the window's bounds, and
    // printing them stays defined.
    void storedValuesAreBounded()
    {
        TWindowFixture fixture;
        // Numbers beyond each field's range, 1e999 and -1e999 beyond what a double holds, are
        // written straight into both tables.
        fixture.Exec(QStringLiteral("UPDATE labmdal SET lbRow=65536, lbCol=-3, marLeft=1e999, marTop=-1e999, "
                                    "spCol=1e308, spRow=0, tmbl=1e308 WHERE mdID=1"));
        fixture.Exec(
            QStringLiteral("UPDATE lblmx SET px1=1e308, py1=-1e308, px2=1e999, fsize=1e308 WHERE mdID=1"));
        TLabelStore store;
        const TLabelTemplate t = *store.LoadTemplate(QStringLiteral("1"));
        // The reads clamp them: rows come down to 20, columns up to 1, margins to 0 and 1000,
        // label sizes in mm to 1 and 1000, the ratio to 10.0.
        QCOMPARE(t.lbRow, 20);
        QCOMPARE(t.lbCol, 1);
        QCOMPARE(t.marLeft, QStringLiteral("1000"));
        QCOMPARE(t.marTop, QStringLiteral("0"));
        QCOMPARE(t.spCol, QStringLiteral("1000"));
        QCOMPARE(t.spRow, QStringLiteral("1"));
        QCOMPARE(t.tmbl, QStringLiteral("10.0"));
        const TLabelElements elements = store.LoadElements(QStringLiteral("1"));
        QVERIFY(!elements.isEmpty());
        // Every element's coordinates come back at ±8000 design pixels and its font size at 72.
        for (const TLabelElement& e : elements) {
            QCOMPARE(e[px1], QStringLiteral("8000"));
            QCOMPARE(e[py1], QStringLiteral("-8000"));
            QCOMPARE(e[px2], QStringLiteral("8000"));
            QCOMPARE(e[fsize], QStringLiteral("72"));
        }
        TLabelRun run;
        run.parameters = t;
        run.elements = elements;
        // A 5000-character value in column 6 is drawn with the clamped template.
        run.rows = {{"1", "12", "门板", "600.5", "400", "2", QString(5000, QLatin1Char('7')), "", "", ""}};
        QTemporaryDir dir;
        QPdfWriter pdf(dir.filePath(QStringLiteral("labels.pdf")));
        PrintLabels(pdf, run); // the sanitizers watch this
        // Rendering at 50 dpi still yields an image.
        QVERIFY(!RenderLabelImage(run, 0, 50).isNull());
    }

    void hitTestAndDragging()
    {
        TWindowFixture fixture;
        TfrmLabelPrint window(nullptr, {}, {}, TBin());
        TLabelDesigner& designer = *window.designer;
        // Two overlapping image elements; PSObject redraws the label with them.
        designer.SetElements(
            {{"3", "10", "10", "60", "40", "图片", "9"}, {"3", "30", "20", "90", "60", "图片", "12"}});
        designer.PSObject();
        Press(designer, {40, 30}); // inside both: the first wins
        // cSubIndex is the selected element's index in psArr, -1 for none.
        QCOMPARE(designer.cSubIndex, 0);
        QVERIFY(designer.btnImg->isEnabled());
        const double perMm = designer.PixelsPerMm();
        // the bar in millimetres on the label: 50 design pixels wide
        QVERIFY2(std::abs(designer.txtR->text().toDouble() - 50 / perMm) <= 0.05,
                 qPrintable(designer.txtR->text()));
        QTest::mouseRelease(designer.imgLabel, Qt::LeftButton, Qt::NoModifier, {40, 30});
        Press(designer, {60, 50}); // on the first's right edge: the second
        QCOMPARE(designer.cSubIndex, 1);
        // The property bar shows the selected element's font size, 12.
        QCOMPARE(designer.SpinEdit1->value(), 12);
        QTest::mouseRelease(designer.imgLabel, Qt::LeftButton, Qt::NoModifier, {60, 50});
        Press(designer, {5, 5});
        QCOMPARE(designer.cSubIndex, -1);

        // A drag of (10, 5) moves both corners: 10,10,60,40 becomes 20,15,70,45.
        Drag(designer, {20, 20}, {30, 25});
        QCOMPARE(designer.psArr[0], (QStringList{"3", "20", "15", "70", "45", "图片", "9"}));
        Drag(designer, {30, 20}, {30, 35}); // straight down: no move
        QCOMPARE(designer.psArr[0], (QStringList{"3", "20", "15", "70", "45", "图片", "9"}));

        // the property bar, in mm: an image's width sticks; a text's returns to the text
        designer.txtR->setText(QStringLiteral("10"));
        // txtLChange applies the property bar: right = left + round(10 × pixels per mm), while the
        // left edge still shows 20 pixels in mm.
        designer.txtLChange();
        QCOMPARE(designer.psArr[0][px2], QString::number(20 + std::lround(10 * perMm)));
        QVERIFY2(std::abs(designer.txtL->text().toDouble() - 20 / perMm) <= 0.05,
                 qPrintable(designer.txtL->text()));
        // A fresh static text at (100, 100) replaces the second image; its right edge is kept to
        // show that a typed width does not stick to text.
        designer.psArr[1] = NewLabelElement(LabelKind::Static, 100, 100);
        designer.PSObject();
        const QString textRight = designer.psArr[1][px2];
        Press(designer, {101, 101});
        QCOMPARE(designer.cSubIndex, 1);
        // The text field shows only while the designer is shown, and this test never shows the
        // window.
        QVERIFY(designer.txtDisText->isVisible() || !designer.isVisible());
        designer.txtR->setText(QStringLiteral("10"));
        designer.txtLChange();
        QCOMPARE(designer.psArr[1][px2], textRight);
        // A new static text starts as 文字, and typing appends to the stored content.
        QTest::keyClicks(designer.txtDisText, QStringLiteral("X"));
        QCOMPARE(designer.psArr[1][content], QStringLiteral("文字X"));

        // Deleting clears the selection, so a second click has nothing to delete.
        Click(designer, "btnDel");
        QCOMPARE(designer.psArr.size(), 1);
        QCOMPARE(designer.cSubIndex, -1);
        Click(designer, "btnDel"); // nothing selected: nothing happens
        QCOMPARE(designer.psArr.size(), 1);
        // Editing the property bar with nothing selected asks to select an element first.
        QTest::keyClicks(designer.txtL, QStringLiteral("5"));
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(),
                 QStringLiteral("请鼠标选择要修改的对象后，再修改属性值！"));
    }

    // The property bar follows a drag; Enter finishes a value, never saves the template; a
    // barcode's box is its own area, so a text beside it is picked as itself.
    void designerLikeADrawingTool()
    {
        TWindowFixture fixture;
        TfrmLabelPrint window(nullptr, {}, {}, TBin());
        window.show();
        // The window is shown and exposed so the label's pixmap is drawn before it is read.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TLabelDesigner& designer = *window.designer;
        designer.SetElements({});
        Place(designer, "BitBtn6", {20, 30});
        const TLabelElement barcode = designer.psArr[0];
        const int right = ElementNumber(barcode, px2);
        const int bottom = ElementNumber(barcode, py2);
        // The bars start at the box top, 30, and reach 10 mm lower in design pixels.
        const int barsBottom = 30 + static_cast<int>(std::lround(10 * designer.PixelsPerMm()));
        const QImage drawn = designer.imgLabel->pixmap().toImage();
        int lastBar = 0;
        // Row 40 lies 10 pixels inside the bars; its last black pixel is the last bar, which must
        // end within 2 pixels of the box's right edge.
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixelColor(x, 40) == QColor(Qt::black))
                lastBar = x;
        }
        QVERIFY2(lastBar > 40 && right - lastBar <= 2,
                 qPrintable(QStringLiteral("%1 %2").arg(lastBar).arg(right)));
        QVERIFY(bottom > barsBottom && bottom < barsBottom + 30); // the bars and the text under them

        // A text 4 pixels right of the barcode's box; a press 6 pixels right of it picks the text,
        // not the barcode.
        Place(designer, "BitBtn1", {right + 4, 35});
        Press(designer, {right + 6, 38});
        QCOMPARE(designer.cSubIndex, 1);
        QTest::mouseRelease(designer.imgLabel, Qt::LeftButton, Qt::NoModifier, {right + 6, 38});

        // While the press is held the property bar follows: a move of (10, 20) puts the text's
        // left at right + 4 + 10 and its top at 35 + 20.
        Press(designer, {right + 6, 38});
        QTest::mouseMove(designer.imgLabel, {right + 16, 58});
        const auto inMm = [&designer](const QLineEdit* field, int pixels) {
            return std::abs(field->text().toDouble() - pixels / designer.PixelsPerMm()) <= 0.05;
        };
        QVERIFY(inMm(designer.txtL, right + 14));
        QVERIFY(inMm(designer.txtT, 55));
        QTest::mouseRelease(designer.imgLabel, Qt::LeftButton, Qt::NoModifier, {right + 16, 58});
        QCOMPARE(designer.psArr[1][px1], QString::number(right + 14));
        QVERIFY(inMm(designer.txtT, 55));

        // Return in the text field and Enter in txtL only finish the value: the content is kept
        // and no save question appears.
        designer.txtDisText->setFocus();
        QTest::keyClicks(designer.txtDisText, QStringLiteral("A"));
        QTest::keyClick(designer.txtDisText, Qt::Key_Return);
        QTest::keyClick(designer.txtL, Qt::Key_Enter);
        QCOMPARE(designer.psArr[1][content], QStringLiteral("文字A"));
        QVERIFY(fixture.dialogs.Texts(QStringLiteral("confirm")).isEmpty()); // no 保存模板 question
        QVERIFY(window.isVisible());
    }

    // Every label of a full run with the template a new database holds, parts and offcuts:
    // everything inside the label, each barcode read back by a scanner at 300 dpi with white
    // quiet zones, no two offcuts alike.
    void theDefaultTemplateScans()
    {
        TWindowFixture fixture;
        TD2RSchame schame = TwoSheets();
        schame[0].EleList[0].XH = 7; // part numbers of one to four digits
        schame[0].EleList[1].XH = 123;
        schame[0].EleList[2].XH = 4567;
        // Two offcuts on each of the two sheets, so the offcut source gives 2 × 2 = 4 labels.
        schame[0].RectArr = {TRectR{700.5, 0, 299.5, 500}, TRectR{0, 350, 400, 150}};
        TfrmLabelPrint window(nullptr, schame, FourLayoutParts(), TBin{100, 100});
        window.show();
        QCOMPARE(window.cb1->currentText(), QStringLiteral("默认模板"));
        QCOMPARE(window.designer->lblStatus->text(), QString()); // nothing outside, no quiet zone cut
        // Finds the first barcode element and turns its top from design pixels into 300-dpi dots;
        // the band starts 2 dots below it, runs 9 mm (about 106 dots) down and spans any label's
        // width.
        const auto barcodeBand = [&window](const TLabelRun& run) {
            const TLabelElement& barcode =
                *std::find_if(run.elements.begin(), run.elements.end(), [](const TLabelElement& e) {
                    return ElementNumber(e, lbType) == LabelKind::Barcode;
                });
            const double pixelsPerDesignPixel = 300 / 25.4 / run.designPixelsPerMm;
            const int top = static_cast<int>(ElementNumber(barcode, py1) * pixelsPerDesignPixel);
            return QRect(0, top + 2, 10000, static_cast<int>(9 * 300 / 25.4));
        };
        // Source 0 gives part labels, 3 parts on each of 2 sheets; source 1 gives the offcut
        // labels.
        for (int source : {0, 1}) {
            window.cbSource->setCurrentIndex(source);
            const TLabelRun run = window.Run();
            QCOMPARE(run.rows.size(), source == 0 ? 6 : 4);
            // Ten modules at the template's ratio, each rounded to whole dots at 300 dpi.
            const int quiet =
                10 *
                static_cast<int>(std::lround(BarcodeModuleMm(run.parameters.tmbl.toDouble()) * 300 / 25.4));
            QSet<QString> codes;
            for (int r = 0; r < run.rows.size(); ++r) {
                const QImage label = RenderLabelImage(run, r, 300);
                // Column 1 of each row is the code the barcode carries.
                const QString code = run.rows[r][1];
                QCOMPARE(ReadTexts(label), QStringList{QStringLiteral("Code128:") + code});
                QVERIFY2(QuietZonesWhite(label, barcodeBand(run), quiet), qPrintable(code));
                codes.insert(code);
            }
            if (source == 1)
                QCOMPARE(codes.size(), run.rows.size());
        }
    }

    // The designer dashes a symbol's quiet zone, says in its status line when that zone
    // leaves the label or meets another element, and keeps a dropped element inside.
    void quietZonesAndTheLabelsEdge()
    {
        TWindowFixture fixture;
        TfrmLabelPrint window(nullptr, {}, {}, TBin());
        window.show();
        TLabelDesigner& designer = *window.designer;
        designer.SetElements({});
        // A barcode alone inside the label raises no warning.
        Place(designer, "BitBtn6", {30, 20});
        QCOMPARE(designer.lblStatus->text(), QString());
        // A text 2 pixels right of the bars' box lies inside their quiet zone.
        Place(designer, "BitBtn1", {ElementNumber(designer.psArr[0], px2) + 2, 25});
        QCOMPARE(designer.lblStatus->text(), QStringLiteral("条码两旁的空白区与其他元素重叠，扫描可能失败"));
        designer.SetElements({designer.psArr[0]}); // the barcode alone again
        designer.PSObject();
        // A drag 27 pixels left moves the left edge from 30 to 3, too near the edge for the quiet
        // zone.
        Drag(designer, {32, 22}, {5, 22}); // the bars to the label's edge: their white leaves it
        QCOMPARE(ElementNumber(designer.psArr[0], px1), 3);
        QCOMPARE(designer.lblStatus->text(), QStringLiteral("条码两旁的空白区超出了标签，扫描可能失败"));
        Drag(designer, {5, 22}, {600, 400}); // dropped past the corner: kept inside
        const QRect label = designer.imgLabel->pixmap().rect();
        // The element's right and bottom edges are taken one pixel in before the containment check
        // against the pixmap's rect.
        QVERIFY(label.contains(QRect(
            QPoint(ElementNumber(designer.psArr[0], px1), ElementNumber(designer.psArr[0], py1)),
            QPoint(ElementNumber(designer.psArr[0], px2) - 1, ElementNumber(designer.psArr[0], py2) - 1))));
        // A new QR code starts with the name-and-size field, and placing it raises a quiet-zone
        // warning.
        Place(designer, "btnQrCode", {20, 20});
        QCOMPARE(designer.psArr.last()[content], NameAndSizeField);
        QVERIFY(designer.lblStatus->text().contains(QStringLiteral("空白区")));
    }

    void sheetsThatHoldTheLayout_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("asked");
        // In these rows 3 × 66 = 198 mm fits the 210 mm width of A4 while 3 × 80 = 240 mm does
        // not; 2 × 80 = 160 mm does, and 250 mm allows no column at all.
        QTest::newRow("3 × 66 mm") << 3 << "66"
                                   << "A4 纸可排 3 列 × 12 行" << false;
        QTest::newRow("3 × 80 mm") << 3 << "80"
                                   << "A4 纸只能排 2 列 × 12 行，多出的标签会被裁掉" << true;
        QTest::newRow("wider than the sheet") << 1 << "250"
                                              << "A4 纸只能排 0 列 × 12 行，多出的标签会被裁掉" << true;
    }

    // The designer says how many labels a sheet holds, and asks before printing a layout
    // that does not fit.
    void sheetsThatHoldTheLayout()
    {
        QFETCH(int, columns);
        QFETCH(QString, width);
        QFETCH(QString, said);
        QFETCH(bool, asked);
        TWindowFixture fixture;
        TfrmLabelPrint window(nullptr, TwoSheets(), FourLayoutParts(), TBin{100, 100});
        window.show();
        // Every row uses the same 4, 4 and 24 mm and 12 rows, so only the column count and width
        // differ.
        window.txtLJ->setText(QStringLiteral("4"));
        window.txtTJ->setText(QStringLiteral("4"));
        window.txtH->setText(QStringLiteral("24"));
        window.spHS->setValue(12);
        window.spLS->setValue(columns);
        window.txtW->setText(width);
        QCOMPARE(window.lblFit->text(), said);
        QCOMPARE(window.designer->rctW, width.toInt()); // the label redrawn at once
        QTemporaryDir dir;
        // The queued confirmation answers no, so a layout that does not fit is not printed, while
        // one that fits prints without a question.
        fixture.dialogs.printFiles = {dir.filePath(QStringLiteral("labels.pdf"))};
        fixture.dialogs.confirmations = {false};
        Click(window, "btnPrint");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("confirm")).size(), asked ? 1 : 0);
        QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("labels.pdf"))), !asked);
    }

    void dataGridFromTheScheme()
    {
        TWindowFixture fixture;
        TD2REleArr parts = FourLayoutParts();
        parts[2].Edges = QStringLiteral("1100"); // 门板 ground on both long sides
        TfrmLabelPrint window(nullptr, TwoSheets(), parts, TBin{100, 100});
        window.show();
        QCOMPARE(window.sgD->rowCount(), 6 + 2); // 3 parts × 2 sheets, the captions and an empty row
        QCOMPARE(window.gpData->title(), QStringLiteral("数据：[6]"));
        const auto row = [&window](int r) {
            QStringList cells;
            for (int c = 0; c < window.sgD->columnCount(); ++c)
                cells << window.sgD->item(r, c)->text();
            return cells;
        };
        QCOMPARE(row(0).first(), QStringLiteral("排版序号"));
        // Rows 1 to 3 hold the first sheet's parts and rows 4 to 6 the second's, so row 4 repeats
        // row 1; the edges 1100 come last.
        QCOMPARE(row(1),
                 (QStringList{"1", "3", "门板", "400.5", "300", "9", "d1-3", "", "备注三", "", "", "1100"}));
        QCOMPARE(row(4), row(1));
        QCOMPARE(row(3),
                 (QStringList{"1", "2", "背板", "200", "150", "2", "d1-2", "", "备注三", "", "", ""}));

        window.cbSource->setCurrentIndex(1); // 余料标签: 199 × 300 and 800 × 150 on each sheet
        QCOMPARE(window.gpData->title(), QStringLiteral("数据：[4]"));
        QCOMPARE(window.sgD->rowCount(), 4 + 2);

        // two layouts with offcuts: one label per offcut per sheet
        TD2RSchame twoLayouts = FourLayouts().mid(1, 2); // cut on 1 and on 2 sheets
        twoLayouts[0].RectArr = {TRectR{700.5, 0, 299.5, 500}, TRectR{0, 300, 400.5, 50}};
        TfrmLabelPrint offcuts(nullptr, twoLayouts, FourLayoutParts(), TBin{100, 100});
        offcuts.show();
        offcuts.cbSource->setCurrentIndex(1);
        QCOMPARE(offcuts.gpData->title(), QStringLiteral("数据：[3]")); // the 400.5 × 50 is no offcut
        const auto offcut = [&offcuts](int r) {
            QStringList cells;
            for (int c = 0; c < 6; ++c)
                cells << offcuts.sgD->item(r, c)->text();
            return cells;
        };
        // each offcut its own code: layout, number on the layout, sheet
        QCOMPARE(offcut(1), (QStringList{"1", "Y1-1-1", "白板", "299.5", "500", "1"}));
        QCOMPARE(offcut(2), (QStringList{"2", "Y2-1-1", "白板", "200", "500", "1"}));
        QCOMPARE(offcut(3), (QStringList{"2", "Y2-1-2", "白板", "200", "500", "1"}));

        // booked into stock row 7: that row and the piece
        const QString sheetRef = twoLayouts[1].RawDbID;
        TfrmLabelPrint booked(
            nullptr, twoLayouts, FourLayoutParts(), TBin{100, 100},
            {TBookedOffcut{sheetRef, 200, 500, QStringLiteral("Y7"), QStringLiteral("A-3")}});
        booked.show();
        booked.cbSource->setCurrentIndex(1);
        const int place = FieldColumn(QStringLiteral("库位"));
        QCOMPARE(booked.sgD->item(1, 1)->text(), QStringLiteral("Y1-1-1")); // another size, not booked
        QCOMPARE(booked.sgD->item(1, place)->text(), QString());
        QCOMPARE(booked.sgD->item(2, 1)->text(), QStringLiteral("Y7-1"));
        QCOMPARE(booked.sgD->item(2, place)->text(), QStringLiteral("A-3"));
        QCOMPARE(booked.sgD->item(3, 1)->text(), QStringLiteral("Y7-2"));

        // just booked: those offcuts alone, the source fixed
        TfrmLabelPrint justBooked(
            nullptr, twoLayouts, FourLayoutParts(), TBin{100, 100},
            {TBookedOffcut{sheetRef, 200, 500, QStringLiteral("Y7"), QStringLiteral("A-3")}}, true);
        justBooked.show();
        QVERIFY(!justBooked.cbSource->isEnabled());
        // Two booked labels plus the caption and empty rows.
        QCOMPARE(justBooked.sgD->rowCount(), 2 + 2);
        QCOMPARE(justBooked.sgD->item(1, 1)->text(), QStringLiteral("Y7-1"));
        QCOMPARE(justBooked.sgD->item(2, place)->text(), QStringLiteral("A-3"));

        // With no scheme the title carries no count and the grid holds only the caption and empty
        // rows.
        TfrmLabelPrint empty(nullptr, {}, {}, TBin());
        empty.show();
        QCOMPARE(empty.gpData->title(), QStringLiteral("数据"));
        QCOMPARE(empty.sgD->rowCount(), 2);
    }

    void printingTheLabels()
    {
        TWindowFixture fixture;
        TfrmLabelPrint window(nullptr, TwoSheets(), FourLayoutParts(), TBin{100, 100});
        window.show();
        window.spHS->setValue(2);
        window.spLS->setValue(2); // 4 labels a sheet: 6 labels on 2 pages
        // A name text and an image whose file does not exist.
        window.designer->SetElements(
            {{"2", "4", "4", "40", "14", "名称", "9"}, {"3", "4", "20", "24", "40", "gone.png", "9"}});
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
        // The queued file name answers the print dialog, so printing goes to this PDF.
        fixture.dialogs.printFiles = {pdf};
        Click(window, "btnPrint");
        QStringList pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages[0].count(QStringLiteral("门板")), 3);
        // The missing picture is reported once for the whole run, though six labels carry it.
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("message")),
                 QStringList{QStringLiteral("找不到该图片！\ngone.png")});

        window.RadioButton2->setChecked(true); // a page per label
        // Each print takes its own queued file name.
        fixture.dialogs.printFiles = {pdf};
        Click(window, "btnPrint");
        QCOMPARE(PdfPages(pdf).size(), 6);
    }

    void elementsOnPaper()
    {
        TTempAppDir folder;
        TScriptedDialogs dialogs;
        // The picture is written under default/ in the scratch application folder, where the
        // painter finds logo.png below.
        QVERIFY(QDir(folder.File(QString())).mkpath(QStringLiteral("default")));
        QFile picture(folder.File(QStringLiteral("default/logo.png")));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write("not looked at by the recording canvas");
        picture.close();
        TRecordingCanvas canvas;
        const TLabelRows rows{{"1", "7", "门板", "600", "400", "2", "", "右", "", "自填"}};
        TLabelPainter painter(canvas, rows, 2.0, 300, 300);
        // A fixed date gives the [日期] field a known printed value.
        painter.today = QDate(2026, 3, 4);
        // 备注2 prints column 7 of the row, 右.
        painter.PrintLable(2, 10, 20, 0, 0, 1, QStringLiteral("备注2"), 12);
        painter.PrintLable(2, 10, 40, 0, 0, 1, QStringLiteral("备注1"), 9); // empty: its name
        painter.PrintLable(2, 10, 60, 0, 0, 1, QStringLiteral("自由文字"), 9);
        painter.PrintLable(4, 10, 80, 0, 0, 1, QStringLiteral("[日期]"), 9);
        // With no picture chosen, the content 图片 is written as text one pixel in from the box
        // corner.
        painter.PrintLable(3, 10, 100, 50, 140, 1, QStringLiteral("图片"), 9); // no picture chosen
        // A bare file name is looked up under default/ and drawn in the 40 × 40 box from (10, 100)
        // to (50, 140).
        painter.PrintLable(3, 10, 100, 50, 140, 1, QStringLiteral("logo.png"), 9);
        // A name leading out of default/ and a missing file draw nothing and are listed by
        // MissingPictures.
        painter.PrintLable(3, 10, 100, 50, 140, 1, QStringLiteral("../TRVKDB.mdb"), 9);
        painter.PrintLable(3, 10, 100, 50, 140, 1, QStringLiteral("missing.png"), 9);
        QCOMPARE(canvas.Ops(QStringLiteral("text")),
                 (QStringList{"text 10,20 右", "text 10,40 备注1", "text 10,60 自由文字",
                              "text 10,80 2026-03-04", "text 11,101 图片"}));
        QCOMPARE(canvas.Ops(QStringLiteral("picture")),
                 QStringList{QStringLiteral("picture 10,100,40,40 ") +
                             folder.File(QStringLiteral("default/logo.png"))});
        QCOMPARE(painter.MissingPictures(), (QSet<QString>{"../TRVKDB.mdb", "missing.png"}));
        QVERIFY(!LabelPicturePath(folder.File(QStringLiteral("default/logo.png")))); // absolute: refused
    }
};

QTEST_MAIN(TestLabelWindow)
#include "tst_labelwindow.moc"
