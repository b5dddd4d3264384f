// The composition search pages on a large-font (120 dpi) screen: every control, the entry grid's
// editors and the hit list included, at three quarters of the screen's font, not less.
#include "app/composition/uctlCompositionSearch.h"
#include "tests/app/LargeFontScreen.h"

class TestCompositionLargeFonts : public QObject
{
    Q_OBJECT
private slots:
    void everyControlScaledOnce_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::newRow("simple") << false;
        QTest::newRow("advanced") << true;
    }
    void everyControlScaledOnce()
    {
        QFETCH(bool, advanced);
        QCOMPARE(QWidget().logicalDpiY(), 120);
        uctlCompositionSearch page;
        page.setIsAdvanced(advanced);
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QStringList wrong = LargeFontScreen::notScaledOnce(page);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }
};

QUARVIK_LARGE_FONT_TEST_MAIN(TestCompositionLargeFonts)
#include "tst_compositionlargefonts.moc"
