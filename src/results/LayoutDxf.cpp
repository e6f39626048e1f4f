#include "results/LayoutDxf.h"

#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <dxflib/dl_dxf.h>

#include "results/CuttingPlan.h"
#include "results/UnitD2RectDisp.h"

namespace {

struct TLayer
{
    const char* name;
    int color; // AutoCAD colour index
};
constexpr TLayer Layers[] = {{"SHEET", 7},   {"TRIMS", 8}, {"PARTS", 5},
                             {"OFFCUTS", 3}, {"CUTS", 1},  {"TEXTS", 7}};

class TDxfDrawing
{
public:
    TDxfDrawing(DL_Dxf& dxf, DL_WriterA& out, double sheetWidth) : dxf(dxf), out(out), sheetWidth(sheetWidth)
    {}

    // A closed rectangle of sheet coordinates (y downwards).
    void Rectangle(const char* layer, double x, double y, double length, double width)
    {
        dxf.writePolyline(out, DL_PolylineData(4, 0, 0, 1), Attributes(layer));
        for (const auto& [vx, vy] : {std::pair{x, y}, std::pair{x + length, y},
                                     std::pair{x + length, y + width}, std::pair{x, y + width}})
            dxf.writeVertex(out, DL_VertexData(vx, Up(vy)));
        dxf.writePolylineEnd(out);
    }

    void Line(const char* layer, double x1, double y1, double x2, double y2)
    {
        dxf.writeLine(out, DL_LineData(x1, Up(y1), 0, x2, Up(y2), 0), Attributes(layer));
    }

    void Text(double x, double y, double height, const QString& text)
    {
        dxf.writeText(
            out, DL_TextData(x, Up(y), 0, x, Up(y), 0, height, 1, 0, 0, 0, text.toStdString(), "standard", 0),
            Attributes("TEXTS"));
    }

private:
    double Up(double y) const { return sheetWidth - y; }
    static DL_Attributes Attributes(const char* layer)
    {
        return DL_Attributes(layer, 256, -1, "BYLAYER", 1.0);
    }

    DL_Dxf& dxf;
    DL_WriterA& out;
    const double sheetWidth;
};

void WriteTables(DL_Dxf& dxf, DL_WriterA& out)
{
    dxf.writeHeader(out);
    out.dxfString(9, "$INSUNITS");
    out.dxfInt(70, 4); // millimetres
    out.dxfString(9, "$MEASUREMENT");
    out.dxfInt(70, 1); // metric
    out.sectionEnd();
    out.sectionTables();
    dxf.writeVPort(out);
    out.tableLinetypes(3);
    dxf.writeLinetype(out, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
    dxf.writeLinetype(out, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
    dxf.writeLinetype(out, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    out.tableEnd();
    out.tableLayers(static_cast<int>(std::size(Layers)) + 1);
    dxf.writeLayer(out, DL_LayerData("0", 0), DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
    for (const TLayer& layer : Layers)
        dxf.writeLayer(out, DL_LayerData(layer.name, 0),
                       DL_Attributes("", layer.color, -1, "CONTINUOUS", 1.0));
    out.tableEnd();
    out.tableStyle(1);
    dxf.writeStyle(out, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    out.tableEnd();
    dxf.writeView(out);
    dxf.writeUcs(out);
    out.tableAppid(1);
    dxf.writeAppid(out, "ACAD");
    out.tableEnd();
    dxf.writeDimStyle(out, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(out);
    out.tableEnd();
    out.sectionEnd();
    out.sectionBlocks();
    for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(out, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(out, block);
    }
    out.sectionEnd();
}

QString Ascii(double value)
{
    return QString::number(value, 'g', 10);
}

void WriteEntities(TDxfDrawing& drawing, const TD2RGene& gene, const TD2RPrm& prm)
{
    drawing.Rectangle("SHEET", 0, 0, gene.RawLength, gene.RawWidth);
    const TEdge& e = prm.Edg;
    if (e.Top > 0 || e.Bottom > 0 || e.Left > 0 || e.Right > 0)
        drawing.Rectangle("TRIMS", e.Left, e.Top, gene.RawLength - e.Left - e.Right,
                          gene.RawWidth - e.Top - e.Bottom);
    for (const TRectEle& p : gene.EleList) {
        drawing.Rectangle("PARTS", p.px, p.py, p.Length, p.Width);
        const double height = std::clamp(std::min(p.Length, p.Width) / 6, 1.0, 40.0);
        drawing.Text(p.px + height / 2, p.py + height * 1.5, height,
                     QStringLiteral("#%1 %2x%3").arg(p.XH).arg(Ascii(p.Length), Ascii(p.Width)));
    }
    for (const TRectR& r : gene.RectArr) {
        if (!r.IsEmpty())
            drawing.Rectangle("OFFCUTS", r.px, r.py, r.Length, r.Width);
    }
    for (const TPlanCut& cut : CuttingPlan(gene, prm).cuts) {
        const QLineF line = cut.Line();
        drawing.Line("CUTS", line.x1(), line.y1(), line.x2(), line.y2());
    }
}

} // namespace

QByteArray LayoutDxf(const TD2RGene& gene, const TD2RPrm& prm)
{
    // dxflib writes to a named file only
    QTemporaryFile place(QDir::tempPath() + QStringLiteral("/trvkcut-XXXXXX.dxf"));
    if (!place.open())
        return QByteArray();
    place.close();
    {
        DL_Dxf dxf;
        const std::unique_ptr<DL_WriterA> out(
            dxf.out(QFile::encodeName(place.fileName()).constData(), DL_Codes::AC1015));
        if (!out)
            return QByteArray();
        WriteTables(dxf, *out);
        out->sectionEntities();
        TDxfDrawing drawing(dxf, *out, gene.RawWidth);
        WriteEntities(drawing, gene, prm);
        out->sectionEnd();
        dxf.writeObjects(*out);
        dxf.writeObjectsEnd(*out);
        out->dxfEOF();
        out->close();
    }
    if (!place.open())
        return QByteArray();
    return place.readAll();
}
