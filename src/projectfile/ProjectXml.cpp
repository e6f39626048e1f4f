/*
 * Writes a project as XML text. ProjectXml appends everything to one QString through
 * TElementWriter: Open starts a tag, the attribute calls append name="value" pairs, EndStart,
 * EndEmpty or EndEmptySpaced end the tag, and Close ends an element that has children. The root
 * TRVK carries the parameters, followed by its children in a fixed order: sheets RLST, parts ELST,
 * the scheme FYS with one FPB per pattern, and EDGT last when present. The reader takes these
 * children by position, so their order must not change.
 */
#include "projectfile/ProjectXml.h"

#include "platform/NumberText.h"

namespace {

QString Escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            out += QStringLiteral("&lt;");
        else if (c == QLatin1Char('"'))
            out += QStringLiteral("&quot;");
        else if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            out += QStringLiteral("&#%1;").arg(c.unicode()); // a reader turns them into blanks
        else if (c.unicode() >= 0x20)
            out += c; // other control characters cannot stand in XML and would spoil the file
    }
    return out;
}

class TElementWriter
{
public:
    // Holds a reference to the caller's string, which must outlive the writer; every call appends
    // to it directly, and each returns the writer so calls can be chained.
    explicit TElementWriter(QString& xml) : xml(xml) {}

    TElementWriter& Open(const char* name)
    {
        xml += QLatin1Char('<') + QLatin1String(name);
        return *this;
    }
    TElementWriter& Int(const char* name, qint64 value) { return Attr(name, QString::number(value)); }
    TElementWriter& Dec(const char* name, double value) { return Attr(name, GeneralText(value)); }
    // Leftover sides are written with one fixed decimal, other decimals in GeneralText's form.
    TElementWriter& OneDec(const char* name, double value) { return Attr(name, FixedText(value, 1)); }
    TElementWriter& Text(const char* name, const QString& value) { return Attr(name, Escaped(value)); }
    // Left out when empty: files without it stay as they were.
    TElementWriter& TextIfAny(const char* name, const QString& value)
    {
        return value.isEmpty() ? *this : Text(name, value);
    }
    void EndStart() { xml += QLatin1Char('>'); }
    void EndEmpty() { xml += QStringLiteral("/>"); }
    // Writes " />", with a blank before the slash, where EndEmpty writes "/>"; only the leftovers
    // (RCT) use it.
    void EndEmptySpaced() { xml += QStringLiteral(" />"); }
    void Close(const char* name) { xml += QStringLiteral("</") + QLatin1String(name) + QLatin1Char('>'); }

private:
    // Escapes nothing itself: only Text and TextIfAny pass values through Escaped, while Int, Dec
    // and OneDec write number text, and names are always fixed ASCII literals.
    TElementWriter& Attr(const char* name, const QString& value)
    {
        xml += QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value + QLatin1Char('"');
        return *this;
    }

    QString& xml;
};

int Code(int ordinal)
{
    // Stored codes count from 1: the enum's first value is written as 1, and the reader's Code
    // maps "1".."3" back to 0..2.
    return ordinal + 1;
}

void WriteGene(TElementWriter& w, const TD2RGene& g)
{
    // MT is left out when the pattern's sheet has no material.
    w.Open("FPB")
        .Int("RI", g.RawIndex)
        .Text("RN", g.RawName)
        .Dec("RL", g.RawLength)
        .Dec("RW", g.RawWidth)
        .Int("RC", g.RawCount)
        .Dec("EA", g.EleArea)
        .Dec("MB", g.maxBin)
        .Text("DBID", g.RawDbID)
        .Dec("PRC", g.RawPrice)
        .TextIfAny("MT", g.RawMaterial)
        .EndStart();
    // Inside FPB the placed parts come first and the leftovers second; the reader takes these two
    // children by position as well.
    w.Open("ELS").EndStart();
    for (const TRectEle& e : g.EleList) {
        w.Open("EL")
            .Int("EI", e.eIndex)
            .Int("XH", e.XH)
            .Text("EN", e.Name)
            .Text("DM", e.Demo1)
            .Text("DMT", e.Demo2)
            .Text("DMH", e.Demo3)
            .Dec("PX", e.px)
            .Dec("PY", e.py)
            .Dec("EL", e.Length)
            .Dec("EW", e.Width)
            .EndEmpty();
    }
    w.Close("ELS");
    w.Open("RCTLST").EndStart();
    for (const TRectR& r : g.RectArr)
        w.Open("RCT")
            .Dec("PX", r.px)
            .Dec("PY", r.py)
            .OneDec("RL", r.Length)
            .OneDec("RW", r.Width)
            .EndEmptySpaced();
    w.Close("RCTLST");
    w.Close("FPB");
}

} // namespace

void TStoredParams::ApplyTo(TD2RPrm& prm) const
{
    // Blade width, trims and Bin always overwrite the current values; the three codes do so only
    // when the file held 1, 2 or 3.
    prm.BladeWidth = BladeWidth;
    prm.Priority = Priority.value_or(prm.Priority);
    prm.FirstCut = FirstCut.value_or(prm.FirstCut);
    prm.LayStyle = LayStyle.value_or(prm.LayStyle);
    prm.Edg = Edg;
    prm.Bin = Bin;
}

QString ProjectXml(const TD2RRawArr& rawArr, const TD2REleArr& eleArr, const TD2RPrm& prm,
                   const TD2RSchame& schame, const TEdgeTypes& edgeTypes)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?>");
    TElementWriter w(xml);
    // The root's attributes hold the parameters: trims by side and Bin as whole numbers, the three
    // choices as codes from 1.
    w.Open("TRVK")
        .Dec("BladeWidth", prm.BladeWidth)
        .Int("Priority", Code(int(prm.Priority)))
        .Int("FirstCut", Code(int(prm.FirstCut)))
        .Int("LayStyle", Code(int(prm.LayStyle)))
        .Int("EdgL", prm.Edg.Left)
        .Int("EdgR", prm.Edg.Right)
        .Int("EdgT", prm.Edg.Top)
        .Int("EdgB", prm.Edg.Bottom)
        .Int("BinL", prm.Bin.Length)
        .Int("BinW", prm.Bin.Width)
        .EndStart();
    w.Open("RLST").EndStart();
    for (const TD2RRaw& r : rawArr) {
        // XH is written as stored, but the reader renumbers sheets and parts by their position.
        w.Open("RW")
            .Int("XH", r.XH)
            .Text("RN", r.Name)
            .Text("DM", r.Demo)
            .Dec("RL", r.Length)
            .Dec("RW", r.Width)
            .Int("RC", r.Count)
            .Dec("PRC", r.Price)
            .Int("PRI", r.Prio)
            .Text("DBID", r.DbID)
            .TextIfAny("MT", r.Material)
            .EndEmpty();
    }
    w.Close("RLST");
    w.Open("ELST").EndStart();
    for (const TD2REle& e : eleArr) {
        w.Open("ELE")
            .Int("XH", e.XH)
            .Text("EN", e.Name1)
            .Text("DM", e.Demo1)
            .Text("DMT", e.Demo2)
            .Text("DMH", e.Demo3)
            .Dec("EL", e.Length)
            .Dec("EW", e.Width)
            .Int("EC", e.Count)
            .Int("XZ", e.Rotation)
            .TextIfAny("MT", e.Material)
            .TextIfAny("EG", e.Edges)
            .EndEmpty();
    }
    w.Close("ELST");
    w.Open("FYS").EndStart();
    for (const TD2RGene& g : schame)
        WriteGene(w, g);
    w.Close("FYS");
    // Only the edge types NamedEdgeTypes picks for these parts are written; when it picks none,
    // EDGT is left out entirely.
    const TEdgeTypes named = NamedEdgeTypes(eleArr, edgeTypes);
    if (!named.isEmpty()) { // after the scheme: readers before edge work pass it by
        w.Open("EDGT").EndStart();
        for (const TEdgeType& t : named)
            w.Open("ET")
                .Int("N", t.number)
                .Text("NM", t.name)
                .Dec("T", t.thickness)
                .Dec("O", t.overlength)
                .Dec("P", t.pricePerM)
                .EndEmpty();
        w.Close("EDGT");
    }
    w.Close("TRVK");
    return xml;
}
