#pragma once

#include <functional>
#include <optional>

#include <QImage>
#include <QLabel>

#include "labels/LabelTemplate.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

// The label picture of the designer: reports presses, moves and releases in its own
// pixels.
class TLabelImage : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void Pressed(QPoint at, Qt::MouseButton button);
    void Moved(QPoint at);
    void Released(QPoint at, Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A label template's elements on a true-size picture of one label: a tool column to place
// elements, the pointer to select (dotted red frame) and drag them (a focus rectangle
// follows), and a property bar for the selected one.
class TLabelDesigner : public QWidget
{
    Q_OBJECT

public:
    // firstDataRow: the cells of the label data grid's first row, for field values.
    TLabelDesigner(std::function<QStringList()> firstDataRow, QWidget* parent = nullptr);

    // The label at its size in mm (210 × 297 for an empty width or height), redrawn.
    void DrawPhoto(const QString& width, const QString& height);
    void DisplayLabel();
    void PSObject();
    int FindPhoto(int _px, int _py);

    void btnArrowClick(int tag);
    void btnDelClick();
    void txtDisTextChange();
    void cbFiledChange();
    void txtLChange();
    void SpinEdit1KeyUp();
    void btnImgClick();

    void imgLabelMouseDown(QPoint at, Qt::MouseButton button);
    void imgLabelMouseMove(QPoint at);
    void imgLabelMouseUp(QPoint at, Qt::MouseButton button);

    // A template's elements, nothing selected, redrawn.
    void SetElements(const TLabelElements& elements);
    double PixelsPerMm() const;
    // A length of design pixels in millimetres on the label ("12.5"), and back; nothing for
    // a text that is no number (of at most 1000 mm).
    QString MmText(int pixels) const;
    std::optional<int> PixelsOf(const QString& mm) const;

    TLabelElements psArr;
    int cSubIndex = -1;
    int _tag = 0;
    bool isPress = false;
    int oldPx = 0, oldPy = 0, tmpPx = 0, tmpPy = 0;
    double barcodeRatio = 2.0;
    int rctW = 0, rctH = 0;

    QGroupBox* gpLabel = nullptr;
    TLabelImage* imgLabel = nullptr;
    QLineEdit* txtDisText = nullptr;
    QComboBox* cbFiled = nullptr;
    QPushButton* btnImg = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLineEdit* txtL = nullptr;
    QLineEdit* txtT = nullptr;
    QLineEdit* txtR = nullptr;
    QLineEdit* txtB = nullptr;
    QLabel* lblStatus = nullptr; // what would spoil a print: a barcode's quiet zone, an element outside

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildTools();
    QWidget* BuildPropertyBar();
    bool NeedSelection() const; // the message when nothing is selected
    void ShowProperties(const TLabelElement& element);
    void SetImage(const QImage& picture);
    // Draws element i; false when a missing picture stops the redraw.
    bool DrawElement(class TQtCanvas& canvas, TLabelElement& element);
    static QRect BoxOf(const TLabelElement& element);
    // The quiet zones dashed around the symbols, and the status line's warnings.
    void ShowQuietZones();

    std::function<QStringList()> firstDataRow;
    QImage image;
    QImage bmp;              // the picture at the press, put back while dragging
    QList<QRect> quietZones; // of the symbols drawn, one entry an element
};
