#pragma once

#include <optional>

#include <QList>
#include <QStringList>

#include "store/UnitData.h"

// A label template's page grid and barcode ratio, as texts where the window edits texts.
struct TLabelTemplate
{
    QString mdID;
    QString mdName;
    int lbRow = 8;                         // labels down a page
    int lbCol = 3;                         // across
    QString marLeft = QStringLiteral("4"); // mm from the sheet's left edge to the first column
    QString marTop = QStringLiteral("4");
    QString spCol = QStringLiteral("42"); // label width (the horizontal pitch), mm
    QString spRow = QStringLiteral("24"); // label height (the vertical pitch), mm
    QString tmbl = QStringLiteral("2.0"); // barcode width ratio

    bool operator==(const TLabelTemplate&) const = default;
};

// One element of a label: kind, px1, py1, px2, py2 (design pixels), content, font size.
using TLabelElement = QStringList;
using TLabelElements = QList<TLabelElement>;

namespace LabelKind {
constexpr int Static = 1, Field = 2, Image = 3, Date = 4, Barcode = 5, QrCode = 6;
}
enum LabelElementField { lbType, px1, py1, px2, py2, content, fsize };

// A new element of a kind placed at (x, y): its content and box by kind, font size 9.
TLabelElement NewLabelElement(int kind, int x, int y);
// The integer of an element's text (0 for a text that is none).
int ElementNumber(const TLabelElement& element, LabelElementField field);

// A template's name as shown: the template a new database holds ("默认模板") in the
// program's language, any other as named.
QString ShownTemplateName(const QString& stored);

// The templates in the database: load, save (all of it as one), add, rename, delete.
class TLabelStore
{
public:
    explicit TLabelStore(TsysData& data = TsysData::Instance()) : data(data) {}

    // Names and ids, in the database's order.
    void Templates(QStringList& names, QStringList& ids);
    std::optional<TLabelTemplate> LoadTemplate(const QString& mdID);
    TLabelElements LoadElements(const QString& mdID);
    // The parameters and the whole element list; a failure leaves the stored template.
    void SaveTemplate(const TLabelTemplate& parameters, const TLabelElements& elements);
    // A new template with the defaults and no elements; its id.
    QString AddTemplate(const QString& name);
    bool RenameTemplate(const QString& mdID, const QString& name);
    // Refused (false) for the last template.
    bool DeleteTemplate(const QString& mdID);

private:
    TsysData& data;
};
