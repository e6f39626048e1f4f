#include <QTest>
class TestTrvkcut : public QObject
{
    Q_OBJECT
};
QTEST_APPLESS_MAIN(TestTrvkcut)
#include "tst_trvkcut.moc"
