/*
 * Builds a fixed-size About dialog with a painted picture at the top, a selectable, wrapping label
 * naming the database in use, and an OK button that accepts the dialog. Picture paints the
 * program's name, its version and a tagline onto a 420 by 200 pixmap, and shrinks the title font
 * until the title fits.
 */
#include "app/unitAbout.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "results/gui/QtCanvas.h"
#include "store/UnitData.h"

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("关于"));
    auto* picture = new QLabel;
    picture->setPixmap(Picture());
    auto* database = new QLabel(tr("数据库：") + TsysData::Instance().Shown());
    database->setObjectName(QStringLiteral("lblDatabase"));
    database->setTextInteractionFlags(Qt::TextSelectableByMouse);
    database->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(database);
    layout->addWidget(buttons);
    // SetFixedSize makes the dialog take its layout's size hint and blocks resizing, so the dialog
    // stays fitted to the 420-pixel picture and the wrapped label beneath it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QPixmap TfrmAbout::Picture()
{
    QPixmap pixmap(420, 200);
    pixmap.fill(QColor(0x1d, 0x4e, 0x7e));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    const QString caption = tr("TRVKCut 板材切割优化");
    QFont title = TQtCanvas::DrawingFont(22);
    title.setBold(true);
    // The title starts at 22 points and loses one point per step while it is wider than 400
    // pixels, which leaves about 10 pixels on each side. It stops at 12 points even if the title
    // is still too wide, and the centred rectangle then clips a long translation.
    while (title.pointSize() > 12 && QFontMetrics(title).horizontalAdvance(caption) > 400)
        title.setPointSize(title.pointSize() - 1);
    painter.setFont(title);
    painter.drawText(QRect(0, 30, 420, 50), Qt::AlignCenter, caption);
    painter.setFont(TQtCanvas::DrawingFont(11));
    painter.drawText(QRect(0, 95, 420, 30), Qt::AlignCenter,
                     tr("版本 ") + QCoreApplication::applicationVersion());
    painter.drawText(QRect(0, 130, 420, 30), Qt::AlignCenter, tr("玻璃 · 板材 · 型板 矩形下料优化"));
    return pixmap;
}
