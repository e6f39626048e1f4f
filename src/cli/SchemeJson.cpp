/*
 * Writes a solved job as one indented JSON object, streamed through a caller's write callback.
 * WriteSchemeJson writes the top-level members itself, in key order. It builds each smaller member
 * with a helper (parameters, parts, search, sheets, summary) and re-indents it with WriteIndented.
 * The patterns array goes out one pattern at a time, each built from that pattern's saw cut tree,
 * its cut counts and its cutting plan. While the patterns are written, each pattern's cut counts,
 * weighted by its RawCount, are added up and then handed to the summary, so the summary has to
 * come after the patterns loop.
 */
#include "cli/SchemeJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/SolveOptions.h"
#include "optimizer/MaterialGroups.h"
#include "platform/NumberText.h"
#include "results/CutStats.h"
#include "results/CuttingPlan.h"
#include "results/EdgeTotals.h"
#include "results/MaterialResults.h"

namespace {

// passes is null for a scheme that was not solved here, and seed is null when the optional seed is
// unset; the unsigned seed is cast to qint64 to build the QJsonValue.
QJsonObject ParametersJson(const TSolvedJob& solved)
{
    const TD2RPrm& prm = solved.prm;
    const std::optional<std::uint64_t>& seed = solved.seed;
    return QJsonObject{
        {QStringLiteral("passes"), solved.solvedHere ? QJsonValue(prm.OptTime) : QJsonValue()},
        {QStringLiteral("priority"), PriorityName(prm.Priority)},
        {QStringLiteral("kerf"), prm.BladeWidth},
        {QStringLiteral("tolerance"), prm.wucha},
        {QStringLiteral("trim"), QJsonObject{{QStringLiteral("top"), prm.Edg.Top},
                                             {QStringLiteral("bottom"), prm.Edg.Bottom},
                                             {QStringLiteral("left"), prm.Edg.Left},
                                             {QStringLiteral("right"), prm.Edg.Right}}},
        {QStringLiteral("first_cut"), FirstCutName(prm.FirstCut)},
        {QStringLiteral("layout"), LayoutName(prm.LayStyle)},
        {QStringLiteral("bin"),
         QJsonObject{{QStringLiteral("length"), prm.Bin.Length}, {QStringLiteral("width"), prm.Bin.Width}}},
        {QStringLiteral("seed"), seed ? QJsonValue(static_cast<qint64>(*seed)) : QJsonValue()},
    };
}

// Rows carry their material only in a job that names materials.
QJsonArray SheetsJson(const TD2RRawArr& raws, bool materials)
{
    QJsonArray sheets;
    for (const TD2RRaw& r : raws) {
        QJsonObject sheet{{QStringLiteral("xh"), r.XH},       {QStringLiteral("name"), r.Name},
                          {QStringLiteral("demo"), r.Demo},   {QStringLiteral("length"), r.Length},
                          {QStringLiteral("width"), r.Width}, {QStringLiteral("count"), r.Count},
                          {QStringLiteral("price"), r.Price}, {QStringLiteral("prio"), r.Prio},
                          {QStringLiteral("dbid"), r.DbID}};
        if (materials)
            sheet[QStringLiteral("material")] = r.Material;
        sheets.append(sheet);
    }
    return sheets;
}

// notes is always a three-element array, empty notes included. material and edges are added only
// when the caller's flags say so; WriteSchemeJson sets those flags from UsesMaterials and
// UsesEdgeWork.
QJsonArray PartsJson(const TD2REleArr& eles, bool materials, bool edges)
{
    QJsonArray parts;
    for (const TD2REle& e : eles) {
        QJsonObject part{{QStringLiteral("xh"), e.XH},
                         {QStringLiteral("name"), e.Name1},
                         {QStringLiteral("notes"), QJsonArray{e.Demo1, e.Demo2, e.Demo3}},
                         {QStringLiteral("length"), e.Length},
                         {QStringLiteral("width"), e.Width},
                         {QStringLiteral("count"), e.Count},
                         {QStringLiteral("rotation"), e.Rotation}};
        if (materials)
            part[QStringLiteral("material")] = e.Material;
        if (edges)
            part[QStringLiteral("edges")] = e.Edges;
        parts.append(part);
    }
    return parts;
}

QJsonArray MaterialsJson(const QList<TMaterialResult>& materials)
{
    QJsonArray array;
    for (const TMaterialResult& m : materials) {
        array.append(QJsonObject{{QStringLiteral("material"), m.material},
                                 {QStringLiteral("sheets_used"), m.result.RawUseCount},
                                 {QStringLiteral("sheet_area"), m.result.rawUseArea},
                                 {QStringLiteral("part_area"), m.result.eleTotalArea},
                                 {QStringLiteral("utilisation"), m.result.UltiRate},
                                 {QStringLiteral("price"), m.result.TotalPrice},
                                 {QStringLiteral("offcuts"), OffcutPieces(m.result)}});
    }
    return array;
}

void AddCuts(QJsonObject& object, const TCutStats& cuts)
{
    object[QStringLiteral("cuts")] = cuts.cuts;
    object[QStringLiteral("cut_length")] = cuts.length;
    object[QStringLiteral("trim_cuts")] = cuts.trimCuts;
    object[QStringLiteral("trim_length")] = cuts.trimLength;
}

// The saw's cuts in order; null cuts and the reason for a layout that cannot be cut so.
QJsonObject PlanJson(const TCuttingPlan& plan)
{
    // A layout that cannot be cut as a guillotine plan gives cuts as null along with the plan's
    // error text. Otherwise error is null, so a reader can test either member.
    if (!plan.IsGuillotine())
        return QJsonObject{{QStringLiteral("cuts"), QJsonValue()}, {QStringLiteral("error"), plan.error}};
    QJsonArray cuts;
    for (const TPlanCut& c : plan.cuts) {
        cuts.append(QJsonObject{{QStringLiteral("number"), c.number},
                                {QStringLiteral("stage"), c.stage},
                                {QStringLiteral("direction"),
                                 c.vertical ? QStringLiteral("vertical") : QStringLiteral("horizontal")},
                                {QStringLiteral("position"), c.position},
                                {QStringLiteral("at"), c.at},
                                {QStringLiteral("from"), c.from},
                                {QStringLiteral("to"), c.to},
                                {QStringLiteral("length"), c.Length()},
                                {QStringLiteral("kerf"), c.kerf},
                                {QStringLiteral("kind"), CutKindName(c.kind)},
                                {QStringLiteral("result"), c.result}});
    }
    return QJsonObject{{QStringLiteral("cuts"), cuts}, {QStringLiteral("error"), QJsonValue()}};
}

QJsonObject PatternJson(const TD2RGene& g, const TCutStats& cuts, const TCuttingPlan& plan)
{
    QJsonArray parts;
    // Each placed piece carries its position px, py and its length and width as placed, with
    // eIndex written next to XH.
    for (const TRectEle& e : g.EleList) {
        parts.append(QJsonObject{{QStringLiteral("xh"), e.XH},
                                 {QStringLiteral("eindex"), e.eIndex},
                                 {QStringLiteral("name"), e.Name},
                                 {QStringLiteral("x"), e.px},
                                 {QStringLiteral("y"), e.py},
                                 {QStringLiteral("length"), e.Length},
                                 {QStringLiteral("width"), e.Width}});
    }
    QJsonArray leftovers;
    for (const TRectR& r : g.RectArr) {
        // Empty free rectangles are skipped, so leftovers lists only non-empty areas.
        if (r.IsEmpty())
            continue;
        leftovers.append(QJsonObject{{QStringLiteral("x"), r.px},
                                     {QStringLiteral("y"), r.py},
                                     {QStringLiteral("length"), r.Length},
                                     {QStringLiteral("width"), r.Width}});
    }
    // fence_changes is null exactly when the plan is not a guillotine one, matching the null cuts
    // inside plan.
    QJsonObject pattern{{QStringLiteral("sheet_index"), g.RawIndex},
                        {QStringLiteral("sheet_name"), g.RawName},
                        {QStringLiteral("sheet_dbid"), g.RawDbID},
                        {QStringLiteral("sheet_price"), g.RawPrice},
                        {QStringLiteral("sheet_length"), g.RawLength},
                        {QStringLiteral("sheet_width"), g.RawWidth},
                        {QStringLiteral("count"), g.RawCount},
                        {QStringLiteral("part_area"), g.EleArea},
                        {QStringLiteral("max_leftover"), g.maxBin},
                        {QStringLiteral("parts"), parts},
                        {QStringLiteral("leftovers"), leftovers},
                        {QStringLiteral("plan"), PlanJson(plan)},
                        {QStringLiteral("cut_order"), CutOrderName(plan.order)},
                        {QStringLiteral("fence_changes"),
                         plan.IsGuillotine() ? QJsonValue(plan.FenceChanges()) : QJsonValue()}};
    AddCuts(pattern, cuts);
    // sheet_material appears only when the pattern's sheet has a non-empty material.
    if (!g.RawMaterial.isEmpty())
        pattern[QStringLiteral("sheet_material")] = g.RawMaterial;
    return pattern;
}

QJsonArray EdgesJson(const QList<TEdgeTotal>& totals)
{
    QJsonArray edges;
    for (const TEdgeTotal& t : totals)
        edges.append(QJsonObject{{QStringLiteral("number"), t.type.number},
                                 {QStringLiteral("name"), t.type.name},
                                 {QStringLiteral("metres"), t.metres},
                                 {QStringLiteral("price"), t.Price()}});
    return edges;
}

QJsonObject SummaryJson(const TD2Rslt& r, const TCutStats& cuts, qint64 lowerBound,
                        const QList<TMaterialResult>& materials, const QList<TEdgeTotal>& edges)
{
    QJsonArray bySize;
    for (const TUseRaw& u : r.UseRawArr) {
        // the size text with a full stop, whatever the locale
        QString size = u.rawSize;
        // If the locale's decimal point is not '.', it is turned into a full stop, so a size
        // written as 2440,5 reads 2440.5; with a '.' locale the text is unchanged.
        size.replace(LocaleDecimalPoint(), QLatin1Char('.'));
        bySize.append(QJsonObject{{QStringLiteral("name"), u.rawName},
                                  {QStringLiteral("size"), size},
                                  {QStringLiteral("count"), u.Count}});
    }
    QJsonArray uncut;
    for (const TEleCut& e : r.NoCutArr) {
        uncut.append(QJsonObject{{QStringLiteral("xh"), e.XH},
                                 {QStringLiteral("name"), e.Name},
                                 {QStringLiteral("length"), e.length},
                                 {QStringLiteral("width"), e.width},
                                 {QStringLiteral("count"), e.count}});
    }
    QJsonArray offcuts;
    for (const TBinSize& b : r.BinSizeArr) {
        offcuts.append(QJsonObject{{QStringLiteral("dbid"), b.rawDbID},
                                   {QStringLiteral("name"), b.rawName},
                                   {QStringLiteral("length"), b.length},
                                   {QStringLiteral("width"), b.width},
                                   {QStringLiteral("count"), b.count}});
    }
    QJsonObject summary{{QStringLiteral("part_area"), r.eleTotalArea},
                        {QStringLiteral("sheet_area"), r.rawUseArea},
                        {QStringLiteral("utilisation"), r.UltiRate},
                        {QStringLiteral("sheets_used"), r.RawUseCount},
                        {QStringLiteral("price"), r.TotalPrice},
                        {QStringLiteral("sheets_by_size"), bySize},
                        {QStringLiteral("uncut"), uncut},
                        {QStringLiteral("offcuts"), offcuts},
                        {QStringLiteral("sheets_lower_bound"), lowerBound}};
    AddCuts(summary, cuts);
    // Repeats the cut and trim lengths divided by 1000 under the _m keys, next to the raw values
    // that AddCuts writes.
    summary[QStringLiteral("cut_length_m")] = cuts.length / 1000;
    summary[QStringLiteral("trim_length_m")] = cuts.trimLength / 1000;
    if (!edges.isEmpty())
        summary[QStringLiteral("edges")] = EdgesJson(edges);
    // largest_offcut is null when LargestOffcut finds none; otherwise its area is length times
    // width.
    const std::optional<TBinSize> largest = LargestOffcut(r);
    summary[QStringLiteral("largest_offcut")] =
        largest ? QJsonValue(QJsonObject{{QStringLiteral("length"), largest->length},
                                         {QStringLiteral("width"), largest->width},
                                         {QStringLiteral("area"), largest->length * largest->width}})
                : QJsonValue();
    summary[QStringLiteral("offcut_area")] = OffcutArea(r);
    if (!materials.isEmpty())
        summary[QStringLiteral("materials")] = MaterialsJson(materials);
    return summary;
}

// Maps each bound source to its JSON word; any source other than Pieces and Lp is written as
// "area".
QString BoundSourceName(TSchemeBound::TSource source)
{
    switch (source) {
    case TSchemeBound::TSource::Pieces:
        return QStringLiteral("pieces");
    case TSchemeBound::TSource::Lp:
        return QStringLiteral("lp");
    default:
        return QStringLiteral("area");
    }
}

// Which search made the scheme; after a deep search its floor under every scheme
// (SchemeBound.h) and the scheme's gap to it when the scheme cuts every piece.
QJsonObject SearchJson(const TSolvedJob& solved)
{
    const TSchemeBound& bound = solved.bound;
    // Every bound member becomes null when no bound is set, so a run without a deep search carries
    // nulls rather than zeros.
    const auto ifBound = [&](const QJsonValue& value) { return bound.IsSet() ? value : QJsonValue(); };
    return QJsonObject{
        {QStringLiteral("scheme_from"), solved.solvedHere ? QJsonValue(solved.search) : QJsonValue()},
        {QStringLiteral("deep_seconds"), solved.deepSeconds},
        {QStringLiteral("deep_iterations"), static_cast<qint64>(solved.deepIterations)},
        {QStringLiteral("lower_bound_sheets"), ifBound(bound.sheets)},
        {QStringLiteral("lower_bound_area"), ifBound(bound.area)},
        {QStringLiteral("lower_bound_from"), ifBound(BoundSourceName(bound.source))},
        {QStringLiteral("uncuttable_pieces"), ifBound(bound.uncuttable)},
        {QStringLiteral("gap_percent"),
         CutsEveryPiece(solved.schame, bound) ? ifBound(GapPercent(solved.schame, bound)) : QJsonValue()},
        {QStringLiteral("proven_optimal"), solved.provenOptimal}};
}

// A value as an indented document writes it, its lines after the first moved in by
// `indent` spaces, handed on in pieces of about 64 kB.
void WriteIndented(const QJsonValue& value, int indent, const std::function<void(const QByteArray&)>& write)
{
    // QJsonDocument only wraps an object or an array. A scalar is therefore wrapped in a
    // one-element compact array and the brackets are cut off: 3.5 becomes [3.5] and then 3.5, and
    // a string keeps its quotes and escapes.
    QByteArray text;
    if (value.isObject())
        text = QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented);
    else if (value.isArray())
        text = QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
    else // a scalar as the document writes it inside an array
        text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    // toJson ends with a newline. Dropping it lets the caller decide what follows, whether a comma
    // or a closing line.
    if (text.endsWith('\n'))
        text.chop(1);
    constexpr qsizetype Piece = 64 * 1024;
    QByteArray piece;
    piece.reserve(Piece + 256);
    for (qsizetype from = 0; from < text.size();) {
        // Each line after a newline is moved in by indent spaces, and the first line is not,
        // because the caller has already written its key. With indent 4, an object's inner members
        // move from 4 to 8 spaces and its closing brace to 4, under the key.
        const qsizetype newline = text.indexOf('\n', from);
        const qsizetype end = newline < 0 ? text.size() : newline + 1;
        piece.append(text.constData() + from, end - from);
        if (newline >= 0)
            piece.append(indent, ' ');
        from = end;
        // A piece is handed on once it reaches 64 kB or the text ends, so the callback gets a few
        // large chunks instead of one per line. A single line longer than that still goes out
        // whole.
        if (piece.size() >= Piece || from == text.size()) {
            write(piece);
            piece.clear();
        }
    }
}

} // namespace

void WriteSchemeJson(const TSolvedJob& solved, const std::function<void(const QByteArray&)>& write)
{
    // Writes the key at four spaces, then the value re-indented by four, then a comma unless last
    // is set.
    const auto member = [&](const char* key, const QJsonValue& value, bool last = false) {
        write(QByteArray("    \"").append(key).append("\": "));
        WriteIndented(value, 4, write);
        write(last ? "\n" : ",\n");
    };
    // the members in the order of a QJsonDocument (by name); the patterns one at a time
    write("{\n");
    member("elapsed_seconds", solved.elapsedSeconds);
    member("parameters", ParametersJson(solved));
    const bool materials = UsesMaterials(solved.job.raws, solved.job.eles);
    const bool edges = UsesEdgeWork(solved.job.eles);
    member("parts", PartsJson(solved.job.eles, materials, edges));
    // The patterns array is opened by hand so that each pattern can be built, written at eight
    // spaces and dropped before the next one.
    write("    \"patterns\": [\n");
    TCutStats total;
    for (int i = 0; i < solved.schame.size(); ++i) {
        const TD2RGene& g = solved.schame[i];
        const TCutTree tree = SawCutTree(g, solved.prm);
        const TCutStats cuts = CountCuts(tree, g);
        write("        ");
        WriteIndented(PatternJson(g, cuts, CuttingPlan(tree, g, solved.prm.CutOrder)), 8, write);
        // Only the last pattern is written without a trailing comma.
        write(i + 1 < solved.schame.size() ? ",\n" : "\n");
        // Totals weight each pattern's counts by its RawCount, which is written as the pattern's
        // count. The cut counts are widened to qint64 before they are multiplied.
        total.cuts += qint64(g.RawCount) * cuts.cuts;
        total.length += g.RawCount * cuts.length;
        total.trimCuts += qint64(g.RawCount) * cuts.trimCuts;
        total.trimLength += g.RawCount * cuts.trimLength;
    }
    write("    ],\n");
    member("search", SearchJson(solved));
    member("sheets", SheetsJson(solved.job.raws, materials));
    // This sheet floor comes from the job and its parameters. It is written as the summary's
    // sheets_lower_bound, apart from the deep search's bound in search.
    const qint64 lowerBound = SheetLowerBound(solved.job.raws, solved.job.eles, solved.prm);
    // summary is the last member and the only one written with last set, so no comma follows it
    // before the closing brace.
    member("summary",
           SummaryJson(solved.result, total, lowerBound,
                       MaterialResults(solved.schame, solved.prm, solved.job.eles),
                       EdgeTotals(solved.schame, solved.job.eles, solved.job.edgeTypes)),
           true);
    write("}\n");
}
