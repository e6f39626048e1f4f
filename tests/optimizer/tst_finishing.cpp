#include <QTest>
class TestFinishing : public QObject
{
    Q_OBJECT
};
QTEST_APPLESS_MAIN(TestFinishing)
#include "tst_finishing.moc"
