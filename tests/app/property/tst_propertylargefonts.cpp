// The property search page on a large-font (120 dpi) screen: every control, the search grid's
// editors and the details grid included, at three quarters of the screen's font, not less.
#include "app/property/uctlPropertySearch.h"
#include "tests/app/LargeFontScreen.h"

class TestPropertyLargeFonts : public QObject
{
    Q_OBJECT
private slots:
    void everyControlScaledOnce()
    {
        QCOMPARE(QWidget().logicalDpiY(), 120);
        uctlPropertySearch page;
        page.resize(1000, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QStringList wrong = LargeFontScreen::notScaledOnce(page);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }
};

QUARVIK_LARGE_FONT_TEST_MAIN(TestPropertyLargeFonts)
#include "tst_propertylargefonts.moc"
