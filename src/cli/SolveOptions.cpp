#include "cli/SolveOptions.h"

#include <algorithm>
#include <cmath>

#include "optimizer/JobLimits.h"
#include "optimizer/ParallelBuilds.h"
#include "projectfile/JobCsv.h"
#include "results/gui/LayoutPages.h"

namespace {

[[noreturn]] void UsageError(const QString& message)
{
    throw TJobError(message + QStringLiteral("\n") + UsageText());
}

template <typename Enum> Enum NamedValue(const QString& option, const QString& text, const QStringList& names)
{
    const qsizetype index = names.indexOf(text.toLower());
    if (index < 0)
        UsageError(QStringLiteral("%1: \"%2\" is not one of %3")
                       .arg(option, Echo(text), names.join(QLatin1Char('|'))));
    return static_cast<Enum>(index);
}

QList<int> WholeNumbers(const QString& option, const QString& text, qsizetype count)
{
    const QStringList parts = text.split(QLatin1Char(','));
    QList<int> values;
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (!ok || value < 0 || value > JobLimits::MaxSize)
            UsageError(QStringLiteral("%1: \"%2\" is not a whole number of millimetres from 0 to %3")
                           .arg(option, Echo(part))
                           .arg(JobLimits::MaxSize));
        values.append(value);
    }
    if (values.size() != count)
        UsageError(QStringLiteral("%1: %2 comma-separated values expected").arg(option).arg(count));
    return values;
}

double NumberBetween(const QString& option, const QString& text, double low, double high)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !(value >= low && value <= high))
        UsageError(QStringLiteral("%1: \"%2\" is not a number from %3 to %4")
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
        UsageError(QStringLiteral("%1: \"%2\" is not a whole number of at least %3")
                       .arg(option, Echo(text))
                       .arg(low));
    return value;
}

int WholeBetween(const QString& option, const QString& text, int low, int high)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        UsageError(QStringLiteral("%1: \"%2\" is not a whole number from %3 to %4")
                       .arg(option, Echo(text))
                       .arg(low)
                       .arg(high));
    return value;
}

const QStringList PriorityNames{QStringLiteral("uti"), QStringLiteral("cut"), QStringLiteral("price")};
const QStringList FirstCutNames{QStringLiteral("hv"), QStringLiteral("hd"), QStringLiteral("vd")};
const QStringList LayoutNames{QStringLiteral("regular"), QStringLiteral("hstrip"), QStringLiteral("vstrip")};
const QStringList CutOrderOptions{QStringLiteral("cuts"), QStringLiteral("fence")};

} // namespace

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

QString CutOrderName(TCutOrder order)
{
    return order == TCutOrder::ByFence ? QStringLiteral("by_fence") : QStringLiteral("fewest_cuts");
}

QString UsageText()
{
    return QStringLiteral(
        "usage: trvkcut solve INPUT [--passes N] [--priority uti|cut|price] [--kerf MM]\n"
        "                    [--trim TOP,BOTTOM,LEFT,RIGHT] [--tolerance MM]\n"
        "                    [--first-cut hv|hd|vd] [--layout regular|hstrip|vstrip]\n"
        "                    [--bin L,W] [--seed S] [--threads N] [--deep SECONDS | --deep-iterations N]\n"
        "                    [--cut-order cuts|fence] [--key TEXT] [--out FILE.FTC] [--json FILE|-]\n"
        "       trvkcut show FILE.FTC [--cut-order cuts|fence] [--key TEXT] [--json FILE|-]\n"
        "       trvkcut render FILE.FTC (--png DIR [--width PX] | --pdf FILE.pdf [--details] | --dxf DIR | "
        "--svg DIR)\n"
        "                      [--cut-order cuts|fence] [--key TEXT]\n"
        "       trvkcut export FILE.FTC (--cut-parts | --offcuts | --uncut) OUT.xls|OUT.xlsx [--key TEXT]\n"
        "       trvkcut labels FILE.FTC --pdf FILE.pdf [--template NAME] [--offcuts] [--db FILE] [--key "
        "TEXT]");
}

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
}

namespace {

// The options each command takes; none for an unknown command.
QStringList OptionsOf(const QString& command)
{
    if (command == QLatin1String("solve"))
        return {
            QStringLiteral("--passes"),   QStringLiteral("--priority"),  QStringLiteral("--kerf"),
            QStringLiteral("--trim"),     QStringLiteral("--tolerance"), QStringLiteral("--first-cut"),
            QStringLiteral("--layout"),   QStringLiteral("--bin"),       QStringLiteral("--seed"),
            QStringLiteral("--threads"),  QStringLiteral("--deep"),      QStringLiteral("--deep-iterations"),
            QStringLiteral("--key"),      QStringLiteral("--out"),       QStringLiteral("--json"),
            QStringLiteral("--cut-order")};
    if (command == QLatin1String("show"))
        return {QStringLiteral("--key"), QStringLiteral("--json"), QStringLiteral("--cut-order")};
    if (command == QLatin1String("render"))
        return {QStringLiteral("--key"),     QStringLiteral("--png"),      QStringLiteral("--pdf"),
                QStringLiteral("--dxf"),     QStringLiteral("--svg"),      QStringLiteral("--width"),
                QStringLiteral("--details"), QStringLiteral("--cut-order")};
    if (command == QLatin1String("export"))
        return {QStringLiteral("--key"), QStringLiteral("--cut-parts"), QStringLiteral("--offcuts"),
                QStringLiteral("--uncut")};
    if (command == QLatin1String("labels"))
        return {QStringLiteral("--key"), QStringLiteral("--pdf"), QStringLiteral("--template"),
                QStringLiteral("--offcuts"), QStringLiteral("--db")};
    return {};
}

bool KnownOption(const QString& option)
{
    for (const char* command : {"solve", "render", "export", "labels"}) {
        if (OptionsOf(QLatin1String(command)).contains(option))
            return true;
    }
    return false;
}

std::optional<TExportList> ExportListOf(const QString& option)
{
    if (option == QLatin1String("--cut-parts"))
        return TExportList::CutParts;
    if (option == QLatin1String("--offcuts"))
        return TExportList::Offcuts;
    if (option == QLatin1String("--uncut"))
        return TExportList::Uncut;
    return std::nullopt;
}

} // namespace

TSolveOptions ParseSolveOptions(const QStringList& arguments)
{
    TSolveOptions options;
    if (arguments.isEmpty())
        UsageError(QStringLiteral("no command given"));
    options.command = arguments[0];
    const QStringList allowed = OptionsOf(options.command);
    if (allowed.isEmpty())
        UsageError(QStringLiteral("unknown command \"%1\"").arg(Echo(options.command)));

    QStringList files; // the input, and what export writes
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            if (files.size() == (options.command == QLatin1String("export") ? 2 : 1))
                UsageError(QStringLiteral("more than one input: \"%1\"").arg(Echo(arg)));
            files.append(arg);
            continue;
        }
        if (!allowed.contains(arg) && KnownOption(arg))
            UsageError(QStringLiteral("%1 does not take %2").arg(options.command, Echo(arg)));
        if (arg == QLatin1String("--details")) {
            options.details = true;
            continue;
        }
        if (const auto list = ExportListOf(arg)) {
            if (options.exportList != TExportList::None)
                UsageError(QStringLiteral("%1 takes one of --cut-parts, --offcuts and --uncut")
                               .arg(options.command));
            options.exportList = *list;
            continue;
        }
        if (!KnownOption(arg))
            UsageError(QStringLiteral("unknown option %1").arg(Echo(arg)));
        if (i + 1 >= arguments.size())
            UsageError(QStringLiteral("%1 needs a value").arg(Echo(arg)));
        const QString value = arguments[++i];
        if (arg == QLatin1String("--passes"))
            options.passes = WholeAtLeast(arg, value, 1);
        else if (arg == QLatin1String("--threads"))
            options.threads = WholeBetween(arg, value, 1, MaxThreads());
        else if (arg == QLatin1String("--deep"))
            options.deep.seconds = NumberBetween(arg, value, 0.1, MaxDeepSeconds);
        else if (arg == QLatin1String("--deep-iterations"))
            options.deep.iterations = WholeAtLeast(arg, value, 1);
        else if (arg == QLatin1String("--priority"))
            options.priority = NamedValue<TD2RPriority>(arg, value, PriorityNames);
        else if (arg == QLatin1String("--kerf"))
            options.kerf = NumberBetween(arg, value, 0, JobLimits::MaxKerf);
        else if (arg == QLatin1String("--trim")) {
            const QList<int> v = WholeNumbers(arg, value, 4);
            options.trim = TEdge{v[0], v[1], v[2], v[3]};
        } else if (arg == QLatin1String("--tolerance"))
            options.tolerance = WholeBetween(arg, value, 0, JobLimits::MaxTolerance);
        else if (arg == QLatin1String("--first-cut"))
            options.firstCut = NamedValue<TD2RFirstCut>(arg, value, FirstCutNames);
        else if (arg == QLatin1String("--layout"))
            options.layout = NamedValue<TD2RLayStyle>(arg, value, LayoutNames);
        else if (arg == QLatin1String("--cut-order"))
            options.cutOrder = NamedValue<TCutOrder>(arg, value, CutOrderOptions);
        else if (arg == QLatin1String("--bin")) {
            const QList<int> v = WholeNumbers(arg, value, 2);
            options.bin = TBin{v[0], v[1]};
        } else if (arg == QLatin1String("--seed")) {
            bool ok = false;
            options.seed = value.toULongLong(&ok);
            if (!ok || *options.seed > MaxSeed)
                UsageError(QStringLiteral("--seed: \"%1\" is not a whole number from 0 to %2")
                               .arg(Echo(value))
                               .arg(MaxSeed));
        } else if (arg == QLatin1String("--key"))
            options.key = value;
        else if (arg == QLatin1String("--out"))
            options.outFile = value;
        else if (arg == QLatin1String("--json"))
            options.jsonFile = value;
        else if (arg == QLatin1String("--png"))
            options.pngDir = value;
        else if (arg == QLatin1String("--pdf"))
            options.pdfFile = value;
        else if (arg == QLatin1String("--dxf"))
            options.dxfDir = value;
        else if (arg == QLatin1String("--svg"))
            options.svgDir = value;
        else if (arg == QLatin1String("--template"))
            options.labelTemplate = value;
        else if (arg == QLatin1String("--db"))
            options.database = value;
        else if (arg == QLatin1String("--width")) {
            options.width = WholeAtLeast(arg, value, 100);
            if (options.width > MaxImageSide)
                UsageError(QStringLiteral("--width: at most %1 pixels").arg(MaxImageSide));
        } else
            UsageError(QStringLiteral("unknown option %1").arg(Echo(arg)));
    }
    if (files.isEmpty())
        UsageError(QStringLiteral("no input file given"));
    options.input = files[0];
    if (options.command == QLatin1String("render")) {
        const QString targets[] = {options.pngDir, options.pdfFile, options.dxfDir, options.svgDir};
        if (std::ranges::count_if(targets, [](const QString& t) { return !t.isEmpty(); }) != 1)
            UsageError(QStringLiteral("render needs one of --png DIR, --pdf FILE, --dxf DIR or --svg DIR"));
        if (options.details && options.pdfFile.isEmpty())
            UsageError(QStringLiteral("--details goes with --pdf"));
    }
    if (options.command == QLatin1String("export")) {
        if (options.exportList == TExportList::None)
            UsageError(QStringLiteral("export needs --cut-parts, --offcuts or --uncut"));
        if (files.size() < 2)
            UsageError(QStringLiteral("export needs the workbook to write (.xls or .xlsx)"));
        options.exportFile = files[1];
    }
    if (options.deep.seconds > 0 && options.deep.iterations > 0)
        UsageError(QStringLiteral("--deep and --deep-iterations: give one budget"));
    if (options.command == QLatin1String("labels") && options.pdfFile.isEmpty())
        UsageError(QStringLiteral("labels needs --pdf FILE"));
    return options;
}
