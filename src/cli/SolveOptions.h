#pragma once

#include <cstdint>
#include <optional>

#include <QStringList>

#include "optimizer/DeepSearch.h"
#include "optimizer/UnitD2Rect.h"
#include "results/Quote.h"
#include "store/UnitBLL.h"

// Seeds stay exact as JSON numbers.
constexpr std::uint64_t MaxSeed = (std::uint64_t(1) << 53) - 1;
constexpr double MaxDeepSeconds = 86400;

// The list `export` writes: the parts of every layout, the offcuts, the parts left uncut.
enum class TExportList { None, CutParts, Offcuts, Uncut };

// What the command line asks of trvkcut. Option values override the parameters of the
// input; an option not given leaves them.
struct TSolveOptions
{
    QString command; // "solve", "show", "render", "export" or "labels"
    QString input;
    std::optional<int> passes;
    std::optional<int> threads; // all cores when not given
    TDeepBudget deep;           // no deep search when empty
    std::optional<TD2RPriority> priority;
    std::optional<double> kerf;
    std::optional<TEdge> trim;
    std::optional<int> tolerance;
    std::optional<TD2RFirstCut> firstCut;
    std::optional<TD2RLayStyle> layout;
    std::optional<TBin> bin;
    std::optional<TCutOrder> cutOrder; // of the saw's plan in the JSON and the PDF's details
    bool keepOffcuts = false;          // 余料集中
    std::optional<std::uint64_t> seed;
    QString key = DefaultFileKey;
    QString outFile;
    QString jsonFile; // "-" for standard output
    QString pngDir;
    QString dxfDir;
    QString svgDir;
    QString pdfFile;
    int width = 1200;                           // pixels of a rendered layout
    bool details = false;                       // a PDF with each layout's parts and saw work
    TExportList exportList = TExportList::None; // labels: Offcuts for offcut labels
    QString exportFile;
    QString labelTemplate; // the first template when empty
    QString database;      // the program's own when empty
    TQuoteTerms quote;     // quote: how the customer is charged
    QString xlsxFile;      // quote: the workbook to write

    void ApplyTo(TD2RPrm& prm) const;
};

// Throws TJobError with a usage message for anything it cannot take.
TSolveOptions ParseSolveOptions(const QStringList& arguments);

QString UsageText();
// `trvkcut --help`: the usage and the commands; `trvkcut COMMAND --help`: a command's
// options, one a line (the usage for an unknown command).
QString GeneralHelp();
QString CommandHelp(const QString& command);

QString PriorityName(TD2RPriority priority);
QString FirstCutName(TD2RFirstCut firstCut);
QString LayoutName(TD2RLayStyle layout);
QString CutOrderName(TCutOrder order); // "fewest_cuts" or "by_fence"
