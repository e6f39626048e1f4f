/*
 * Parses the trvkcut command line into TSolveOptions and writes its help texts. Two tables drive
 * both jobs: Specs gives each option's value name and help, and Commands gives each command's
 * arguments, help and the options it takes. ParseSolveOptions looks up the command and registers
 * only that command's options with QCommandLineParser. It then checks and converts each value,
 * stopping at the first bad one with a TJobError that carries the usage text. ApplyTo copies the
 * given options onto optimizer parameters, and the name functions map enums back to the same lists
 * the parser reads.
 */
#include "cli/SolveOptions.h"

#include <algorithm>
#include <cmath>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include "optimizer/JobLimits.h"
#include "optimizer/ParallelBuilds.h"
#include "projectfile/JobCsv.h"
#include "results/gui/LayoutPages.h"

namespace {

// Every usage error puts the full usage text on the lines after the message and throws, so no code
// after a call to it runs.
[[noreturn]] void UsageError(const QString& message)
{
    throw TJobError(message + QStringLiteral("\n") + UsageText());
}

// The match ignores case, and the enum value is the name's index in the list. The list must
// therefore follow the enum's order; for example "hd" in FirstCutNames gives value 1.
template <typename Enum> Enum NamedValue(const QString& option, const QString& text, const QStringList& names)
{
    const qsizetype index = names.indexOf(text.toLower());
    if (index < 0)
        UsageError(QCoreApplication::translate("trvkcut", "%1: \"%2\" is not one of %3")
                       .arg(option, Echo(text), names.join(QLatin1Char('|'))));
    return static_cast<Enum>(index);
}

// Each field is checked before the count, so "10,x" fails on x even though the count is also
// wrong, while "10,10,10" for --bin fails on the count. Every value must lie between 0 and
// JobLimits::MaxSize millimetres.
QList<int> WholeNumbers(const QString& option, const QString& text, qsizetype count)
{
    const QStringList parts = text.split(QLatin1Char(','));
    QList<int> values;
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (!ok || value < 0 || value > JobLimits::MaxSize)
            UsageError(QCoreApplication::translate(
                           "trvkcut", "%1: \"%2\" is not a whole number of millimetres from 0 to %3")
                           .arg(option, Echo(part))
                           .arg(JobLimits::MaxSize));
        values.append(value);
    }
    if (values.size() != count)
        UsageError(QCoreApplication::translate("trvkcut", "%1: %2 comma-separated values expected")
                       .arg(option)
                       .arg(count));
    return values;
}

double NumberBetween(const QString& option, const QString& text, double low, double high)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !(value >= low && value <= high))
        UsageError(QCoreApplication::translate("trvkcut", "%1: \"%2\" is not a number from %3 to %4")
                       .arg(option, Echo(text))
                       .arg(low)
                       .arg(high));
    return value;
}

int WholeAtLeast(const QString& option, const QString& text, int low)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low)
        UsageError(QCoreApplication::translate("trvkcut", "%1: \"%2\" is not a whole number of at least %3")
                       .arg(option, Echo(text))
                       .arg(low));
    return value;
}

int WholeBetween(const QString& option, const QString& text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        UsageError(QCoreApplication::translate("trvkcut", "%1: \"%2\" is not a whole number from %3 to %4")
                       .arg(option, Echo(text))
                       .arg(low)
                       .arg(high));
    return value;
}

// Each list is in the order of its enum's values, since NamedValue and the name functions both
// index by that order.
const QStringList PriorityNames{QStringLiteral("uti"), QStringLiteral("cut"), QStringLiteral("price")};
const QStringList FirstCutNames{QStringLiteral("hv"), QStringLiteral("hd"), QStringLiteral("vd")};
const QStringList LayoutNames{QStringLiteral("regular"), QStringLiteral("hstrip"), QStringLiteral("vstrip")};
const QStringList CutOrderOptions{QStringLiteral("cuts"), QStringLiteral("fence")};
const QStringList QuoteRuleNames{QStringLiteral("sheets"), QStringLiteral("parts")};

} // namespace

// The reverse of NamedValue: the enum's value indexes the same list the parser matched against.
QString PriorityName(TD2RPriority priority)
{
    return PriorityNames[static_cast<int>(priority)];
}

QString FirstCutName(TD2RFirstCut firstCut)
{
    return FirstCutNames[static_cast<int>(firstCut)];
}

QString LayoutName(TD2RLayStyle layout)
{
    return LayoutNames[static_cast<int>(layout)];
}

// The JSON names by_fence and fewest_cuts differ from the words cuts and fence that the
// --cut-order option reads.
QString CutOrderName(TCutOrder order)
{
    return order == TCutOrder::ByFence ? QStringLiteral("by_fence") : QStringLiteral("fewest_cuts");
}

QString UsageText()
{
    const QString usage = QCoreApplication::translate("trvkcut", "usage:");
    // the commands line up under the first, wide characters taking two columns
    qsizetype columns = 1;
    for (const QChar c : usage)
        columns += c.unicode() >= 0x1100 ? 2 : 1;
    const QString indent(columns, QLatin1Char(' '));
    QString text =
        usage + QLatin1Char(' ') +
        QStringLiteral(
            "trvkcut solve INPUT [--passes N] [--priority uti|cut|price] [--kerf MM]\n"
            "              [--trim TOP,BOTTOM,LEFT,RIGHT] [--tolerance MM]\n"
            "              [--first-cut hv|hd|vd] [--layout regular|hstrip|vstrip]\n"
            "              [--bin L,W] [--seed S] [--threads N] [--deep SECONDS | --deep-iterations N]\n"
            "              [--cut-order cuts|fence] [--keep-offcuts] [--key TEXT] [--out FILE.FTC]\n"
            "              [--json FILE|-]\n"
            "trvkcut show FILE.FTC [--cut-order cuts|fence] [--key TEXT] [--json FILE|-]\n"
            "trvkcut render FILE.FTC (--png DIR [--width PX] | --pdf FILE.pdf [--details] | --dxf DIR | "
            "--svg DIR)\n"
            "               [--cut-order cuts|fence] [--key TEXT]\n"
            "trvkcut export FILE.FTC (--cut-parts | --offcuts | --uncut) OUT.xls|OUT.xlsx [--key TEXT]\n"
            "trvkcut labels FILE.FTC --pdf FILE.pdf [--template NAME] [--offcuts] [--db FILE] [--key "
            "TEXT]");
    // Each newline gains the indent, including the ones before continuation lines, which already
    // hold their own spaces in the literal.
    return text.replace(QLatin1Char('\n'), QLatin1Char('\n') + indent);
}

// Only options that were given replace fields of prm; every other field keeps its value.
// keepOffcuts can set KeepOffcuts to 1 here but never clears it, and the seed, threads, deep
// budget and cut order are not applied here.
void TSolveOptions::ApplyTo(TD2RPrm& prm) const
{
    prm.OptTime = passes.value_or(prm.OptTime);
    prm.Priority = priority.value_or(prm.Priority);
    prm.BladeWidth = kerf.value_or(prm.BladeWidth);
    prm.Edg = trim.value_or(prm.Edg);
    prm.wucha = tolerance.value_or(prm.wucha);
    prm.FirstCut = firstCut.value_or(prm.FirstCut);
    prm.LayStyle = layout.value_or(prm.LayStyle);
    prm.Bin = bin.value_or(prm.Bin);
    if (keepOffcuts)
        prm.KeepOffcuts = 1;
}

namespace {

// Every option: its name, the name of its value (none for a switch) and what it does.
struct TOptionSpec
{
    const char* name;
    const char* value;
    const char* help;
};

// Help texts are marked with QT_TRANSLATE_NOOP so they can be extracted, and they are translated
// when CommandHelp and GeneralHelp print them.
const TOptionSpec Specs[] = {
    {"passes", "N", QT_TRANSLATE_NOOP("trvkcut", "search passes, 30 schemes each (default 10)")},
    {"priority", "uti|cut|price",
     QT_TRANSLATE_NOOP("trvkcut", "what wins: utilisation, fewest patterns or lowest price (default uti)")},
    {"kerf", "MM", QT_TRANSLATE_NOOP("trvkcut", "saw kerf, 0 to 20 mm (default 0)")},
    {"trim", "T,B,L,R",
     QT_TRANSLATE_NOOP("trvkcut",
                       "trims of every sheet's top, bottom, left and right edges in mm (default 0)")},
    {"tolerance", "MM", QT_TRANSLATE_NOOP("trvkcut", "size tolerance, 0 to 10 mm (default 0)")},
    {"first-cut", "hv|hd|vd",
     QT_TRANSLATE_NOOP("trvkcut", "first cut at random, across or along the sheet (default hv)")},
    {"layout", "regular|hstrip|vstrip",
     QT_TRANSLATE_NOOP("trvkcut", "free layout, horizontal or vertical strips (default regular)")},
    {"bin", "L,W", QT_TRANSLATE_NOOP("trvkcut", "smallest reusable offcut in mm (default 100,100)")},
    {"seed", "S",
     QT_TRANSLATE_NOOP("trvkcut", "seed of the random search, 0 to 2^53 - 1, for a repeatable run")},
    {"threads", "N", QT_TRANSLATE_NOOP("trvkcut", "builds run at once (default: every core)")},
    {"deep", "SECONDS", QT_TRANSLATE_NOOP("trvkcut", "run the deep search for this long after the passes")},
    {"deep-iterations", "N",
     QT_TRANSLATE_NOOP("trvkcut", "run the deep search for N schemes (repeatable with a seed)")},
    {"cut-order", "cuts|fence",
     QT_TRANSLATE_NOOP("trvkcut",
                       "order of the saw's plan: fewest cuts, or grouped by fence (default cuts)")},
    {"keep-offcuts", nullptr,
     QT_TRANSLATE_NOOP("trvkcut",
                       "of equally good schemes take the one with fewer, larger offcuts, and pack sparse "
                       "single sheets into a corner")},
    {"key", "TEXT", QT_TRANSLATE_NOOP("trvkcut", "key of project files (default D3C7E5A)")},
    {"out", "FILE.FTC", QT_TRANSLATE_NOOP("trvkcut", "save the job with its scheme as a project file")},
    {"json", "FILE|-",
     QT_TRANSLATE_NOOP("trvkcut", "write the result as JSON to FILE, or only the JSON to standard output")},
    {"png", "DIR", QT_TRANSLATE_NOOP("trvkcut", "one PNG per layout in DIR")},
    {"width", "PX", QT_TRANSLATE_NOOP("trvkcut", "width of a PNG, 100 to 16000 pixels (default 1200)")},
    {"pdf", "FILE.pdf", QT_TRANSLATE_NOOP("trvkcut", "the PDF to write")},
    {"details", nullptr, QT_TRANSLATE_NOOP("trvkcut", "with each layout's parts, saw work and cutting plan")},
    {"dxf", "DIR", QT_TRANSLATE_NOOP("trvkcut", "one DXF drawing per layout in DIR")},
    {"svg", "DIR", QT_TRANSLATE_NOOP("trvkcut", "one SVG drawing per layout in DIR")},
    {"cut-parts", nullptr, QT_TRANSLATE_NOOP("trvkcut", "the parts of every layout")},
    {"offcuts", nullptr,
     QT_TRANSLATE_NOOP("trvkcut", "the offcut list (labels: one label per reusable offcut)")},
    {"uncut", nullptr, QT_TRANSLATE_NOOP("trvkcut", "the parts left uncut")},
    {"template", "NAME", QT_TRANSLATE_NOOP("trvkcut", "the label template (default: the first)")},
    {"xlsx", "FILE.xlsx", QT_TRANSLATE_NOOP("trvkcut", "the workbook to write")},
    {"rule", "sheets|parts",
     QT_TRANSLATE_NOOP("trvkcut", "charge the sheets used, or the pieces' own area (default sheets)")},
    {"min-area", "M2",
     QT_TRANSLATE_NOOP("trvkcut", "the least area charged a piece, by the parts rule (default 0)")},
    {"cut-price", "PER_M", QT_TRANSLATE_NOOP("trvkcut", "price per metre of saw cut (default 0: none)")},
    {"tax", "PERCENT", QT_TRANSLATE_NOOP("trvkcut", "tax added to the total (default 0)")},
    {"customer", "NAME", QT_TRANSLATE_NOOP("trvkcut", "the customer the quote is for")},
    {"db", "FILE",
     QT_TRANSLATE_NOOP("trvkcut", "the database of the label templates: a file or "
                                  "postgresql://user@host/name (default: this computer's)")},
};

// What each command does and the options it takes; none for an unknown command.
struct TCommandSpec
{
    const char* name;
    const char* arguments;
    const char* help;
    QList<const char*> options;
};

// Every option named here must appear in Specs, because SpecOf dereferences the result of its
// search without checking it. stock takes no options from this table.
const TCommandSpec Commands[] = {
    {"solve",
     "INPUT",
     QT_TRANSLATE_NOOP("trvkcut", "solve a job CSV, a workbook or a project file"),
     {"passes", "priority", "kerf", "trim", "tolerance", "first-cut", "layout", "bin", "seed", "threads",
      "deep", "deep-iterations", "cut-order", "keep-offcuts", "key", "out", "json"}},
    {"show",
     "FILE.FTC",
     QT_TRANSLATE_NOOP("trvkcut", "the summary or JSON of a project file's scheme"),
     {"cut-order", "key", "json"}},
    {"render",
     "FILE.FTC",
     QT_TRANSLATE_NOOP("trvkcut", "draw every layout as PNG, PDF, DXF or SVG"),
     {"png", "width", "pdf", "details", "dxf", "svg", "cut-order", "key"}},
    {"export",
     "FILE.FTC OUT.xls|OUT.xlsx",
     QT_TRANSLATE_NOOP("trvkcut", "write a list as a workbook"),
     {"cut-parts", "offcuts", "uncut", "key"}},
    {"labels",
     "FILE.FTC",
     QT_TRANSLATE_NOOP("trvkcut", "print the labels to a PDF of A4 label sheets"),
     {"pdf", "template", "offcuts", "db", "key"}},
    {"quote",
     "FILE.FTC",
     QT_TRANSLATE_NOOP("trvkcut", "a customer quote of the scheme as a PDF or a workbook"),
     {"pdf", "xlsx", "rule", "min-area", "cut-price", "tax", "customer", "key"}},
    {"stock",
     "list|post|book|ledger",
     QT_TRANSLATE_NOOP("trvkcut",
                       "the stock of the database: list, post a scheme, book its offcuts, the ledger"),
     {}},
};

// Matches the command's name exactly and with case; an unknown name gives null, which callers turn
// into the general usage or an error.
const TCommandSpec* CommandOf(const QString& name)
{
    for (const TCommandSpec& command : Commands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

const TOptionSpec& SpecOf(const char* name)
{
    return *std::ranges::find_if(Specs, [name](const TOptionSpec& s) { return qstrcmp(s.name, name) == 0; });
}

// Lets the parser's error tell an option that belongs to another command from a name that no
// command takes.
bool KnownOption(const QString& name)
{
    return std::ranges::any_of(Specs, [&](const TOptionSpec& s) { return name == QLatin1String(s.name); });
}

// The token of the arguments that names an option (as typed, for the message).
QString TokenOf(const QStringList& arguments, const QString& name)
{
    for (const QString& arg : arguments) {
        if (arg.startsWith(QLatin1Char('-')) &&
            arg.section(QLatin1Char('='), 0, 0).remove(QRegularExpression(QStringLiteral("^-+"))) == name)
            return arg.section(QLatin1Char('='), 0, 0);
    }
    return QStringLiteral("--") + name;
}

} // namespace

QString CommandHelp(const QString& command)
{
    const TCommandSpec* spec = CommandOf(command);
    if (!spec)
        return UsageText();
    QString help = QCoreApplication::translate("trvkcut", "usage: trvkcut %1 %2 [options]\n%3\n\noptions:\n")
                       .arg(QLatin1String(spec->name), QLatin1String(spec->arguments),
                            QCoreApplication::translate("trvkcut", spec->help));
    QStringList left;
    for (const char* name : spec->options) {
        const TOptionSpec& option = SpecOf(name);
        left << QStringLiteral("  --%1%2")
                    .arg(QLatin1String(option.name),
                         option.value ? QLatin1Char(' ') + QLatin1String(option.value) : QString());
    }
    // The help column is the widest option entry plus two spaces. For solve the widest entry is "
    // --priority uti|cut|price" at 26 characters, so each help text starts at column 28.
    const qsizetype width = std::ranges::max(left, {}, &QString::size).size() + 2;
    for (qsizetype i = 0; i < left.size(); ++i)
        help += left[i].leftJustified(width) +
                QCoreApplication::translate("trvkcut", SpecOf(spec->options[i]).help) + QLatin1Char('\n');
    // --help is added by hand: it is not in Specs and so appears in no command's option list.
    help += QStringLiteral("  --help").leftJustified(width) +
            QCoreApplication::translate("trvkcut", "this text") + QLatin1Char('\n');
    return help;
}

QString GeneralHelp()
{
    QString help = UsageText() + QLatin1String("\n\n") + QCoreApplication::translate("trvkcut", "commands:") +
                   QLatin1Char('\n');
    // Names are padded to 7 characters, which is one more than the longest command name (6), so
    // every help text lines up after the two-space gap.
    for (const TCommandSpec& command : Commands)
        help += QStringLiteral("  %1  %2\n")
                    .arg(QString::fromLatin1(command.name).leftJustified(7),
                         QCoreApplication::translate("trvkcut", command.help));
    help +=
        QLatin1Char('\n') +
        QCoreApplication::translate("trvkcut", "`trvkcut COMMAND --help` lists a command's options; `trvkcut "
                                               "--version` prints the version and the database in use.") +
        QLatin1Char('\n');
    return help;
}

TSolveOptions ParseSolveOptions(const QStringList& arguments)
{
    TSolveOptions options;
    if (arguments.isEmpty())
        UsageError(QCoreApplication::translate("trvkcut", "no command given"));
    options.command = arguments[0];
    const TCommandSpec* command = CommandOf(options.command);
    if (!command)
        UsageError(
            QCoreApplication::translate("trvkcut", "unknown command \"%1\"").arg(Echo(options.command)));

    QCommandLineParser parser;
    // Words after a single dash, such as -kerf, are read as long options instead of as a run of
    // one-letter flags.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : command->options) {
        const TOptionSpec& spec = SpecOf(name);
        parser.addOption(spec.value ? QCommandLineOption(QLatin1String(spec.name), QLatin1String(spec.help),
                                                         QLatin1String(spec.value))
                                    : QCommandLineOption(QLatin1String(spec.name), QLatin1String(spec.help)));
    }
    const QStringList rest = arguments.mid(1);
    // The parser expects the program's name first, so one is put in front of the arguments.
    if (!parser.parse(QStringList{QStringLiteral("trvkcut")} + rest)) {
        // The first unknown option decides the message, because UsageError throws. An option that
        // some other command takes gets "does not take", and any other gets "unknown option". With
        // no unknown option, the failure is taken to be a missing value and the last argument is
        // named.
        for (const QString& name : parser.unknownOptionNames()) {
            const QString token = TokenOf(rest, name);
            if (KnownOption(name))
                UsageError(QCoreApplication::translate("trvkcut", "%1 does not take %2")
                               .arg(options.command, Echo(token)));
            UsageError(QCoreApplication::translate("trvkcut", "unknown option %1").arg(Echo(token)));
        }
        UsageError(QCoreApplication::translate("trvkcut", "%1 needs a value")
                       .arg(Echo(rest.isEmpty() ? QString() : rest.last())));
    }
    // the options of other commands are never given
    const auto takes = [command](const char* name) {
        return std::ranges::any_of(command->options,
                                   [name](const char* own) { return qstrcmp(own, name) == 0; });
    };
    // Only options the command registered reach isSet and value. For any other name, given is
    // false and value is empty text.
    const auto given = [&](const char* name) { return takes(name) && parser.isSet(QLatin1String(name)); };
    const auto value = [&](const char* name) {
        return given(name) ? parser.value(QLatin1String(name)) : QString();
    };
    const auto option = [](const char* name) -> QString {
        return QStringLiteral("--") + QLatin1String(name);
    };

    const QStringList files = parser.positionalArguments(); // the input, and what export writes
    // export takes an input and the workbook it writes; every other command takes just its input,
    // and extra files fail.
    const qsizetype inputs = options.command == QLatin1String("export") ? 2 : 1;
    if (files.size() > inputs)
        UsageError(
            QCoreApplication::translate("trvkcut", "more than one input: \"%1\"").arg(Echo(files[inputs])));
    options.details = given("details");
    options.keepOffcuts = given("keep-offcuts");
    // The three export lists exclude each other, and a second one fails. labels also takes
    // --offcuts, so for labels that switch sets exportList to Offcuts.
    for (const auto& [name, list] :
         {std::pair{"cut-parts", TExportList::CutParts}, std::pair{"offcuts", TExportList::Offcuts},
          std::pair{"uncut", TExportList::Uncut}}) {
        if (!given(name))
            continue;
        if (options.exportList != TExportList::None)
            UsageError(
                QCoreApplication::translate("trvkcut", "%1 takes one of --cut-parts, --offcuts and --uncut")
                    .arg(options.command));
        options.exportList = list;
    }
    if (given("passes"))
        options.passes = WholeAtLeast(option("passes"), value("passes"), 1);
    if (given("threads"))
        options.threads = WholeBetween(option("threads"), value("threads"), 1, MaxThreads());
    if (given("deep"))
        options.deep.seconds = NumberBetween(option("deep"), value("deep"), 0.1, MaxDeepSeconds);
    if (given("deep-iterations"))
        options.deep.iterations = WholeAtLeast(option("deep-iterations"), value("deep-iterations"), 1);
    if (given("priority"))
        options.priority = NamedValue<TD2RPriority>(option("priority"), value("priority"), PriorityNames);
    if (given("kerf"))
        options.kerf = NumberBetween(option("kerf"), value("kerf"), 0, JobLimits::MaxKerf);
    if (given("trim")) {
        const QList<int> v = WholeNumbers(option("trim"), value("trim"), 4);
        options.trim = TEdge{v[0], v[1], v[2], v[3]};
    }
    if (given("tolerance"))
        options.tolerance = WholeBetween(option("tolerance"), value("tolerance"), 0, JobLimits::MaxTolerance);
    if (given("first-cut"))
        options.firstCut = NamedValue<TD2RFirstCut>(option("first-cut"), value("first-cut"), FirstCutNames);
    if (given("layout"))
        options.layout = NamedValue<TD2RLayStyle>(option("layout"), value("layout"), LayoutNames);
    if (given("cut-order"))
        options.cutOrder = NamedValue<TCutOrder>(option("cut-order"), value("cut-order"), CutOrderOptions);
    if (given("bin")) {
        const QList<int> v = WholeNumbers(option("bin"), value("bin"), 2);
        options.bin = TBin{v[0], v[1]};
    }
    // toULongLong rejects signs and other text, and the upper limit is MaxSeed, the same 2^53 - 1
    // ceiling that the help text gives.
    if (given("seed")) {
        bool ok = false;
        options.seed = value("seed").toULongLong(&ok);
        if (!ok || *options.seed > MaxSeed)
            UsageError(
                QCoreApplication::translate("trvkcut", "--seed: \"%1\" is not a whole number from 0 to %2")
                    .arg(Echo(value("seed")))
                    .arg(MaxSeed));
    }
    if (given("key"))
        options.key = value("key");
    // These are read for every command. An empty result means the option was not given or the
    // command does not take it.
    options.outFile = value("out");
    options.jsonFile = value("json");
    options.pngDir = value("png");
    options.pdfFile = value("pdf");
    options.dxfDir = value("dxf");
    options.svgDir = value("svg");
    options.labelTemplate = value("template");
    options.database = value("db");
    if (given("width")) {
        options.width = WholeAtLeast(option("width"), value("width"), 100);
        if (options.width > MaxImageSide)
            UsageError(
                QCoreApplication::translate("trvkcut", "--width: at most %1 pixels").arg(MaxImageSide));
    }
    // The input is checked after the options, so a bad option is reported ahead of a missing file.
    if (files.isEmpty())
        UsageError(QCoreApplication::translate("trvkcut", "no input file given"));
    options.input = files[0];
    if (options.command == QLatin1String("render")) {
        const QString targets[] = {options.pngDir, options.pdfFile, options.dxfDir, options.svgDir};
        // render needs exactly one output: none, or two such as --png and --svg together, both
        // fail.
        if (std::ranges::count_if(targets, [](const QString& t) { return !t.isEmpty(); }) != 1)
            UsageError(QCoreApplication::translate(
                "trvkcut", "render needs one of --png DIR, --pdf FILE, --dxf DIR or --svg DIR"));
        if (options.details && options.pdfFile.isEmpty())
            UsageError(QCoreApplication::translate("trvkcut", "--details goes with --pdf"));
    }
    if (options.command == QLatin1String("export")) {
        if (options.exportList == TExportList::None)
            UsageError(
                QCoreApplication::translate("trvkcut", "export needs --cut-parts, --offcuts or --uncut"));
        if (files.size() < 2)
            UsageError(
                QCoreApplication::translate("trvkcut", "export needs the workbook to write (.xls or .xlsx)"));
        options.exportFile = files[1];
    }
    // The two deep budgets exclude each other; seconds above 0 and iterations above 0 can only
    // both be set if both options were given.
    if (options.deep.seconds > 0 && options.deep.iterations > 0)
        UsageError(QCoreApplication::translate("trvkcut", "--deep and --deep-iterations: give one budget"));
    if (options.command == QLatin1String("quote")) {
        options.xlsxFile = value("xlsx");
        // Equal emptiness means both files or neither was given, and either case fails, so quote
        // writes exactly one of a PDF or a workbook.
        if (options.pdfFile.isEmpty() == options.xlsxFile.isEmpty())
            UsageError(
                QCoreApplication::translate("trvkcut", "quote needs one of --pdf FILE and --xlsx FILE"));
        if (given("rule"))
            options.quote.rule = NamedValue<TQuoteRule>(option("rule"), value("rule"), QuoteRuleNames);
        if (given("min-area"))
            options.quote.minArea = NumberBetween(option("min-area"), value("min-area"), 0, 100);
        if (given("cut-price"))
            options.quote.cutPricePerM =
                NumberBetween(option("cut-price"), value("cut-price"), 0, JobLimits::MaxPrice);
        if (given("tax"))
            options.quote.taxPercent = NumberBetween(option("tax"), value("tax"), 0, 100);
        options.quote.customer = value("customer");
        // The quote is dated with the day the command line is parsed.
        options.quote.date = QDate::currentDate();
    }
    if (options.command == QLatin1String("labels") && options.pdfFile.isEmpty())
        UsageError(QCoreApplication::translate("trvkcut", "labels needs --pdf FILE"));
    return options;
}
