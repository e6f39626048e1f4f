/*
 * Turns job text into arrays of sheets and parts. ParseJobCsv splits the text into lines and skips
 * blank lines, '#' comments and a possible header. It splits each remaining record with
 * SplitCsvLine and hands the fields to a RecordReader. ReadSheet or ReadPart then uses that reader
 * to check and convert each column. Any bad value throws TJobError, prefixed with the file name
 * and the 1-based line number. ReadJobCsv reads a whole file as UTF-8 and parses it the same way.
 */
#include "cli/JobCsv.h"

#include <cmath>

#include <QFile>

namespace {

// Holds one record's fields by reference, so it must not outlive the list it was built from; every
// failure it raises starts with the place recorded at construction.
class RecordReader
{
public:
    RecordReader(const QStringList& fields, const QString& fileName, int line)
        : fields(fields), place(fileName + QLatin1Char(':') + QString::number(line) + QStringLiteral(": "))
    {}

    void ExpectAtMost(qsizetype count) const
    {
        if (fields.size() > count)
            Fail(QStringLiteral("%1 fields, at most %2 expected").arg(fields.size()).arg(count));
    }

    // A column past the end of the record reads as empty text, so a record may leave off its
    // trailing optional columns.
    QString Text(qsizetype i) const { return i < fields.size() ? fields[i].trimmed() : QString(); }

    double Number(qsizetype i, const char* name, bool required, double fallback = 0) const
    {
        const QString text = Text(i);
        if (text.isEmpty()) {
            if (required)
                Fail(QStringLiteral("%1: missing").arg(QLatin1String(name)));
            return fallback;
        }
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok || !std::isfinite(value))
            Fail(QStringLiteral("%1: \"%2\" is not a number").arg(QLatin1String(name), text));
        return value;
    }

    double Size(qsizetype i, const char* name) const
    {
        const double value = Number(i, name, true);
        if (value <= 0)
            Fail(QStringLiteral("%1: %2 is not a positive size").arg(QLatin1String(name), Text(i)));
        return value;
    }

    // An empty optional field gives the fallback, and an empty required field fails as missing.
    // Text such as "1.5" or "abc" fails toInt and is reported together with the allowed range.
    int Whole(qsizetype i, const char* name, bool required, int low, int high, int fallback = 0) const
    {
        const QString text = Text(i);
        if (text.isEmpty() && !required)
            return fallback;
        bool ok = false;
        const int value = text.toInt(&ok);
        if (text.isEmpty())
            Fail(QStringLiteral("%1: missing").arg(QLatin1String(name)));
        if (!ok || value < low || value > high)
            Fail(QStringLiteral("%1: \"%2\" is not a whole number from %3 to %4")
                     .arg(QLatin1String(name), text)
                     .arg(low)
                     .arg(high));
        return value;
    }

    [[noreturn]] void Fail(const QString& message) const { throw TJobError(place + message); }

private:
    const QStringList& fields;
    const QString place;
};

// Caps COUNT at two billion, which stays inside the range of int.
constexpr int MaxCount = 2000000000;

// XH is the sheet's 1-based number among the sheets read so far, not its line number.
TD2RRaw ReadSheet(const RecordReader& r, int xh)
{
    r.ExpectAtMost(7);
    TD2RRaw raw;
    raw.XH = xh;
    raw.Length = r.Size(1, "LENGTH");
    raw.Width = r.Size(2, "WIDTH");
    raw.Count = r.Whole(3, "COUNT", true, 0, MaxCount);
    raw.Price = r.Number(4, "PRICE", false);
    if (raw.Price < 0)
        r.Fail(QStringLiteral("PRICE: %1 is negative").arg(r.Text(4)));
    raw.Name = r.Text(5);
    raw.Prio = r.Whole(6, "PRIO", false, 0, 1);
    return raw;
}

TD2REle ReadPart(const RecordReader& r, int xh)
{
    r.ExpectAtMost(9);
    TD2REle ele;
    ele.XH = xh;
    ele.Length = r.Size(1, "LENGTH");
    ele.Width = r.Size(2, "WIDTH");
    ele.Count = r.Whole(3, "COUNT", true, 0, MaxCount);
    ele.Rotation = r.Whole(4, "ROTATABLE", true, 0, 1);
    ele.Name1 = r.Text(5);
    ele.Demo1 = r.Text(6);
    ele.Demo2 = r.Text(7);
    ele.Demo3 = r.Text(8);
    if (ele.Rotation == 1 && ele.Length < ele.Width) // a turnable part keeps its long side as length
        std::swap(ele.Length, ele.Width);
    return ele;
}

} // namespace

// A quote may open anywhere in a field and is dropped from the text. For example, a"b,c"d,e gives
// the fields ab,cd and e. A quote left open runs to the end of the line. The last field is always
// appended, so an empty line gives one empty field.
QStringList SplitCsvLine(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote character, and the index skips
            // the second one.
            if (c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(field);
    return fields;
}

TJob ParseJobCsv(const QString& text, const QString& fileName)
{
    TJob job;
    bool firstRecord = true;
    // Splitting on '\n' leaves a '\r' at the end of CRLF lines. Each field goes through trimmed()
    // in Text, and so does the kind, so the '\r' never reaches a value.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        // A byte-order mark at the very start is dropped so that it does not become part of the
        // first record's kind.
        if (n == 0 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = SplitCsvLine(line);
        const QString kind = fields[0].trimmed().toLower();
        // Only the first record that is not a comment can be a header. If its kind is neither
        // sheet nor part it is skipped, while any later unknown kind fails.
        const bool header = firstRecord && kind != QLatin1String("sheet") && kind != QLatin1String("part");
        firstRecord = false;
        if (header)
            continue;
        // Line numbers count from 1 and include skipped blank and comment lines, so messages point
        // at the real line of the file.
        const RecordReader reader(fields, fileName, static_cast<int>(n + 1));
        if (kind == QLatin1String("sheet"))
            job.raws.append(ReadSheet(reader, static_cast<int>(job.raws.size() + 1)));
        else if (kind == QLatin1String("part"))
            job.eles.append(ReadPart(reader, static_cast<int>(job.eles.size() + 1)));
        else
            reader.Fail(QStringLiteral("unknown record kind \"%1\" (sheet or part expected)")
                            .arg(fields[0].trimmed()));
    }
    return job;
}

TJob ReadJobCsv(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw TJobError(fileName + QStringLiteral(": cannot be read: ") + file.errorString());
    // A file that cannot be opened fails with the reason given by QFile; the bytes that are read
    // are decoded as UTF-8.
    return ParseJobCsv(QString::fromUtf8(file.readAll()), fileName);
}
