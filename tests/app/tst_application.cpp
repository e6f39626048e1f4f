/*
 * Qt Test suite run inside a TrvkApplication. It checks that Qt's own dialogs speak Chinese once
 * TQtTranslations is installed, and that an exception thrown by an event handler ends in the
 * program's error box. It also checks that message boxes show their titles and texts whole, that
 * print preview opens maximised and fitted to width, and that the About box shows its picture and
 * database path. Modal dialogs are inspected by a zero-delay QTimer::singleShot. The timer fires
 * inside the dialog's own event loop, reads the active modal widget and then closes it so the call
 * under test returns.
 */
#include <stdexcept>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "ScriptedDialogs.h"
#include "TempAppDir.h"
#include "app/QtTranslations.h"
#include "app/TrvkApplication.h"
#include "app/unitAbout.h"
#include "platform/gui/QtDialogs.h"
#include "store/UnitData.h"

namespace {

class TThrowing final : public QObject
{
public:
    // Throws only for QEvent::User, so the test can raise an error on demand while all other
    // events reach QObject as usual.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("'24x0' is not a valid floating point value");
        return QObject::event(event);
    }
};

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void qtDialogsSpeakChinese()
    {
        TQtTranslations texts;
        // Load must succeed before the translator is installed; the strings compared are Qt's own
        // texts, not the program's.
        QVERIFY(texts.Load());
        QCoreApplication::installTranslator(&texts);
        const QFileIconProvider icons;
        QCOMPARE(icons.type(QFileInfo(QDir::tempPath())), QStringLiteral("文件夹"));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        const auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        QVERIFY(lookIn);
        QCOMPARE(lookIn->text(), QStringLiteral("查找范围："));
        QCOMPARE(QMessageBox(QMessageBox::Question, QString(), QString(), QMessageBox::Yes)
                     .button(QMessageBox::Yes)
                     ->text(),
                 QStringLiteral("是(&Y)"));
        // Removed at the end so later tests see Qt's untranslated texts again.
        QCoreApplication::removeTranslator(&texts);
    }

    void uncaughtErrorsEndInTheErrorBox()
    {
        TScriptedDialogs dialogs;
        TThrowing object;
        QEvent event(QEvent::User);
        // The exception must not escape sendEvent. The call is expected to return false, and the
        // message must reach the scripted dialogs as the only "error" text.
        QVERIFY(!QCoreApplication::sendEvent(&object, &event));
        QCOMPARE(dialogs.Texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("'24x0' is not a valid floating point value")});
        QEvent ordinary(QEvent::Timer);
        QCoreApplication::sendEvent(&object, &ordinary); // other events pass as usual
        // Still one dialog: the Timer event caused no second error box.
        QCOMPARE(dialogs.shown.size(), 1);
    }

    void messageBoxesShowTheirTitlesAndTextsWhole()
    {
        struct TSeen
        {
            int width = 0;
            bool textWhole = false;
        };
        // The timer is started before the modal call, so it fires once the box's event loop runs.
        // seen is captured by reference and must outlive that call, which the locals below do.
        auto look = [](TSeen& seen) {
            QTimer::singleShot(0, [&seen] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                seen.width = box->width();
                const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                // If the label needs no more height at its current width than it has, its wrapped
                // text is not cut off.
                seen.textWhole = label && label->heightForWidth(label->width()) <= label->height();
                box->accept();
            });
        };
        const QString title = QStringLiteral("一个相当长的标题，比它下面的短文字要宽得多");
        TSeen shortText;
        look(shortText);
        TQtDialogs().MessageBox(title, QStringLiteral("短"));
        // A one-character text must not make the box narrower than its title plus
        // TQtDialogs::TitleMargin.
        QVERIFY(shortText.width >=
                QFontMetrics(QApplication::font()).horizontalAdvance(title) + TQtDialogs::TitleMargin);
        QVERIFY(shortText.textWhole);

        TSeen longText;
        look(longText);
        TQtDialogs().InfoBox(QStringLiteral(
            "锯缝宽度应为 0 到 20 之间的数字（mm）！这是一段相当长的说明文字，用来检查它不会被截断。"));
        QVERIFY(longText.textWhole);
    }

    // The preview fills the screen with the first page as wide as the window.
    void printPreviewOpensLargeAndFitsTheWidth()
    {
        bool maximised = false;
        bool fitWidth = false;
        bool painted = false;
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!preview)
                return;
            maximised = preview->windowState().testFlag(Qt::WindowMaximized) &&
                        preview->geometry().size() == preview->screen()->availableGeometry().size();
            const auto* action = preview->findChild<QAction*>(QStringLiteral("fitWidthAction"));
            fitWidth = action && action->isChecked();
            preview->reject();
        });
        TQtDialogs().PrintPreview(
            QStringLiteral("预览"), [&painted](QPagedPaintDevice&) { painted = true; }, TPrintPage());
        QVERIFY(painted);
        QVERIFY(maximised);
        QVERIFY(fitWidth);
    }

    // One picture, and the database in use named under it.
    void aboutBox()
    {
        const QPixmap picture = TfrmAbout::Picture();
        QCOMPARE(picture.size(), QSize(420, 200));
        // The temporary folder exists before TsysData, and the label must name TRVKDB.mdb inside
        // it with native separators.
        TTempAppDir folder;
        TsysData data;
        TfrmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("关于"));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblDatabase"))->text(),
                 QStringLiteral("数据库：") +
                     QDir::toNativeSeparators(folder.File(QStringLiteral("TRVKDB.mdb"))));
    }
};

int main(int argc, char* argv[])
{
    // Created before the tests because several of them need the GUI application, its fonts and the
    // translators it installs.
    TrvkApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
