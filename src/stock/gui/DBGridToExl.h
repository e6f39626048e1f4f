#pragma once

#include <QString>

class QTableView;

// A grid of the material window as a workbook: the titles of its visible columns in their
// order on screen, then every row as the grid shows it, all as text. "导出完毕!" when
// written; a failure is said in one message naming the file.
class TDBGridToExl
{
public:
    static void DBGridInFoToExcel(const QString& FileName, const QString& TitleCaption,
                                  const QTableView& makeDBGrid);
};
