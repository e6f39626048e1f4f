#pragma once

#include <QList>
#include <QStringList>

#include "optimizer/UnitD2Rect.h"

// The label data fields, each the column of the label data grid it names.
const QStringList LabelFields{QString::fromUtf8(QT_TRANSLATE_NOOP("LabelFields", "排版序号")),
                              QString::fromUtf8(QT_TRANSLATE_NOOP("LabelFields", "板件序号")),
                              QString::fromUtf8(QT_TRANSLATE_NOOP("LabelFields", "名称")),
                              QString::fromUtf8(QT_TRANSLATE_NOOP("LabelFields", "长")),
                              QString::fromUtf8(QT_TRANSLATE_NOOP("LabelFields", "宽")),
                              QString::fromUtf8(QT_TRANSLATE_NOOP("LabelFields", "数量")),
                              QString::fromUtf8(QT_TRANSLATE_NOOP("LabelFields", "备注1")),
                              QString::fromUtf8(QT_TRANSLATE_NOOP("LabelFields", "备注2")),
                              QString::fromUtf8(QT_TRANSLATE_NOOP("LabelFields", "备注3")),
                              QString::fromUtf8(QT_TRANSLATE_NOOP("LabelFields", "其它")),
                              QString::fromUtf8(QT_TRANSLATE_NOOP("LabelFields", "库位")),
                              QString::fromUtf8(QT_TRANSLATE_NOOP("LabelFields", "封边"))};
// A field's name as shown (the names themselves are kept in templates as they are).
QString ShownFieldName(const QString& field);

// The column a field name stands for, -1 for any other text.
int FieldColumn(const QString& name);

// The rows of the label data grid, one per label, a cell per field.
using TLabelRows = QList<QStringList>;

// The most labels one run makes (as many as one calculation cuts pieces); a scheme of a
// foreign file may ask for more.
constexpr qsizetype MaxLabelRows = 1000000;

// One label per cut piece: for each layout (numbered from 1), as many times as sheets are
// cut with it, each placed part: layout, part number, name, length and width as placed,
// the ordered quantity of the part, its three notes, an empty 其它 and 库位, and its edge work
// ("1120": length side 1, length side 2, width side 1, width side 2).
// Labels beyond MaxLabelRows are left out and `cut` (when given) set.
TLabelRows PartLabelRows(const TD2RSchame& schame, const TD2REleArr& parts, bool* cut = nullptr);

// The stock row offcuts of a size cut from a sheet row were booked into ("Y12").
struct TBookedOffcut
{
    QString rawDbID;
    double length = 0;
    double width = 0;
    QString stockID;
    QString place; // 库位
};

// One label per reusable offcut per sheet: layout, the offcut's code, the sheet's material
// as 名称, length and width, 1, and the place it was booked into as 库位. The code tells one
// offcut from every other: the stock row it was booked into and its piece there ("Y12-3",
// what a scan finds in the stock list), or before booking its layout, its number on the
// layout and its sheet ("Y3-2-1"). `bookedOnly`: the booked offcuts alone.
TLabelRows OffcutLabelRows(const TD2RSchame& schame, const TBin& bin, const QList<TBookedOffcut>& booked = {},
                           bool* cut = nullptr, bool bookedOnly = false);

// What a QR code holds by default: the part's name and size, "门板 600×400".
const QString NameAndSizeField = QString::fromUtf8(QT_TRANSLATE_NOOP("LabelFields", "名称 长×宽"));

// The text a QR code element encodes: the name and size for NameAndSizeField, else as a
// field's value.
QString LabelQrText(const TLabelRows& rows, int row, const QString& content);

// The value a field or barcode element shows for a label: the named field's cell of the
// row when it is not empty (trimmed first when asked), else the element's own text.
QString LabelFieldValue(const TLabelRows& rows, int row, const QString& name, bool trimmed);
