#include "app/shell/MainLayout.h"

#include <QTest>

using MainLayout::Rect;

Q_DECLARE_METATYPE(Rect)

namespace {
bool same(const Rect &a, const Rect &b)
{
    return qFuzzyCompare(a.left + 1, b.left + 1) && qFuzzyCompare(a.top + 1, b.top + 1)
        && qFuzzyCompare(a.width + 1, b.width + 1) && qFuzzyCompare(a.height + 1, b.height + 1);
}
QByteArray text(const Rect &r)
{
    return QByteArray::number(r.left) + ' ' + QByteArray::number(r.top) + ' ' + QByteArray::number(r.width) + ' '
        + QByteArray::number(r.height);
}
} // namespace

class TestMainLayout : public QObject
{
    Q_OBJECT
private slots:
    // Window sizes in twips (15 per pixel), a toolbar of 600 and a status bar 300 high inside;
    // the overview label is 375 high.
    void compute_data()
    {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("factor");
        QTest::addColumn<float>("captions");    // the width the listbar's captions need
        QTest::addColumn<Rect>("label");
        QTest::addColumn<Rect>("listBar");
        QTest::addColumn<Rect>("description");
        QTest::addColumn<Rect>("detail");
        QTest::addColumn<Rect>("compositionSearch");

        // 800 x 600 pixels, small fonts: the designed layout.
        QTest::newRow("minimum") << 12000.f << 9000.f << 1.f << 0.f << Rect{0, 610, 6000, 375} << Rect{0, 1005, 1965, 7695}
                                 << Rect{1965, 1005, 10035, 2820} << Rect{2025, 3845, 9915, 4855}
                                 << Rect{0, 360, 10035, 7335};
        // Twice as wide: the listbar stops at 2800 twips instead of 3930.
        QTest::newRow("twice as wide") << 24000.f << 9000.f << 1.f << 0.f << Rect{0, 610, 12000, 375}
                                       << Rect{0, 1005, 2800, 7695} << Rect{2800, 1005, 21200, 2820}
                                       << Rect{2860, 3845, 21080, 4855} << Rect{0, 360, 21200, 7335};
        // The listbar grows with the window in steps of a hundredth of the minimum width.
        QTest::newRow("a third wider") << 16000.f << 9000.f << 1.f << 0.f << Rect{0, 610, 8000, 375}
                                       << Rect{0, 1005, 2613.45f, 7695} << Rect{2613.45f, 1005, 13386.55f, 2820}
                                       << Rect{2673.45f, 3845, 13266.55f, 4855} << Rect{0, 360, 13386.55f, 7335};
        // Large fonts: the band is 2115 high and the gaps shrink in proportion.
        QTest::newRow("large fonts") << 12000.f << 9000.f << 0.75f << 0.f << Rect{0, 607.5f, 6000, 375}
                                     << Rect{0, 997.5f, 1965, 7702.5f} << Rect{1965, 997.5f, 10035, 2115}
                                     << Rect{2010, 3127.5f, 9945, 5572.5f} << Rect{0, 360, 10035, 7342.5f};
        // Captions wider than the designed listbar widen it, and the pages give way.
        QTest::newRow("long captions") << 12000.f << 9000.f << 1.f << 2400.f << Rect{0, 610, 6000, 375}
                                       << Rect{0, 1005, 2400, 7695} << Rect{2400, 1005, 9600, 2820}
                                       << Rect{2460, 3845, 9480, 4855} << Rect{0, 360, 9600, 7335};
        QTest::newRow("short captions keep the designed width") << 12000.f << 9000.f << 1.f << 1500.f
                                                                << Rect{0, 610, 6000, 375} << Rect{0, 1005, 1965, 7695}
                                                                << Rect{1965, 1005, 10035, 2820}
                                                                << Rect{2025, 3845, 9915, 4855}
                                                                << Rect{0, 360, 10035, 7335};
    }
    void compute()
    {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, factor);
        QFETCH(float, captions);
        QFETCH(Rect, label);
        QFETCH(Rect, listBar);
        QFETCH(Rect, description);
        QFETCH(Rect, detail);
        QFETCH(Rect, compositionSearch);
        MainLayout::Input in;
        in.innerWidth = width;
        in.windowWidth = width;
        in.windowHeight = height;
        in.minimumWidth = 12000;
        in.minimumHeight = 9000;
        in.toolbarTop = 0;
        in.toolbarHeight = 600;
        in.statusBarTop = height - 300;
        in.overviewLabelHeight = 375;
        in.factor = factor;
        in.listBarMinimumWidth = captions;
        const MainLayout::Result r = MainLayout::compute(in);
        QVERIFY2(same(r.lblUebersicht, label), text(r.lblUebersicht));
        QVERIFY2(same(r.listBar, listBar), text(r.listBar));
        QVERIFY2(same(r.description, description), text(r.description));
        QVERIFY2(same(r.detail, detail), text(r.detail));
        QVERIFY2(same(r.compositionSearch, compositionSearch), text(r.compositionSearch));
        // The label pair spans the window; the search pages take the band's column and the listbar's height.
        QCOMPARE(r.lblAktuellerStahl.left + r.lblAktuellerStahl.width, width);
        QVERIFY(same(r.tabCompositionSearch, Rect{description.left, listBar.top, description.width, listBar.height}));
        QVERIFY(same(r.propertySearch, r.tabCompositionSearch));
        QCOMPARE(r.windowWidth, width);
        QCOMPARE(r.windowHeight, height);
    }

    // Smaller than the minimum snaps back to it.
    void minimumSize_data()
    {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("snappedWidth");
        QTest::addColumn<float>("snappedHeight");
        QTest::newRow("narrow") << 9000.f << 9500.f << 12000.f << 9500.f;
        QTest::newRow("low") << 13000.f << 6000.f << 13000.f << 9000.f;
        QTest::newRow("both") << 100.f << 100.f << 12000.f << 9000.f;
        QTest::newRow("large enough") << 12000.f << 9000.f << 12000.f << 9000.f;
    }
    void minimumSize()
    {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, snappedWidth);
        QFETCH(float, snappedHeight);
        MainLayout::Input in;
        in.innerWidth = in.windowWidth = width;
        in.windowHeight = height;
        in.minimumWidth = 12000;
        in.minimumHeight = 9000;
        const MainLayout::Result r = MainLayout::compute(in);
        QCOMPARE(r.windowWidth, snappedWidth);
        QCOMPARE(r.windowHeight, snappedHeight);
    }

    // Size limits and maximising by screen, work area, fonts and the fit-to-screen option.
    void place_data()
    {
        QTest::addColumn<float>("screenWidth");
        QTest::addColumn<int>("workArea");
        QTest::addColumn<float>("factor");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<float>("minWidth");
        QTest::addColumn<float>("minHeight");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal screen") << 19200.f << 15600 << 1.f << false << 12000.f << 9000.f << false;
        QTest::newRow("low work area") << 19200.f << 7500 << 1.f << false << 12000.f << 7500.f << false;
        QTest::newRow("fit to screen") << 19200.f << 15600 << 1.f << true << 12000.f << 9000.f << true;
        QTest::newRow("800 wide, large fonts") << 12000.f << 8400 << 0.75f << false << 12000.f << 8400.f << true;
        QTest::newRow("800 wide, small fonts") << 12000.f << 8400 << 1.f << false << 12000.f << 8400.f << false;
        QTest::newRow("large fonts, wide screen") << 19200.f << 15600 << 0.75f << false << 12000.f << 9000.f << false;
    }
    void place()
    {
        QFETCH(float, screenWidth);
        QFETCH(int, workArea);
        QFETCH(float, factor);
        QFETCH(bool, fit);
        QFETCH(float, minWidth);
        QFETCH(float, minHeight);
        QFETCH(bool, maximised);
        const MainLayout::Placement p = MainLayout::place(15, 15, screenWidth, workArea, factor, fit);
        QCOMPARE(p.minimumWidth, minWidth);
        QCOMPARE(p.minimumHeight, minHeight);
        QCOMPARE(p.maximised, maximised);
    }
};

QTEST_MAIN(TestMainLayout)
#include "tst_mainlayout.moc"
