/*
 * Reads project XML back into a TProjectContent, refusing anything that could not be cut.
 * ParseProjectXml first scans the raw text with CheckMarkup, then TProjectReader streams the
 * document: the root's attributes become the stored parameters, and its children, taken by
 * position, become sheets, parts, the scheme and optional edge types, each element's attributes
 * parsed and bounded through TElement. The order of reading matters: parameters come before sheets
 * because every sheet is checked against the trims, and parts before the scheme because every
 * placed part must name a part row already read. After the stream ends, CheckPiecesPlaced compares
 * the pieces cut with each part row; every failure throws TFileError naming the element.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <QHash>
#include <QXmlStreamReader>

#include "optimizer/JobLimits.h"
#include "optimizer/MaterialGroups.h"

#include "platform/CellWords.h"
#include "platform/InputBounds.h"
#include "projectfile/ProjectXml.h"
#include "projectfile/TextEnvelope.h"
#include <QCoreApplication>

// The document is read as it streams by, without a tree: the format is flat and known,
// so the reader takes the elements it needs by position and skips everything else, at
// any depth. Every number is checked against the bounds of a job.

namespace {

// The attributes of one element; `where` names the element in messages ("RW 2").
class TElement
{
public:
    // The attributes are held by the element, so it stays usable after the stream reader moves on
    // to the next token.
    TElement(QString where, QXmlStreamAttributes attributes)
        : where(std::move(where)), attributes(std::move(attributes))
    {}

    // A missing attribute reads as an empty string, which then fails any number check with a
    // message showing ''.
    QString Text(const char* name) const { return attributes.value(QLatin1String(name)).toString(); }

    // Blanks around the number are allowed; an empty or missing attribute fails as "'' is not a
    // valid integer value".
    int Int(const char* name) const
    {
        const QString text = Text(name);
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (!ok)
            throw TFileError(
                Place() + QCoreApplication::translate("ProjectFile", "'%1' is not a valid integer value (%2)")
                              .arg(text, QLatin1String(name)));
        return value;
    }

    int Int(const char* name, int low, int high) const
    {
        // The text is converted first, so a non-number fails with the parse message before any
        // range is looked at.
        const int value = Int(name);
        if (value < low || value > high)
            OutOfRange(name, QCoreApplication::translate("ProjectFile", "a whole number from %1 to %2")
                                 .arg(low)
                                 .arg(high));
        return value;
    }

    double Dec(const char* name, double low, double high) const
    {
        const QString text = Text(name);
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (!ok)
            throw TFileError(Place() + QCoreApplication::translate(
                                           "ProjectFile", "'%1' is not a valid floating point value (%2)")
                                           .arg(text, QLatin1String(name)));
        if (!(value >= low && value <= high)) // NaN too
            OutOfRange(
                name,
                QCoreApplication::translate("ProjectFile", "a number from %1 to %2").arg(low).arg(high));
        return value;
    }

    // A side of a sheet or a part.
    double Size(const char* name) const
    {
        // Zero passes Dec's range but is refused here, since a side must be above 0.
        const double value = Dec(name, 0, JobLimits::MaxSize);
        if (value == 0)
            OutOfRange(name, QCoreApplication::translate("ProjectFile", "a size above 0 up to %1 mm")
                                 .arg(JobLimits::MaxSize));
        return value;
    }

    // Only the exact texts "1", "2" and "3" count, without trimming; anything else, a missing
    // attribute or " 2" included, gives nullopt, and ApplyTo then keeps the current setting.
    template <typename Enum> std::optional<Enum> Code(const char* name) const
    {
        const QString text = Text(name);
        for (int code = 1; code <= 3; ++code) {
            if (text == QString::number(code))
                return static_cast<Enum>(code - 1);
        }
        return std::nullopt;
    }

    // Prefixes the element's place, e.g. "RW 2: ", to the message.
    [[noreturn]] void Fail(const QString& message) const { throw TFileError(Place() + message); }

private:
    QString Place() const { return where + QStringLiteral(": "); }

    // The offending value is echoed with at most 40 characters, followed by an ellipsis when it
    // was longer.
    [[noreturn]] void OutOfRange(const char* name, const QString& expected) const
    {
        QString value = Text(name);
        if (value.size() > 40)
            value = value.left(40) + QStringLiteral("…");
        Fail(QCoreApplication::translate("ProjectFile", "%1=\"%2\" is not %3")
                 .arg(QLatin1String(name), value, expected));
    }

    const QString where;
    const QXmlStreamAttributes attributes;
};

bool SameSize(double a, double b)
{
    // A relative tolerance with a floor of 1: sides near 2440 may differ by 0.00244, while sides
    // of 0.5 may differ only by 1e-6.
    return std::abs(a - b) <= 1e-6 * std::max(1.0, std::abs(a));
}

// A part or leftover of a layout, named for messages ("FPB 1 EL 3: ").
struct TLaidBox
{
    double x1, y1, x2, y2;
    QString where;
    // Chooses the wording of messages about this box, leftover or part.
    bool leftover = false;
};

// The first two boxes that overlap by more than `slack` each way, by a sweep along x: a box is compared only
// with those still open where it starts.
std::optional<std::pair<TLaidBox, TLaidBox>> FirstOverlap(QList<TLaidBox> boxes, double slack)
{
    // Sorted by left edge; stable, so boxes with the same x1 keep their input order, parts before
    // leftovers.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const TLaidBox& a, const TLaidBox& b) { return a.x1 < b.x1; });
    std::vector<qsizetype> open;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const TLaidBox& b = boxes[i];
        // A box leaves the open set once it ends at or before b's start plus slack; as later boxes
        // start no further left, it cannot overlap them either.
        std::erase_if(open, [&](qsizetype k) { return boxes[k].x2 <= b.x1 + slack; });
        for (const qsizetype k : open) {
            const TLaidBox& o = boxes[k];
            // Open boxes already reach past b's start by more than slack on x; on y each must
            // reach past the other's start by more than slack. The pair is the later-starting box
            // first, then the one it lies on.
            if (o.y1 + slack < b.y2 && b.y1 + slack < o.y2)
                return std::pair{b, o};
        }
        open.push_back(i);
    }
    return std::nullopt;
}

class TProjectReader
{
public:
    explicit TProjectReader(const QString& xml) : reader(xml) {}

    TProjectContent Read()
    {
        const TElement root = Root();
        ReadParameters(root);
        int child = 0;
        while (NextChild()) {
            switch (child++) { // the children of the root count by position, not by name
            case 0:
                ReadSheets();
                break;
            case 1:
                ReadParts();
                break;
            case 2:
                ReadScheme();
                break;
            case 3:
                // A fourth child is read only when named EDGT; any other fourth child and all
                // further ones are skipped.
                if (reader.name() == QLatin1String("EDGT"))
                    ReadEdgeTypes();
                else
                    reader.skipCurrentElement();
                break;
            default:
                reader.skipCurrentElement();
            }
        }
        // Reads out the rest of the document, so malformed markup after the root's end still
        // raises an error.
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError())
            XmlError();
        const char* missing[] = {QT_TRANSLATE_NOOP("ProjectFile", "the sheet list is missing"),
                                 QT_TRANSLATE_NOOP("ProjectFile", "the part list is missing"),
                                 QT_TRANSLATE_NOOP("ProjectFile", "the scheme is missing")};
        // child counts the children seen, so 0 means no sheet list, 1 no part list, 2 no scheme,
        // and it indexes missing directly.
        if (child < 3)
            throw TFileError(QCoreApplication::translate("ProjectFile", missing[child]));
        // Runs last, once every pattern has been read.
        CheckPiecesPlaced();
        return content;
    }

private:
    [[noreturn]] void XmlError() const
    {
        throw TFileError(QCoreApplication::translate("ProjectFile", "XML error at line %1, column %2: %3")
                             .arg(reader.lineNumber())
                             .arg(reader.columnNumber())
                             .arg(reader.errorString()));
    }

    // The next child element of the current one; false at the current one's end.
    bool NextChild()
    {
        // readNextStartElement returns false both at the current element's end tag and on an
        // error; the error case becomes a throw here, so false always means a clean end.
        if (reader.readNextStartElement())
            return true;
        if (reader.hasError())
            XmlError();
        return false;
    }

    TElement Current(const QString& where) const { return TElement(where, reader.attributes()); }

    // The root element. A document type declaration could declare entities that grow
    // without bound; project files never have one.
    TElement Root()
    {
        // Stops at the first start element; a DTD met on the way is refused, a second guard beside
        // CheckMarkup's text scan.
        while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
            if (reader.tokenType() == QXmlStreamReader::DTD)
                throw TFileError(QCoreApplication::translate(
                    "ProjectFile", "a project file has no document type declaration (<!DOCTYPE>)"));
        }
        if (reader.hasError())
            XmlError();
        if (!reader.isStartElement())
            throw TFileError(QCoreApplication::translate("ProjectFile", "the document has no root element"));
        // The root's name is not checked; it serves only as the place in messages.
        return Current(reader.name().toString());
    }

    void ReadParameters(const TElement& root)
    {
        // Trims and Bin are whole numbers from 0 to the largest size.
        const int maxSize = static_cast<int>(JobLimits::MaxSize);
        TStoredParams& p = content.params;
        // The blade width may be 0 up to the largest kerf a job allows.
        p.BladeWidth = root.Dec("BladeWidth", 0, JobLimits::MaxKerf);
        p.Priority = root.Code<TD2RPriority>("Priority");
        p.FirstCut = root.Code<TD2RFirstCut>("FirstCut");
        p.LayStyle = root.Code<TD2RLayStyle>("LayStyle");
        p.Edg = TEdge{root.Int("EdgT", 0, maxSize), root.Int("EdgB", 0, maxSize),
                      root.Int("EdgL", 0, maxSize), root.Int("EdgR", 0, maxSize)};
        p.Bin = TBin{root.Int("BinL", 0, maxSize), root.Int("BinW", 0, maxSize)};
    }

    // Trims that leave nothing of a sheet would place parts outside it.
    void CheckTrimsLeaveSheet(const TElement& sheet, double length, double width) const
    {
        const TEdge& e = content.params.Edg;
        // Reads the trims stored in content, so ReadParameters must have run before any sheet or
        // pattern is read.
        if (!JobLimits::TrimsLeaveSheet(e, length, width))
            sheet.Fail(QCoreApplication::translate(
                           "ProjectFile",
                           "the trims (top %1, bottom %2, left %3, right %4) leave nothing of a "
                           "%5 × %6 sheet")
                           .arg(e.Top)
                           .arg(e.Bottom)
                           .arg(e.Left)
                           .arg(e.Right)
                           .arg(length)
                           .arg(width));
    }

    void ReadSheets()
    {
        while (NextChild()) {
            const int xh = static_cast<int>(content.raws.size() + 1); // the position, not the stored number
            const TElement n = Current(QStringLiteral("RW %1").arg(xh));
            TD2RRaw r;
            r.XH = xh;
            r.Name = n.Text("RN");
            r.Demo = n.Text("DM");
            r.Length = n.Size("RL");
            r.Width = n.Size("RW");
            r.Count = n.Int("RC", 0, JobLimits::MaxCount);
            r.Price = n.Dec("PRC", 0, JobLimits::MaxPrice);
            // PRI counts as preferred only when it is exactly "1"; any other text reads as normal.
            r.Prio = n.Text("PRI") == QLatin1String("1") ? 1 : 0;
            r.DbID = n.Text("DBID");
            r.Material = MaterialKey(n.Text("MT"));
            CheckTrimsLeaveSheet(n, r.Length, r.Width);
            content.raws.append(r);
            // The grid keeps the attribute texts as written for sizes, price and count, not the
            // converted numbers.
            content.rawCells.append(QStringList{r.Prio == 1 ? PreferredWord() : NormalWord(), r.Name,
                                                n.Text("RL"), n.Text("RW"), n.Text("PRC"), n.Text("RC"),
                                                r.Demo, r.DbID, r.Material});
            // Skips any children of the element and leaves the stream at its end tag, ready for
            // the next NextChild.
            reader.skipCurrentElement();
        }
    }

    void ReadParts()
    {
        while (NextChild()) {
            // Parts are numbered by position and the stored XH is not read; a placed part's XH is
            // checked against, and used as an index into, this numbering.
            const int xh = static_cast<int>(content.eles.size() + 1);
            const TElement n = Current(QStringLiteral("ELE %1").arg(xh));
            TD2REle e;
            e.XH = xh;
            e.Name1 = n.Text("EN");
            e.Demo1 = n.Text("DM");
            e.Demo2 = n.Text("DMT");
            e.Demo3 = n.Text("DMH");
            e.Length = n.Size("EL");
            e.Width = n.Size("EW");
            e.Count = n.Int("EC", 0, JobLimits::MaxCount);
            // XZ may be any integer; in CheckLayout only 1 lets a placed part lie turned.
            e.Rotation = n.Int("XZ");
            e.Material = MaterialKey(n.Text("MT"));
            QString reason;
            // Unlike a job table row, which is only left out, bad edge work here fails the whole
            // file.
            const std::optional<TEdgeCode> edges = ParseEdgeCode(n.Text("EG"), &reason);
            if (!edges)
                n.Fail(QStringLiteral("EG: ") + reason);
            e.Edges = edges->Text();
            content.eles.append(e);
            content.eleCells.append(
                QStringList{e.Name1, n.Text("EL"), n.Text("EW"), n.Text("EC"),
                            n.Text("XZ") == QLatin1String("0") ? GrainWord() : NoGrainWord(), e.Demo1,
                            e.Demo2, e.Demo3, e.Material, e.Edges});
            reader.skipCurrentElement();
        }
    }

    void ReadEdgeTypes()
    {
        while (NextChild()) {
            const TElement n = Current(QStringLiteral("ET %1").arg(content.edgeTypes.size() + 1));
            TEdgeType t;
            // Edge type numbers run from 1 to MaxEdgeTypes.
            t.number = n.Int("N", 1, MaxEdgeTypes);
            t.name = n.Text("NM");
            t.thickness = n.Dec("T", 0, JobLimits::MaxEdgeThickness);
            t.overlength = n.Dec("O", 0, JobLimits::MaxSize);
            t.pricePerM = n.Dec("P", 0, JobLimits::MaxPrice);
            content.edgeTypes.append(t);
            reader.skipCurrentElement();
        }
    }

    void ReadScheme()
    {
        // Every child of FYS is read as a pattern, whatever its name, and numbered by position for
        // messages.
        while (NextChild())
            content.schame.append(ReadGene(QStringLiteral("FPB %1").arg(content.schame.size() + 1)));
    }

    TD2RGene ReadGene(const QString& where)
    {
        const TElement n = Current(where);
        TD2RGene g;
        g.RawIndex = n.Int("RI");
        g.RawName = n.Text("RN");
        g.RawPrice = n.Dec("PRC", 0, JobLimits::MaxPrice);
        g.RawDbID = n.Text("DBID");
        g.RawMaterial = MaterialKey(n.Text("MT"));
        // The sheet's size is read before the children, since placed parts and leftovers are
        // bounded by it.
        g.RawLength = n.Size("RL");
        g.RawWidth = n.Size("RW");
        g.RawCount = n.Int("RC", 0, JobLimits::MaxCount);
        // Areas are bounded by the largest possible sheet's area, the largest size squared.
        const double area = JobLimits::MaxSize * JobLimits::MaxSize;
        g.EleArea = n.Dec("EA", 0, area);
        g.maxBin = n.Dec("MB", 0, area);
        // A pattern's own sheet must also survive the trims, like the rows of the sheet list.
        CheckTrimsLeaveSheet(n, g.RawLength, g.RawWidth);
        int child = 0;
        while (NextChild()) {
            switch (child++) {
            case 0:
                ReadPlacedParts(g, where);
                break;
            case 1:
                ReadLeftovers(g, where);
                break;
            default:
                reader.skipCurrentElement();
            }
        }
        // A pattern needs both lists; when the first is there but not the second, the leftovers
        // are named as missing.
        if (child < 2)
            throw TFileError(
                child == 0 ? QCoreApplication::translate("ProjectFile", "the list of placed parts is missing")
                           : QCoreApplication::translate("ProjectFile", "the list of leftovers is missing"));
        CheckLayout(g, where);
        return g;
    }

    // What the layout shows is what can be cut: every part of its row's size, on the sheet
    // and off the other parts, every leftover on the sheet and off the parts; within the
    // largest tolerance a job may have, as the file does not say its own.
    void CheckLayout(const TD2RGene& g, const QString& gene) const
    {
        // The file stores no tolerance, so the largest one a job may have is allowed, plus 1e-6
        // for rounding.
        constexpr double slack = JobLimits::MaxTolerance + 1e-6;
        QList<TLaidBox> boxes;
        for (qsizetype i = 0; i < g.EleList.size(); ++i) {
            const TRectEle& e = g.EleList[i];
            const QString where = gene + QStringLiteral(" EL %1: ").arg(i + 1);
            // ReadPlacedParts already checked that XH lies in 1..eles.size(), so this index is in
            // range.
            const TD2REle& row = content.eles[e.XH - 1];
            const bool asEntered = SameSize(e.Length, row.Length) && SameSize(e.Width, row.Width);
            // The turned size fits only a part that may rotate (Rotation 1): a 600 × 400 row
            // placed as 400 × 600 passes only then.
            const bool turned =
                row.Rotation == 1 && SameSize(e.Length, row.Width) && SameSize(e.Width, row.Length);
            if (!asEntered && !turned)
                throw TFileError(
                    where +
                    QCoreApplication::translate("ProjectFile",
                                                "the placed part is %1 × %2, part row %3 is %4 × %5%6")
                        .arg(e.Length)
                        .arg(e.Width)
                        .arg(e.XH)
                        .arg(row.Length)
                        .arg(row.Width)
                        .arg(row.Rotation == 1 ? QString()
                                               : QCoreApplication::translate("ProjectFile", " with grain")));
            boxes.append({e.px, e.py, e.px + e.Length, e.py + e.Width, where});
        }
        for (qsizetype i = 0; i < g.RectArr.size(); ++i) {
            const TRectR& r = g.RectArr[i];
            // Leftovers for which IsEmpty holds take no part in the checks.
            if (!r.IsEmpty())
                boxes.append({r.px, r.py, r.px + r.Length, r.py + r.Width,
                              gene + QStringLiteral(" RCT %1: ").arg(i + 1), true});
        }
        for (const TLaidBox& b : boxes) {
            // Only the far edges need a check: PX and PY were already bounded to 0..the sheet's
            // sides when read.
            if (b.x2 > g.RawLength + slack || b.y2 > g.RawWidth + slack)
                throw TFileError(
                    b.where +
                    (b.leftover
                         ? QCoreApplication::translate(
                               "ProjectFile", "the leftover at (%1, %2) reaches beyond the %3 × %4 sheet")
                         : QCoreApplication::translate(
                               "ProjectFile", "the part at (%1, %2) reaches beyond the %3 × %4 sheet"))
                        .arg(b.x1)
                        .arg(b.y1)
                        .arg(g.RawLength)
                        .arg(g.RawWidth));
        }
        // The message names the other box by its words after the pattern: for "FPB 1 EL 3: ",
        // section from the third word gives "EL 3: " and chopped(2) drops ": ", leaving "EL 3".
        if (const auto overlap = FirstOverlap(boxes, slack))
            throw TFileError(overlap->first.where +
                             (overlap->first.leftover
                                  ? QCoreApplication::translate("ProjectFile", "the leftover lies on %1")
                                  : QCoreApplication::translate("ProjectFile", "the part lies on %1"))
                                 .arg(overlap->second.where.section(QLatin1Char(' '), 2).chopped(2)));
    }

    void ReadPlacedParts(TD2RGene& g, const QString& gene)
    {
        while (NextChild()) {
            const TElement p = Current(gene + QStringLiteral(" EL %1").arg(g.EleList.size() + 1));
            // Positions are bounded by the sheet's sides, and the part's own sides must be above
            // 0.
            TRectEle e{p.Int("EI"),
                       p.Int("XH"),
                       p.Text("EN"),
                       p.Text("DM"),
                       p.Text("DMT"),
                       p.Text("DMH"),
                       p.Dec("PX", 0, g.RawLength),
                       p.Dec("PY", 0, g.RawWidth),
                       p.Size("EL"),
                       p.Size("EW")};
            // XH must name one of the part rows read before the scheme.
            if (e.XH < 1 || e.XH > content.eles.size())
                p.Fail(QCoreApplication::translate(
                           "ProjectFile", "a placed part names part row %1, which the file does not have")
                           .arg(e.XH));
            g.EleList.append(e);
            reader.skipCurrentElement();
        }
    }

    void ReadLeftovers(TD2RGene& g, const QString& gene)
    {
        while (NextChild()) {
            const TElement r = Current(gene + QStringLiteral(" RCT %1").arg(g.RectArr.size() + 1));
            // Leftover sides may be 0, unlike a part's.
            g.RectArr.append(TRectR{r.Dec("PX", 0, g.RawLength), r.Dec("PY", 0, g.RawWidth),
                                    r.Dec("RL", 0, JobLimits::MaxSize), r.Dec("RW", 0, JobLimits::MaxSize)});
            reader.skipCurrentElement();
        }
    }

    // The patterns cut no more pieces of a part than its row asks for.
    void CheckPiecesPlaced() const
    {
        // Pieces per part row, summed as qint64 so that many patterns with large counts do not
        // overflow.
        QHash<int, qint64> placed;
        for (const TD2RGene& g : content.schame) {
            for (const TRectEle& e : g.EleList) {
                qint64& pieces = placed[e.XH];
                // Each placed element adds its pattern's RawCount. Example: row 3 asks for 10; a
                // pattern with RawCount 6 that places row 3 twice reaches 6, then 12, and fails at
                // the second.
                pieces += g.RawCount;
                if (pieces > content.eles[e.XH - 1].Count)
                    throw TFileError(
                        QCoreApplication::translate("ProjectFile",
                                                    "the patterns cut more pieces of part row %1 than its %2")
                            .arg(e.XH)
                            .arg(content.eles[e.XH - 1].Count));
            }
        }
    }

    QXmlStreamReader reader;
    TProjectContent content;
};

// Checked before the XML reader sees the text: no document type declaration anywhere (its
// entities could grow without bound; a '<' cannot stand inside an attribute value), and no
// element with more attributes than the format could use (the reader's duplicate check
// takes time growing with their square).
void CheckMarkup(const QString& xml)
{
    constexpr int Most = 32; // the format's elements have at most 10
    // A plain text search, so these markers are refused wherever they stand, inside a comment too.
    if (xml.contains(QLatin1String("<!DOCTYPE")) || xml.contains(QLatin1String("<!ENTITY")))
        throw TFileError(QCoreApplication::translate(
            "ProjectFile", "a project file has no document type declaration (<!DOCTYPE>)"));
    // MostAttributes is asked for counts up to Most; anything above refuses the file before
    // parsing.
    if (MostAttributes(xml, Most) > Most)
        throw TFileError(
            QCoreApplication::translate("ProjectFile", "an element has more than %1 attributes").arg(Most));
}

} // namespace

TProjectContent ParseProjectXml(const QString& xml)
{
    // The text check runs first, so a refused document never reaches QXmlStreamReader.
    CheckMarkup(xml);
    return TProjectReader(xml).Read();
}
