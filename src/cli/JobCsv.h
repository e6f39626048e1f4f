#pragma once

#include <stdexcept>

#include <QString>

#include "optimizer/UnitD2Rect.h"

// A job as text, one record per line (a line starting with '#' is a comment, an optional
// header line is skipped):
//   sheet,LENGTH,WIDTH,COUNT[,PRICE[,NAME[,PRIO]]]
//   part,LENGTH,WIDTH,COUNT,ROTATABLE[,NAME[,NOTE1[,NOTE2[,NOTE3]]]]
struct TJob
{
    TD2RRawArr raws;
    TD2REleArr eles;
};

// Bad input, naming the place: "job.csv:7: LENGTH: "abc" is not a number".
class TJobError : public std::runtime_error
{
public:
    explicit TJobError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Text() const { return QString::fromStdString(what()); }
};

// Splits one line into fields; double quotes protect commas ("" is a quote).
QStringList SplitCsvLine(const QString& line);

TJob ParseJobCsv(const QString& text, const QString& fileName);
TJob ReadJobCsv(const QString& fileName);
