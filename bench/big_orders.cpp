// Big orders: one to eight thousand distinct sizes (part,L,W,1,1 with L 150–1600 and W
// 150–1200, from a seed) on a 3300 × 2140 sheet. Prints the seconds of one pass on one and
// on two threads with the sheets used, then (--quality SEEDS) the mean sheet area over
// that many seeds of the 1,000-, 4,000- and 8,000-row orders and of the standard jobs.
//
//   big_orders [--rows 1000,2000,4000,8000] [--passes 1]
//              [--quality 10 --quality-passes 10 --quality-rows 1000,4000,8000]
//   big_orders --write ROWS FILE.csv   (the order as a job CSV, for trvkcut and window_run)
// (an empty list, "", leaves the table or the big orders of the quality out)
#include <chrono>
#include <cstdio>
#include <random>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include "optimizer/D2RectThread.h"
#include "projectfile/JobCsv.h"

namespace {

TJob BigOrder(int rows, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> length(150, 1600);
    std::uniform_int_distribution<int> width(150, 1200);
    TJob job;
    TD2RRaw sheet;
    sheet.XH = 1;
    sheet.Length = 3300;
    sheet.Width = 2140;
    sheet.Count = 9999999;
    job.raws.append(sheet);
    for (int i = 0; i < rows; ++i) {
        TD2REle part;
        part.XH = i + 1;
        part.Length = length(gen);
        part.Width = width(gen);
        part.Count = 1;
        part.Rotation = 1;
        if (part.Length < part.Width)
            std::swap(part.Length, part.Width);
        job.eles.append(part);
    }
    return job;
}

struct TRunFigures
{
    double seconds = 0;
    qint64 sheets = 0;
    double area = 0;
};

TRunFigures Solve(const TJob& job, const TD2RPrm& prm, int threads, std::uint64_t seed)
{
    const auto start = std::chrono::steady_clock::now();
    TD2Rect optimizer(job.raws, job.eles, prm, seed);
    optimizer.SetThreads(threads);
    optimizer.Execute();
    TRunFigures figures;
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const TD2RGene& g : optimizer.BestSchame) {
        figures.sheets += g.RawCount;
        figures.area += g.RawLength * g.RawWidth * g.RawCount;
    }
    return figures;
}

bool WriteJob(const TJob& job, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (const TD2RRaw& r : job.raws)
        out << "sheet," << r.Length << ',' << r.Width << ',' << r.Count << '\n';
    for (const TD2REle& e : job.eles)
        out << "part," << e.Length << ',' << e.Width << ',' << e.Count << ',' << e.Rotation << '\n';
    out.flush();
    return out.status() == QTextStream::Ok && file.flush();
}

QList<int> Numbers(const QString& text)
{
    QList<int> numbers;
    for (const QString& n : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers << n.toInt();
    return numbers;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const auto option = [&](const char* name, const QString& fallback) {
        const qsizetype at = args.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < args.size() ? args[at + 1] : fallback;
    };
    if (const qsizetype at = args.indexOf(QLatin1String("--write")); at >= 0 && at + 2 < args.size()) {
        if (WriteJob(BigOrder(args[at + 1].toInt(), 1), args[at + 2]))
            return 0;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[at + 2]));
        return 1;
    }
    const QList<int> rows = Numbers(option("--rows", QStringLiteral("1000,2000,4000,8000")));
    const int passes = option("--passes", QStringLiteral("1")).toInt();
    const int seeds = option("--quality", QStringLiteral("0")).toInt();
    const int qualityPasses = option("--quality-passes", QStringLiteral("10")).toInt();
    const QList<int> qualityRows = Numbers(option("--quality-rows", QStringLiteral("1000,4000,8000")));

    TD2RPrm prm;
    prm.OptTime = passes;
    std::printf("%8s %12s %8s %12s %8s\n", "rows", "1 thread s", "sheets", "2 threads s", "sheets");
    for (const int n : rows) {
        const TJob job = BigOrder(n, 1);
        const TRunFigures one = Solve(job, prm, 1, 1);
        const TRunFigures two = Solve(job, prm, 2, 1);
        std::printf("%8d %12.3f %8lld %12.3f %8lld\n", n, one.seconds / passes,
                    static_cast<long long>(one.sheets), two.seconds / passes,
                    static_cast<long long>(two.sheets));
        std::fflush(stdout);
    }
    if (seeds <= 0)
        return 0;

    // quality: the mean sheet area over seeds, each job its own order of a seed
    TD2RPrm standard;
    standard.OptTime = qualityPasses;
    standard.BladeWidth = 4;
    standard.Edg = TEdge{10, 10, 10, 10};
    struct TQualityJob
    {
        QString name;
        TJob job;
        TD2RPrm prm;
    };
    QList<TQualityJob> jobs;
    TD2RPrm order;
    order.OptTime = qualityPasses;
    for (const int n : qualityRows)
        jobs.append({QStringLiteral("%1 rows").arg(n), BigOrder(n, 1), order});
    for (const char* file : {"cabinet-400.csv", "large-3000.csv"})
        jobs.append({QLatin1String(file), ReadJobCsv(QStringLiteral(TRVK_JOBS_DIR "/") + QLatin1String(file)),
                     standard});
    std::printf("\n%-16s %14s %10s (%d seeds, %d passes, 2 threads)\n", "job", "mean area m²", "seconds",
                seeds, qualityPasses);
    for (const TQualityJob& q : jobs) {
        double area = 0;
        double seconds = 0;
        for (int s = 1; s <= seeds; ++s) {
            const TRunFigures f = Solve(q.job, q.prm, 2, static_cast<std::uint64_t>(s));
            area += f.area;
            seconds += f.seconds;
        }
        std::printf("%-16s %14.4f %10.2f\n", qPrintable(q.name), area / seeds / 1e6, seconds / seeds);
        std::fflush(stdout);
    }
    return 0;
}
