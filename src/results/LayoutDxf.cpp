/*
 * Writes one sheet's pattern as a DXF drawing and returns its bytes. It writes the header units
 * and the tables (linetypes, layer "0" plus the six layers, a text style, block records and three
 * blocks). Then it writes the entities through TDxfDrawing: the sheet, the trim rectangle, the
 * parts with their labels, the offcuts, and the cut lines CuttingPlan gives. Last come the objects
 * section and the end-of-file marker, in that order. Sheet coordinates run y downwards and are
 * flipped against the sheet's width for the drawing. Because dxflib writes only to a named file,
 * the drawing goes through a temporary file that is read back.
 */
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
// Every layer name that TDxfDrawing's callers pass must appear here, or the entity names a layer
// the tables lack.
constexpr TLayer Layers[] = {{"SHEET", 7},   {"TRIMS", 8}, {"PARTS", 5},
                             {"OFFCUTS", 3}, {"CUTS", 1},  {"TEXTS", 7}};

// dxflib's table writer gives the block records and layouts these handles.
constexpr int ModelSpaceRecord = 0x1F;
constexpr int PaperSpaceRecord = 0x1B;
constexpr int PaperSpace0Record = 0x23;

// Entities written group by group, each with its own handle and the block record that owns
// it (dxflib's entity writers give none).
class TDxfDrawing
{
public:
    // sheetWidth is the sheet's extent along y, used to flip y.
    TDxfDrawing(DL_WriterA& out, double sheetWidth) : out(out), sheetWidth(sheetWidth) {}

    // A closed rectangle of sheet coordinates (y downwards).
    void Rectangle(const char* layer, double x, double y, double length, double width)
    {
        Entity("LWPOLYLINE", layer, "AcDbPolyline");
        // Group 90 gives the vertex count, and flag 1 in group 70 closes the polyline.
        out.dxfInt(90, 4);
        out.dxfInt(70, 1);
        // The corners run around the rectangle in order, starting at (x, y).
        for (const auto& [vx, vy] : {std::pair{x, y}, std::pair{x + length, y},
                                     std::pair{x + length, y + width}, std::pair{x, y + width}}) {
            out.dxfReal(10, vx);
            // Only y is flipped; x is written as it stands.
            out.dxfReal(20, Up(vy));
        }
    }

    void Line(const char* layer, double x1, double y1, double x2, double y2)
    {
        Entity("LINE", layer, "AcDbLine");
        Point(10, x1, y1);
        Point(11, x2, y2);
    }

    // A text whose base line starts at (x, y).
    void Text(double x, double y, double height, const QString& text)
    {
        // Texts always go on the TEXTS layer.
        Entity("TEXT", "TEXTS", "AcDbText");
        Point(10, x, y);
        out.dxfReal(40, height);
        // toStdString writes the text as UTF-8.
        out.dxfString(1, text.toStdString());
        // The style name must match the one WriteTables defines.
        out.dxfString(7, "standard");
        out.dxfString(100, "AcDbText");
    }

private:
    void Entity(const char* type, const char* layer, const char* subclass)
    {
        out.dxfString(0, type);
        // out.handle() writes the writer's next handle, so each entity gets its own.
        out.handle();
        // Every entity is owned by the model-space block record.
        out.dxfHex(330, ModelSpaceRecord);
        out.dxfString(100, "AcDbEntity");
        out.dxfString(8, layer);
        out.dxfString(100, subclass);
    }

    void Point(int code, double x, double y)
    {
        out.dxfReal(code, x);
        out.dxfReal(code + 10, Up(y));
        // The three codes are code, code + 10 and code + 20 (x, y, z); z is always 0.
        out.dxfReal(code + 20, 0.0);
    }

    double Up(double y) const { return sheetWidth - y; }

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
    // The layer count includes layer "0" as well as the listed layers.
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
    for (const auto& [block, record] :
         {std::pair{"*Model_Space", ModelSpaceRecord}, std::pair{"*Paper_Space", PaperSpaceRecord},
          std::pair{"*Paper_Space0", PaperSpace0Record}}) {
        // Each block record gets a BLOCK and an ENDBLK with the same owner.
        for (const bool begin : {true, false}) {
            out.dxfString(0, begin ? "BLOCK" : "ENDBLK");
            out.handle();
            out.dxfHex(330, record);
            out.dxfString(100, "AcDbEntity");
            out.dxfString(8, "0");
            out.dxfString(100, begin ? "AcDbBlockBegin" : "AcDbBlockEnd");
            // An ENDBLK carries only the common entity fields.
            if (!begin)
                continue;
            out.dxfString(2, block);
            out.dxfInt(70, 0);
            for (const int code : {10, 20, 30})
                out.dxfReal(code, 0.0);
            out.dxfString(3, block);
            out.dxfString(1, "");
        }
    }
    out.sectionEnd();
}

// The objects of an AutoCAD 2000 drawing, each naming its owner: the root dictionary, the
// empty group and plot-settings dictionaries, the plot-style dictionary, the standard
// multiline style and the layouts of the three block records.
void WriteObjects(DL_WriterA& out)
{
    // Every object opens with its type, its handle (group 5) and its owner (group 330).
    const auto object = [&out](const char* type, int handle, int owner) {
        out.dxfString(0, type);
        out.dxfHex(5, handle);
        out.dxfHex(330, owner);
    };
    const auto dictionary = [&](int handle, int owner,
                                std::initializer_list<std::pair<const char*, int>> entries) {
        object("DICTIONARY", handle, owner);
        out.dxfString(100, "AcDbDictionary");
        out.dxfInt(281, 1);
        for (const auto& [name, entry] : entries) {
            out.dxfString(3, name);
            out.dxfHex(350, entry);
        }
    };
    out.sectionObjects();
    // The root dictionary has owner 0; each entry's handle must be the handle of an object written
    // below.
    dictionary(0xC, 0,
               {{"ACAD_GROUP", 0xD},
                {"ACAD_LAYOUT", 0x1A},
                {"ACAD_MLINESTYLE", 0x17},
                {"ACAD_PLOTSETTINGS", 0x19},
                {"ACAD_PLOTSTYLENAME", 0xE}});
    dictionary(0xD, 0xC, {});
    object("ACDBDICTIONARYWDFLT", 0xE, 0xC);
    out.dxfString(100, "AcDbDictionary");
    out.dxfInt(281, 1);
    out.dxfString(3, "Normal");
    out.dxfHex(350, 0xF);
    out.dxfString(100, "AcDbDictionaryWithDefault");
    out.dxfHex(340, 0xF);
    object("ACDBPLACEHOLDER", 0xF, 0xE);
    dictionary(0x17, 0xC, {{"Standard", 0x18}});
    object("MLINESTYLE", 0x18, 0x17);
    out.dxfString(100, "AcDbMlineStyle");
    out.dxfString(2, "STANDARD");
    out.dxfInt(70, 0);
    out.dxfString(3, "");
    out.dxfInt(62, 256);
    out.dxfReal(51, 90.0);
    out.dxfReal(52, 90.0);
    out.dxfInt(71, 2);
    for (const double offset : {0.5, -0.5}) {
        out.dxfReal(49, offset);
        out.dxfInt(62, 256);
        out.dxfString(6, "BYLAYER");
    }
    dictionary(0x19, 0xC, {});
    // These entries must match the handles the LAYOUT loop writes.
    dictionary(0x1A, 0xC, {{"Layout1", 0x1E}, {"Layout2", 0x26}, {"Model", 0x22}});
    // Each layout belongs to the layout dictionary and points back to its block record in group
    // 330.
    for (const auto& [handle, name, order, record] :
         {std::tuple{0x1E, "Layout1", 1, PaperSpaceRecord}, std::tuple{0x22, "Model", 0, ModelSpaceRecord},
          std::tuple{0x26, "Layout2", 2, PaperSpace0Record}}) {
        object("LAYOUT", handle, 0x1A);
        out.dxfString(100, "AcDbPlotSettings");
        out.dxfString(1, "");
        out.dxfString(2, "none_device");
        out.dxfString(4, "");
        out.dxfString(6, "");
        out.dxfInt(70, order == 0 ? 1712 : 688);
        out.dxfInt(72, 0);
        out.dxfInt(73, 0);
        out.dxfInt(74, order == 0 ? 0 : 5);
        out.dxfString(7, "");
        out.dxfInt(75, order == 0 ? 0 : 16);
        out.dxfReal(147, 1.0);
        out.dxfString(100, "AcDbLayout");
        out.dxfString(1, name);
        out.dxfInt(70, 1);
        out.dxfInt(71, order);
        // The same fixed extents are written for every layout.
        for (const auto& [code, value] : {std::pair{10, 0.0}, std::pair{20, 0.0}, std::pair{11, 420.0},
                                          std::pair{21, 297.0}, std::pair{146, 0.0}})
            out.dxfReal(code, value);
        out.dxfInt(76, 0);
        out.dxfHex(330, record);
    }
    out.sectionEnd();
}

QString Ascii(double value)
{
    // Ten significant digits in 'g' form; QString::number always uses a dot, whatever the locale.
    return QString::number(value, 'g', 10);
}

// A part's number and size centred in it, as large as fits (at most 40 mm high), else its
// number alone, and nothing where not even that fits 1 mm high. A CAD font's character is
// taken as wide as it is high, reaching a third of its height below the base line.
void PartText(TDxfDrawing& drawing, const TRectEle& p)
{
    constexpr double Highest = 40;
    constexpr double Lowest = 1;
    // The margin is 2 mm, or a tenth of the shorter side on small parts.
    const double margin = std::min({2.0, p.Length / 10, p.Width / 10});
    const QString number = QStringLiteral("#%1").arg(p.XH);
    const QString full = number + QStringLiteral(" %1x%2").arg(Ascii(p.Length), Ascii(p.Width));
    for (const QString& text : {full, number}) {
        // The height is bound by 40 mm, by the length per character, and by three quarters of the
        // usable width, since the text reaches height/3 below the base line. Example: a 600×400
        // part with the 10-character "#3 600x400" gets min(40, 59.6, 298.5) = 40.
        const double height = std::min(
            {Highest, (p.Length - 2 * margin) / double(text.size()), (p.Width - 2 * margin) * 3 / 4});
        if (height >= Lowest) {
            // Centred along the length, with the base line height/3 below the centre in sheet y.
            // Example: 40 high and 10 characters on a 600×400 part starts at px + 100, base line
            // at py + 213.3.
            drawing.Text(p.px + (p.Length - height * double(text.size())) / 2,
                         p.py + p.Width / 2 + height / 3, height, text);
            return;
        }
    }
}

void WriteEntities(TDxfDrawing& drawing, const TD2RGene& gene, const TD2RPrm& prm)
{
    drawing.Rectangle("SHEET", 0, 0, gene.RawLength, gene.RawWidth);
    const TEdge& e = prm.Edg;
    // The trim rectangle is the usable area inside the edges, drawn only when some edge is
    // trimmed.
    if (e.Top > 0 || e.Bottom > 0 || e.Left > 0 || e.Right > 0)
        drawing.Rectangle("TRIMS", e.Left, e.Top, gene.RawLength - e.Left - e.Right,
                          gene.RawWidth - e.Top - e.Bottom);
    for (const TRectEle& p : gene.EleList) {
        drawing.Rectangle("PARTS", p.px, p.py, p.Length, p.Width);
        PartText(drawing, p);
    }
    for (const TRectR& r : gene.RectArr) {
        // Empty offcut rectangles are skipped.
        if (!r.IsEmpty())
            drawing.Rectangle("OFFCUTS", r.px, r.py, r.Length, r.Width);
    }
    // A layout that cannot be cut by guillotine gives a plan without cuts, so no cut lines are
    // drawn.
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
    // Opening creates the file, and closing it lets dxflib open it by name; QTemporaryFile removes
    // it when place goes out of scope.
    if (!place.open())
        return QByteArray();
    place.close();
    {
        DL_Dxf dxf;
        const std::unique_ptr<DL_WriterA> out(
            dxf.out(QFile::encodeName(place.fileName()).constData(), DL_Codes::AC1015));
        // A writer that could not be created gives an empty result.
        if (!out)
            return QByteArray();
        WriteTables(dxf, *out);
        out->sectionEntities();
        // y is flipped against the sheet's width (RawWidth).
        TDxfDrawing drawing(*out, gene.RawWidth);
        WriteEntities(drawing, gene, prm);
        out->sectionEnd();
        WriteObjects(*out);
        out->dxfEOF();
        out->close();
    }
    // A file that cannot be reopened gives an empty result.
    if (!place.open())
        return QByteArray();
    return place.readAll();
}
