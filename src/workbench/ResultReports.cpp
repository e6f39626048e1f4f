/*
 * Turns the job's accepted scheme into a print preview, a PDF and drawing files, and the result's
 * offcut and uncut-part lists into workbooks. Every command reads the shared TJobState and takes
 * its layout style from TResultView, so the output follows the display switches the large view
 * uses. Each export first asks for a file name and stops on an empty one. Files are written
 * through TOutputFiles and committed only after every piece is added. An output error ends in an
 * error box instead of the completion message.
 */
#include "workbench/ResultReports.h"

#include <optional>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QScopeGuard>

#include "platform/OutputFiles.h"
#include "platform/TDialogs.h"
#include "results/LayoutDxf.h"
#include "results/ResultSheets.h"
#include "results/SchemeSummary.h"
#include "results/UnitD2RectDisp.h"
#include "results/gui/LayoutPages.h"
#include "results/gui/LayoutSvg.h"
#include "results/gui/SchemePages.h"
#include "workbench/ResultView.h"
#include "workbench/UPrintSelPbt.h"

namespace {

// "1,3," -> {1, 3}
QList<int> Indexes(const QString& printList)
{
    // Empty pieces, such as the one after the trailing comma, are skipped; the indexes keep the
    // order of the list.
    QList<int> indexes;
    for (const QString& index : printList.split(QLatin1Char(','), Qt::SkipEmptyParts))
        indexes.append(index.toInt());
    return indexes;
}

} // namespace

TResultReports::TResultReports(TJobState& job, TResultView& view, QWidget* window)
    : QObject(window), job(job), view(view), window(window)
{}

void TResultReports::tlPrintClick()
{
    // Without a scheme the selection dialog is not opened at all.
    if (job.Schame.isEmpty()) {
        Dialogs().InfoBox(tr("尚未计算，没有可打印的排版图"));
        return;
    }
    TfrmPrintSelPbt dialog(window);
    // Each thumbnail lambda captures its own copy of the gene, so the dialog can draw it whenever
    // it likes; the caption is, e.g., "图[1]" followed by the layout's utilisation.
    for (int i = 0; i < job.Schame.size(); ++i)
        dialog.AddLayout([gene = job.Schame[i]] { return ThumbnailImage(gene); },
                         tr("图[%1]").arg(i + 1) + GeneUtilisationText(job.Schame[i]));
    dialog.SetScheme(job.Schame);
    dialog.parts = job.eleArr;
    dialog.exec();
    // Nothing chosen: no preview.
    if (dialog.printList.isEmpty())
        return;
    const QList<int> chosen = Indexes(dialog.printList);
    const TLayoutStyle style = view.LayoutStyle();
    Dialogs().PrintPreview(SchemeHeading(job.curFileName), [&](QPagedPaintDevice& device) {
        PrintLayouts(device, chosen, job.Schame, job.SchRslt, style);
    });
}

void TResultReports::popExpBinClick()
{
    // The proposed file name is the job's export name with "-余料" after it.
    ExportList(OffcutsSheet(job.SchRslt.BinSizeArr), tr("-余料"));
}

void TResultReports::popExpNoCutClick()
{
    ExportList(UncutPartsSheet(job.SchRslt.NoCutArr, job.eleArr), tr("-未切割"));
}

void TResultReports::ExportList(const TWorksheet& sheet, const QString& nameTail)
{
    // The proposed .xls name is built from the job's name and nameTail; a workbook error is shown
    // in a box and goes no further.
    const QString fileName =
        Dialogs().SaveFileName(WorkbookFilter(QStringLiteral("XLS|*.XLS")), QStringLiteral("xls"), QString(),
                               Dialogs().JobExportName(nameTail, QStringLiteral("xls")));
    if (fileName.isEmpty())
        return;
    try {
        SaveWorkbook(sheet, fileName);
    } catch (const TWorkbookError& e) {
        Dialogs().ErrorBox(QString::fromUtf8(e.what()));
    }
}

bool TResultReports::HasScheme() const
{
    // The missing scheme is reported here, so callers only need to return on false.
    if (job.Schame.isEmpty())
        Dialogs().InfoBox(tr("当前没有切割方案，请先计算或打开方案文件！"));
    return !job.Schame.isEmpty();
}

void TResultReports::ExportScheme(bool details)
{
    if (!HasScheme())
        return;
    const QString fileName =
        Dialogs().SaveFileName(QStringLiteral("PDF|*.pdf"), QStringLiteral("pdf"), QString(),
                               Dialogs().JobExportName(QString(), QStringLiteral("pdf")));
    if (fileName.isEmpty())
        return;
    // The guard restores the cursor on any exit, including an exception from ReportPages. On the
    // paths below it is dismissed and the cursor restored by hand, so the message boxes show the
    // normal cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Pages use SawPrm, the scheme's parameters with the cut order now set; details decides
    // whether each layout's parts and saw work follow it.
    const TSchemePages pages = ReportPages(SchemeHeading(job.curFileName),
                                           {job.Schame, job.SchRslt, job.SawPrm(), job.rawArr, job.eleArr,
                                            job.Config.rawShowPrice, job.SchameBound, job.AllEdgeTypes()},
                                           details);
    try {
        TOutputFiles file;
        {
            // The writer goes out of scope at the end of this block, before Commit, so everything
            // it writes is in the file by the time it is committed.
            QPdfWriter pdf(&file.Add(fileName));
            SetUpSchemePdf(pdf, pages.heading);
            PrintLayouts(pdf, AllLayouts(job.Schame), job.Schame, job.SchRslt, view.LayoutStyle(), pages);
        }
        file.Commit();
    } catch (const TOutputError& e) {
        restoreCursor.dismiss();
        QApplication::restoreOverrideCursor();
        Dialogs().ErrorBox(e.Message());
        return;
    }
    restoreCursor.dismiss();
    QApplication::restoreOverrideCursor();
    Dialogs().MessageBox(tr("提示"), tr("导出完毕!"));
}

void TResultReports::ExportDrawings(TDrawingFormat format)
{
    if (!HasScheme())
        return;
    const bool dxf = format == TDrawingFormat::Dxf;
    const QString suffix = dxf ? QStringLiteral("dxf") : QStringLiteral("svg");
    const QString chosen =
        Dialogs().SaveFileName(dxf ? QStringLiteral("DXF|*.dxf") : QStringLiteral("SVG|*.svg"), suffix,
                               QString(), Dialogs().JobExportName(QString(), suffix));
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // Names come from the chosen file's folder and complete base name: choosing "plan.dxf" for
    // three layouts gives plan-1.dxf, plan-2.dxf and plan-3.dxf.
    const QString base = info.dir().filePath(info.completeBaseName());
    QStringList fileNames;
    for (int i = 0; i < job.Schame.size(); ++i)
        fileNames.append(QStringLiteral("%1-%2.%3").arg(base).arg(i + 1).arg(suffix));
    QStringList existing = fileNames;
    // Only the names that already exist are kept, so one question covers every file that would be
    // replaced.
    existing.removeIf([](const QString& f) { return !QFile::exists(f); });
    if (!existing.isEmpty() && Dialogs().QuestionBox(tr("%1 个文件已存在（%2 等），是否替换？")
                                                         .arg(existing.size())
                                                         .arg(QDir::toNativeSeparators(existing.first())),
                                                     false) != TDialogs::TAnswer::Yes)
        return;
    // The error is kept until the block has ended, so the guard restores the cursor before the
    // error box shows.
    std::optional<TOutputError> failure;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        const TShowSet showSet = view.LayoutStyle().showSet;
        try {
            TOutputFiles files; // all layouts or none
            for (int i = 0; i < job.Schame.size(); ++i) {
                const QByteArray drawing = dxf ? LayoutDxf(job.Schame[i], job.SawPrm())
                                               : LayoutSvg(job.Schame[i], job.SawPrm(), showSet);
                // An empty drawing counts as an output error for that file; thrown inside the try,
                // it skips Commit, so no file of the batch is committed.
                if (drawing.isEmpty())
                    throw TOutputError(fileNames[i], tr("无法生成图形"));
                files.Add(fileNames[i], drawing);
            }
            files.Commit();
        } catch (const TOutputError& e) {
            failure.emplace(e);
        }
    }
    if (failure) {
        Dialogs().ErrorBox(failure->Message());
        return;
    }
    Dialogs().MessageBox(tr("提示"), tr("导出完毕!"));
}
