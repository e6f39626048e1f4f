#pragma once

#include "projectfile/JobCsv.h"

// A job from a file, told apart by its content: a job CSV, or a workbook (.xlsx, .xls,
// .ods) laid out as one (records `sheet` and `part` in the first column of its first
// worksheet), or with two worksheets named 原材 and 下料 (or sheets and parts) whose
// header rows name their columns (长度/length, 宽度/width, 数量/qty, 名称/name, …). Bad
// input throws TJobError naming the file, the worksheet and the row.
TJob ReadJobFile(const QString& fileName);
