#pragma once

#include <optional>
#include <stdexcept>

#include "optimizer/EdgeWork.h"
#include "optimizer/UnitD2Rect.h"
#include "platform/Language.h"
#include "platform/TStringGrid.h"
#include "results/ResultTypes.h"

// The key text every existing project file was written with; the program keeps it as a
// setting (fxPrm.fileKey) and hands it to the project-file operations.
inline const QString DefaultFileKey = QStringLiteral("D3C7E5A");

// Rows an input grid may have; a stored count beyond them is taken as the nearer bound.
inline constexpr int MinGridRows = 10;
inline constexpr int MaxGridRows = 100000;

// Layout of the two input grids: row counts, captions and which columns show (1 shown,
// 0 hidden), and the width of the input panel.
struct TConfig
{
    int TbRawRC = 50;
    int TbEleRC = 500;
    int rawShowName = 1;
    int rawShowDemo = 0;
    int eleShowDemo2 = 0;
    int eleShowDemo3 = 0;
    int eleShowName = 1;
    int eleShowDemo1 = 0;
    int rawShowPrio = 0;
    int PnlWidth = 240;
    int rawShowPrice = 0;
    int eleShowWL = 1;
    int rawShowMaterial = 0; // the material columns show too whenever a row holds a material
    int eleShowMaterial = 0;
    QString rawName = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "名称"));
    QString rawDemo = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "备注"));
    QString rawLength = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "长(mm)"));
    QString rawWidth = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "宽(mm)"));
    QString rawCount = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "可用量"));
    QString rawPrio = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "优先"));
    QString rawPrice = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "单价"));
    QString eleName = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "名称"));
    QString eleDemo1 = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "备注"));
    QString eleLength = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "长(mm)"));
    QString eleWidth = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "宽(mm)"));
    QString eleCount = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "数量"));
    QString eleWL = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "有纹路"));
    QString eleDemo2 = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "备注2"));
    QString eleDemo3 = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "备注3"));
    QString rawMaterial = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "材料"));
    QString eleMaterial = QString::fromUtf8(QT_TRANSLATE_NOOP("TConfig", "材料"));

    bool operator==(const TConfig&) const = default;
};

// A grid caption as shown: a default caption in the program's language, one the user wrote
// as written (the database keeps what it holds).
QString ShownCaption(const QString& stored);

// A grid cell that should hold a number and does not, named by grid, row and column
// caption ("下料尺寸 第3行 长(mm)：'长' 不是有效的数字"); shown by the general error box.
class TConversionError : public std::runtime_error
{
public:
    explicit TConversionError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Settings in and out of the database, and the input grids turned into a job. Holds no
// state. The readers never fail: a missing row or an unreadable database gives defaults.
class TBLL
{
public:
    TConfig GetConfig() const;
    // A stored tolerance beyond its bounds is used as the nearer bound; `notice` (when
    // given) then says so.
    TD2RPrm GetPrm(QString* notice = nullptr) const;
    // Adds the settings a database made by an earlier version lacks; throws TDataError when
    // it cannot.
    void AddMissingSettings() const;
    TShowSet GetShowSet() const;
    QString GetFileKey() const; // the key text of project files

    // _Itm is one of ShowXH, ShowName, ShowDemo, ShowDemo2, ShowDemo3, ShowSize, ShowBin;
    // any other name is refused (false) and nothing runs.
    bool SetShowItem(const QString& _Itm, int _val) const;
    void SetPanelWidth(int _w) const;
    // Stores the kerf, trims, first cut, layout style and priority of prm as the settings.
    void SetCuttingPrm(const TD2RPrm& prm) const;
    // What a window remembers under a name ("import.parts", "panel.right"): empty before
    // it was first remembered. Remembered when it can be; a failure forgets quietly.
    QString Remembered(const QString& name) const;
    void Remember(const QString& name, const QString& value) const;

    // The interface language chosen in the settings (following the system when none is).
    TLanguage GetLanguage() const;

    // The kinds of edge work of this database (参数设置 → 封边/磨边类型), by number; none when
    // it cannot be read.
    TEdgeTypes GetEdgeTypes() const;
    // Replaces them all, as one command; throws TDataError.
    void SetEdgeTypes(const TEdgeTypes& types) const;
    // The same statements inside a command that runs several as one.
    void WriteEdgeTypes(const TEdgeTypes& types) const;
    void SetLanguage(TLanguage language) const;

    // Reads the grids (row 0 is the header) into a sheet list and a part list. A row with
    // some but not all of its size cells shows a message naming it and gives false; a cell
    // that is not a number, or a size or count beyond the bounds of a job, throws
    // TConversionError.
    bool InitArr(const TStringGrid& treeRaw, const TStringGrid& treeEle, TD2RRawArr& rawArr,
                 TD2REleArr& eleArr) const;

    // True when the two sides differ.
    bool CompareRawArr(const TD2RRawArr& Source, const TD2RRawArr& Dest) const;
    bool CompareEleArr(const TD2REleArr& Source, const TD2REleArr& Dest) const;
    bool ComparePrm(const TD2RPrm& Source, const TD2RPrm& Dest) const;
};

// The cutting parameters (kerf, trims, first cut, layout style, priority) in which `other`
// differs from `settings`, one text each: "锯缝宽度：4（当前设置：0）".
QStringList CuttingDifferences(const TD2RPrm& other, const TD2RPrm& settings);

// A text read as a number with the locale's decimal separator; nothing when it is none.
std::optional<double> LocaleNumber(const QString& text);
// A number typed in the locale's form as the database takes it ("35,5" in German: "35.5");
// a text that is no number stays as it is.
QString StoredNumber(const QString& typed);
// A number as the database gives it, in the locale's form for a grid or edit box.
QString TypedNumber(const QString& stored);
