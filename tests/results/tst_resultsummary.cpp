#include <QTest>
class TestResultSummary : public QObject
{
    Q_OBJECT
};
QTEST_APPLESS_MAIN(TestResultSummary)
#include "tst_resultsummary.moc"
