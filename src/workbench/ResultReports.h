#pragma once

#include <QObject>

#include "workbench/JobState.h"

class TResultView;
class TWorksheet;

// The accepted scheme on paper and in files: printing chosen layouts, the scheme as a
// PDF with or without each layout's parts, and the offcut and uncut-part lists as
// workbooks.
class TResultReports : public QObject
{
    Q_OBJECT

public:
    TResultReports(TJobState& job, TResultView& view, QWidget* window);

    // The layout selection dialog, then a print preview of the layouts chosen.
    void tlPrintClick();
    void popExpBinClick();   // 导出余料尺寸
    void popExpNoCutClick(); // 导出未切割尺寸
    // 导出切割方案: the summary table and every layout, with details each layout's parts
    // and saw work, as a PDF.
    void ExportScheme(bool details);
    // 导出排版图: every layout as a drawing file, NAME-1.EXT, NAME-2.EXT, … beside the name
    // the user gives.
    enum class TDrawingFormat { Dxf, Svg };
    void ExportDrawings(TDrawingFormat format);

private:
    void ExportList(const TWorksheet& sheet, const QString& nameTail); // "-余料": after the job's name
    bool HasScheme() const;

    TJobState& job;
    TResultView& view;
    QWidget* window;
};
