#include "store/UnitBLL.h"

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

#include "optimizer/EdgeWork.h"
#include "optimizer/JobLimits.h"
#include "optimizer/MaterialGroups.h"
#include "platform/CellWords.h"
#include "platform/NumberText.h"
#include "store/DatabaseSchema.h"
#include "store/UnitData.h"

namespace Sql {
const QString SelectDispSet =
    QStringLiteral("SELECT * FROM DispSet"); // older databases lack the newer columns
const QString UpdatePanelWidth = QStringLiteral("UPDATE DispSet SET PnlWidth=:PnlWidth");
const QString UpdateCutting = QStringLiteral(
    "UPDATE fxPrm SET Blade=:Blade,EdgT=:EdgT,EdgB=:EdgB,EdgL=:EdgL,EdgR=:EdgR,FirCut=:FirCut,LayOut=:LayOut,"
    "PriCut=:PriCut");
const QString SelectPrm = QStringLiteral("SELECT * FROM fxPrm");
const QString SelectShowSet = QStringLiteral("SELECT * FROM ShowSet");
const QString UpdateShowItem = QStringLiteral("UPDATE ShowSet SET %1=:val");
} // namespace Sql

namespace {

const QStringList ShowItems{QStringLiteral("ShowXH"),    QStringLiteral("ShowName"),
                            QStringLiteral("ShowDemo"),  QStringLiteral("ShowDemo2"),
                            QStringLiteral("ShowDemo3"), QStringLiteral("ShowSize"),
                            QStringLiteral("ShowBin")};

// The first row of a query, read by column name.
class TFirstRow
{
public:
    explicit TFirstRow(const QString& sql) : query(TsysData::Instance().OpenQuery(sql))
    {
        readable = query.isActive();
        present = readable && query.next();
    }
    bool Readable() const { return readable; }
    bool Present() const { return present; }
    int Int(const char* name) const { return query.value(QLatin1String(name)).toInt(); }
    double Real(const char* name) const { return query.value(QLatin1String(name)).toDouble(); }
    QString Text(const char* name) const { return query.value(QLatin1String(name)).toString(); }
    bool Has(const char* name) const { return query.record().indexOf(QLatin1String(name)) >= 0; }

private:
    QSqlQuery query;
    bool readable = false;
    bool present = false;
};

template <typename Enum> Enum FromCode(int code, Enum fallback)
{
    return code >= 1 && code <= 3 ? static_cast<Enum>(code - 1) : fallback;
}

bool AllEmpty(const QStringList& cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const QString& c) { return c.isEmpty(); });
}

bool AnyEmpty(const QStringList& cells)
{
    return std::any_of(cells.begin(), cells.end(), [](const QString& c) { return c.isEmpty(); });
}

// The cells of one grid row; a number cell that holds no number stops the reading with a
// message naming the grid, the row and the column by its caption.
class TRowReader
{
public:
    TRowReader(const TStringGrid& grid, const QString& gridName, int row)
        : grid(grid), gridName(gridName), row(row)
    {}

    QString Text(int col) const { return grid.Cell(col, row); }

    double Number(int col) const
    {
        const std::optional<double> value = LocaleNumber(Text(col).trimmed());
        if (!value)
            Fail(col, QCoreApplication::translate("TBLL", "不是有效的数字"));
        return *value;
    }

    double Size(int col) const
    {
        const double value = Number(col);
        if (value > JobLimits::MaxSize)
            Fail(col, QCoreApplication::translate("TBLL", "超过了 %1 mm").arg(JobLimits::MaxSize));
        return value;
    }

    QString EdgeCode(int col) const
    {
        QString reason;
        const std::optional<TEdgeCode> code = ParseEdgeCode(Text(col), &reason);
        if (!code)
            Fail(col, reason);
        return code->Text();
    }

    int Integer(int col) const
    {
        bool ok = false;
        const int value = Text(col).trimmed().toInt(&ok);
        if (!ok || value > JobLimits::MaxCount)
            Fail(col, QCoreApplication::translate("TBLL", "不是 %1 以内的有效整数").arg(JobLimits::MaxCount));
        return value;
    }

private:
    [[noreturn]] void Fail(int col, const QString& what) const
    {
        const QString caption = grid.Cell(col, 0).trimmed();
        throw TConversionError(
            QCoreApplication::translate("TBLL", "%1 第%2行 %3：'%4' %5")
                .arg(gridName)
                .arg(row)
                .arg(caption.isEmpty() ? QCoreApplication::translate("TBLL", "第%1列").arg(col) : caption,
                     Text(col).trimmed(), what));
    }

    const TStringGrid& grid;
    const QString gridName;
    const int row;
};

} // namespace

std::optional<double> LocaleNumber(const QString& text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    return ok ? std::optional(value) : std::nullopt;
}

QString StoredNumber(const QString& typed)
{
    const std::optional<double> value = LocaleNumber(typed.trimmed());
    return value ? GeneralText(*value) : typed;
}

QString TypedNumber(const QString& stored)
{
    bool ok = false;
    const double value = stored.trimmed().toDouble(&ok);
    return ok ? GeneralText(value, LocaleDecimalPoint()) : stored;
}

QString ShownCaption(const QString& stored)
{
    return QCoreApplication::translate("TConfig", stored.toUtf8().constData());
}

TConfig TBLL::GetConfig() const
{
    const TFirstRow row(Sql::SelectDispSet);
    TConfig c;
    if (!row.Readable()) {
        c.eleWL = QCoreApplication::translate("TBLL", "有纹");
        return c;
    }
    if (!row.Present())
        return c;
    c.TbRawRC = std::clamp(row.Int("rawRC"), MinGridRows, MaxGridRows);
    c.TbEleRC = std::clamp(row.Int("eleRC"), MinGridRows, MaxGridRows);
    c.rawShowName = row.Int("rawShowName");
    c.rawShowDemo = row.Int("rawShowDemo");
    c.eleShowDemo2 = row.Int("eleShowDemo2");
    c.eleShowDemo3 = row.Int("eleShowDemo3");
    c.eleShowName = row.Int("eleShowName");
    c.eleShowDemo1 = row.Int("eleShowDemo");
    c.rawShowPrio = row.Int("rawShowPrio");
    c.PnlWidth = row.Int("PnlWidth");
    c.rawShowPrice = row.Int("rawShowPrice");
    c.eleShowWL = row.Int("eleShowWL");
    c.rawName = row.Text("rawName");
    c.rawDemo = row.Text("rawDemo");
    c.rawLength = row.Text("rawLength");
    c.rawWidth = row.Text("rawWidth");
    c.rawCount = row.Text("rawCount");
    c.rawPrio = row.Text("rawPrio");
    c.rawPrice = row.Text("rawPrice");
    c.eleName = row.Text("eleName");
    c.eleDemo1 = row.Text("eleDemo");
    c.eleLength = row.Text("eleLength");
    c.eleWidth = row.Text("eleWidth");
    c.eleCount = row.Text("eleCount");
    c.eleWL = row.Text("eleWL");
    c.eleDemo2 = row.Text("eleDemo2");
    c.eleDemo3 = row.Text("eleDemo3");
    if (row.Has("rawMaterial")) { // a database made before the material columns keeps the defaults
        c.rawMaterial = row.Text("rawMaterial");
        c.rawShowMaterial = row.Int("rawShowMaterial");
        c.eleMaterial = row.Text("eleMaterial");
        c.eleShowMaterial = row.Int("eleShowMaterial");
    }
    return c;
}

TD2RPrm TBLL::GetPrm(QString* notice) const
{
    TD2RPrm prm; // the defaults
    const TFirstRow row(Sql::SelectPrm);
    if (!row.Present())
        return prm;
    prm.OptTime = row.Int("OptTm");
    prm.BladeWidth = std::clamp(row.Real("Blade"), 0.0, JobLimits::MaxKerf);
    prm.Priority = FromCode(row.Int("PriCut"), prm.Priority);
    prm.FirstCut = FromCode(row.Int("FirCut"), prm.FirstCut);
    prm.LayStyle = FromCode(row.Int("LayOut"), prm.LayStyle);
    prm.lingyin = row.Int("lingyin");
    prm.FontSize = row.Int("fontSize");
    const auto size = [&](const char* name) { return std::clamp(row.Int(name), 0, int(JobLimits::MaxSize)); };
    prm.Edg = TEdge{size("EdgT"), size("EdgB"), size("EdgL"), size("EdgR")};
    prm.Bin = TBin{size("BinL"), size("BinW")};
    prm.wucha = std::clamp(row.Int("wucha"), 0, JobLimits::MaxTolerance);
    if (row.Has("DeepSec")) // a database made before the deep search keeps the default
        prm.DeepSeconds = std::clamp(row.Int("DeepSec"), 1, JobLimits::MaxDeepSeconds);
    if (row.Has("CutOrder"))
        prm.CutOrder = row.Int("CutOrder") == 2 ? TCutOrder::ByFence : TCutOrder::FewestCuts;
    if (row.Has("AutoSave"))
        prm.AutoSave = row.Int("AutoSave") == 0 ? 0 : 1;
    if (row.Has("KeepOffcuts"))
        prm.KeepOffcuts = row.Int("KeepOffcuts") == 1 ? 1 : 0;
    if (notice && prm.wucha != row.Int("wucha"))
        *notice = QCoreApplication::translate(
                      "TBLL", "设置中的切割误差 %1 mm 超出 0 到 %2 mm 的范围，按 %3 mm 计算。")
                      .arg(row.Text("wucha"))
                      .arg(JobLimits::MaxTolerance)
                      .arg(prm.wucha);
    return prm;
}

void TBLL::AddMissingSettings() const
{
    struct TAdded
    {
        const char* column;
        const char* type;
        QString value;
    };
    const auto add = [](const QString& select, const char* table, const std::vector<TAdded>& added) {
        const TFirstRow row(select);
        if (!row.Readable())
            return;
        TsysData& data = TsysData::Instance();
        for (const TAdded& a : added) {
            if (row.Has(a.column))
                continue;
            data.SetSql(
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3 DEFAULT %4")
                    .arg(QLatin1String(table), QLatin1String(a.column), QLatin1String(a.type), a.value));
            data.ExecSql(); // a schema change affects no rows; a failure throws
        }
    };
    const auto number = [](int value) { return QString::number(value); };
    add(Sql::SelectPrm, "fxPrm",
        {{"DeepSec", "INTEGER", number(TD2RPrm().DeepSeconds)},
         {"CutOrder", "INTEGER", number(1)},
         {"AutoSave", "INTEGER", number(1)},
         {"KeepOffcuts", "INTEGER", number(0)}});
    const TConfig defaults;
    const QString material = QLatin1Char('\'') + defaults.rawMaterial + QLatin1Char('\'');
    add(Sql::SelectDispSet, "DispSet",
        {{"rawMaterial", "TEXT", material},
         {"rawShowMaterial", "INTEGER", number(0)},
         {"eleMaterial", "TEXT", material},
         {"eleShowMaterial", "INTEGER", number(0)}});
}

TShowSet TBLL::GetShowSet() const
{
    TShowSet show;
    const TFirstRow row(Sql::SelectShowSet);
    if (!row.Present())
        return show;
    show.ShowXH = row.Int("ShowXH");
    show.ShowName = row.Int("ShowName");
    show.ShowDemo1 = row.Int("ShowDemo");
    show.ShowDemo2 = row.Int("ShowDemo2");
    show.ShowDemo3 = row.Int("ShowDemo3");
    show.ShowSize = row.Int("ShowSize");
    show.ShowBin = row.Int("ShowBin");
    return show;
}

QString TBLL::GetFileKey() const
{
    const TFirstRow row(Sql::SelectPrm);
    const QString key = row.Present() && row.Has("fileKey") ? row.Text("fileKey") : QString();
    return key.isEmpty() ? DefaultFileKey : key;
}

bool TBLL::SetShowItem(const QString& _Itm, int _val) const
{
    if (!ShowItems.contains(_Itm))
        return false;
    TsysData& data = TsysData::Instance();
    data.SetSql(Sql::UpdateShowItem.arg(_Itm));
    data.SetParam(QStringLiteral("val"), QString::number(_val));
    data.ExecSql();
    return true;
}

void TBLL::SetCuttingPrm(const TD2RPrm& prm) const
{
    TsysData& data = TsysData::Instance();
    data.SetSql(Sql::UpdateCutting);
    const std::pair<const char*, QString> values[] = {
        {"Blade", QString::number(prm.BladeWidth)},
        {"EdgT", QString::number(prm.Edg.Top)},
        {"EdgB", QString::number(prm.Edg.Bottom)},
        {"EdgL", QString::number(prm.Edg.Left)},
        {"EdgR", QString::number(prm.Edg.Right)},
        {"FirCut", QString::number(static_cast<int>(prm.FirstCut) + 1)},
        {"LayOut", QString::number(static_cast<int>(prm.LayStyle) + 1)},
        {"PriCut", QString::number(static_cast<int>(prm.Priority) + 1)},
    };
    for (const auto& [name, value] : values)
        data.SetParam(QLatin1String(name), value);
    data.ExecSql();
}

QStringList CuttingDifferences(const TD2RPrm& other, const TD2RPrm& settings)
{
    auto trims = [](const TEdge& e) {
        return QCoreApplication::translate("TBLL", "上%1 下%2 左%3 右%4")
            .arg(e.Top)
            .arg(e.Bottom)
            .arg(e.Left)
            .arg(e.Right);
    };
    const QStringList firstCuts{QCoreApplication::translate("TBLL", "随机"),
                                QCoreApplication::translate("TBLL", "横向"),
                                QCoreApplication::translate("TBLL", "纵向")};
    const QStringList layouts{QCoreApplication::translate("TBLL", "自由"),
                              QCoreApplication::translate("TBLL", "横条"),
                              QCoreApplication::translate("TBLL", "竖条")};
    const QStringList priorities{QCoreApplication::translate("TBLL", "利用率最高"),
                                 QCoreApplication::translate("TBLL", "切割图最少"),
                                 QCoreApplication::translate("TBLL", "按价格最低")};
    const std::tuple<QString, QString, QString> items[] = {
        {QCoreApplication::translate("TBLL", "锯缝宽度"), QString::number(other.BladeWidth),
         QString::number(settings.BladeWidth)},
        {QCoreApplication::translate("TBLL", "修边"), trims(other.Edg), trims(settings.Edg)},
        {QCoreApplication::translate("TBLL", "首刀方向"), firstCuts[static_cast<int>(other.FirstCut)],
         firstCuts[static_cast<int>(settings.FirstCut)]},
        {QCoreApplication::translate("TBLL", "排版方式"), layouts[static_cast<int>(other.LayStyle)],
         layouts[static_cast<int>(settings.LayStyle)]},
        {QCoreApplication::translate("TBLL", "优先方案"), priorities[static_cast<int>(other.Priority)],
         priorities[static_cast<int>(settings.Priority)]},
    };
    QStringList differences;
    for (const auto& [name, theirs, ours] : items) {
        if (theirs != ours)
            differences
                << QCoreApplication::translate("TBLL", "%1：%2（当前设置：%3）").arg(name, theirs, ours);
    }
    return differences;
}

void TBLL::SetPanelWidth(int _w) const
{
    TsysData& data = TsysData::Instance();
    data.SetSql(Sql::UpdatePanelWidth);
    data.SetParam(QStringLiteral("PnlWidth"), QString::number(_w));
    data.ExecSql();
}

TEdgeTypes TBLL::GetEdgeTypes() const
{
    TEdgeTypes types;
    QSqlQuery query = TsysData::Instance().OpenQuery(
        QStringLiteral("SELECT edgeNo,name,thickness,overlength,price FROM fxEdgeType ORDER BY edgeNo"));
    while (query.next())
        types.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toDouble(),
                      query.value(3).toDouble(), query.value(4).toDouble()});
    return types;
}

void TBLL::SetEdgeTypes(const TEdgeTypes& types) const
{
    TsysData::Instance().RunAtomically([&] { WriteEdgeTypes(types); });
}

void TBLL::WriteEdgeTypes(const TEdgeTypes& types) const
{
    TsysData& data = TsysData::Instance();
    data.SetSql(QStringLiteral("DELETE FROM fxEdgeType"));
    data.ExecSql();
    for (const TEdgeType& t : types) {
        data.SetSql(QStringLiteral("INSERT INTO fxEdgeType(edgeNo,name,thickness,overlength,price) "
                                   "VALUES(:edgeNo,:name,:thickness,:overlength,:price)"));
        data.SetParam(QStringLiteral("edgeNo"), t.number);
        data.SetParam(QStringLiteral("name"), t.name.isNull() ? QStringLiteral("") : t.name);
        data.SetParam(QStringLiteral("thickness"), t.thickness);
        data.SetParam(QStringLiteral("overlength"), t.overlength);
        data.SetParam(QStringLiteral("price"), t.pricePerM);
        data.ExecSql();
    }
}

QString TBLL::Remembered(const QString& name) const
{
    TsysData& data = TsysData::Instance();
    QSqlQuery query = data.OpenQuery(QStringLiteral("SELECT value FROM fxRemembered WHERE name=:name"),
                                     {{QStringLiteral(":name"), name}});
    return query.next() ? query.value(0).toString() : QString();
}

void TBLL::Remember(const QString& name, const QString& value) const
{
    TsysData& data = TsysData::Instance();
    try { // what is not remembered is chosen again next time, nothing more
        data.SetSql(QStringLiteral("INSERT INTO fxRemembered(name,value) VALUES(:name,:value) "
                                   "ON CONFLICT(name) DO UPDATE SET value=excluded.value"));
        data.SetParam(QStringLiteral("name"), name);
        data.SetParam(QStringLiteral("value"), value);
        data.ExecSql();
    } catch (const TDataError&) {
    }
}

bool TBLL::InitArr(const TStringGrid& treeRaw, const TStringGrid& treeEle, TD2RRawArr& rawArr,
                   TD2REleArr& eleArr) const
{
    rawArr.clear();
    for (int r = 1; r < treeRaw.RowCount(); ++r) {
        const TRowReader row(treeRaw, QCoreApplication::translate("TBLL", "原材尺寸"), r);
        auto cell = [&](int c) { return row.Text(c); };
        const QStringList sizes{cell(3), cell(4), cell(6)};
        if (AllEmpty(sizes))
            break;
        if (AnyEmpty(sizes)) {
            TsysData::InfoBox(QCoreApplication::translate("TBLL", "原材第 %1 行有数据错误，请修改！").arg(r));
            return false;
        }
        TD2RRaw raw;
        raw.XH = r;
        raw.Prio = IsPreferred(cell(1)) ? 1 : 0;
        raw.Name = cell(2).trimmed();
        raw.Demo = cell(7).trimmed();
        raw.Length = row.Size(3);
        raw.Width = row.Size(4);
        raw.Price = cell(5).isEmpty() ? 0 : row.Number(5);
        raw.Count = row.Integer(6);
        raw.DbID = cell(8).isEmpty() ? QStringLiteral("-1") : cell(8).trimmed();
        raw.Material = MaterialKey(cell(9));
        rawArr.append(raw);
    }

    eleArr.clear();
    for (int r = 1; r < treeEle.RowCount(); ++r) {
        const TRowReader row(treeEle, QCoreApplication::translate("TBLL", "下料尺寸"), r);
        auto cell = [&](int c) { return row.Text(c); };
        const QStringList sizes{cell(2), cell(3), cell(4)};
        if (AllEmpty(sizes))
            return true;
        if (AnyEmpty(sizes)) {
            TsysData::InfoBox(
                QCoreApplication::translate("TBLL", "下料尺寸第 %1 行有数据错误，请修改！").arg(r));
            return false;
        }
        TD2REle ele;
        ele.XH = r;
        ele.Name1 = cell(1).trimmed();
        ele.Demo1 = cell(6).trimmed();
        ele.Demo2 = cell(7).trimmed();
        ele.Demo3 = cell(8).trimmed();
        ele.Length = row.Size(2);
        ele.Width = row.Size(3);
        ele.Count = row.Integer(4);
        ele.Rotation = HasGrain(cell(5)) ? 0 : 1;
        ele.Material = MaterialKey(cell(9));
        ele.Edges = row.EdgeCode(10);
        KeepLongSideAsLength(ele);
        eleArr.append(ele);
    }
    return true;
}

bool TBLL::CompareRawArr(const TD2RRawArr& Source, const TD2RRawArr& Dest) const
{
    return Source != Dest; // every field of a sheet row counts
}

bool TBLL::CompareEleArr(const TD2REleArr& Source, const TD2REleArr& Dest) const
{
    return Source != Dest; // every field of a part row counts
}

bool TBLL::ComparePrm(const TD2RPrm& Source, const TD2RPrm& Dest) const
{
    return Source.BladeWidth != Dest.BladeWidth || Source.Priority != Dest.Priority ||
           Source.FirstCut != Dest.FirstCut || Source.LayStyle != Dest.LayStyle || Source.Edg != Dest.Edg ||
           Source.KeepOffcuts != Dest.KeepOffcuts;
}

namespace {

const QString LanguageSetting = QStringLiteral("language");
const QStringList LanguageCodes{QStringLiteral("system"), QStringLiteral("zh"), QStringLiteral("en")};

} // namespace

TLanguage TBLL::GetLanguage() const
{
    const qsizetype code = LanguageCodes.indexOf(Remembered(LanguageSetting));
    return code < 0 ? TLanguage::FollowSystem : static_cast<TLanguage>(code);
}

void TBLL::SetLanguage(TLanguage language) const
{
    Remember(LanguageSetting, LanguageCodes[static_cast<int>(language)]);
}
