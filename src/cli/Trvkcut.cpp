/*
 * Runs one trvkcut command. RunTrvkcut answers help, version and stock itself, parses the options
 * for all other commands and loads the input. A plain job file is allowed only for solve, while a
 * project file also brings parameters and a scheme. Solve alone runs the optimizer; afterwards the
 * result is recomputed from the scheme and exactly one of Render, Export, Labels, Quote or Report
 * produces the output. Files go through TOutputFiles and are committed only at the end. TJobError
 * maps to exit code 2 and any other std::exception to 1.
 */
#include "cli/Trvkcut.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <stdexcept>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>

#include "cli/SchemeJson.h"
#include "cli/SolveOptions.h"
#include "cli/StockCommands.h"
#include "cli/SummaryText.h"
#include "labels/print/LabelPages.h"
#include "optimizer/CutTree.h"
#include "optimizer/D2RectThread.h"
#include "optimizer/JobLimits.h"
#include "optimizer/MaterialGroups.h"
#include "platform/OutputFiles.h"
#include "platform/Places.h"
#include "platform/Version.h"
#include "projectfile/JobFile.h"
#include "projectfile/TextEnvelope.h"
#include "projectfile/UnitFileOpt.h"
#include "results/LayoutDxf.h"
#include "results/PartTally.h"
#include "results/QuoteSheet.h"
#include "results/ResultSheets.h"
#include "results/SchemeSummary.h"
#include "results/UnitD2RectDisp.h"
#include "results/gui/LayoutPages.h"
#include "results/gui/LayoutSvg.h"
#include "results/gui/QuotePages.h"
#include "results/gui/SchemePages.h"
#include "store/UnitData.h"

namespace {

// The run's progress on the terminal: every pass, and the deep search as it goes (on a
// terminal as often as it comes, else at every tenth of its budget).
class TProgressPrinter
{
public:
    // err is held by reference, so the stream must outlive the printer; passes is the total shown
    // as the denominator.
    TProgressPrinter(QTextStream& err, bool terminal, int passes)
        : err(err), terminal(terminal), passes(passes)
    {}

    // A non-negative deepThousandths marks the deep-search phase. Otherwise a pass line prints
    // only when passesDone has grown, so repeated snapshots with the same count print nothing.
    void Show(const TProgressSnapshot& now)
    {
        if (now.deepThousandths >= 0)
            ShowDeep(now);
        else if (now.passesDone > done)
            ShowPass(now);
    }

    // On a terminal, progress lines are overwritten with '\r' and left open. A newline closes them
    // unless the last pass already wrote one (done == passes) and no deep-search line followed.
    void Finish()
    {
        if (terminal && ((done > 0 && done < passes) || deepShown))
            err << '\n' << Qt::flush;
    }

private:
    void ShowPass(const TProgressSnapshot& now)
    {
        done = now.passesDone;
        const QString line =
            QCoreApplication::translate("trvkcut", "pass %1/%2  best %3").arg(done).arg(passes).arg(now.best);
        // On a terminal, '\r' rewrites the same line in place, and the final pass ends it.
        // Elsewhere, such as a log file, each pass gets its own line.
        if (terminal)
            err << '\r' << line << (done == passes ? "\n" : "") << Qt::flush;
        else
            err << line << '\n' << Qt::flush;
    }

    void ShowDeep(const TProgressSnapshot& now)
    {
        // Tenths drive how often a line prints when not on a terminal, while the shown percent
        // uses hundredths: 437 thousandths gives tenth 4 and prints "43%".
        const int tenths = now.deepThousandths / 100;
        // Off a terminal, a deep line prints only when the tenth changes; the first deep snapshot
        // always prints because deepShown is still false.
        if (!terminal && tenths == deepTenths && deepShown)
            return;
        deepTenths = tenths;
        deepShown = true;
        const QString line = QCoreApplication::translate("trvkcut", "deep search %1%  best %2")
                                 .arg(now.deepThousandths / 10)
                                 .arg(now.best);
        if (terminal)
            err << '\r' << line << Qt::flush;
        else
            err << line << '\n' << Qt::flush;
    }

    QTextStream& err;
    const bool terminal;
    const int passes;
    // The last pass count printed, compared in Show so that each pass is reported once.
    int done = 0;
    bool deepShown = false;
    // The tenth of the deep budget last printed; it is meaningful only once deepShown is set.
    int deepTenths = 0;
};

bool IsProjectFile(const QString& fileName)
{
    // The match ignores case, so "job.FTC" and "job.ftc" both count as project files.
    return fileName.endsWith(QStringLiteral(".ftc"), Qt::CaseInsensitive);
}

// The job of the input; a project file also brings its parameters and scheme.
TSolvedJob Load(const TSolveOptions& options)
{
    TSolvedJob loaded;
    // Only solve can start from a plain job file; every other command needs the scheme that a
    // project file holds, and refusing it exits with 2.
    if (!IsProjectFile(options.input)) {
        if (options.command != QLatin1String("solve"))
            throw TJobError(options.input +
                            QCoreApplication::translate("trvkcut", ": %1 needs a project file (.FTC)")
                                .arg(options.command));
        loaded.job = ReadJobFile(options.input);
        return loaded;
    }
    // A TFileError from reading the project becomes a TJobError, so an unreadable or mismatched
    // project counts as bad input (exit 2), not a failure.
    try {
        const TProjectContent content = ReadProjectFile(options.input, options.key);
        loaded.job = TJob{content.raws, content.eles, content.edgeTypes};
        content.params.ApplyTo(loaded.prm);
        loaded.schame = content.schame;
        // This runs after the project's parameters are applied, because it reads them from prm.
        SetSawOffcuts(loaded.schame, loaded.prm);
    } catch (const TFileError& e) {
        throw TJobError(e.Text());
    }
    return loaded;
}

// Jobs the search cannot take: trims that leave nothing of a sheet, more than a pass gets
// through in about a minute.
void CheckSolvable(const TSolvedJob& solved, const QString& input)
{
    // When both lists are empty, the missing sheets are the error reported.
    if (solved.job.raws.isEmpty() || solved.job.eles.isEmpty())
        throw TJobError(input + QStringLiteral(": ") +
                        (solved.job.raws.isEmpty() ? NoSheetsInJob() : NoPartsInJob()));
    for (const TD2RRaw& r : solved.job.raws) {
        if (!JobLimits::TrimsLeaveSheet(solved.prm.Edg, r.Length, r.Width))
            throw TJobError(input + QCoreApplication::translate(
                                        "trvkcut", ": the trims leave nothing of sheet row %1 (%2 × %3)")
                                        .arg(r.XH)
                                        .arg(r.Length)
                                        .arg(r.Width));
    }
    // Only the first part row without a matching sheet material is reported.
    if (const TD2REleArr orphans = PartsWithoutSheets(solved.job.raws, solved.job.eles); !orphans.isEmpty())
        throw TJobError(
            input + QCoreApplication::translate("trvkcut", ": part row %1: no sheet row of material \"%2\"")
                        .arg(orphans.first().XH)
                        .arg(Echo(MaterialKey(orphans.first().Material))));
    // Size limits are checked last, after every content error, so a malformed job reports its
    // content fault first.
    const JobLimits::TJobSize size = JobLimits::SizeOf(solved.job.eles);
    if (!size.FitsOnePass())
        throw TJobError(input + QCoreApplication::translate(
                                    "trvkcut", ": %1 part rows and %2 pieces are more than one calculation "
                                               "takes: at most %3 rows, %4 pieces and %5 rows × pieces")
                                    .arg(size.rows)
                                    .arg(size.pieces)
                                    .arg(JobLimits::MaxPartRows)
                                    .arg(JobLimits::MaxPieces)
                                    .arg(JobLimits::MaxRowsTimesPieces));
}

// The first part row naming an edge type the job does not have, and that type; nothing
// when there is none.
std::optional<std::pair<int, int>> UndeclaredEdgeType(const TJob& job)
{
    for (const TD2REle& part : job.eles) {
        // An edge code that does not parse counts as the default code. A nonzero result from
        // MissingEdgeType names the first type this part uses that the job lacks.
        if (const int type = MissingEdgeType(ParseEdgeCode(part.Edges).value_or(TEdgeCode{}), job.edgeTypes))
            return std::pair{part.XH, type};
    }
    return std::nullopt;
}

// The job's edge types, and the database's of other numbers when a part names one the job
// does not declare; a type neither has stops the job.
void CompleteEdgeTypes(TJob& job, const QString& input)
{
    // The database is opened only when some part needs an edge type the job does not declare.
    if (!UndeclaredEdgeType(job))
        return;
    // It stays open for the lookup that follows; a database that cannot be used throws TJobError
    // from here.
    const std::unique_ptr<TsysData> database = CommandDatabase(QString());
    // The job's own types are merged with the database's, and the check is repeated so that a type
    // found in neither stops the job.
    job.edgeTypes = MergedEdgeTypes(job.edgeTypes, TBLL().GetEdgeTypes());
    if (const std::optional<std::pair<int, int>> missing = UndeclaredEdgeType(job))
        throw TJobError(input + QCoreApplication::translate(
                                    "trvkcut",
                                    ": part row %1: edge type %2 is declared neither by an edge record "
                                    "nor in the database")
                                    .arg(missing->first)
                                    .arg(missing->second));
}

void Solve(TSolvedJob& solved, const TSolveOptions& options, QTextStream& err, bool errIsTerminal,
           TOutputFiles& outputs)
{
    // Options go into prm first because CheckSolvable tests the trims (prm.Edg); edge types are
    // completed before the check because it needs the full job.
    options.ApplyTo(solved.prm);
    CompleteEdgeTypes(solved.job, options.input);
    CheckSolvable(solved, options.input);
    // Without --seed, the clock seed is masked to MaxSeed; it is stored in solved so that the run
    // can be reported and repeated.
    solved.seed = options.seed.value_or(ClockSeed() & MaxSeed);

    QElapsedTimer clock;
    clock.start();
    TD2Rect optimizer(solved.job.raws, solved.job.eles, solved.prm, *solved.seed);
    TProgressPrinter printer(err, errIsTerminal, optimizer.PassCount());
    // The observer captures the printer by reference; this is sound because Execute runs on this
    // thread and returns before the printer goes out of scope.
    optimizer.Progress().SetObserver([&printer](const TProgressSnapshot& now) { printer.Show(now); });
    if (options.threads)
        optimizer.SetThreads(*options.threads);
    optimizer.SetDeepSearch(options.deep);
    optimizer.Execute(); // the same run the window starts on its own thread
    printer.Finish();
    // An optimizer error becomes std::runtime_error, which RunTrvkcut turns into exit code 1.
    if (!optimizer.Error().isEmpty())
        throw std::runtime_error(QCoreApplication::translate("trvkcut", "the calculation failed: %1")
                                     .arg(optimizer.Error())
                                     .toStdString());
    solved.schame = optimizer.BestSchame;
    solved.solvedHere = true;
    if (optimizer.FoundByDeepSearch())
        solved.search = QStringLiteral("deep");
    solved.deepSeconds = optimizer.DeepSeconds();
    solved.deepIterations = optimizer.DeepIterations();
    solved.bound = optimizer.DeepBound();
    solved.provenOptimal = optimizer.ProvenOptimal();
    // Elapsed time covers optimizer construction, the search and the result copies, in seconds
    // from nanoseconds.
    solved.elapsedSeconds = clock.nsecsElapsed() / 1e9;
    if (options.outFile.isEmpty())
        return;
    // The solved project is queued in outputs, so it is written only if every later step also
    // succeeds.
    try {
        outputs.Add(options.outFile, ProjectFileBytes(solved.job.raws, solved.job.eles, solved.prm,
                                                      solved.schame, options.key, solved.job.edgeTypes));
    } catch (const TFileError& e) {
        throw TOutputError(options.outFile, e.Text());
    }
}

void MakeFolder(const QString& dir)
{
    // mkpath also succeeds when the folder already exists, so reusing an output folder is allowed.
    if (!QDir().mkpath(dir))
        throw TOutputError(dir, QCoreApplication::translate("trvkcut", "cannot be made"));
}

// layout-1.EXT, layout-2.EXT, … in `dir`, one drawing per layout.
void WriteDrawings(const TD2RSchame& schame, const QString& dir, const QString& extension, QTextStream& out,
                   TOutputFiles& outputs, const std::function<QByteArray(const TD2RGene&)>& draw)
{
    MakeFolder(dir);
    // Files are numbered from 1 in pattern order: the third pattern becomes layout-3.EXT.
    for (int i = 0; i < schame.size(); ++i) {
        const QString file = QDir(dir).filePath(QStringLiteral("layout-%1.%2").arg(i + 1).arg(extension));
        const QByteArray drawing = draw(schame[i]);
        // An empty drawing aborts the whole command; since files are only queued, none of the
        // earlier drawings is kept.
        if (drawing.isEmpty())
            throw TOutputError(file, QCoreApplication::translate("trvkcut", "the drawing could not be made"));
        outputs.Add(file, drawing);
        out << file << '\n';
    }
}

// Every layout with the display defaults: numbers, names, sizes and offcuts; a size
// summary with sizes.
void Render(const TSolvedJob& solved, const TSolveOptions& options, QTextStream& out, QTextStream& err,
            TOutputFiles& outputs)
{
    TLayoutStyle style;
    style.bin = solved.prm.Bin;
    // Only one kind of output is made, in this order of precedence: DXF, then SVG, then PNG, then
    // the PDF report.
    if (!options.dxfDir.isEmpty()) {
        WriteDrawings(solved.schame, options.dxfDir, QStringLiteral("dxf"), out, outputs,
                      [&](const TD2RGene& gene) { return LayoutDxf(gene, solved.prm); });
    } else if (!options.svgDir.isEmpty()) {
        WriteDrawings(solved.schame, options.svgDir, QStringLiteral("svg"), out, outputs,
                      [&](const TD2RGene& gene) { return LayoutSvg(gene, solved.prm, style.showSet); });
    } else if (!options.pngDir.isEmpty()) {
        MakeFolder(options.pngDir);
        for (int i = 0; i < solved.schame.size(); ++i) {
            const QString file = QDir(options.pngDir).filePath(QStringLiteral("layout-%1.png").arg(i + 1));
            bool scaled = false;
            // scaled reports that the sheet was shrunk to MaxImageSide; that is a warning on err,
            // not a failure.
            const QImage image = RenderLayoutImage(i, solved.schame, solved.result, style, options.width,
                                                   solved.prm.Edg.Bottom, 96, &scaled);
            QByteArray png;
            QBuffer buffer(&png);
            // A failure to open the buffer or encode the PNG is reported on the file as an image
            // too large.
            if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
                throw TOutputError(file, QCoreApplication::translate("trvkcut", "the image is too large"));
            outputs.Add(file, png);
            if (scaled)
                err << "trvkcut: " << file
                    << QCoreApplication::translate("trvkcut", ": the sheet is drawn smaller to fit %1 pixels")
                           .arg(MaxImageSide)
                    << '\n';
            out << file << '\n';
        }
    } else {
        // With no drawing folder given, the default output is the PDF report of every layout.
        const TSchemePages pages = ReportPages(SchemeHeading(options.input),
                                               {solved.schame,
                                                solved.result,
                                                solved.prm,
                                                solved.job.raws,
                                                solved.job.eles,
                                                TConfig().rawShowPrice,
                                                {},
                                                solved.job.edgeTypes},
                                               options.details);
        // The PDF writer draws into the device that outputs hands back, so the PDF too is written
        // only on commit.
        QPdfWriter pdf(&outputs.Add(options.pdfFile));
        SetUpSchemePdf(pdf, pages.heading);
        PrintLayouts(pdf, AllLayouts(solved.schame), solved.schame, solved.result, style, pages);
        out << options.pdfFile << '\n';
    }
}

void Export(const TSolvedJob& solved, const TSolveOptions& options, QTextStream& out)
{
    switch (options.exportList) {
    case TExportList::CutParts:
        // The list of n true flags selects every pattern of the scheme.
        SaveWorkbook(
            CutPartsSheet(CutParts(solved.schame, QList<bool>(solved.schame.size(), true)), solved.job.eles),
            options.exportFile);
        break;
    case TExportList::Offcuts:
        SaveWorkbook(OffcutsSheet(solved.result.BinSizeArr), options.exportFile);
        break;
    case TExportList::Uncut:
        SaveWorkbook(UncutPartsSheet(solved.result.NoCutArr, solved.job.eles), options.exportFile);
        break;
    case TExportList::None:
        break;
    }
    out << options.exportFile << '\n';
}

// The labels of the scheme's cut pieces (or offcuts) with a template of the database,
// on A4 label sheets.
void Labels(const TSolvedJob& solved, const TSolveOptions& options, QTextStream& out, QTextStream& err,
            TOutputFiles& outputs)
{
    // A database that cannot be used throws TJobError here; the name from Shown prefixes the
    // template error.
    const std::unique_ptr<TsysData> data = CommandDatabase(options.database);
    const QString file = data->Shown();
    TLabelStore store(*data);
    QStringList names;
    QStringList ids;
    store.Templates(names, ids);
    // With no template asked for, the first one is taken. An unknown name gives indexOf -1, and a
    // database with no templates fails the range test even for index 0; both list the names
    // available.
    const qsizetype chosen = options.labelTemplate.isEmpty() ? 0 : names.indexOf(options.labelTemplate);
    if (chosen < 0 || chosen >= ids.size())
        throw TJobError(file +
                        QCoreApplication::translate("trvkcut", ": no label template \"%1\"; there are: %2")
                            .arg(options.labelTemplate, names.join(QStringLiteral(", "))));
    TLabelRun run;
    // A template whose parameters cannot be loaded prints with the default parameters.
    run.parameters = store.LoadTemplate(ids[chosen]).value_or(TLabelTemplate());
    run.elements = store.LoadElements(ids[chosen]);
    bool cut = false;
    // The export list chooses between offcut labels and part labels; cut is set when the rows were
    // cut down to MaxLabelRows.
    run.rows = options.exportList == TExportList::Offcuts
                   ? OffcutLabelRows(solved.schame, solved.prm.Bin, {}, &cut)
                   : PartLabelRows(solved.schame, solved.job.eles, &cut);
    if (cut)
        err << "trvkcut: "
            << QCoreApplication::translate("trvkcut", "only the first %1 labels are printed")
                   .arg(MaxLabelRows)
            << '\n';
    QPdfWriter pdf(&outputs.Add(options.pdfFile));
    const TPrintPage page = LabelPage(run);
    pdf.setPageSize(QPageSize(page.sizeMm, QPageSize::Millimeter));
    pdf.setPageMargins(page.marginsMm, QPageLayout::Millimeter);
    // The label PDF is set to 600 dots per inch.
    pdf.setResolution(600);
    pdf.setTitle(QFileInfo(options.input).completeBaseName());
    pdf.setCreator(QStringLiteral("TRVKCut"));
    // Pictures that cannot be found are warned about one by one; the labels are still printed
    // without them.
    for (const QString& missing : PrintLabels(pdf, run))
        err << "trvkcut: " << QCoreApplication::translate("trvkcut", "picture not found: %1").arg(missing)
            << '\n';
    out << options.pdfFile << ": " << QCoreApplication::translate("trvkcut", "%1 labels").arg(run.rows.size())
        << '\n';
}

// A customer quote of the scheme, as a PDF of A4 pages or a workbook.
void Quote(const TSolvedJob& solved, const TSolveOptions& options, QTextStream& out, TOutputFiles& outputs)
{
    // Quote does not solve, so the scheme must come from the project file.
    if (solved.schame.isEmpty())
        throw TJobError(options.input + QCoreApplication::translate("trvkcut", ": the file holds no scheme"));
    const TWorksheet sheet = QuoteSheet(
        MakeQuote(solved.schame, solved.prm, solved.job.eles, solved.job.edgeTypes, options.quote));
    // A workbook named with --xlsx takes the place of the PDF.
    if (!options.xlsxFile.isEmpty()) {
        SaveWorkbook(sheet, options.xlsxFile);
        out << options.xlsxFile << '\n';
        return;
    }
    QPdfWriter pdf(&outputs.Add(options.pdfFile));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setTitle(QCoreApplication::translate("QuoteSheet", "报价单"));
    pdf.setCreator(QStringLiteral("TRVKCut"));
    PrintQuote(pdf, sheet);
    out << options.pdfFile << '\n';
}

void Report(const TSolvedJob& solved, const TSolveOptions& options, QTextStream& out, TOutputFiles& outputs)
{
    if (!options.jsonFile.isEmpty()) {
        // "-" sends the JSON to standard output, and then no summary follows, so the output is
        // JSON alone.
        if (options.jsonFile == QLatin1String("-")) {
            WriteSchemeJson(solved, [&](const QByteArray& text) { out << QString::fromUtf8(text); });
            return;
        }
        // A JSON file is queued in outputs, and the text summary is still printed after it.
        QIODevice& file = outputs.Add(options.jsonFile);
        WriteSchemeJson(solved, [&](const QByteArray& text) { file.write(text); });
    }
    out << SummaryText(solved);
}

} // namespace

int RunTrvkcut(const QStringList& arguments, QTextStream& out, QTextStream& err, bool errIsTerminal)
{
    const QString first = arguments.value(0);
    // Help and version are checked on the first argument only, before any option parsing, so they
    // work whatever follows.
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        out << GeneralHelp() << Qt::flush;
        return 0;
    }
    if (first == QLatin1String("--version")) {
        // The version line names the database without opening it: the server address when it is
        // shared, else the local file path.
        const TDatabaseChoice choice = TDatabaseChoice::Load();
        out << "trvkcut " << TrvkVersion << '\n'
            << QCoreApplication::translate("trvkcut", "database: %1")
                   .arg(choice.shared ? choice.server.Uri()
                                      : QDir::toNativeSeparators(DataDir() + DatabaseName))
            << '\n'
            << Qt::flush;
        return 0;
    }
    // stock parses its own arguments and help, so it is dispatched before the general per-command
    // help check.
    if (first == QLatin1String("stock"))
        return RunStockCommand(arguments, out, err);
    // --help or -h anywhere after a command word prints that command's help instead of running it.
    if (arguments.size() > 1 &&
        (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h")))) {
        out << CommandHelp(first) << Qt::flush;
        return 0;
    }
    try {
        const TSolveOptions options = ParseSolveOptions(arguments);
        TSolvedJob solved = Load(options);
        // A cut order given on the command line replaces the project's; otherwise the loaded value
        // is kept.
        solved.prm.CutOrder = options.cutOrder.value_or(solved.prm.CutOrder);
        TOutputFiles outputs; // none is left behind unless all are complete
        if (options.command == QLatin1String("solve"))
            Solve(solved, options, err, errIsTerminal, outputs);
        // The result is recomputed from the scheme for every command, whether it was solved just
        // now or came from a project file.
        solved.result = TD2Result().GetResult(solved.schame, solved.prm, solved.job.eles);
        if (options.command == QLatin1String("render"))
            Render(solved, options, out, err, outputs);
        else if (options.command == QLatin1String("export"))
            Export(solved, options, out);
        else if (options.command == QLatin1String("labels"))
            Labels(solved, options, out, err, outputs);
        else if (options.command == QLatin1String("quote"))
            Quote(solved, options, out, outputs);
        else
            Report(solved, options, out, outputs);
        // Files are committed before standard output is checked, so a failed stdout write still
        // leaves complete files behind and exits with 1 or 2 per the error type.
        outputs.Commit();
        out << Qt::flush;
        if (out.status() != QTextStream::Ok)
            throw TOutputError(QCoreApplication::translate("trvkcut", "standard output"),
                               QCoreApplication::translate("trvkcut", "cannot be written"));
        return 0;
    } catch (const TJobError& e) {
        err << "trvkcut: " << e.Text() << '\n' << Qt::flush;
        return 2;
    } catch (const std::exception& e) {
        err << "trvkcut: " << QString::fromStdString(e.what()) << '\n' << Qt::flush;
        return 1;
    }
}
