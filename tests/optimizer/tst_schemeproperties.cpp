#include <QTest>
class TestSchemeproperties : public QObject
{
    Q_OBJECT
};
QTEST_APPLESS_MAIN(TestSchemeproperties)
#include "tst_schemeproperties.moc"
