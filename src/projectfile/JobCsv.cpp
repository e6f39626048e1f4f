/*
 * Reads and writes job files as comma-separated text. Bytes are size-checked and decoded as UTF-8,
 * falling back to GB18030. SplitCsv turns the text into records tagged with their starting line,
 * skipping blank and '#' lines and honouring quoted fields. JobOfRecords skips an optional header
 * and hands each record, by its first field, to ReadSheet, ReadPart or ReadEdgeType. These check
 * fields through RecordReader and throw TJobError with file and line on the first bad one.
 * JobCsvText writes the same layout back, adding material, stock and edge columns only when some
 * row uses them.
 */
#include "projectfile/JobCsv.h"

#include <cmath>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include "optimizer/EdgeWork.h"
#include "optimizer/JobLimits.h"
#include "optimizer/MaterialGroups.h"
#include "platform/InputBounds.h"
#include "platform/NumberText.h"
#include "projectfile/JobTable.h"

namespace {

// Every check fails by throwing TJobError prefixed "file:line: ". It holds a reference to the
// field list, so it must not outlive the record it reads.
class RecordReader
{
public:
    RecordReader(const QStringList& fields, const QString& fileName, int line)
        : fields(fields), place(fileName + QLatin1Char(':') + QString::number(line) + QStringLiteral(": "))
    {}

    // Empty fields after the last one are no fields: spreadsheet programs pad every row
    // to the widest.
    void ExpectAtMost(qsizetype count) const
    {
        qsizetype used = fields.size();
        // Example: a 12-field row whose last three fields are blank passes ExpectAtMost(9), while
        // a filled 10th field fails with "10 fields".
        while (used > count && fields[used - 1].trimmed().isEmpty())
            --used;
        if (used > count)
            Fail(QCoreApplication::translate("ProjectFile", "%1 fields, at most %2 expected")
                     .arg(used)
                     .arg(count));
    }

    // A field past the end reads as empty, so trailing optional columns may be left out entirely.
    QString Text(qsizetype i) const { return i < fields.size() ? fields[i].trimmed() : QString(); }

    double Number(qsizetype i, const char* name, bool required, double fallback = 0) const
    {
        const QString text = Text(i);
        if (text.isEmpty()) {
            if (required)
                Fail(QCoreApplication::translate("ProjectFile", "%1: missing").arg(QLatin1String(name)));
            return fallback;
        }
        bool ok = false;
        const double value = text.toDouble(&ok);
        // Text that parses but is infinite or NaN is rejected too.
        if (!ok || !std::isfinite(value))
            Fail(QCoreApplication::translate("ProjectFile", "%1: \"%2\" is not a number")
                     .arg(QLatin1String(name), Echo(text)));
        return value;
    }

    double Size(qsizetype i, const char* name) const
    {
        const double value = Number(i, name, true);
        // Zero and negatives fail here; sizes above JobLimits::MaxSize fail next.
        if (value <= 0)
            Fail(QCoreApplication::translate("ProjectFile", "%1: %2 is not a positive size")
                     .arg(QLatin1String(name), Echo(Text(i))));
        if (value > JobLimits::MaxSize)
            Fail(QCoreApplication::translate("ProjectFile", "%1: %2 is larger than %3 mm")
                     .arg(QLatin1String(name), Echo(Text(i)))
                     .arg(JobLimits::MaxSize));
        return value;
    }

    int Whole(qsizetype i, const char* name, bool required, int low, int high, int fallback = 0) const
    {
        const QString text = Text(i);
        if (text.isEmpty() && !required)
            return fallback;
        bool ok = false;
        const int value = text.toInt(&ok);
        // Checked after parsing, so an empty required field reports "missing" rather than "not a
        // whole number".
        if (text.isEmpty())
            Fail(QCoreApplication::translate("ProjectFile", "%1: missing").arg(QLatin1String(name)));
        // A fraction such as "1.5" fails toInt and gets the range message.
        if (!ok || value < low || value > high)
            Fail(QCoreApplication::translate("ProjectFile", "%1: \"%2\" is not a whole number from %3 to %4")
                     .arg(QLatin1String(name), Echo(text))
                     .arg(low)
                     .arg(high));
        return value;
    }

    [[noreturn]] void Fail(const QString& message) const { throw TJobError(place + message); }

private:
    const QStringList& fields;
    const QString place;
};

// Columns after the kind: LENGTH, WIDTH, COUNT, PRICE, NAME, PRIO, MATERIAL, STOCK. xh is the
// sheet's 1-based place among the file's sheets.
TD2RRaw ReadSheet(const RecordReader& r, int xh)
{
    r.ExpectAtMost(9);
    TD2RRaw raw;
    raw.XH = xh;
    raw.Length = r.Size(1, "LENGTH");
    raw.Width = r.Size(2, "WIDTH");
    raw.Count = r.Whole(3, "COUNT", true, 0, JobLimits::MaxCount);
    raw.Price = r.Number(4, "PRICE", false);
    // An empty PRICE reads as 0 and passes.
    if (raw.Price < 0 || raw.Price > JobLimits::MaxPrice)
        r.Fail(QCoreApplication::translate("ProjectFile", "PRICE: %1 is not from 0 to %2")
                   .arg(Echo(r.Text(4)))
                   .arg(JobLimits::MaxPrice));
    raw.Name = r.Text(5);
    raw.Prio = r.Whole(6, "PRIO", false, 0, 1);
    raw.Material = MaterialKey(r.Text(7));
    // the stock row it is taken from, so that a scheme solved from the file can be posted
    static const QRegularExpression stockKey(QStringLiteral("^Y?[1-9][0-9]{0,17}$"));
    if (const QString stock = r.Text(8); !stock.isEmpty()) {
        if (!stockKey.match(stock).hasMatch())
            r.Fail(QCoreApplication::translate("ProjectFile",
                                               "STOCK: \"%1\" is no catalogue key (12) or offcut code (Y12)")
                       .arg(Echo(stock)));
        raw.DbID = stock;
    }
    return raw;
}

TD2REle ReadPart(const RecordReader& r, int xh)
{
    // Columns after the kind: LENGTH, WIDTH, COUNT, ROTATABLE (0 or 1), NAME, three notes,
    // MATERIAL, EDGES.
    r.ExpectAtMost(11);
    TD2REle ele;
    ele.XH = xh;
    ele.Length = r.Size(1, "LENGTH");
    ele.Width = r.Size(2, "WIDTH");
    ele.Count = r.Whole(3, "COUNT", true, 0, JobLimits::MaxCount);
    ele.Rotation = r.Whole(4, "ROTATABLE", true, 0, 1);
    ele.Name1 = r.Text(5);
    ele.Demo1 = r.Text(6);
    ele.Demo2 = r.Text(7);
    ele.Demo3 = r.Text(8);
    ele.Material = MaterialKey(r.Text(9));
    QString reason;
    const std::optional<TEdgeCode> edges = ParseEdgeCode(r.Text(10), &reason);
    if (!edges)
        r.Fail(QStringLiteral("EDGES: ") + reason);
    // The parsed code's own text is stored, not the field as typed.
    ele.Edges = edges->Text();
    // Called last, once both sizes are set.
    KeepLongSideAsLength(ele);
    return ele;
}

TEdgeType ReadEdgeType(const RecordReader& r)
{
    r.ExpectAtMost(6);
    TEdgeType type;
    type.number = r.Whole(1, "NUMBER", true, 1, MaxEdgeTypes);
    type.name = r.Text(2);
    // An empty field reads as 0 and passes; anything else must lie from 0 to high.
    const auto bounded = [&r](int field, const char* name, double high) {
        const double value = r.Number(field, name, false);
        if (value < 0 || value > high)
            r.Fail(QCoreApplication::translate("ProjectFile", "%1: %2 is not from 0 to %3")
                       .arg(QLatin1String(name), Echo(r.Text(field)))
                       .arg(high));
        return value;
    };
    type.thickness = bounded(3, "THICKNESS", JobLimits::MaxEdgeThickness);
    type.overlength = bounded(4, "OVERLENGTH", JobLimits::MaxSize);
    type.pricePerM = bounded(5, "PRICE_PER_M", JobLimits::MaxPrice);
    return type;
}

} // namespace

QString Printable(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        // C0 controls, DEL and C1 controls become \xNN: a tab shows as \x09.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString Echo(const QString& text)
{
    constexpr qsizetype Longest = 80;
    const QString shown = Printable(text.left(Longest));
    // A 100-character text shows its first 80 characters plus an ellipsis.
    return text.size() > Longest ? shown + QStringLiteral("…") : shown;
}

QList<TCsvRecord> SplitCsv(const QString& lines, const QString& fileName)
{
    QString text = lines;
    // Line endings are unified first, so "\r\n" counts as one break and reported line numbers stay
    // right.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QList<TCsvRecord> records;
    const qsizetype n = text.size();
    qsizetype i = 0;
    int line = 1;
    while (i < n) {
        qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), i);
        if (lineEnd < 0)
            lineEnd = n;
        const QStringView whole = QStringView(text).mid(i, lineEnd - i).trimmed();
        // Only a record's start is checked, so "  # note" is skipped, but a '#' inside a quoted
        // line break is field text.
        if (whole.isEmpty() || whole.startsWith(QLatin1Char('#'))) {
            i = lineEnd + 1;
            ++line;
            continue;
        }
        // The record keeps the line it starts on, even if quoted fields span later lines.
        TCsvRecord record{line, {}};
        QString field;
        bool fieldStart = true;
        while (i < n) {
            const QChar c = text[i];
            // A quote opens a quoted field only at a field's start; a quote mid-field is kept as
            // text.
            if (fieldStart && c == QLatin1Char('"')) {
                const int opened = line;
                bool closed = false;
                for (++i; i < n && !closed; ++i) {
                    if (text[i] != QLatin1Char('"')) {
                        // Line breaks inside quotes stay in the field and still advance the line
                        // count.
                        line += text[i] == QLatin1Char('\n');
                        field += text[i];
                    } else if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        ++i;
                    } else {
                        closed = true;
                    }
                }
                // The error names the line where the quote opened, not where the text ran out.
                if (!closed)
                    throw TJobError(fileName + QCoreApplication::translate(
                                                   "ProjectFile", ":%1: a quoted field is not closed")
                                                   .arg(opened));
                // Text after the closing quote joins the same field: "ab"cd reads as abcd.
                fieldStart = false;
                continue;
            }
            fieldStart = false;
            ++i;
            if (c == QLatin1Char(',')) {
                record.fields.append(field);
                field.clear();
                fieldStart = true;
            } else if (c == QLatin1Char('\n')) {
                ++line;
                break;
            } else {
                field += c;
            }
        }
        // The last field is added at a break or at the end, so "a,b," gives three fields and every
        // record has at least one.
        record.fields.append(field);
        records.append(record);
    }
    return records;
}

TJob ParseJobCsv(const QString& text, const QString& fileName)
{
    const QString body = text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    return JobOfRecords(SplitCsv(body, fileName), fileName);
}

TJob JobOfRecords(const QList<TCsvRecord>& records, const QString& fileName)
{
    TJob job;
    bool firstRecord = true;
    for (const TCsvRecord& record : records) {
        const QStringList& fields = record.fields;
        // fields[0] exists because SplitCsv gives each record at least one field.
        const QString kind = fields[0].trimmed().toLower();
        // a header names its columns ("kind,length,width,count"); a first record with a typo
        // in its kind ("shet,2440,1220,10") is an error like any other
        const bool header = firstRecord && kind != QLatin1String("sheet") && kind != QLatin1String("part") &&
                            kind != QLatin1String("edge") &&
                            !GuessJobFields(fields.mid(1), TJobListKind::Parts).isEmpty();
        // Cleared after the first record whether or not it was a header, so an unknown kind later
        // on always fails.
        firstRecord = false;
        if (header)
            continue;
        const RecordReader reader(fields, fileName, record.line);
        if (kind == QLatin1String("sheet"))
            job.raws.append(ReadSheet(reader, static_cast<int>(job.raws.size() + 1)));
        else if (kind == QLatin1String("part"))
            job.eles.append(ReadPart(reader, static_cast<int>(job.eles.size() + 1)));
        else if (kind == QLatin1String("edge")) {
            const TEdgeType type = ReadEdgeType(reader);
            // Edge types may appear anywhere in the file, but each number only once.
            if (FindEdgeType(job.edgeTypes, type.number))
                reader.Fail(
                    QCoreApplication::translate("ProjectFile", "NUMBER: edge type %1 is declared twice")
                        .arg(type.number));
            job.edgeTypes.append(type);
        } else
            reader.Fail(QCoreApplication::translate(
                            "ProjectFile", "unknown record kind \"%1\" (sheet, part or edge expected)")
                            .arg(Echo(fields[0].trimmed())));
    }
    return job;
}

TJob ReadJobCsv(const QString& fileName)
{
    QByteArray bytes;
    try {
        // Read failures, including the size cap, become TJobError with the file name.
        bytes = ReadAtMost(fileName, MaxJobCsvBytes);
    } catch (const TReadError& e) {
        throw TJobError(fileName + QCoreApplication::translate("ProjectFile", ": cannot be read: ") +
                        e.Reason());
    }
    return JobCsvOfBytes(bytes, fileName);
}

TJob JobCsvOfBytes(const QByteArray& bytes, const QString& fileName)
{
    // Checked again so the limit holds for bytes from any caller; the message shows the limit
    // shifted right by 20, in whole megabytes rounded down.
    if (bytes.size() > MaxJobCsvBytes)
        throw TJobError(fileName + QCoreApplication::translate("ProjectFile",
                                                               ": more than a job file holds (at most %1 MB)")
                                       .arg(MaxJobCsvBytes >> 20));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Any UTF-8 error makes the whole input decode again as GB18030, and the UTF-8 result is
    // dropped.
    if (utf8.hasError()) {
        QStringDecoder chinese("GB18030");
        text = chinese(bytes);
    }
    return ParseJobCsv(text, fileName);
}

namespace {

QString CsvField(const QString& text)
{
    // Quoting is needed for commas, quotes, line breaks or outer blanks, since the reader trims
    // unquoted fields; a"b is written as "a""b".
    const bool plain = !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
                       !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) &&
                       text.trimmed() == text;
    if (plain)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << CsvField(field);
    return quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
}

} // namespace

QString JobCsvText(const TJob& job)
{
    const auto fromStock = [](const TD2RRaw& r) {
        // An empty DbID or "-1" counts as not taken from stock.
        return !r.DbID.isEmpty() && r.DbID != QLatin1String("-1");
    };
    const bool stock = std::any_of(job.raws.begin(), job.raws.end(), fromStock);
    const bool edges = UsesEdgeWork(job.eles);
    // Stock or edge columns come after MATERIAL, so either one forces the material column onto
    // both sheets and parts.
    const bool materials = stock || edges || UsesMaterials(job.raws, job.eles);
    QString text =
        QStringLiteral("# TRVKCut job: sheet,LENGTH,WIDTH,COUNT,PRICE,NAME,PRIO%1 / "
                       "part,LENGTH,WIDTH,COUNT,ROTATABLE,NAME,NOTE1,NOTE2,NOTE3%2%3\n")
            .arg(QLatin1String(stock       ? ",MATERIAL,STOCK"
                               : materials ? ",MATERIAL"
                                           : ""),
                 QLatin1String(materials ? ",MATERIAL" : ""), QLatin1String(edges ? ",EDGES" : ""));
    const auto withMaterial = [materials](QStringList fields, const QString& material) {
        if (materials)
            fields.append(material);
        return fields;
    };
    // Edge types are written first, then sheets, then parts; the reader accepts them in any order.
    for (const TEdgeType& t : job.edgeTypes)
        text += CsvLine({QStringLiteral("edge"), QString::number(t.number), t.name, GeneralText(t.thickness),
                         GeneralText(t.overlength), GeneralText(t.pricePerM)});
    for (const TD2RRaw& r : job.raws) {
        QStringList fields =
            withMaterial({QStringLiteral("sheet"), GeneralText(r.Length), GeneralText(r.Width),
                          QString::number(r.Count), GeneralText(r.Price), r.Name, QString::number(r.Prio)},
                         r.Material);
        if (stock)
            fields.append(fromStock(r) ? r.DbID : QString());
        text += CsvLine(fields);
    }
    for (const TD2REle& e : job.eles) {
        QStringList fields = withMaterial(
            {QStringLiteral("part"), GeneralText(e.Length), GeneralText(e.Width), QString::number(e.Count),
             QString::number(e.Rotation == 1 ? 1 : 0), e.Name1, e.Demo1, e.Demo2, e.Demo3},
            e.Material);
        if (edges)
            fields.append(e.Edges);
        text += CsvLine(fields);
    }
    return text;
}

QString NoSheetsInJob()
{
    // Looked up in the "JobCsv" translation context, unlike the reader's errors, which use
    // "ProjectFile".
    return QCoreApplication::translate("JobCsv", "作业中没有原材尺寸");
}

QString NoPartsInJob()
{
    return QCoreApplication::translate("JobCsv", "作业中没有下料尺寸");
}
