/*
 * Reads xlsx workbooks from a zip package into sheets of cell texts. TXlsxReader::Read follows
 * relationships from the package root to the workbook part and from it to the shared strings and
 * styles. It reads those two first, then the workbook's sheet list, then each sheet part in that
 * order. Cells are placed by their r attributes, or after the previous ones when these are absent.
 * Each value becomes text by the cell's type and, for numbers, its style's format kind. All XML
 * goes through TXmlPart.
 */
#include "spreadsheet/read/Readers.h"

#include <QCoreApplication>
#include <QHash>

#include "spreadsheet/read/XmlParts.h"
#include "spreadsheet/read/ZipPackage.h"

namespace {

// Type URIs are cut after the last occurrence of this, leaving e.g. "worksheet" or "styles".
const QString RelationshipTypes = QStringLiteral("/relationships/");

// id -> part name, and type -> part names, of a relationships part
struct TRelationships
{
    QHash<QString, QString> targets;
    QHash<QString, QString> byType; // the last part of the type ("worksheet", "styles", ...)
};

QString RelationshipsOf(const QString& part)
{
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and the empty name of the package root
    // gives "_rels/.rels".
    const QString folder = part.section(QLatin1Char('/'), 0, -2);
    const QString file = part.section(QLatin1Char('/'), -1);
    return (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") + file +
           QStringLiteral(".rels");
}

// A missing relationships part gives empty maps, not an error. External targets are left out, and
// internal ones are resolved against the source part. With two relationships of one type, byType
// keeps the later.
TRelationships ReadRelationships(TZipPackage& package, const QString& part)
{
    TRelationships relationships;
    const QString name = RelationshipsOf(part);
    const std::optional<QByteArray> xml = package.Part(name);
    if (!xml)
        return relationships;
    TXmlPart rels(*xml, name);
    while (rels.Next()) {
        if (!rels.Starts("Relationship") || rels.Attribute("TargetMode") == QLatin1String("External"))
            continue;
        const QString target = ResolvePartName(part, rels.Attribute("Target"));
        relationships.targets.insert(rels.Attribute("Id"), target);
        relationships.byType.insert(rels.Attribute("Type").section(RelationshipTypes, -1), target);
    }
    return relationships;
}

// The texts of a <si> or an <is>: every <t>, the phonetic runs (<rPh>) left out.
QString RunTexts(TXmlPart& xml, const char* element)
{
    QString text;
    // Counts open rPh elements, so a <t> nested in a phonetic run is skipped. Reading stops at the
    // end of element.
    int phonetic = 0;
    while (xml.Next() && !xml.Ends(element)) {
        if (xml.Starts("rPh"))
            ++phonetic;
        else if (xml.Ends("rPh"))
            --phonetic;
        else if (xml.Starts("t") && phonetic == 0)
            AppendCellText(text, xml.ElementText());
    }
    return text;
}

QStringList ReadSharedStrings(TZipPackage& package, const QString& name)
{
    QStringList strings;
    // An empty name or absent part gives no strings, and any later shared-string cell then throws.
    const std::optional<QByteArray> part = name.isEmpty() ? std::nullopt : package.Part(name);
    if (!part)
        return strings;
    TXmlPart xml(*part, name);
    while (xml.Next()) {
        if (xml.Starts("si")) {
            strings << RunTexts(xml, "si");
            if (strings.size() > WorkbookLimits::MaxCells)
                throw TUnreadable(QCoreApplication::translate("Workbook", "共享字符串超过 %1 个")
                                      .arg(WorkbookLimits::MaxCells));
        }
    }
    return strings;
}

// What each cell style shows its numbers as, by style number.
QList<TNumberKind> ReadStyles(TZipPackage& package, const QString& name)
{
    // The schema puts numFmts before cellXfs, so each xf finds its custom format already read.
    // Only xf elements inside cellXfs are counted, so a list position is the s index that cells
    // carry.
    QList<TNumberKind> kinds;
    const std::optional<QByteArray> part = name.isEmpty() ? std::nullopt : package.Part(name);
    if (!part)
        return kinds;
    QHash<int, TNumberKind> custom;
    bool inCellFormats = false;
    TXmlPart xml(*part, name);
    while (xml.Next()) {
        if (xml.Starts("numFmt")) {
            custom.insert(xml.Attribute("numFmtId").toInt(), KindOfFormatCode(xml.Attribute("formatCode")));
        } else if (xml.Starts("cellXfs")) {
            inCellFormats = true;
        } else if (xml.Ends("cellXfs")) {
            inCellFormats = false;
        } else if (inCellFormats && xml.Starts("xf")) {
            const int id = xml.Attribute("numFmtId").toInt();
            kinds << custom.value(id, KindOfBuiltInFormat(id));
        }
    }
    return kinds;
}

// "BC12" -> column 54, row 11 (from 0); false for what is no cell reference.
bool CellReference(const QString& reference, qint64& row, qint64& column)
{
    // Letters form a base-26 number with A = 1: "BC" is 2 × 26 + 3 = 55, column 54 from 0. The
    // bound stops long letter runs before overflow. The rest must be a whole number of at least 1,
    // so "A0", "12" and "A1B" are refused.
    qsizetype i = 0;
    qint64 col = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i) {
        col = col * 26 + (reference[i].toUpper().unicode() - u'A' + 1);
        if (col > WorkbookLimits::MaxColumns * 26)
            return false;
    }
    bool number = false;
    const qint64 r = reference.mid(i).toLongLong(&number);
    if (i == 0 || !number || r < 1)
        return false;
    row = r - 1;
    column = col - 1;
    return true;
}

class TXlsxReader
{
public:
    explicit TXlsxReader(TZipPackage& package) : package(package) {}

    QList<TWorksheetTexts> Read()
    {
        // Without an officeDocument relationship, the usual xl/workbook.xml is tried.
        const TRelationships root = ReadRelationships(package, QString());
        const QString workbook =
            root.byType.value(QStringLiteral("officeDocument"), QStringLiteral("xl/workbook.xml"));
        const TRelationships parts = ReadRelationships(package, workbook);
        // Shared strings and styles come before the sheets because cells refer to both.
        strings = ReadSharedStrings(package, parts.byType.value(QStringLiteral("sharedStrings")));
        styles = ReadStyles(package, parts.byType.value(QStringLiteral("styles")));
        QList<TWorksheetTexts> sheets;
        const std::optional<QByteArray> book = package.Part(workbook);
        if (!book)
            throw TUnreadable(QCoreApplication::translate("Workbook", "缺少工作簿部分 %1").arg(workbook));
        TXmlPart xml(*book, workbook);
        QList<std::pair<QString, QString>> named; // sheet name, part
        while (xml.Next()) {
            // Either "1" or "true" turns the 1904 date system on.
            if (xml.Starts("workbookPr"))
                date1904 = xml.Attribute("date1904") == QLatin1String("1") ||
                           xml.Attribute("date1904") == QLatin1String("true");
            else if (xml.Starts("sheet"))
                named.append({xml.Attribute("name"), parts.targets.value(xml.Attribute("id"))});
        }
        for (const auto& [name, part] : named) {
            const std::optional<QByteArray> content = part.isEmpty() ? std::nullopt : package.Part(part);
            if (content) // a chart sheet or a missing part holds no cells
                sheets.append({name, ReadSheet(*content, part)});
        }
        return sheets;
    }

private:
    QList<QStringList> ReadSheet(const QByteArray& content, const QString& part)
    {
        TSheetBuilder sheet(tally);
        TXmlPart xml(content, part);
        // The row and column of the last placed cell, -1 before any, so unnumbered rows and cells
        // follow the previous ones.
        qint64 row = -1;
        qint64 column = -1;
        while (xml.Next()) {
            if (xml.Starts("row")) {
                const QString number = xml.Attribute("r");
                bool numbered = false;
                const qint64 r = number.toLongLong(&numbered);
                // An absent r is allowed, but one that is present must be a positive whole number.
                if (!number.isEmpty() && (!numbered || r < 1))
                    throw TUnreadable(QCoreApplication::translate("Workbook", "%1：无效的行号“%2”")
                                          .arg(part, number.left(20)));
                // rows past the last a sheet may have stay there, never wrapping round
                row = number.isEmpty() ? WorkbookLimits::Advanced(row, 1, WorkbookLimits::MaxRows)
                                       : std::min<qint64>(r - 1, WorkbookLimits::MaxRows);
                // A new row restarts unnumbered cells at the first column.
                column = -1;
            } else if (xml.Starts("c")) {
                qint64 r = row;
                qint64 c = column + 1;
                const QString reference = xml.Attribute("r");
                if (!reference.isEmpty() && !CellReference(reference, r, c))
                    throw TUnreadable(QCoreApplication::translate("Workbook", "%1：无效的单元格位置“%2”")
                                          .arg(part, reference.left(20)));
                // A cell's reference also moves the current row, so a later row without r
                // continues from the row that cell named.
                row = std::max<qint64>(r, 0);
                column = c;
                sheet.Set(r, c, CellText(xml, part));
            }
        }
        return sheet.Rows();
    }

    // The text of the cell the reader stands at, its element read to its end.
    QString CellText(TXmlPart& xml, const QString& part)
    {
        // Attributes are taken before the loop moves the reader off <c>.
        const QString type = xml.Attribute("t");
        const int style = xml.Attribute("s").toInt();
        QString value;
        QString inlineText;
        // Reads to </c>; a later <v> or <is> replaces an earlier one.
        while (xml.Next() && !xml.Ends("c")) {
            if (xml.Starts("v"))
                value = xml.ElementText();
            else if (xml.Starts("is"))
                inlineText = RunTexts(xml, "is");
        }
        // An inline string ignores any <v>.
        if (type == QLatin1String("inlineStr"))
            return inlineText;
        if (value.isEmpty())
            return QString();
        if (type == QLatin1String("s")) {
            bool whole = false;
            const qint64 index = value.trimmed().toLongLong(&whole);
            // The index must be a whole number within the shared strings, or the read fails.
            if (!whole || index < 0 || index >= strings.size())
                throw TUnreadable(QCoreApplication::translate("Workbook", "%1：共享字符串编号“%2”无效")
                                      .arg(part, value.left(20)));
            return strings[index];
        }
        // Only "1" gives TRUE; any other value gives FALSE.
        if (type == QLatin1String("b"))
            return value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        if (type == QLatin1String("str") || type == QLatin1String("e"))
            return value;
        // Only the first 10 characters, the date part of the ISO 8601 text, are kept.
        if (type == QLatin1String("d"))
            return value.left(10);
        bool number = false;
        const double x = value.toDouble(&number);
        // A value that does not parse as a number is shown as written.
        if (!number)
            return value;
        // A style index beyond those read counts as a plain number.
        switch (styles.value(style, TNumberKind::Number)) {
        case TNumberKind::Date:
            return SerialDateText(x, date1904, false);
        case TNumberKind::Time:
            return SerialDateText(x, date1904, true);
        case TNumberKind::Number:
            break;
        }
        return NumberText(x);
    }

    TZipPackage& package;
    QStringList strings;
    QList<TNumberKind> styles;
    bool date1904 = false;
    TWorkbookTally tally;
};

} // namespace

QList<TWorksheetTexts> ReadXlsx(TZipPackage& package)
{
    return TXlsxReader(package).Read();
}
