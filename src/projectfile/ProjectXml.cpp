#include "projectfile/ProjectXml.h"

#include <QXmlStreamReader>

#include "platform/NumberText.h"
#include "projectfile/TextEnvelope.h"

namespace {

// ---- writing ---------------------------------------------------------------------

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
    explicit TElementWriter(QString& xml) : xml(xml) {}

    TElementWriter& Open(const char* name)
    {
        xml += QLatin1Char('<') + QLatin1String(name);
        return *this;
    }
    TElementWriter& Int(const char* name, qint64 value) { return Attr(name, QString::number(value)); }
    TElementWriter& Dec(const char* name, double value) { return Attr(name, GeneralText(value)); }
    TElementWriter& OneDec(const char* name, double value) { return Attr(name, FixedText(value, 1)); }
    TElementWriter& Text(const char* name, const QString& value) { return Attr(name, Escaped(value)); }
    void EndStart() { xml += QLatin1Char('>'); }
    void EndEmpty() { xml += QStringLiteral("/>"); }
    void EndEmptySpaced() { xml += QStringLiteral(" />"); }
    void Close(const char* name) { xml += QStringLiteral("</") + QLatin1String(name) + QLatin1Char('>'); }

private:
    TElementWriter& Attr(const char* name, const QString& value)
    {
        xml += QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value + QLatin1Char('"');
        return *this;
    }

    QString& xml;
};

int Code(int ordinal)
{
    return ordinal + 1;
}

void WriteGene(TElementWriter& w, const TD2RGene& g)
{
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
        .EndStart();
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

// ---- reading ---------------------------------------------------------------------

struct TNode
{
    QXmlStreamAttributes attributes;
    QList<TNode> children;

    const TNode& Child(qsizetype position, const char* what) const
    {
        if (position >= children.size())
            throw TFileError(QStringLiteral("the %1 is missing").arg(QLatin1String(what)));
        return children[position];
    }
    QString Text(const char* name) const { return attributes.value(QLatin1String(name)).toString(); }

    int Int(const char* name) const
    {
        const QString text = Text(name);
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (!ok)
            throw TFileError(
                QStringLiteral("'%1' is not a valid integer value (%2)").arg(text, QLatin1String(name)));
        return value;
    }

    double Dec(const char* name) const
    {
        const QString text = Text(name);
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (!ok)
            throw TFileError(QStringLiteral("'%1' is not a valid floating point value (%2)")
                                 .arg(text, QLatin1String(name)));
        return value;
    }

    template <typename Enum> std::optional<Enum> Code(const char* name) const
    {
        const QString text = Text(name);
        for (int code = 1; code <= 3; ++code) {
            if (text == QString::number(code))
                return static_cast<Enum>(code - 1);
        }
        return std::nullopt;
    }
};

TNode ReadElement(QXmlStreamReader& reader)
{
    TNode node;
    node.attributes = reader.attributes();
    while (reader.readNextStartElement())
        node.children.append(ReadElement(reader));
    return node;
}

TNode ReadDocument(const QString& xml)
{
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement()) {
        throw TFileError(reader.hasError() ? QStringLiteral("XML error at line %1, column %2: %3")
                                                 .arg(reader.lineNumber())
                                                 .arg(reader.columnNumber())
                                                 .arg(reader.errorString())
                                           : QStringLiteral("the document has no root element"));
    }
    TNode root = ReadElement(reader);
    while (!reader.atEnd() && !reader.hasError())
        reader.readNext();
    if (reader.hasError())
        throw TFileError(QStringLiteral("XML error at line %1, column %2: %3")
                             .arg(reader.lineNumber())
                             .arg(reader.columnNumber())
                             .arg(reader.errorString()));
    return root;
}

void ReadSheets(const TNode& list, TProjectContent& content)
{
    for (qsizetype i = 0; i < list.children.size(); ++i) {
        const TNode& n = list.children[i];
        TD2RRaw r;
        r.XH = static_cast<int>(i + 1); // the position, not the stored number
        r.Name = n.Text("RN");
        r.Demo = n.Text("DM");
        r.Length = n.Dec("RL");
        r.Width = n.Dec("RW");
        r.Count = n.Int("RC");
        r.Price = n.Dec("PRC");
        r.Prio = n.Text("PRI") == QLatin1String("1") ? 1 : 0;
        r.DbID = n.Text("DBID");
        content.raws.append(r);
        content.rawCells.append(QStringList{r.Prio == 1 ? QStringLiteral("优先") : QStringLiteral("正常"),
                                            r.Name, n.Text("RL"), n.Text("RW"), n.Text("PRC"), n.Text("RC"),
                                            r.Demo, r.DbID});
    }
}

void ReadParts(const TNode& list, TProjectContent& content)
{
    for (qsizetype i = 0; i < list.children.size(); ++i) {
        const TNode& n = list.children[i];
        TD2REle e;
        e.XH = static_cast<int>(i + 1);
        e.Name1 = n.Text("EN");
        e.Demo1 = n.Text("DM");
        e.Demo2 = n.Text("DMT");
        e.Demo3 = n.Text("DMH");
        e.Length = n.Dec("EL");
        e.Width = n.Dec("EW");
        e.Count = n.Int("EC");
        e.Rotation = n.Int("XZ");
        content.eles.append(e);
        content.eleCells.append(
            QStringList{e.Name1, n.Text("EL"), n.Text("EW"), n.Text("EC"),
                        n.Text("XZ") == QLatin1String("0") ? QStringLiteral("有") : QStringLiteral("无"),
                        e.Demo1, e.Demo2, e.Demo3});
    }
}

TD2RGene ReadGene(const TNode& n, qsizetype partRows)
{
    TD2RGene g;
    g.RawIndex = n.Int("RI");
    g.RawName = n.Text("RN");
    g.RawPrice = n.Dec("PRC");
    g.RawDbID = n.Text("DBID");
    g.RawLength = n.Dec("RL");
    g.RawWidth = n.Dec("RW");
    g.RawCount = n.Int("RC");
    g.EleArea = n.Dec("EA");
    g.maxBin = n.Dec("MB");
    for (const TNode& p : n.Child(0, "list of placed parts").children) {
        TRectEle e{p.Int("EI"),   p.Int("XH"), p.Text("EN"), p.Text("DM"), p.Text("DMT"),
                   p.Text("DMH"), p.Dec("PX"), p.Dec("PY"),  p.Dec("EL"),  p.Dec("EW")};
        if (e.XH < 1 || e.XH > partRows)
            throw TFileError(
                QStringLiteral("a placed part names part row %1, which the file does not have").arg(e.XH));
        g.EleList.append(e);
    }
    for (const TNode& r : n.Child(1, "list of leftovers").children)
        g.RectArr.append(TRectR{r.Dec("PX"), r.Dec("PY"), r.Dec("RL"), r.Dec("RW")});
    return g;
}

} // namespace

void TStoredParams::ApplyTo(TD2RPrm& prm) const
{
    prm.BladeWidth = BladeWidth;
    prm.Priority = Priority.value_or(prm.Priority);
    prm.FirstCut = FirstCut.value_or(prm.FirstCut);
    prm.LayStyle = LayStyle.value_or(prm.LayStyle);
    prm.Edg = Edg;
    prm.Bin = Bin;
}

QString ProjectXml(const TD2RRawArr& rawArr, const TD2REleArr& eleArr, const TD2RPrm& prm,
                   const TD2RSchame& schame)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?>");
    TElementWriter w(xml);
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
            .EndEmpty();
    }
    w.Close("ELST");
    w.Open("FYS").EndStart();
    for (const TD2RGene& g : schame)
        WriteGene(w, g);
    w.Close("FYS");
    w.Close("TRVK");
    return xml;
}

TProjectContent ParseProjectXml(const QString& xml)
{
    const TNode root = ReadDocument(xml);
    TProjectContent content;
    TStoredParams& p = content.params;
    p.BladeWidth = root.Dec("BladeWidth");
    p.Priority = root.Code<TD2RPriority>("Priority");
    p.FirstCut = root.Code<TD2RFirstCut>("FirstCut");
    p.LayStyle = root.Code<TD2RLayStyle>("LayStyle");
    p.Edg = TEdge{root.Int("EdgT"), root.Int("EdgB"), root.Int("EdgL"), root.Int("EdgR")};
    p.Bin = TBin{root.Int("BinL"), root.Int("BinW")};
    ReadSheets(root.Child(0, "sheet list"), content);
    ReadParts(root.Child(1, "part list"), content);
    for (const TNode& n : root.Child(2, "scheme").children)
        content.schame.append(ReadGene(n, content.eles.size()));
    return content;
}
