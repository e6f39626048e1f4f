#include <QTest>
class TestSearch : public QObject
{
    Q_OBJECT
};
QTEST_APPLESS_MAIN(TestSearch)
#include "tst_search.moc"
