/*
 * Checks the program's two languages. With English installed, the main window, each dialog built
 * here and the messages of several commands must show no Chinese character. With Chinese
 * installed, sample texts must stay exactly as written. The tests also check the About banner in
 * both languages, the rule that picks the language from the saved choice or the system locale, and
 * that the settings dialog stores the choice. cleanup reinstalls the Chinese texts after every
 * test, so each test starts in Chinese whatever ran before it.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "WindowFixture.h"
#include "app/unitAbout.h"
#include "labels/gui/UnitLabelPrint.h"
#include "platform/Language.h"
#include "stock/gui/UnitCateAdd.h"
#include "stock/gui/UnitEditYlKcl.h"
#include "stock/gui/UnitImportYl.h"
#include "stock/gui/UnitWuLiao.h"
#include "stock/gui/UnitYLSel.h"
#include "stock/gui/UnitYlAdd.h"
#include "stock/gui/UnitYlEdit.h"
#include "stock/gui/UnitYuliaoRuku.h"
#include "utilities/gui/UnitBackData.h"
#include "utilities/gui/UnitRestoreData.h"
#include "utilities/gui/UnitToolMerge.h"
#include "workbench/ResultView.h"
#include "workbench/UnitCulcControler.h"
#include "workbench/UnitImportJob.h"
#include "workbench/UnitMain.h"
#include "workbench/UnitSettings.h"

namespace {

// Matches any character in the CJK Unified Ideographs block, U+4E00 to U+9FFF. Chinese punctuation
// outside that block, such as a full-width colon, is not caught.
const QRegularExpression Han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));

// Every text a person can read on the widget and in it: captions, labels, buttons, group
// and tab titles, menus and their hints, list items and headers, tool tips.
QStringList VisibleTexts(QWidget& window)
{
    QStringList texts{window.windowTitle(), window.toolTip()};
    // findChildren searches recursively by default, so widgets nested in layouts, pages and group
    // boxes are all visited.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        texts << w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(w))
            texts << group->title();
        if (auto* line = qobject_cast<QLineEdit*>(w))
            texts << line->placeholderText();
        if (auto* spin = qobject_cast<QSpinBox*>(w))
            texts << spin->suffix() << spin->prefix();
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        }
        // the language chooser names each language in its own words ("中文", "English")
        if (auto* combo = qobject_cast<QComboBox*>(w);
            combo && combo->objectName() != QLatin1String("cbLanguage")) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        if (auto* menu = qobject_cast<QMenu*>(w))
            texts << menu->title();
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            QAbstractItemModel* model = view->model();
            for (int c = 0; c < model->columnCount(); ++c)
                texts << model->headerData(c, Qt::Horizontal).toString();
            // Only the first 20 rows of each view are read, enough to see fixed texts without
            // walking large tables.
            for (int r = 0; r < std::min(model->rowCount(), 20); ++r) {
                for (int c = 0; c < model->columnCount(); ++c)
                    texts << model->index(r, c).data().toString();
            }
        }
    }
    // Actions are read separately because menu and toolbar entries are QActions, not widgets, and
    // their texts would otherwise be missed.
    for (QAction* action : window.findChildren<QAction*>())
        texts << action->text() << action->toolTip() << action->statusTip();
    // Empty strings are removed so a failure lists only texts a person could see.
    texts.removeAll(QString());
    return texts;
}

QStringList HanTexts(const QStringList& texts)
{
    QStringList han;
    for (const QString& text : texts) {
        if (text.contains(Han))
            han << text;
    }
    return han;
}

// A macro and not a function: QVERIFY2 returns from the function it is written in, and a helper
// function would only return from itself. The do-while makes it one statement, and a failure
// prints every offending text joined by " | ".
#define VERIFY_ENGLISH(texts)                                                                                \
    do {                                                                                                     \
        const QStringList han = HanTexts(texts);                                                             \
        QVERIFY2(han.isEmpty(), qPrintable(han.join(QStringLiteral(" | "))));                                \
    } while (false)

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after each test function, so a failed English test cannot leave
    // English installed for the next one.
    void cleanup() { InstallProgramTexts(true); }

    // With English chosen, no Chinese character shows in any window or dialog, nor in the
    // messages the program gives without a job.
    void everyWindowInEnglish()
    {
        TWindowFixture fixture;
        // English is installed before the window is built; chineseUnchanged builds a second window
        // after switching to see the other language.
        InstallProgramTexts(false);
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        VERIFY_ENGLISH(VisibleTexts(window));

        std::vector<std::unique_ptr<QWidget>> dialogs;
        dialogs.emplace_back(std::make_unique<TfrmSettings>(&window));
        dialogs.emplace_back(std::make_unique<TfrmWuLiao>(&window));
        dialogs.emplace_back(std::make_unique<TfrmYLSel>(&window));
        dialogs.emplace_back(std::make_unique<TfrmYlAdd>(&window));
        dialogs.emplace_back(std::make_unique<TfrmYlEdit>(&window));
        dialogs.emplace_back(std::make_unique<TfrmCateAdd>(&window));
        dialogs.emplace_back(
            std::make_unique<TfrmEditYlKcl>(&window, QStringLiteral("1"), QStringLiteral("2")));
        dialogs.emplace_back(std::make_unique<TfrmYuliaoRuku>(&window));
        dialogs.emplace_back(std::make_unique<TfrmImportYl>(&window));
        dialogs.emplace_back(std::make_unique<TfrmImportJob>(&window));
        dialogs.emplace_back(std::make_unique<TfrmLabelPrint>(&window, TD2RSchame(), TD2REleArr(), TBin()));
        dialogs.emplace_back(std::make_unique<TfrmToolMerge>(&window));
        dialogs.emplace_back(std::make_unique<TfrmBackData>(&window));
        dialogs.emplace_back(std::make_unique<TfrmRestoreData>(&window));
        dialogs.emplace_back(std::make_unique<TfrmAbout>(&window));
        dialogs.emplace_back(std::make_unique<TfrmCulcControler>(&window));
        // Each dialog is shown before its texts are read and hidden afterwards, so only one is
        // open at a time; all are destroyed when the vector goes out of scope.
        for (const std::unique_ptr<QWidget>& dialog : dialogs) {
            dialog->show();
            VERIFY_ENGLISH(VisibleTexts(*dialog) << dialog->metaObject()->className());
            dialog->hide();
        }

        // what the commands say without a job
        window.Results()->SwitchMenu()->popup(QPoint()); // its own texts
        VERIFY_ENGLISH(VisibleTexts(*window.Results()->SwitchMenu()));
        window.Results()->SwitchMenu()->hide();
        // Queues one "yes" for the fixture's scripted confirmation, so a command that asks first
        // still goes on to its message.
        fixture.dialogs.confirmations = {true};
        // Commands are looked up by object name; each is run with no job loaded.
        for (const char* command : {"tlPrint", "mnuDeductStock", "N21", "mnuExportPlain", "tlNew"})
            Trigger(window, command);
        QStringList said;
        for (const auto& shown : fixture.dialogs.shown)
            said << shown.title << shown.text;
        // At least one message must have been shown, so an empty list cannot pass the English
        // check.
        QVERIFY(!said.isEmpty());
        VERIFY_ENGLISH(said);
    }

    // The About picture's title stays inside the banner whatever its length in the language.
    void aboutTitleInsideTheBanner_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("Chinese") << true;
        QTest::newRow("English") << false;
    }
    void aboutTitleInsideTheBanner()
    {
        QFETCH(bool, chinese);
        InstallProgramTexts(chinese);
        const QImage picture = TfrmAbout::Picture().toImage();
        // The top-left pixel stands for the background. The three leftmost and three rightmost
        // columns must match it on every row, so nothing drawn reaches the banner's sides.
        const QRgb background = picture.pixel(0, 0);
        for (int y = 0; y < picture.height(); ++y)
            for (int x : {0, 1, 2, picture.width() - 3, picture.width() - 2, picture.width() - 1})
                QVERIFY2(picture.pixel(x, y) == background,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        int titlePixels = 0; // and the title is there
        // Rows 30 to 79 must hold more than 200 pixels that differ from the background, so a title
        // that was not drawn at all also fails.
        for (int y = 30; y < 80; ++y)
            for (int x = 0; x < picture.width(); ++x)
                titlePixels += picture.pixel(x, y) != background;
        QVERIFY(titlePixels > 200);
    }

    // Chinese stays the program's own language: its texts as they stand.
    void chineseUnchanged()
    {
        TWindowFixture fixture;
        InstallProgramTexts(true);
        TfrmMain window;
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("TRVKCut 板材切割优化")));
        QCOMPARE(window.findChild<QAction*>(QStringLiteral("tlOpt"))->text(), QStringLiteral("计算"));
        QCOMPARE(window.findChild<QAction*>(QStringLiteral("mnuDeepOpt"))->text(),
                 QStringLiteral("深度优化"));
        TfrmSettings settings(&window);
        QCOMPARE(settings.windowTitle(), QStringLiteral("设置"));
        fixture.dialogs.confirmations = {true};
        Trigger(window, "tlPrint");
        QCOMPARE(fixture.dialogs.Texts(QStringLiteral("info")).last(),
                 QStringLiteral("尚未计算，没有可打印的排版图"));

        InstallProgramTexts(false); // and in English the same commands speak English
        TfrmMain english;
        QCOMPARE(english.findChild<QAction*>(QStringLiteral("tlOpt"))->text(), QStringLiteral("Calculate"));
    }

    void languageFollowsTheChoiceOrTheSystem_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("chinese");
        // The system locale decides only under FollowSystem: zh_CN and zh_TW give Chinese, de_DE
        // gives English. An explicit choice overrides the locale either way.
        QTest::newRow("system zh_CN") << int(TLanguage::FollowSystem) << "zh_CN" << true;
        QTest::newRow("system zh_TW") << int(TLanguage::FollowSystem) << "zh_TW" << true;
        QTest::newRow("system de_DE") << int(TLanguage::FollowSystem) << "de_DE" << false;
        QTest::newRow("chosen Chinese") << int(TLanguage::Chinese) << "en_US" << true;
        QTest::newRow("chosen English") << int(TLanguage::English) << "zh_CN" << false;
    }

    void languageFollowsTheChoiceOrTheSystem()
    {
        QFETCH(int, choice);
        QFETCH(QString, system);
        QFETCH(bool, chinese);
        QCOMPARE(SpeaksChinese(static_cast<TLanguage>(choice), QLocale(system)), chinese);
    }

    // The choice is a setting of its own: a database made before it follows the system.
    void theChoiceIsKept()
    {
        TWindowFixture fixture;
        // A fresh database has no saved choice and reports FollowSystem.
        QCOMPARE(TBLL().GetLanguage(), TLanguage::FollowSystem);
        TfrmSettings settings;
        // Index 2 is English in the chooser's order 跟随系统, 中文, English.
        settings.findChild<QComboBox*>(QStringLiteral("cbLanguage"))->setCurrentIndex(2);
        // Clicking btnOK is what saves; the value is then read back through a new TBLL.
        settings.findChild<QAbstractButton*>(QStringLiteral("btnOK"))->click();
        QCOMPARE(TBLL().GetLanguage(), TLanguage::English);
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
