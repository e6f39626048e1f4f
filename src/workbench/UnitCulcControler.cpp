/*
 * Builds the small tool window shown while an optimizer run works, and lets the user accept its
 * current best scheme or cancel it. Two timers drive it. Timer1 counts whole seconds for the
 * elapsed label from the moment of construction. `refresh` runs only while Follow holds a run; it
 * pulls the run's progress snapshot and repaints only when the snapshot's change counter has
 * moved. Accept sets isOk and raises the run's IsEnd flag but leaves the window open until the
 * run's end calls ReciveMsg. Cancel raises the same flag and closes the window as rejected.
 * ReciveMsg reads one last snapshot before Follow(nullptr) detaches the run.
 */
#include "workbench/UnitCulcControler.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>

#include "optimizer/D2RectThread.h"
#include "platform/NumberText.h"
#include "utilities/performance.h"

namespace {

// A picture or caption that acts as a button.
class TClickLabel final : public QLabel
{
public:
    TClickLabel(std::function<void()> action, QWidget* parent = nullptr)
        : QLabel(parent), action(std::move(action))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The action fires only on a left-button release inside the label, so dragging off the
        // label before letting go cancels the click, as with a button.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            action();
    }

private:
    std::function<void()> action;
};

QLabel* Named(QLabel* label, const char* name, const QString& text = QString())
{
    // An empty text leaves the label's current text alone.
    label->setObjectName(QLatin1String(name));
    if (!text.isEmpty())
        label->setText(text);
    return label;
}

} // namespace

TfrmCulcControler::TfrmCulcControler(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmCulcControler"));
    setWindowTitle(tr("计算控制器"));
    setFixedSize(297, 146);
    setModal(true);

    ProgressBar2 = new QProgressBar;
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    // The upper bar spans one pass's builds; the lower bar's range is set later by SetPasses.
    ProgressBar2->setRange(0, TD2Rect::BuildsPerPass);
    ProgressBar2->setTextVisible(false);
    ProgressBar2->setValue(0);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);
    Label4 = Named(new QLabel, "Label4", QStringLiteral("0.00"));
    Label4->setToolTip(tr("已用时间（分:秒）"));
    Label5 = Named(new QLabel, "Label5", QStringLiteral("00.00%"));
    Label5->setToolTip(tr("最佳利用率 : 切割图数"));
    Label5->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    // The icon and its caption call the same member through a member pointer, so clicking either
    // one does the same thing.
    auto clickable = [this](const char* name, QStyle::StandardPixmap icon,
                            void (TfrmCulcControler::*action)()) {
        auto* label = new TClickLabel([this, action] { (this->*action)(); });
        label->setObjectName(QLatin1String(name));
        label->setPixmap(style()->standardIcon(icon).pixmap(24, 24));
        return label;
    };
    auto caption = [this](const char* name, const QString& text, void (TfrmCulcControler::*action)()) {
        return Named(new TClickLabel([this, action] { (this->*action)(); }), name, text);
    };

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(4);
    Label1 = Named(new QLabel, "Label1", tr("搜索计算"));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ProgressBar2, 0, 1, 1, 3);
    grid->addWidget(Named(new QLabel, "Label6", tr("总进度：")), 1, 0);
    grid->addWidget(ProgressBar1, 1, 1, 1, 3);
    // each figure with its caption: the time used, and the best utilisation : patterns
    auto* figures = new QHBoxLayout;
    figures->addWidget(Named(new QLabel, "Label7", tr("用时：")));
    figures->addWidget(Label4);
    figures->addSpacing(12);
    figures->addWidget(Named(new QLabel, "Label8", tr("最佳：")));
    figures->addWidget(Label5, 1);
    grid->addLayout(figures, 2, 0, 1, 4);
    auto* accept = new QHBoxLayout;
    accept->addWidget(clickable("Image2", QStyle::SP_DialogApplyButton, &TfrmCulcControler::Image2Click));
    accept->addWidget(caption("Label2", tr("接受当前方案"), &TfrmCulcControler::Image2Click));
    auto* cancel = new QHBoxLayout;
    cancel->addWidget(
        clickable("imgCancel", QStyle::SP_DialogCancelButton, &TfrmCulcControler::imgCancelClick));
    cancel->addWidget(caption("Label3", tr("取消本次计算"), &TfrmCulcControler::imgCancelClick));
    grid->addLayout(accept, 3, 0, 1, 2);
    grid->addLayout(cancel, 3, 2, 1, 2);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfrmCulcControler::Timer1Timer);
    // Timer1 starts here, so `tm` counts from construction and not from Follow.
    Timer1->start();

    // The run never waits for the window: its snapshot is read a few times a second.
    refresh = new QTimer(this);
    refresh->setInterval(RefreshMs);
    connect(refresh, &QTimer::timeout, this, &TfrmCulcControler::Refresh);
}

TfrmCulcControler::~TfrmCulcControler() = default;

void TfrmCulcControler::Follow(TD2Rect* followed)
{
    run = followed;
    if (run)
        refresh->start();
    else
        refresh->stop();
}

void TfrmCulcControler::SetPasses(int passes)
{
    // A negative pass count becomes 0, and the value is restored from `shown` so that a late call
    // keeps the progress already drawn.
    ProgressBar1->setRange(0, std::max(passes, 0));
    ProgressBar1->setValue(shown.passesDone);
}

void TfrmCulcControler::Timer1Timer()
{
    ++tm;
    // Seconds are not padded: tm=65 shows "1:5".
    Label4->setText(QStringLiteral("%1:%2").arg(tm / 60).arg(tm % 60));
}

void TfrmCulcControler::Stop()
{
    // Stop only raises the run's flag; with no run followed it does nothing.
    if (run)
        run->IsEnd = true;
}

void TfrmCulcControler::Image2Click()
{
    isOk = true;
    Stop(); // the run ends within a build, and its end closes the controller
}

void TfrmCulcControler::imgCancelClick()
{
    Stop();
    // The window closes at once without waiting for the run to finish.
    done(QDialog::Rejected);
}

void TfrmCulcControler::reject()
{
    // Routing reject through cancel means Esc also stops the run instead of just hiding the
    // window.
    imgCancelClick();
}

void TfrmCulcControler::ReciveMsg()
{
    Refresh();       // the last of the progress
    Follow(nullptr); // the run goes away now, while this may still see a few events
    // isOk is set whether the run ended by itself or after an accept.
    isOk = true;
}

void TfrmCulcControler::Refresh()
{
    if (!run)
        return;
    const TProgressSnapshot now = run->Progress().Snapshot();
    // The change counter lets unchanged snapshots skip all widget updates.
    if (now.changes == shown.changes)
        return;
    // the passes' time, measured by the run, joins the performance timers
    if (now.passesDone > shown.passesDone) {
        Performance().SetName(PassTimer, tr("一遍搜索"));
        Performance().Add(PassTimer, now.passSeconds - shown.passSeconds, now.passesDone - shown.passesDone);
    }
    shown = now;
    const int deepThousandths = shown.deepThousandths;
    ProgressBar2->setValue(shown.build);
    // A negative value means no deep search is under way. Otherwise the upper bar is shown full
    // and the lower bar switches to thousandths of the deep search's time: 250 with deepSeconds 60
    // reads "15.0 / 60 秒".
    if (deepThousandths >= 0) {
        Label1->setText(tr("深度优化"));
        ProgressBar2->setValue(ProgressBar2->maximum());
        ProgressBar1->setRange(0, 1000);
        ProgressBar1->setValue(deepThousandths);
        ProgressBar1->setFormat(
            tr("%1 / %2 秒")
                .arg(FixedText(deepThousandths * deepSeconds / 1000.0, 1, LocaleDecimalPoint()))
                .arg(deepSeconds));
        ProgressBar1->setTextVisible(true);
    } else {
        ProgressBar1->setValue(shown.passesDone);
    }
    // An empty best text keeps the previous figure on screen.
    if (!shown.best.isEmpty())
        Label5->setText(shown.best);
}
