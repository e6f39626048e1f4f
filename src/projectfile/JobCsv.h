#pragma once

#include <stdexcept>

#include <QString>

#include "optimizer/EdgeWork.h"
#include "optimizer/UnitD2Rect.h"

// A job as text, one record per line (a line starting with '#' is a comment, an optional
// header line is skipped), fields as spreadsheet programs write them (RFC 4180):
//   sheet,LENGTH,WIDTH,COUNT[,PRICE[,NAME[,PRIO[,MATERIAL]]]]
//   part,LENGTH,WIDTH,COUNT,ROTATABLE[,NAME[,NOTE1[,NOTE2[,NOTE3[,MATERIAL]]]]]
// A part is cut only from sheets of its MATERIAL; rows without one are one material.
// A file that is not UTF-8 is read as GB18030, what spreadsheet programs on Chinese
// systems write.
struct TJob
{
    TD2RRawArr raws;
    TD2REleArr eles;
    TEdgeTypes edgeTypes; // declared by the job: over the database's of the same number
};

// Bad input, naming the place: "job.csv:7: LENGTH: "abc" is not a number".
class TJobError : public std::runtime_error
{
public:
    explicit TJobError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Text() const { return QString::fromStdString(what()); }
};

// A job without them cannot be calculated.
QString NoSheetsInJob();
QString NoPartsInJob();

// Text from outside as a terminal may show it: control characters as \xNN.
QString Printable(const QString& text);
// Input echoed in a message: Printable, at most 80 characters.
QString Echo(const QString& text);

struct TCsvRecord
{
    int line; // where it starts, from 1
    QStringList fields;
};

// Splits text into records: lines end with CR LF, LF or CR; a field that starts with a
// double quote runs to the closing quote ("" stands for one) and may hold commas and line
// breaks; a quote anywhere else is an ordinary character. An unclosed quote is an error naming the line it
// opened on. Blank lines and lines starting with '#' hold no record.
QList<TCsvRecord> SplitCsv(const QString& text, const QString& fileName);

TJob ParseJobCsv(const QString& text, const QString& fileName);
// A job file of more than MaxJobCsvBytes is refused unread.
inline constexpr qint64 MaxJobCsvBytes = qint64(16) << 20;
TJob ReadJobCsv(const QString& fileName);
// The same of a file's bytes read already.
TJob JobCsvOfBytes(const QByteArray& bytes, const QString& fileName);
// The records of a job, from a CSV or the rows of a worksheet laid out as one.
TJob JobOfRecords(const QList<TCsvRecord>& records, const QString& fileName);

// The job as the text ParseJobCsv reads back (the sheets' catalogue keys stay out): a
// comment line, then every sheet and part, fields quoted where they need it; MATERIAL
// only when a row has one.
QString JobCsvText(const TJob& job);
