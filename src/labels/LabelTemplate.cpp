/*
 * Stores label templates in the labmdal table and their elements in lblmx through TsysData. It
 * also builds and reads the string-list elements that designer and painter share. Loading clamps
 * every stored number into the LabelLimits bounds, so values from another database arrive in
 * range. Saving updates the template row and rewrites the whole element list inside one
 * RunAtomically call. Deleting removes the elements before their template, also atomically.
 * NewLabelElement and ElementNumber follow the field order of LabelElementField.
 */
#include "labels/LabelTemplate.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QSize>
#include <QSqlQuery>

#include "labels/LabelData.h"
#include "store/DatabaseSchema.h"

namespace {

const TsysData::TBindings Id(const QString& mdID)
{
    return {{QStringLiteral(":mdID"), mdID}};
}

// A stored number inside [low, high]: the nearer bound beyond them, `low` for none.
double Bounded(const QVariant& stored, double low, double high)
{
    // Text that is no number gives `low`, and so does NaN; infinities clamp to the nearer bound.
    // With bounds 1 to 300, "abc" gives 1 and "500" gives 300.
    bool ok = false;
    const double value = stored.toDouble(&ok);
    return ok && !std::isnan(value) ? std::clamp(value, low, high) : low;
}

QString BoundedText(const QVariant& stored, double low, double high)
{
    return QString::number(Bounded(stored, low, high));
}

} // namespace

TLabelElement NewLabelElement(int kind, int x, int y)
{
    // what a new element holds; "图片" marks a picture not chosen yet whatever the language
    const QStringList contents{QCoreApplication::translate("LabelTemplate", "文字"),
                               QCoreApplication::translate("LabelTemplate", "[字段]"),
                               QStringLiteral("图片"),
                               QCoreApplication::translate("LabelTemplate", "[日期]"),
                               QCoreApplication::translate("LabelTemplate", "条码"),
                               NameAndSizeField};
    // Box sizes are in design pixels, e.g. a barcode placed at (10, 5) spans to (110, 35).
    const QSize box = kind == LabelKind::Image                                  ? QSize(20, 20)
                      : kind == LabelKind::Barcode || kind == LabelKind::QrCode ? QSize(100, 30)
                                                                                : QSize(30, 10);
    // Content is looked up at kind − 1 in LabelKind order; a kind outside 1 to 6 gets an empty
    // text.
    return {QString::number(kind),
            QString::number(x),
            QString::number(y),
            QString::number(x + box.width()),
            QString::number(y + box.height()),
            contents.value(kind - 1),
            QStringLiteral("9")};
}

QString ShownTemplateName(const QString& stored)
{
    static const char* const shipped = QT_TRANSLATE_NOOP("TLabelStore", "默认模板");
    return stored == QString::fromUtf8(shipped) ? QCoreApplication::translate("TLabelStore", shipped)
                                                : stored;
}

int ElementNumber(const TLabelElement& element, LabelElementField field)
{
    const QString text = element.value(field).trimmed();
    bool whole = false;
    const int value = text.toInt(&whole);
    if (whole)
        return value;
    const double number = text.toDouble(&whole); // a stored 12.0
    return whole && std::isfinite(number) ? static_cast<int>(std::clamp(number, -1e9, 1e9)) : 0;
}

void TLabelStore::Templates(QStringList& names, QStringList& ids)
{
    data.LoadLabelModels(names, ids);
}

std::optional<TLabelTemplate> TLabelStore::LoadTemplate(const QString& mdID)
{
    QSqlQuery query = data.OpenQuery(QStringLiteral("SELECT * FROM labmdal WHERE mdID=:mdID"), Id(mdID));
    if (!query.next())
        return std::nullopt;
    // values from a restored or foreign database are brought inside the window's bounds
    using namespace LabelLimits;
    const auto value = [&query](const char* column) { return query.value(QLatin1String(column)); };
    TLabelTemplate t;
    t.mdID = value("mdID").toString();
    t.mdName = value("mdName").toString();
    // Counts truncate after clamping, so a stored 2.9 gives 2, and 0 or text that is no number
    // gives 1.
    t.lbRow = static_cast<int>(Bounded(value("lbRow"), 1, MaxRowsOrColumns));
    t.lbCol = static_cast<int>(Bounded(value("lbCol"), 1, MaxRowsOrColumns));
    t.marLeft = BoundedText(value("marLeft"), 0, MaxMm);
    t.marTop = BoundedText(value("marTop"), 0, MaxMm);
    // Pitches start at 1 mm, margins at 0.
    t.spCol = BoundedText(value("spCol"), 1, MaxMm);
    t.spRow = BoundedText(value("spRow"), 1, MaxMm);
    const double ratio = Bounded(value("tmbl"), MinBarRatio, MaxBarRatio);
    // as the ratio list writes it: "2.0", "0.75"
    t.tmbl = ratio == std::floor(ratio) ? QString::number(ratio, 'f', 1) : QString::number(ratio);
    return t;
}

TLabelElements TLabelStore::LoadElements(const QString& mdID)
{
    TLabelElements elements;
    QSqlQuery query = data.OpenQuery(
        QStringLiteral("SELECT lbType,px1,py1,px2,py2,content,fsize FROM lblmx WHERE mdID=:mdID"), Id(mdID));
    using namespace LabelLimits;
    while (query.next()) {
        TLabelElement element{query.value(0).toString()};
        // The SELECT lists its columns in LabelElementField order, so the enum values double as
        // column indices; px1 to py2 are the four coordinates.
        for (int c = px1; c <= py2; ++c)
            element << BoundedText(query.value(c), -MaxDesignPixel, MaxDesignPixel);
        element << query.value(content).toString()
                << BoundedText(query.value(fsize), MinFontSize, MaxFontSize);
        elements << element;
    }
    return elements;
}

void TLabelStore::SaveTemplate(const TLabelTemplate& t, const TLabelElements& elements)
{
    data.RunAtomically([&] {
        data.SetSql(
            QStringLiteral("UPDATE labmdal SET lbRow=:lbRow,lbCol=:lbCol,marLeft=:marLeft,marTop=:marTop,"
                           "spCol=:spCol, spRow=:spRow,tmbl=:tmbl WHERE mdID=:mdID"));
        data.SetParam(QStringLiteral("lbRow"), QString::number(t.lbRow));
        data.SetParam(QStringLiteral("lbCol"), QString::number(t.lbCol));
        data.SetParam(QStringLiteral("marLeft"), t.marLeft);
        data.SetParam(QStringLiteral("marTop"), t.marTop);
        data.SetParam(QStringLiteral("spCol"), t.spCol);
        data.SetParam(QStringLiteral("spRow"), t.spRow);
        data.SetParam(QStringLiteral("tmbl"), t.tmbl);
        data.SetParam(QStringLiteral("mdID"), t.mdID);
        // An update reporting failure stops the save with TDataError before any element is
        // deleted.
        if (!data.ExecSql())
            throw TDataError(QCoreApplication::translate("LabelTemplate",
                                                         "模板“%1”已不在数据库中（可能已被删除），未保存。")
                                 .arg(t.mdName));
        // Elements are replaced wholesale: all deleted, then each inserted, so the stored order
        // follows `elements`.
        data.SetSql(QStringLiteral("DELETE FROM lblmx WHERE mdID=:mdID"));
        data.SetParam(QStringLiteral("mdID"), t.mdID);
        data.ExecSql();
        static const QStringList columns{QStringLiteral("lbType"), QStringLiteral("px1"),
                                         QStringLiteral("py1"),    QStringLiteral("px2"),
                                         QStringLiteral("py2"),    QStringLiteral("content"),
                                         QStringLiteral("fsize")};
        for (const TLabelElement& element : elements) {
            data.SetSql(QStringLiteral("INSERT INTO lblmx(mdID,lbType,px1,py1,px2,py2,content,fsize) "
                                       "VALUES(:mdID,:lbType,:px1,:py1,:px2,:py2,:content,:fsize)"));
            data.SetParam(QStringLiteral("mdID"), t.mdID);
            for (int c = 0; c < columns.size(); ++c)
                data.SetParam(columns[c], element.value(c));
            data.ExecSql();
        }
    });
}

QString TLabelStore::AddTemplate(const QString& name)
{
    data.SetSql(QStringLiteral("INSERT INTO labmdal(mdName) VALUES(:mdName)"));
    data.SetParam(QStringLiteral("mdName"), name);
    // Only the name is written, and the returned id is the new row's mdID as text.
    return QString::number(data.ExecInsert(QStringLiteral("mdID")));
}

bool TLabelStore::RenameTemplate(const QString& mdID, const QString& name)
{
    data.SetSql(QStringLiteral("UPDATE labmdal SET mdName=:mdName WHERE mdID=:mdID"));
    data.SetParam(QStringLiteral("mdName"), name);
    data.SetParam(QStringLiteral("mdID"), mdID);
    return data.ExecSql();
}

bool TLabelStore::DeleteTemplate(const QString& mdID)
{
    QSqlQuery count = data.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM labmdal"));
    // A failed count is refused just like a count of one, so the last template is kept.
    if (!count.next() || count.value(0).toInt() <= 1)
        return false;
    bool deleted = false;
    data.RunAtomically([&] {
        // Elements go first, then the template; the result reports only the template's delete.
        data.SetSql(QStringLiteral("DELETE FROM lblmx WHERE mdID=:mdID"));
        data.SetParam(QStringLiteral("mdID"), mdID);
        data.ExecSql();
        data.SetSql(QStringLiteral("DELETE FROM labmdal WHERE mdID=:mdID"));
        data.SetParam(QStringLiteral("mdID"), mdID);
        deleted = data.ExecSql();
    });
    return deleted;
}
