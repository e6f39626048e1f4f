#include <QTest>
class TestSchemebuilder : public QObject
{
    Q_OBJECT
};
QTEST_APPLESS_MAIN(TestSchemebuilder)
#include "tst_schemebuilder.moc"
