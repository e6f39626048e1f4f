/*
 * Turns a job file's bytes into a TJob. ReadJobFile reads the file once and sends workbook content
 * to JobOfWorkbook and anything else to JobCsvOfBytes. A workbook is first tried as the CSV layout
 * on its first worksheet (JobOfRecordSheet, which hands its rows to JobOfRecords as if they were
 * CSV records). Failing that, two worksheets found by exact name are each read through JobTable's
 * header-guessing path (GuessJobFields, then JobListFromRows). Every failure, the workbook
 * reader's own included, leaves as a TJobError naming the file and, where known, the worksheet.
 */
#include "projectfile/JobFile.h"

#include <QCoreApplication>
#include <QFile>

#include "platform/InputBounds.h"
#include "projectfile/JobTable.h"
#include "spreadsheet/WorkbookReader.h"

namespace {

bool IsRecordKind(const QString& cell)
{
    // Trimmed and lower-cased, so " Sheet " and "PART" count as well.
    const QString kind = cell.trimmed().toLower();
    return kind == QLatin1String("sheet") || kind == QLatin1String("part");
}

// A worksheet whose first column holds records: the job CSV's layout.
std::optional<TJob> JobOfRecordSheet(const TWorksheetTexts& sheet, const QString& fileName)
{
    QList<TCsvRecord> records;
    for (qsizetype r = 0; r < sheet.rows.size(); ++r) {
        const QStringList& row = sheet.rows[r];
        // A row is kept only when it is not a '#' comment and has at least one non-blank cell;
        // each kept record carries r + 1, the worksheet's own row counted from 1, so messages
        // still name the right row after others were skipped.
        if (!row.isEmpty() && !row[0].trimmed().startsWith(QLatin1Char('#')) &&
            std::any_of(row.begin(), row.end(), [](const QString& c) { return !c.trimmed().isEmpty(); }))
            records.append({static_cast<int>(r + 1), row});
    }
    // One sheet or part record anywhere is enough to take the whole worksheet as the CSV layout;
    // with none, the caller falls back to worksheets found by name.
    const bool laidOut = std::any_of(records.begin(), records.end(),
                                     [](const TCsvRecord& r) { return IsRecordKind(r.fields[0]); });
    if (!laidOut)
        return std::nullopt;
    return JobOfRecords(records, fileName + QStringLiteral(":") + sheet.name);
}

// One list from a worksheet with a header row; a row that cannot be read is bad input.
TJobTable ListOfSheet(const TWorksheetTexts& sheet, TJobListKind kind, const QString& fileName)
{
    const QString place = fileName + QLatin1Char(':') + sheet.name;
    // Row 1 must be the header: GuessJobFields returns nothing when no cell names a known field,
    // and that is refused here.
    const QList<TJobField> columns = GuessJobFields(sheet.rows.value(0), kind);
    if (columns.isEmpty())
        throw TJobError(place +
                        QCoreApplication::translate("JobFile", ": 第 1 行不是标题行（长度、宽度、数量……）"));
    for (TJobField needed : {TJobField::Length, TJobField::Width, TJobField::Count}) {
        if (!columns.contains(needed))
            throw TJobError(
                place + QCoreApplication::translate("JobFile", ": 没有“%1”列").arg(JobFieldCaption(needed)));
    }
    // Data starts below the header, so firstRow 2 makes the first data row's messages say row 2.
    const TJobTable table = JobListFromRows(sheet.rows.mid(1), columns, kind, 2);
    // Unlike the list's own rule of leaving bad rows out, here the first unreadable row aborts the
    // whole workbook with that row's message.
    if (!table.skipped.isEmpty())
        throw TJobError(place + QStringLiteral(": ") + table.skipped.first());
    return table;
}

TJob JobOfWorkbook(const QByteArray& bytes, const QString& fileName)
{
    QList<TWorksheetTexts> sheets;
    try {
        sheets = ReadWorkbook(bytes, fileName);
    } catch (const TWorkbookError& e) {
        throw TJobError(QString::fromUtf8(e.what()));
    }
    // Only the first worksheet is tried as the record layout.
    if (!sheets.isEmpty()) {
        if (const std::optional<TJob> job = JobOfRecordSheet(sheets.first(), fileName))
            return *job;
    }
    // Names must match exactly after trimming and lower-casing, unlike KindOfSheetName's substring
    // test; the first worksheet with a matching name wins.
    const auto named = [&](TJobListKind kind) -> const TWorksheetTexts* {
        for (const TWorksheetTexts& sheet : sheets) {
            const QString name = sheet.name.trimmed().toLower();
            const bool parts = name == QStringLiteral("下料") || name == QLatin1String("parts");
            const bool raws = name == QStringLiteral("原材") || name == QLatin1String("sheets");
            if ((kind == TJobListKind::Parts && parts) || (kind == TJobListKind::Sheets && raws))
                return &sheet;
        }
        return nullptr;
    };
    const TWorksheetTexts* raws = named(TJobListKind::Sheets);
    const TWorksheetTexts* parts = named(TJobListKind::Parts);
    if (!raws || !parts)
        throw TJobError(fileName + QCoreApplication::translate(
                                       "JobFile", ": 工作簿既不是作业 CSV 的布局（第一列为 sheet 或 part），"
                                                  "也没有名为“原材”和“下料”（sheets 和 parts）的工作表"));
    // Sheets come only from the sheets worksheet and parts only from the parts worksheet; a
    // workbook declares no edge types.
    return TJob{ListOfSheet(*raws, TJobListKind::Sheets, fileName).raws,
                ListOfSheet(*parts, TJobListKind::Parts, fileName).eles,
                {}};
}

} // namespace

TJob ReadJobFile(const QString& fileName)
{
    // read once: a pipe gives its bytes only once
    QByteArray bytes;
    try {
        // The limit is the larger of the two, since the kind of file is only known from the bytes.
        bytes = ReadAtMost(fileName, std::max(MaxJobCsvBytes, MaxWorkbookBytes));
    } catch (const TReadError& e) {
        throw TJobError(fileName + QCoreApplication::translate("ProjectFile", ": cannot be read: ") +
                        e.Reason());
    }
    return IsWorkbookContent(bytes) ? JobOfWorkbook(bytes, fileName) : JobCsvOfBytes(bytes, fileName);
}
