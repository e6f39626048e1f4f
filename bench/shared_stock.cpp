// The shared database against the local file, timed: a stock of 10,000 materials and
// 50,000 offcuts is made in a local file and brought into a throw-away PostgreSQL server
// (as 导入本机数据 does), then on each the material window is opened (its categories, all
// materials and the first one's offcuts read and shown) several times, and a scheme of 400
// part pieces on 60 sheets of 12 stock rows is posted. Prints the median times and their
// ratio. Usage: shared_stock [MATERIALS [OFFCUTS]]
#include <algorithm>
#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "PostgresCluster.h"
#include "ScriptedDialogs.h"
#include "platform/Places.h"
#include "stock/LocalImport.h"
#include "stock/StockPosting.h"
#include "stock/gui/UnitWuLiao.h"

namespace {

void MakeStock(TsysData& data, int materials, int offcuts)
{
    data.RunAtomically([&] {
        QSqlQuery category(data.myCon());
        category.exec(QStringLiteral("INSERT INTO fxYlCate(cateName) VALUES('玻璃')"));
        QSqlQuery material(data.myCon());
        material.prepare(
            QStringLiteral("INSERT INTO fxYlinfo(cateID,ylCode,ylName,length,width,houdu,kcl,price) "
                           "VALUES(1,?,?,?,?,5,1000,30)"));
        for (int m = 1; m <= materials; ++m) {
            material.addBindValue(QStringLiteral("C-%1").arg(m));
            material.addBindValue(QStringLiteral("白玻 %1").arg(m));
            material.addBindValue(2440 + m % 7);
            material.addBindValue(1220);
            material.exec();
        }
        QSqlQuery offcut(data.myCon());
        offcut.prepare(
            QStringLiteral("INSERT INTO fxYuliao(ylID,length,width,kcl,place) VALUES(?,?,?,2,'A-1')"));
        for (int o = 0; o < offcuts; ++o) {
            offcut.addBindValue(1 + o % materials);
            offcut.addBindValue(300 + o % 900);
            offcut.addBindValue(200 + o % 500);
            offcut.exec();
        }
    });
}

double MedianMs(const std::function<void()>& run, int times = 5)
{
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

double OpenWindowMs()
{
    return MedianMs([] {
        TfrmWuLiao window(nullptr);
        window.show();
        QApplication::processEvents();
    });
}

// 400 pieces on 60 sheets of 12 stock rows: 8 materials and 4 offcut rows.
QList<TStockUse> SchemeUses()
{
    QList<TStockUse> uses;
    for (int m = 1; m <= 8; ++m)
        uses.append({{TStockRef::TKind::Material, m}, QStringLiteral("白玻"), 2440, 1220, 7});
    for (int y = 1; y <= 4; ++y)
        uses.append({{TStockRef::TKind::Offcut, y}, QStringLiteral("白玻"), 800, 600, 1});
    return uses;
}

double PostMs(TsysData& data)
{
    return MedianMs([&] { DeductStock(SchemeUses(), QStringLiteral("冲减库存：bench"), true, data); });
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int materials = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int offcuts = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 50000;
    QTemporaryDir folder;
    SetAppDirForTesting(folder.path());
    TScriptedDialogs dialogs;
    TPostgresCluster server;
    if (!server.Running()) {
        std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(server.Error()));
        return 1;
    }
    const TServerAddress address = server.NewDatabase();

    TsysData local;
    MakeStock(local, materials, offcuts);
    const double localOpen = OpenWindowMs();
    const double localPost = PostMs(local);

    TsysData shared(address);
    QElapsedTimer clock;
    clock.start();
    ImportLocalDatabase(local.DatabaseFile(), shared);
    const double importSeconds = clock.nsecsElapsed() / 1e9;
    const double sharedOpen = OpenWindowMs();
    const double sharedPost = PostMs(shared);

    std::printf("%d materials, %d offcuts\n", materials, offcuts);
    std::printf("material window opened: local %.1f ms, shared %.1f ms, ratio %.2f\n", localOpen, sharedOpen,
                sharedOpen / localOpen);
    std::printf("posting 400 pieces from 12 stock rows: local %.1f ms, shared %.1f ms\n", localPost,
                sharedPost);
    std::printf("local data imported into the shared database: %.1f s\n", importSeconds);
    return 0;
}
