#include "store/DatabaseSchema.h"

QStringList DatabaseSchema()
{
    return {
        QStringLiteral(
            "CREATE TABLE DispSet (rawRC INTEGER NOT NULL DEFAULT 50, eleRC INTEGER NOT NULL DEFAULT 500, "
            "rawName TEXT DEFAULT '名称', rawShowName INTEGER DEFAULT 1, rawDemo TEXT DEFAULT '备注', "
            "rawShowDemo INTEGER DEFAULT 0, rawLength TEXT DEFAULT '长(mm)', rawWidth TEXT DEFAULT '宽(mm)', "
            "rawCount TEXT DEFAULT '可用量', rawPrio TEXT DEFAULT '优先', rawShowPrio INTEGER DEFAULT 0, "
            "rawPrice TEXT DEFAULT '单价', rawShowPrice INTEGER DEFAULT 0, eleName TEXT DEFAULT '名称', "
            "eleShowName INTEGER DEFAULT 1, eleDemo TEXT DEFAULT '备注', eleShowDemo INTEGER DEFAULT 0, "
            "eleDemo2 TEXT DEFAULT '备注2', eleShowDemo2 INTEGER DEFAULT 0, eleDemo3 TEXT DEFAULT '备注3', "
            "eleShowDemo3 INTEGER DEFAULT 0, eleLength TEXT DEFAULT '长(mm)', eleWidth TEXT DEFAULT "
            "'宽(mm)', "
            "eleCount TEXT DEFAULT '数量', PnlWidth INTEGER DEFAULT 240, eleWL TEXT DEFAULT '有纹路', "
            "eleShowWL INTEGER DEFAULT 1) STRICT"),
        QStringLiteral(
            "CREATE TABLE fxPrm (OptTm INTEGER DEFAULT 10, Blade REAL DEFAULT 0, PriCut INTEGER DEFAULT 1, "
            "FirCut INTEGER DEFAULT 1, LayOut INTEGER DEFAULT 1, lingyin INTEGER DEFAULT 0, "
            "fontSize INTEGER DEFAULT 9, EdgT INTEGER DEFAULT 0, EdgB INTEGER DEFAULT 0, "
            "EdgL INTEGER DEFAULT 0, EdgR INTEGER DEFAULT 0, BinL INTEGER DEFAULT 100, "
            "BinW INTEGER DEFAULT 100, wucha INTEGER DEFAULT 0, fileKey TEXT DEFAULT 'D3C7E5A') STRICT"),
        QStringLiteral(
            "CREATE TABLE ShowSet (ShowXH INTEGER DEFAULT 1, ShowName INTEGER DEFAULT 1, "
            "ShowDemo INTEGER DEFAULT 0, ShowDemo2 INTEGER DEFAULT 0, ShowDemo3 INTEGER DEFAULT 0, "
            "ShowSize INTEGER DEFAULT 1, ShowBin INTEGER DEFAULT 1) STRICT"),
        QStringLiteral(
            "CREATE TABLE fxYlCate (cateID INTEGER PRIMARY KEY, cateName TEXT NOT NULL DEFAULT '') STRICT"),
        QStringLiteral(
            "CREATE TABLE fxYlinfo (ylID INTEGER PRIMARY KEY, cateID INTEGER DEFAULT 0, "
            "ylCode TEXT DEFAULT '', ylName TEXT DEFAULT '', length REAL DEFAULT 0, width REAL DEFAULT 0, "
            "houdu REAL DEFAULT 0, color TEXT DEFAULT '', kcl REAL DEFAULT 0, bz TEXT DEFAULT '', "
            "isComUse INTEGER DEFAULT 0, price REAL DEFAULT 0) STRICT"),
        QStringLiteral(
            "CREATE TABLE fxYuliao (ID INTEGER PRIMARY KEY, ylID INTEGER DEFAULT 0, length REAL DEFAULT 0, "
            "width REAL DEFAULT 0, kcl REAL DEFAULT 0) STRICT"),
        QStringLiteral("CREATE TABLE labmdal (mdID INTEGER PRIMARY KEY, mdName TEXT DEFAULT '', lbRow "
                       "INTEGER DEFAULT 8, "
                       "lbCol INTEGER DEFAULT 3, marLeft REAL DEFAULT 4, marTop REAL DEFAULT 4, "
                       "spCol REAL DEFAULT 42, spRow REAL DEFAULT 24, tmbl REAL DEFAULT 2.0) STRICT"),
        QStringLiteral(
            "CREATE TABLE lblmx (mdID INTEGER NOT NULL, lbType TEXT DEFAULT '1', px1 REAL DEFAULT 0, "
            "py1 REAL DEFAULT 0, px2 REAL DEFAULT 0, py2 REAL DEFAULT 0, content TEXT DEFAULT '', "
            "fsize REAL DEFAULT 9) STRICT"),
        // Raw materials sort first (YI 0), offcut stock after them (YI 1), named by material.
        QStringLiteral(
            "CREATE VIEW vYuanliao AS SELECT i.ylID AS ylID, i.ylCode AS ylCode, i.ylName AS ylName, "
            "i.length AS length, i.width AS width, i.houdu AS houdu, i.price AS price, i.kcl AS kcl, "
            "c.cateName AS cateName, i.color AS color, 0 AS YI "
            "FROM fxYlinfo i LEFT JOIN fxYlCate c ON i.cateID = c.cateID"),
        QStringLiteral(
            "CREATE VIEW vYCKC AS SELECT ylID, ylCode, ylName, length, width, houdu, price, kcl, cateName, "
            "color, YI FROM vYuanliao UNION ALL "
            "SELECT y.ylID, i.ylCode, i.ylName, y.length, y.width, i.houdu, i.price, y.kcl, '余料', "
            "i.color, 1 FROM fxYuliao y JOIN fxYlinfo i ON y.ylID = i.ylID"),
        QStringLiteral("CREATE VIEW vYuliao AS SELECT y.ID AS ID, i.ylCode AS ylCode, i.ylName AS ylName, "
                       "y.length AS length, y.width AS width, y.kcl AS kcl, y.ylID AS ylID "
                       "FROM fxYuliao y LEFT JOIN fxYlinfo i ON y.ylID = i.ylID"),
        QStringLiteral("INSERT INTO DispSet DEFAULT VALUES"),
        QStringLiteral("INSERT INTO fxPrm DEFAULT VALUES"),
        QStringLiteral("INSERT INTO ShowSet DEFAULT VALUES"),
        QStringLiteral(
            "INSERT INTO labmdal (mdID, mdName, lbRow, lbCol, marLeft, marTop, spCol, spRow, tmbl) "
            "VALUES (1, '默认模板', 8, 3, 4, 4, 42, 24, 2.0)"),
        QStringLiteral("INSERT INTO lblmx (mdID, lbType, px1, py1, px2, py2, content, fsize) VALUES "
                       "(1, '2', 6, 4, 36, 14, '名称', 9), "
                       "(1, '1', 6, 20, 26, 30, '尺寸:', 9), "
                       "(1, '2', 40, 20, 70, 30, '长', 9), "
                       "(1, '1', 72, 20, 80, 30, '×', 9), "
                       "(1, '2', 82, 20, 112, 30, '宽', 9), "
                       "(1, '4', 100, 4, 130, 14, '[日期]', 9), "
                       "(1, '5', 6, 40, 150, 80, '板件序号', 9)"),
    };
}
