#include <stdexcept>

#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ScriptedDialogs.h"
#include "app/TrvkApplication.h"
#include "app/unitAbout.h"
#include "platform/gui/QtDialogs.h"

namespace {

class TThrowing final : public QObject
{
public:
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
    void uncaughtErrorsEndInTheErrorBox()
    {
        TScriptedDialogs dialogs;
        TThrowing object;
        QEvent event(QEvent::User);
        QVERIFY(!QCoreApplication::sendEvent(&object, &event));
        QCOMPARE(dialogs.Texts(QStringLiteral("error")),
                 QStringList{QStringLiteral("'24x0' is not a valid floating point value")});
        QEvent ordinary(QEvent::Timer);
        QCoreApplication::sendEvent(&object, &ordinary); // other events pass as usual
        QCOMPARE(dialogs.shown.size(), 1);
    }

    void messageBoxesAreWideEnoughForTheirTitles()
    {
        const QString title = QStringLiteral("一个相当长的标题，比它下面的短文字要宽得多");
        int width = 0;
        int needed = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            width = box->width();
            needed = box->fontMetrics().horizontalAdvance(title);
            box->accept();
        });
        TQtDialogs().MessageBox(title, QStringLiteral("短"));
        QVERIFY2(width >= needed + TQtDialogs::TitleMargin,
                 qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
    }

    void aboutBoxIsOnePicture()
    {
        const QPixmap picture = TfrmAbout::Picture();
        QCOMPARE(picture.size(), QSize(420, 200));
        TfrmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("关于"));
    }
};

int main(int argc, char* argv[])
{
    TrvkApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
