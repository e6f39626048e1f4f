#include "store/DatabaseSchema.h"

#include "store/UnitBLL.h"

namespace {

// "CREATE TABLE name (column TYPE DEFAULT value, ...) STRICT"; texts are quoted (our own
// defaults hold no quotation mark).
class TTableStatement
{
public:
    explicit TTableStatement(const char* name)
        : sql(QStringLiteral("CREATE TABLE %1 (").arg(QLatin1String(name)))
    {}

    TTableStatement& Int(const char* column, int value, bool notNull = false)
    {
        return Column(column, notNull ? "INTEGER NOT NULL" : "INTEGER", QString::number(value));
    }
    TTableStatement& Real(const char* column, double value)
    {
        return Column(column, "REAL", QString::number(value));
    }
    TTableStatement& Text(const char* column, const QString& value)
    {
        return Column(column, "TEXT", QLatin1Char('\'') + value + QLatin1Char('\''));
    }
    QString Sql() const { return sql + QStringLiteral(") STRICT"); }

private:
    TTableStatement& Column(const char* column, const char* type, const QString& value)
    {
        if (!sql.endsWith(QLatin1Char('(')))
            sql += QStringLiteral(", ");
        sql += QStringLiteral("%1 %2 DEFAULT %3").arg(QLatin1String(column), QLatin1String(type), value);
        return *this;
    }

    QString sql;
};

int Code(auto enumeration)
{
    return static_cast<int>(enumeration) + 1;
}

// The settings rows start at the defaults the readers give without a database.
QString DispSetTable()
{
    const TConfig c;
    return TTableStatement("DispSet")
        .Int("rawRC", c.TbRawRC, true)
        .Int("eleRC", c.TbEleRC, true)
        .Text("rawName", c.rawName)
        .Int("rawShowName", c.rawShowName)
        .Text("rawDemo", c.rawDemo)
        .Int("rawShowDemo", c.rawShowDemo)
        .Text("rawLength", c.rawLength)
        .Text("rawWidth", c.rawWidth)
        .Text("rawCount", c.rawCount)
        .Text("rawPrio", c.rawPrio)
        .Int("rawShowPrio", c.rawShowPrio)
        .Text("rawPrice", c.rawPrice)
        .Int("rawShowPrice", c.rawShowPrice)
        .Text("eleName", c.eleName)
        .Int("eleShowName", c.eleShowName)
        .Text("eleDemo", c.eleDemo1)
        .Int("eleShowDemo", c.eleShowDemo1)
        .Text("eleDemo2", c.eleDemo2)
        .Int("eleShowDemo2", c.eleShowDemo2)
        .Text("eleDemo3", c.eleDemo3)
        .Int("eleShowDemo3", c.eleShowDemo3)
        .Text("eleLength", c.eleLength)
        .Text("eleWidth", c.eleWidth)
        .Text("eleCount", c.eleCount)
        .Int("PnlWidth", c.PnlWidth)
        .Text("eleWL", c.eleWL)
        .Int("eleShowWL", c.eleShowWL)
        .Text("rawMaterial", c.rawMaterial)
        .Int("rawShowMaterial", c.rawShowMaterial)
        .Text("eleMaterial", c.eleMaterial)
        .Int("eleShowMaterial", c.eleShowMaterial)
        .Sql();
}

QString PrmTable()
{
    const TD2RPrm p;
    return TTableStatement("fxPrm")
        .Int("OptTm", p.OptTime)
        .Real("Blade", p.BladeWidth)
        .Int("PriCut", Code(p.Priority))
        .Int("FirCut", Code(p.FirstCut))
        .Int("LayOut", Code(p.LayStyle))
        .Int("lingyin", p.lingyin)
        .Int("fontSize", p.FontSize)
        .Int("EdgT", p.Edg.Top)
        .Int("EdgB", p.Edg.Bottom)
        .Int("EdgL", p.Edg.Left)
        .Int("EdgR", p.Edg.Right)
        .Int("BinL", p.Bin.Length)
        .Int("BinW", p.Bin.Width)
        .Int("wucha", p.wucha)
        .Text("fileKey", DefaultFileKey)
        .Int("DeepSec", p.DeepSeconds)
        .Int("CutOrder", Code(p.CutOrder))
        .Int("AutoSave", p.AutoSave)
        .Int("KeepOffcuts", p.KeepOffcuts)
        .Sql();
}

QString ShowSetTable()
{
    const TShowSet s;
    return TTableStatement("ShowSet")
        .Int("ShowXH", s.ShowXH)
        .Int("ShowName", s.ShowName)
        .Int("ShowDemo", s.ShowDemo1)
        .Int("ShowDemo2", s.ShowDemo2)
        .Int("ShowDemo3", s.ShowDemo3)
        .Int("ShowSize", s.ShowSize)
        .Int("ShowBin", s.ShowBin)
        .Sql();
}

} // namespace

QString LedgerTable()
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS fxLedger (ID INTEGER PRIMARY KEY, at TEXT NOT NULL, "
                          "station TEXT NOT NULL DEFAULT '', userName TEXT NOT NULL DEFAULT '', "
                          "offcut INTEGER NOT NULL DEFAULT 0, stockKey INTEGER NOT NULL DEFAULT 0, "
                          "item TEXT NOT NULL DEFAULT '', before REAL NOT NULL DEFAULT 0, "
                          "after REAL NOT NULL DEFAULT 0, reason TEXT NOT NULL DEFAULT '') STRICT");
}

QString RememberedTable()
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS fxRemembered (name TEXT PRIMARY KEY, value TEXT NOT "
                          "NULL DEFAULT '') STRICT");
}

QString LabelValuesBeyondLimits()
{
    using namespace LabelLimits;
    // a value SQLite holds as NULL (NaN) counts as beyond
    return QStringLiteral(
               "SELECT (SELECT COUNT(*) FROM labmdal WHERE NOT IFNULL(lbRow BETWEEN 1 AND %1 AND lbCol "
               "BETWEEN 1 "
               "AND %1 AND marLeft BETWEEN 0 AND %2 AND marTop BETWEEN 0 AND %2 AND spCol BETWEEN 1 AND %2 "
               "AND "
               "spRow BETWEEN 1 AND %2 AND tmbl BETWEEN %3 AND %4, 0)) + (SELECT COUNT(*) FROM lblmx WHERE "
               "NOT "
               "IFNULL(px1 BETWEEN -%5 AND %5 AND py1 BETWEEN -%5 AND %5 AND px2 BETWEEN -%5 AND %5 AND py2 "
               "BETWEEN -%5 AND %5 AND fsize BETWEEN %6 AND %7, 0))")
        .arg(MaxRowsOrColumns)
        .arg(MaxMm)
        .arg(MinBarRatio)
        .arg(MaxBarRatio)
        .arg(MaxDesignPixel)
        .arg(MinFontSize)
        .arg(MaxFontSize);
}

namespace {

// The views over the stock: raw materials first (YI 0), the offcut stock after them (YI 1),
// named by material, each offcut row with its own key and storage place.
QStringList StockViews()
{
    return {
        QStringLiteral(
            "CREATE VIEW vYuanliao AS SELECT i.ylID AS ylID, i.ylCode AS ylCode, i.ylName AS ylName, "
            "i.length AS length, i.width AS width, i.houdu AS houdu, i.price AS price, i.kcl AS kcl, "
            "c.cateName AS cateName, i.color AS color, 0 AS YI, NULL AS offcutID, '' AS place "
            "FROM fxYlinfo i LEFT JOIN fxYlCate c ON i.cateID = c.cateID"),
        QStringLiteral(
            "CREATE VIEW vYCKC AS SELECT ylID, ylCode, ylName, length, width, houdu, price, kcl, cateName, "
            "color, YI, offcutID, place FROM vYuanliao UNION ALL "
            "SELECT y.ylID, i.ylCode, i.ylName, y.length, y.width, i.houdu, i.price, y.kcl, '余料', "
            "i.color, 1, y.ID, y.place FROM fxYuliao y JOIN fxYlinfo i ON y.ylID = i.ylID"),
        QStringLiteral("CREATE VIEW vYuliao AS SELECT y.ID AS ID, i.ylCode AS ylCode, i.ylName AS ylName, "
                       "y.length AS length, y.width AS width, y.kcl AS kcl, y.ylID AS ylID, y.place AS place "
                       "FROM fxYuliao y LEFT JOIN fxYlinfo i ON y.ylID = i.ylID"),
    };
}

} // namespace

QStringList StockPlaceUpgrade()
{
    return QStringList{QStringLiteral("ALTER TABLE fxYuliao ADD COLUMN place TEXT NOT NULL DEFAULT ''"),
                       QStringLiteral("DROP VIEW IF EXISTS vYCKC"),
                       QStringLiteral("DROP VIEW IF EXISTS vYuliao"),
                       QStringLiteral("DROP VIEW IF EXISTS vYuanliao")} +
           StockViews();
}

QStringList DatabaseSchema()
{
    QStringList schema{
        DispSetTable(),
        PrmTable(),
        ShowSetTable(),
        QStringLiteral(
            "CREATE TABLE fxYlCate (cateID INTEGER PRIMARY KEY, cateName TEXT NOT NULL DEFAULT '') STRICT"),
        QStringLiteral(
            "CREATE TABLE fxYlinfo (ylID INTEGER PRIMARY KEY, cateID INTEGER DEFAULT 0, "
            "ylCode TEXT DEFAULT '', ylName TEXT DEFAULT '', length REAL DEFAULT 0, width REAL DEFAULT 0, "
            "houdu REAL DEFAULT 0, color TEXT DEFAULT '', kcl REAL DEFAULT 0, bz TEXT DEFAULT '', "
            "isComUse INTEGER DEFAULT 0, price REAL DEFAULT 0) STRICT"),
        QStringLiteral(
            "CREATE TABLE fxYuliao (ID INTEGER PRIMARY KEY, ylID INTEGER DEFAULT 0, length REAL DEFAULT 0, "
            "width REAL DEFAULT 0, kcl REAL DEFAULT 0, place TEXT NOT NULL DEFAULT '') STRICT"),
        QStringLiteral("CREATE TABLE labmdal (mdID INTEGER PRIMARY KEY, mdName TEXT DEFAULT '', lbRow "
                       "INTEGER DEFAULT 8, "
                       "lbCol INTEGER DEFAULT 3, marLeft REAL DEFAULT 4, marTop REAL DEFAULT 4, "
                       "spCol REAL DEFAULT 42, spRow REAL DEFAULT 24, tmbl REAL DEFAULT 2.0) STRICT"),
        QStringLiteral(
            "CREATE TABLE lblmx (mdID INTEGER NOT NULL, lbType TEXT DEFAULT '1', px1 REAL DEFAULT 0, "
            "py1 REAL DEFAULT 0, px2 REAL DEFAULT 0, py2 REAL DEFAULT 0, content TEXT DEFAULT '', "
            "fsize REAL DEFAULT 9) STRICT"),
    };
    schema << StockViews();
    schema << QStringList{
        LedgerTable(),
        RememberedTable(),
        QStringLiteral("INSERT INTO DispSet DEFAULT VALUES"),
        QStringLiteral("INSERT INTO fxPrm DEFAULT VALUES"),
        QStringLiteral("INSERT INTO ShowSet DEFAULT VALUES"),
        // A 42 × 24 mm label: everything inside it, the barcode of quarter-millimetre modules
        // with its ten modules of white on either side.
        QStringLiteral(
            "INSERT INTO labmdal (mdID, mdName, lbRow, lbCol, marLeft, marTop, spCol, spRow, tmbl) "
            "VALUES (1, '默认模板', 8, 3, 4, 4, 42, 24, 1.0)"),
        QStringLiteral("INSERT INTO lblmx (mdID, lbType, px1, py1, px2, py2, content, fsize) VALUES "
                       "(1, '2', 6, 3, 36, 13, '名称', 9), "
                       "(1, '4', 92, 3, 122, 13, '[日期]', 9), "
                       "(1, '1', 6, 19, 26, 29, '尺寸:', 9), "
                       "(1, '2', 34, 19, 64, 29, '长', 9), "
                       "(1, '1', 66, 19, 74, 29, '×', 9), "
                       "(1, '2', 76, 19, 106, 29, '宽', 9), "
                       "(1, '5', 14, 36, 114, 66, '板件序号', 9)"),
    };
    return schema;
}
