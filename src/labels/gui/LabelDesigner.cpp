/*
 * Draws a label template's elements onto a white QImage sized from the label's millimetres at the
 * screen's logical DPI, and lets the user place, select, drag and edit them. Every change to psArr
 * ends in PSObject, which rebuilds the whole picture. DisplayLabel blanks the image, DrawElement
 * paints each element and writes back the far corner of texts and symbols, ShowQuietZones adds
 * barcode margins and warnings, and the selection gets a red dotted frame. Element coordinates
 * stay in design pixels, and the property bar converts them to and from millimetres through
 * PixelsPerMm. cSubIndex is the selection shared by the mouse handlers and the property slots,
 * which check it through NeedSelection first.
 */
#include "labels/gui/LabelDesigner.h"

#include <cmath>

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "labels/Barcode.h"
#include "labels/LabelData.h"
#include "labels/LabelPainter.h"
#include "platform/InputBounds.h"
#include "platform/NumberText.h"
#include "platform/OutputFiles.h"
#include "platform/Places.h"
#include "platform/TDialogs.h"
#include "results/gui/QtCanvas.h"
#include "store/DatabaseSchema.h"
#include "store/UnitBLL.h"

namespace {

const char* const NoPicture = QT_TRANSLATE_NOOP("TLabelDesigner", "找不到该图片！");
// 64 MiB, that is 64 << 20 bytes; btnImgClick refuses a picture whose read bytes exceed it, and
// shifts back by 20 to report the limit as 64 MB.
constexpr qint64 MaxPictureBytes = qint64(64) << 20; // a label's picture

// Whole number from trimmed text; a text that is not one gives 0, which DrawPhoto passes on as a
// size of 0 mm.
int Number(const QString& text, bool* ok = nullptr)
{
    return text.trimmed().toInt(ok);
}

} // namespace

// Positions are in the label widget's own coordinates, which match the image's design pixels
// because the image is shown top-left and SetImage resizes the widget to it.
void TLabelImage::mousePressEvent(QMouseEvent* event)
{
    emit Pressed(event->position().toPoint(), event->button());
}

void TLabelImage::mouseMoveEvent(QMouseEvent* event)
{
    emit Moved(event->position().toPoint());
}

void TLabelImage::mouseReleaseEvent(QMouseEvent* event)
{
    emit Released(event->position().toPoint(), event->button());
}

// firstDataRow is called on every DrawElement, so field samples follow whatever the data grid's
// first row holds at the time of each redraw.
TLabelDesigner::TLabelDesigner(std::function<QStringList()> firstDataRow, QWidget* parent)
    : QWidget(parent), firstDataRow(std::move(firstDataRow))
{
    // SetImage sizes this widget to the label image inside a scroll area, so a label larger than
    // the view can be scrolled.
    imgLabel = new TLabelImage;
    imgLabel->setObjectName(QStringLiteral("imgLabel"));
    imgLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgLabel->setCursor(Qt::PointingHandCursor);
    connect(imgLabel, &TLabelImage::Pressed, this, &TLabelDesigner::imgLabelMouseDown);
    connect(imgLabel, &TLabelImage::Moved, this, &TLabelDesigner::imgLabelMouseMove);
    connect(imgLabel, &TLabelImage::Released, this, &TLabelDesigner::imgLabelMouseUp);
    auto* scroll = new QScrollArea;
    scroll->setWidget(imgLabel);
    scroll->setBackgroundRole(QPalette::Dark);

    gpLabel = new QGroupBox(tr("标签设置"));
    gpLabel->setObjectName(QStringLiteral("gpLabel"));
    auto* inside = new QGridLayout(gpLabel);
    inside->addWidget(scroll, 0, 0);
    inside->addWidget(BuildTools(), 0, 1);
    inside->addWidget(BuildPropertyBar(), 1, 0, 1, 2);
    lblStatus = new QLabel;
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setStyleSheet(QStringLiteral("color: red;"));
    inside->addWidget(lblStatus, 2, 0, 1, 2);
    inside->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gpLabel);
}

// Each button hands a tag to btnArrowClick: 0 is the pointer, and any other number is the element
// kind the next left press creates. Tags follow the list, not the buttons' order, so the date
// button, tag 4, comes last.
QWidget* TLabelDesigner::BuildTools()
{
    auto* tools = new QWidget;
    auto* column = new QVBoxLayout(tools);
    column->setContentsMargins(0, 0, 0, 0);
    for (const auto& [name, caption, tag] :
         {std::tuple{"btnArrow", tr("指针"), 0}, std::tuple{"BitBtn1", tr("静态文本"), 1},
          std::tuple{"BitBtn2", tr("动态字段"), 2}, std::tuple{"BitBtn3", tr("图像"), 3},
          std::tuple{"BitBtn6", tr("【条码】"), 5}, std::tuple{"btnQrCode", tr("【二维码】"), 6},
          std::tuple{"BitBtn5", tr("当前日期"), 4}}) {
        auto* button = new QPushButton(caption);
        button->setObjectName(QLatin1String(name));
        connect(button, &QPushButton::clicked, this, [this, tag] { btnArrowClick(tag); });
        column->addWidget(button);
    }
    auto* btnDel = new QPushButton(tr("删除(&D)"));
    btnDel->setObjectName(QStringLiteral("btnDel"));
    connect(btnDel, &QPushButton::clicked, this, &TLabelDesigner::btnDelClick);
    column->addWidget(btnDel);
    column->addStretch();
    return tools;
}

// The field combo starts hidden and filled with every label field; ShowProperties refills it and
// swaps it with the text box for field, barcode and QR elements. All four geometry edits go to
// txtLChange, which needs all of them to parse.
QWidget* TLabelDesigner::BuildPropertyBar()
{
    const auto edit = [](const char* name, int width) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(name));
        e->setFixedWidth(width);
        return e;
    };
    txtDisText = edit("txtDisText", 140);
    connect(txtDisText, &QLineEdit::textEdited, this, &TLabelDesigner::txtDisTextChange);
    cbFiled = new QComboBox;
    cbFiled->setObjectName(QStringLiteral("cbFiled"));
    for (const QString& field : LabelFields)
        cbFiled->addItem(ShownFieldName(field), field);
    cbFiled->setCurrentIndex(-1);
    cbFiled->setFixedWidth(140);
    cbFiled->hide();
    connect(cbFiled, &QComboBox::textActivated, this, &TLabelDesigner::cbFiledChange);
    btnImg = new QPushButton(tr("选择图片"));
    btnImg->setObjectName(QStringLiteral("btnImg"));
    btnImg->setEnabled(false);
    connect(btnImg, &QPushButton::clicked, this, &TLabelDesigner::btnImgClick);
    // Font sizes 9 to 72; the value reaches the selected element only on a key release, through
    // eventFilter and SpinEdit1KeyUp, because valueChanged is not connected.
    SpinEdit1 = new QSpinBox;
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(9, 72);
    SpinEdit1->setValue(9);
    SpinEdit1->installEventFilter(this);
    txtL = edit("txtL", 44);
    txtT = edit("txtT", 44);
    txtR = edit("txtR", 44);
    txtB = edit("txtB", 44);
    for (QLineEdit* geometry : {txtL, txtT, txtR, txtB})
        connect(geometry, &QLineEdit::textEdited, this, &TLabelDesigner::txtLChange);
    for (QLineEdit* property : {txtDisText, txtL, txtT, txtR, txtB})
        property->installEventFilter(this);

    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(tr("文本：")));
    row->addWidget(txtDisText);
    row->addWidget(cbFiled);
    row->addWidget(btnImg);
    row->addWidget(new QLabel(tr("字号：")));
    row->addWidget(SpinEdit1);
    for (const auto& [caption, field] : {std::pair{tr("左："), txtL}, std::pair{tr("上："), txtT},
                                         std::pair{tr("宽："), txtR}, std::pair{tr("高："), txtB}}) {
        row->addWidget(new QLabel(caption));
        row->addWidget(field);
    }
    row->addStretch();
    return bar;
}

// Installed on the spin box and the five property edits: a key release in the spin box applies the
// font size, and Return or Enter is swallowed in any of them.
bool TLabelDesigner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SpinEdit1 && event->type() == QEvent::KeyRelease)
        SpinEdit1KeyUp();
    if (event->type() == QEvent::KeyPress) {
        // Enter finishes the value typed (it is taken as it is typed), never the dialog's default button
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Design pixels per millimetre at the screen's horizontal logical DPI, e.g. 96 / 25.4 ≈ 3.78; Run
// passes the same factor to printing.
double TLabelDesigner::PixelsPerMm() const
{
    return logicalDpiX() / 25.4;
}

// One decimal with the locale's decimal point: 38 px at 3.78 px/mm is 10.05 mm, about 10.1.
QString TLabelDesigner::MmText(int pixels) const
{
    return FixedText(pixels / PixelsPerMm(), 1, LocaleDecimalPoint());
}

// Accepts a locale number of either sign up to LabelLimits::MaxMm and rounds to the nearest pixel:
// "10" at 3.78 px/mm gives lround(37.8) = 38. Empty, unfinished, NaN, infinite or larger input
// gives nothing.
std::optional<int> TLabelDesigner::PixelsOf(const QString& mm) const
{
    const std::optional<double> value = LocaleNumber(mm.trimmed());
    if (!value || !std::isfinite(*value) || std::abs(*value) > LabelLimits::MaxMm)
        return std::nullopt;
    return static_cast<int>(std::lround(*value * PixelsPerMm()));
}

// Drops the selection because the old index may not exist in the new list; nothing is drawn here,
// and cb1Change redraws afterwards through spLSChange and DrawPhoto.
void TLabelDesigner::SetElements(const TLabelElements& elements)
{
    psArr = elements;
    cSubIndex = -1;
}

void TLabelDesigner::DrawPhoto(const QString& width, const QString& height)
{
    // An empty size falls back to 210 × 297 mm; a non-number gives 0, which DisplayLabel clamps to
    // a 1-pixel image.
    rctW = width.trimmed().isEmpty() ? 210 : Number(width);
    rctH = height.trimmed().isEmpty() ? 297 : Number(height);
    gpLabel->setTitle(tr("标签设置(%1x%2)mm").arg(rctW).arg(rctH));
    PSObject();
}

void TLabelDesigner::DisplayLabel()
{
    // At 96 dpi a 42 × 24 mm label becomes 158 × 90 px (truncated, not rounded); the clamp keeps
    // each side between 1 and 8000 px.
    const double s = PixelsPerMm();
    const int w = std::clamp(static_cast<int>(rctW * s), 1, 8000);
    const int h = std::clamp(static_cast<int>(rctH * s), 1, 8000);
    image = QImage(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The label's outline on the blank image.
    TQtCanvas(&image).Rectangle(0, 0, w, h);
}

// Reads the element's kind, position and font size, then draws it. For texts and symbols it
// overwrites px2/py2 with the extent actually drawn, so the box used for selecting and dragging
// matches the content; images keep their stored corners.
bool TLabelDesigner::DrawElement(TQtCanvas& canvas, TLabelElement& e)
{
    const int x1 = ElementNumber(e, px1);
    const int y1 = ElementNumber(e, py1);
    const auto textBox = [&](const QString& text) {
        e[px2] = QString::number(x1 + canvas.TextWidth(text));
        e[py2] = QString::number(y1 + canvas.TextHeight(text));
        canvas.TextOut(x1, y1, text);
    };
    // Only the first grid row is used, as row 0 of a one-row set, so fields show sample values.
    const QStringList first = firstDataRow();
    const TLabelRows rows{first};
    // a field without data shows its name, in the program's language
    const auto Shown = [&e](const QString& value) {
        return value == e.value(content) ? ShownFieldName(value) : value;
    };
    canvas.SetFontSize(ElementNumber(e, fsize));
    canvas.SetBrushStyle(TCanvas::BrushStyle::Clear);
    switch (ElementNumber(e, lbType)) {
    case LabelKind::Static:
        textBox(e.value(content));
        break;
    case LabelKind::Field:
        textBox(Shown(LabelFieldValue(rows, 0, e.value(content), true)));
        break;
    case LabelKind::Image: {
        const int x2 = ElementNumber(e, px2);
        const int y2 = ElementNumber(e, py2);
        canvas.Rectangle(x1, y1, x2, y2);
        // That literal content gets a framed caption instead of a picture. Any other name must
        // resolve through LabelPicturePath, else a message is shown and the whole redraw stops.
        if (e.value(content) == QStringLiteral("图片")) {
            canvas.TextOut(x1 + 1, y1 + 1, tr("图片"));
        } else if (const std::optional<QString> picture = LabelPicturePath(e.value(content))) {
            canvas.StretchDraw(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), *picture);
        } else {
            Dialogs().MessageBox(window()->windowTitle(), tr(NoPicture));
            return false;
        }
        break;
    }
    case LabelKind::Date:
        textBox(LabelDateText(Now().date()));
        break;
    case LabelKind::Barcode:
    case LabelKind::QrCode: { // at the printed size
        const int kind = ElementNumber(e, lbType);
        QString text = Shown(kind == LabelKind::QrCode ? LabelQrText(rows, 0, e.value(content))
                                                       : LabelFieldValue(rows, 0, e.value(content), true));
        // An empty value would give no symbol, so a fixed sample text keeps the symbol visible and
        // selectable.
        if (text.isEmpty())
            text = QStringLiteral("123456");
        // Module width in design pixels from the ratio's millimetres, at least 1 so that a tiny
        // ratio still draws.
        const int module =
            std::max(1, static_cast<int>(std::lround(BarcodeModuleMm(barcodeRatio) * PixelsPerMm())));
        const TDrawnSymbol drawn =
            kind == LabelKind::QrCode
                ? DrawQrCode(canvas, x1, y1, module, text)
                : DrawBarcode(canvas, x1, y1, module,
                              static_cast<int>(std::lround(BarcodeHeightMm * PixelsPerMm())), text);
        // drawn.box is inclusive, so +1 turns its right and bottom into the exclusive far corner
        // kept in px2/py2.
        e[px2] = QString::number(drawn.box.right() + 1);
        e[py2] = QString::number(drawn.box.bottom() + 1);
        // PSObject appends an empty rect before drawing each element, so last() is this element's
        // slot; ShowQuietZones pairs zones with elements by index.
        quietZones.last() = QuietZone(kind, drawn.symbol, module);
        break;
    }
    default:
        break;
    }
    return true;
}

// If one element fails, later elements are not drawn and neither quiet zones nor the selection
// frame are added, but the partial image is still shown.
void TLabelDesigner::PSObject()
{
    DisplayLabel();
    bool complete = true;
    quietZones.clear();
    {
        // The canvas lives in its own scope so it is gone before ShowQuietZones and the selection
        // frame open a QPainter on the same image.
        TQtCanvas canvas(&image);
        for (TLabelElement& element : psArr) {
            // Stored elements shorter than seven entries are padded with empty strings before any
            // field is read or written.
            while (element.size() < 7)
                element << QString();
            quietZones << QRect();
            if (!DrawElement(canvas, element)) {
                complete = false;
                break;
            }
        }
    }
    if (complete)
        ShowQuietZones();
    // The frame uses the stored corners, which DrawElement has just refreshed for texts and
    // symbols.
    if (complete && cSubIndex >= 0 && cSubIndex < psArr.size()) {
        const TLabelElement& e = psArr[cSubIndex];
        QPainter painter(&image);
        painter.setPen(QPen(Qt::red, 1, Qt::DotLine));
        painter.drawRect(QRect(QPoint(ElementNumber(e, px1), ElementNumber(e, py1)),
                               QPoint(ElementNumber(e, px2), ElementNumber(e, py2))));
    }
    SetImage(image);
}

// Inclusive rectangle: px1=10, px2=50 gives left 10, right 49, 40 px wide, the form that
// contains() and intersects() compare against the image rect.
QRect TLabelDesigner::BoxOf(const TLabelElement& e)
{
    return QRect(QPoint(ElementNumber(e, px1), ElementNumber(e, py1)),
                 QPoint(ElementNumber(e, px2) - 1, ElementNumber(e, py2) - 1));
}

// Each warning appears once however many elements trigger it. Elements without a symbol have a
// null zone and are only checked for lying inside the label, and a zone is compared with every
// other element's box, not with other zones.
void TLabelDesigner::ShowQuietZones()
{
    const QRect label = image.rect();
    QStringList said;
    const auto say = [&said](const QString& warning) {
        if (!said.contains(warning))
            said << warning;
    };
    QPainter painter(&image);
    painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
    for (qsizetype i = 0; i < psArr.size() && i < quietZones.size(); ++i) {
        if (!label.contains(BoxOf(psArr[i])))
            say(tr("有元素超出了标签，打印时会被裁掉"));
        const QRect& quiet = quietZones[i];
        if (quiet.isNull())
            continue;
        painter.drawRect(quiet.adjusted(0, 0, -1, -1));
        if (!label.contains(quiet))
            say(tr("条码两旁的空白区超出了标签，扫描可能失败"));
        for (qsizetype j = 0; j < psArr.size(); ++j) {
            if (j != i && quiet.intersects(BoxOf(psArr[j])))
                say(tr("条码两旁的空白区与其他元素重叠，扫描可能失败"));
        }
    }
    // An empty list clears the status line once the problem is gone.
    lblStatus->setText(said.join(QStringLiteral("；")));
}

void TLabelDesigner::SetImage(const QImage& picture)
{
    imgLabel->setPixmap(QPixmap::fromImage(picture));
    imgLabel->resize(picture.size());
}

// Hit test in list order with strict inequalities, so the first listed element wins where boxes
// overlap and a click exactly on a border misses. On the way the spin box takes each visited
// element's font size, ending on the hit one's. A hit selects the element, fills the property bar
// and redraws; a miss returns -1 and leaves cSubIndex to the caller.
int TLabelDesigner::FindPhoto(int _px, int _py)
{
    int hit = -1;
    for (int i = 0; i < psArr.size(); ++i) {
        const TLabelElement& e = psArr[i];
        SpinEdit1->setValue(ElementNumber(e, fsize));
        if (ElementNumber(e, px1) < _px && _px < ElementNumber(e, px2) && ElementNumber(e, py1) < _py &&
            _py < ElementNumber(e, py2)) {
            hit = i;
            break;
        }
    }
    if (hit < 0)
        return -1;
    cSubIndex = hit;
    ShowProperties(psArr[hit]);
    PSObject();
    return hit;
}

// Static text gets the text box, field, barcode and QR kinds get the field combo (QR also offers
// NameAndSizeField), images get the picture button, and dates a disabled text box. The combo is
// refilled under a blocker, and a content not in the list leaves it with no current item.
void TLabelDesigner::ShowProperties(const TLabelElement& e)
{
    const int kind = ElementNumber(e, lbType);
    const bool text = kind == LabelKind::Static;
    const bool field = kind == LabelKind::Field || kind == LabelKind::Barcode || kind == LabelKind::QrCode;
    if (field) {
        const QSignalBlocker blocker(cbFiled);
        cbFiled->clear();
        for (const QString& name :
             kind == LabelKind::QrCode ? LabelFields + QStringList{NameAndSizeField} : LabelFields)
            cbFiled->addItem(ShownFieldName(name), name);
    }
    txtDisText->setVisible(!field);
    txtDisText->setEnabled(text);
    if (text)
        txtDisText->setText(e.value(content));
    cbFiled->setVisible(field);
    cbFiled->setEnabled(field);
    if (field)
        cbFiled->setCurrentIndex(cbFiled->findData(e.value(content)));
    btnImg->setEnabled(kind == LabelKind::Image);
    // in millimetres on the label, as the label's own sizes; the template keeps design pixels
    txtL->setText(MmText(ElementNumber(e, px1)));
    txtT->setText(MmText(ElementNumber(e, py1)));
    // Width and height are shown as differences: px1=38, px2=113 is 75 px, about 19.8 mm.
    txtR->setText(MmText(ElementNumber(e, px2) - ElementNumber(e, px1)));
    txtB->setText(MmText(ElementNumber(e, py2) - ElementNumber(e, py1)));
}

// Tag 0 is the pointer; any other tag arms placement until the next left press, shown by the
// drag-copy cursor.
void TLabelDesigner::btnArrowClick(int tag)
{
    _tag = tag;
    imgLabel->setCursor(tag == 0 ? Qt::PointingHandCursor : Qt::DragCopyCursor);
}

void TLabelDesigner::imgLabelMouseDown(QPoint at, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    // In placement mode a left press creates the element at the press point and returns to the
    // pointer, so each tool click places one element.
    if (_tag != 0) {
        psArr << NewLabelElement(_tag, at.x(), at.y());
        btnArrowClick(0);
        PSObject();
        return;
    }
    oldPx = at.x();
    oldPy = at.y();
    // A miss sets cSubIndex to -1 and starts no drag; a hit keeps a copy of the drawn image,
    // selection frame included, for the move handler to draw over.
    cSubIndex = FindPhoto(at.x(), at.y());
    if (cSubIndex >= 0) {
        isPress = true;
        bmp = image;
    }
}

void TLabelDesigner::imgLabelMouseMove(QPoint at)
{
    if (!isPress)
        return;
    // Offsets from the press point, which the release applies as the move.
    tmpPx = at.x() - oldPx;
    tmpPy = at.y() - oldPy;
    if (cSubIndex < 0)
        return;
    const TLabelElement& e = psArr[cSubIndex];
    txtL->setText(MmText(ElementNumber(e, px1) + tmpPx));
    txtT->setText(MmText(ElementNumber(e, py1) + tmpPy));
    // Each move starts again from the press-time copy, so only one dotted rectangle shows rather
    // than a trail; the element itself stays put until release.
    QImage moving = bmp;
    QPainter painter(&moving);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(QRect(QPoint(ElementNumber(e, px1), ElementNumber(e, py1)),
                           QPoint(ElementNumber(e, px2), ElementNumber(e, py2)))
                         .translated(tmpPx, tmpPy));
    painter.end();
    SetImage(moving);
}

// A release at the press's x ends the drag without moving, whatever the button; otherwise only a
// left release of an active drag applies the offsets.
void TLabelDesigner::imgLabelMouseUp(QPoint at, Qt::MouseButton button)
{
    if (at.x() == oldPx) { // no move
        isPress = false;
        return;
    }
    if (button != Qt::LeftButton || !isPress)
        return;
    isPress = false;
    if (cSubIndex >= 0) {
        TLabelElement& e = psArr[cSubIndex];
        // dropped inside the label where it fits
        const QRect box = BoxOf(e);
        // Keeps the box inside the image: left 100, right 139 on a 158-px image allows dx from
        // -100 to 18. For a box wider than the image the upper bound falls below -left, max()
        // collapses the range, and the box goes to the left edge.
        const int dx = std::clamp(tmpPx, -box.left(), std::max(-box.left(), image.width() - 1 - box.right()));
        const int dy = std::clamp(tmpPy, -box.top(), std::max(-box.top(), image.height() - 1 - box.bottom()));
        e[px1] = QString::number(ElementNumber(e, px1) + dx);
        e[px2] = QString::number(ElementNumber(e, px2) + dx);
        e[py1] = QString::number(ElementNumber(e, py1) + dy);
        e[py2] = QString::number(ElementNumber(e, py2) + dy);
        PSObject();
        ShowProperties(e);
    }
    // Releases the press-time copy.
    bmp = QImage();
}

// True when nothing valid is selected, after telling the user, so each property slot can return at
// once.
bool TLabelDesigner::NeedSelection() const
{
    if (cSubIndex >= 0 && cSubIndex < psArr.size())
        return false;
    Dialogs().InfoBox(tr("请鼠标选择要修改的对象后，再修改属性值！"));
    return true;
}

void TLabelDesigner::txtDisTextChange()
{
    if (NeedSelection())
        return;
    // Applied on every keystroke; textEdited is not emitted by the setText in ShowProperties, so
    // filling the bar does not loop back here.
    psArr[cSubIndex][content] = txtDisText->text().trimmed();
    PSObject();
}

void TLabelDesigner::cbFiledChange()
{
    if (NeedSelection())
        return;
    // The field's key held as item data, not its shown name.
    const QString field = cbFiled->currentData().toString();
    if (field.isEmpty())
        return;
    psArr[cSubIndex][content] = field;
    PSObject();
}

void TLabelDesigner::txtLChange()
{
    if (NeedSelection())
        return;
    const std::optional<int> left = PixelsOf(txtL->text());
    const std::optional<int> top = PixelsOf(txtT->text());
    const std::optional<int> width = PixelsOf(txtR->text());
    const std::optional<int> height = PixelsOf(txtB->text());
    if (!left || !top || !width || !height)
        return; // an empty or unfinished number changes nothing
    TLabelElement& e = psArr[cSubIndex];
    e[px1] = QString::number(*left);
    e[py1] = QString::number(*top);
    // Width and height become the far corner: left 38 plus width 76 gives px2 114. For texts and
    // symbols the next redraw replaces px2/py2 with the drawn extent, so only the position sticks.
    e[px2] = QString::number(*left + *width);
    e[py2] = QString::number(*top + *height);
    PSObject();
}

void TLabelDesigner::SpinEdit1KeyUp()
{
    // An empty spin text means a number is being typed over; the size is taken once text is back.
    if (SpinEdit1->text().trimmed().isEmpty())
        return;
    if (NeedSelection())
        return;
    psArr[cSubIndex][fsize] = QString::number(SpinEdit1->value());
    PSObject();
}

void TLabelDesigner::btnImgClick()
{
    if (NeedSelection())
        return;
    // Filter in the dialog helper's pipe-separated form, with JPG as the default.
    const QString chosen =
        Dialogs().OpenFileName(QStringLiteral("JPG|*.JPG;*.JPEG|BMP|*.BMP|PNG|*.PNG"), QStringLiteral("JPG"));
    if (chosen.isEmpty())
        return;
    // the picture's own kind, under a name of the time
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    // A .JPEG gets the .jpg suffix after a twelve-digit time stamp; other suffixes are kept in
    // lower case.
    const QString name = Now().toString(QStringLiteral("yyMMddhhmmss")) + QLatin1Char('.') +
                         (suffix == QLatin1String("jpeg") ? QStringLiteral("jpg") : suffix);
    // Copied into default/ under the data folder; if a file of that name already exists it is used
    // as it is and nothing is copied.
    const QDir folder(DataDir());
    const QString target = folder.filePath(QStringLiteral("default/") + name);
    if (!QFileInfo::exists(target)) {
        try {
            const QByteArray bytes = ReadAtMost(chosen, MaxPictureBytes);
            if (!folder.mkpath(QStringLiteral("default")))
                throw TOutputError(target, tr("无法建立文件夹"));
            if (bytes.size() > MaxPictureBytes)
                throw TOutputError(target, chosen + tr("：图片超过 %1 MB").arg(MaxPictureBytes >> 20));
            WriteWholeFile(target, bytes);
        } catch (const TOutputError& e) {
            Dialogs().ErrorBox(e.Message());
            return;
        } catch (const TReadError& e) {
            Dialogs().ErrorBox(
                tr("无法读取文件：%1（%2）").arg(QDir::toNativeSeparators(chosen), e.Reason()));
            return;
        }
    }
    // The element keeps only the file name, which DrawElement resolves through LabelPicturePath.
    psArr[cSubIndex][content] = name;
    PSObject();
}

// Without a valid selection nothing happens, unlike the property slots, which report it.
void TLabelDesigner::btnDelClick()
{
    if (cSubIndex < 0 || cSubIndex >= psArr.size())
        return;
    psArr.removeAt(cSubIndex);
    cSubIndex = -1;
    PSObject();
}
