#include "platform/core/Failure.h"
#include "platform/widgets/ListBar.h"
#include "tests/platform/core/FailureOf.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The navigation bar's shape: three groups, ten items in the first two.
struct Bar
{
    Bar()
    {
        bar.resize(200, 500);
        QPixmap pm(32, 32);
        pm.fill(Qt::blue);
        search = bar.AddGroup("SUCHEN", "Suchen");
        overview = bar.AddGroup("UEBERSICHT", QString::fromUtf8("Übersicht"));
        favourites = bar.AddGroup("FAVORITEN", "Favoriten");
        for (const char *k : {"AUSWAHL", "SUCHEN_ANALYSE", "SUCHEN_MECH_EIGENSCHAFTEN"})
            search->Add(k, QString(k).toLower(), QIcon(pm), QIcon(pm));
        for (const char *k : {"CHEM_ANALYSE", "LIEFERFIRMEN", "MECH_EIGENSCHAFTEN", "PHYS_EIGENSCHAFTEN",
                              "WBH_EIGENSCHAFTEN", "INFO", "NORMENVERGLEICH"})
            overview->Add(k, QString(k).toLower());
    }
    void show()
    {
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
    }
    ListBar bar;
    ListBarGroup *search;
    ListBarGroup *overview;
    ListBarGroup *favourites;
};

}

class tst_ListBar : public QObject
{
    Q_OBJECT
private slots:
    void itemsByKeyAndPosition();
    void keysAreUniqueAcrossGroups();
    void removeAndClear();
    void groupChangeByUserCanBeRefused();
    void groupChangeByCodeAsksNobody();
    void itemClickAndMouseMove();
    void captionLines_data();
    void captionLines();
    void captionsOfTheNavigationBarFit();
    void scrollsByWholeItems_data();
    void scrollsByWholeItems();
    void keyboardWalk_data();
    void keyboardWalk();
    void keyboardScrollsItsItemIntoView();
};

void tst_ListBar::itemsByKeyAndPosition()
{
    Bar b;
    QCOMPARE(b.bar.GroupCount(), 3);
    QCOMPARE(b.bar.Group("UEBERSICHT"), b.overview);
    QCOMPARE(b.overview->Index(), 2);
    QCOMPARE(b.bar.Group(4), nullptr);
    QCOMPARE(b.bar.Group("NONE"), nullptr);
    QCOMPARE(b.bar.CurrentGroup(), b.search);   // the first group is current from the start

    QCOMPARE(b.bar.ItemCount(), 10);
    QCOMPARE(b.bar.Item(1)->Key(), QStringLiteral("AUSWAHL"));
    QCOMPARE(b.bar.Item(4)->Key(), QStringLiteral("CHEM_ANALYSE"));   // positions run across the groups
    QCOMPARE(b.bar.Item(10)->Key(), QStringLiteral("NORMENVERGLEICH"));
    QCOMPARE(b.bar.Item(11), nullptr);
    QCOMPARE(b.bar.Item(0), nullptr);
    QCOMPARE(b.bar.ItemIndex(b.bar.Item("INFO")), 9);
    QCOMPARE(b.bar.Item("INFO")->Index(), 6);
    QCOMPARE(b.bar.Item("INFO")->Group(), b.overview);
    QCOMPARE(b.bar.Item("FAV_INFO"), nullptr);
    QCOMPARE(b.overview->Item("AUSWAHL"), nullptr);   // a group finds only its own items

    ListBarItem *fav = b.favourites->Add("FAV_INFO", b.bar.Item("INFO")->Text());
    fav->setIconLarge(b.bar.Item(1)->IconLarge());
    QCOMPARE(b.bar.ItemIndex(fav), 11);
    QVERIFY(!fav->IconLarge().isNull());
    QVERIFY(fav->IconSmall().isNull());

    QVERIFY(!b.bar.Item(5)->Tag());
    b.bar.Item(5)->setTag(true);
    QVERIFY(b.bar.Item("LIEFERFIRMEN")->Tag());
    b.bar.Item(5)->setText(QStringLiteral("Suppliers"));
    QCOMPARE(b.bar.Item("LIEFERFIRMEN")->Text(), QStringLiteral("Suppliers"));
}

void tst_ListBar::keysAreUniqueAcrossGroups()
{
    Bar b;
    QCOMPARE(failureOf([&] { b.favourites->Add("INFO", "again"); }), int(Failure::KeyAlreadyAssociated));
    QCOMPARE(failureOf([&] { b.bar.AddGroup("SUCHEN", "again"); }), int(Failure::KeyAlreadyAssociated));
    QCOMPARE(b.favourites->Count(), 0);
    // Items without a key are allowed side by side.
    b.favourites->Add(QString(), "one");
    b.favourites->Add(QString(), "two");
    QCOMPARE(b.favourites->Count(), 2);
}

void tst_ListBar::removeAndClear()
{
    Bar b;
    b.favourites->Add("FAV_AUSWAHL", "a");
    b.favourites->Add("FAV_INFO", "i");
    b.favourites->Remove("FAV_AUSWAHL");
    QCOMPARE(b.favourites->Count(), 1);
    QCOMPARE(b.favourites->Item(1)->Key(), QStringLiteral("FAV_INFO"));
    QCOMPARE(failureOf([&] { b.favourites->Remove("FAV_AUSWAHL"); }), int(ListBar::ElementNotFound));
    QCOMPARE(failureOf([&] { b.favourites->Remove(5); }), int(ListBar::ElementNotFound));
    b.favourites->Add("FAV_AUSWAHL", "a");   // the key is free again
    b.favourites->Clear();
    QCOMPARE(b.favourites->Count(), 0);
    QCOMPARE(b.bar.ItemCount(), 10);
    QCOMPARE(b.bar.Item("FAV_INFO"), nullptr);
}

void tst_ListBar::groupChangeByUserCanBeRefused()
{
    Bar b;
    b.show();
    bool materialShown = false;
    QSignalSpy changed(&b.bar, &ListBar::CurrentGroupChanged);
    QList<QPair<QString, QString>> asked;
    connect(&b.bar, &ListBar::BeforeGroupChange, &b.bar,
            [&](ListBarGroup *newGroup, ListBarGroup *oldGroup, bool &cancel) {
                asked << qMakePair(newGroup->Key(), oldGroup->Key());
                cancel = newGroup->Key() == QLatin1String("UEBERSICHT") && !materialShown;
            });

    QTest::mouseClick(&b.bar, Qt::LeftButton, {}, b.bar.GroupRect(2).center());
    QCOMPARE(b.bar.CurrentGroup(), b.search);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0], qMakePair(QStringLiteral("UEBERSICHT"), QStringLiteral("SUCHEN")));

    QTest::mouseClick(&b.bar, Qt::LeftButton, {}, b.bar.GroupRect(3).center());
    QCOMPARE(b.bar.CurrentGroup(), b.favourites);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].value<ListBarGroup *>(), b.favourites);
    QCOMPARE(changed[0][1].value<ListBarGroup *>(), b.search);

    materialShown = true;
    QTest::mouseClick(&b.bar, Qt::LeftButton, {}, b.bar.GroupRect(2).center());
    QCOMPARE(b.bar.CurrentGroup(), b.overview);
    // A click on the current group's own heading is no change.
    QTest::mouseClick(&b.bar, Qt::LeftButton, {}, b.bar.GroupRect(2).center());
    QCOMPARE(asked.size(), 3);
    QCOMPARE(changed.size(), 2);
}

void tst_ListBar::groupChangeByCodeAsksNobody()
{
    Bar b;
    int asked = 0;
    connect(&b.bar, &ListBar::BeforeGroupChange, &b.bar, [&](ListBarGroup *, ListBarGroup *, bool &cancel) {
        ++asked;
        cancel = true;
    });
    QSignalSpy changed(&b.bar, &ListBar::CurrentGroupChanged);
    b.bar.setCurrentGroup(2);
    QCOMPARE(b.bar.CurrentGroup(), b.overview);
    b.bar.setCurrentGroup("FAVORITEN");
    b.bar.setCurrentGroup(b.search);
    QCOMPARE(b.bar.CurrentGroup(), b.search);
    QCOMPARE(changed.size(), 3);
    QCOMPARE(asked, 0);
    QCOMPARE(failureOf([&] { b.bar.setCurrentGroup("NONE"); }), int(ListBar::ElementNotFound));
    QCOMPARE(failureOf([&] { b.bar.setCurrentGroup(0); }), int(ListBar::ElementNotFound));
}

void tst_ListBar::itemClickAndMouseMove()
{
    Bar b;
    b.show();
    QSignalSpy clicked(&b.bar, &ListBar::ItemClick);
    QSignalSpy moved(&b.bar, &ListBar::MouseMove);
    ListBarItem *analysis = b.bar.Item("SUCHEN_ANALYSE");
    QVERIFY(!b.bar.ItemRect(analysis).isEmpty());
    QVERIFY(b.bar.ItemRect(b.bar.Item("INFO")).isEmpty());   // not in the current group
    QTest::mouseClick(&b.bar, Qt::LeftButton, {}, b.bar.ItemRect(analysis).center());
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked[0][0].value<ListBarItem *>(), analysis);

    // Small icons make shorter items.
    const int large = b.bar.ItemRect(analysis).height();
    b.search->setIconSize(ListBarGroup::Small);
    QVERIFY(b.bar.ItemRect(analysis).height() < large);
    QTest::mouseClick(&b.bar, Qt::LeftButton, {}, b.bar.ItemRect(analysis).center());
    QCOMPARE(clicked.size(), 2);

    QTest::mouseMove(&b.bar, QPoint(20, 200));
    QTRY_VERIFY(!moved.isEmpty());
}

QTEST_MAIN(tst_ListBar)
#include "tst_listbar.moc"

// Captions break between words onto the lines there are; what still does not fit is elided.
void tst_ListBar::captionLines_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("widthOf");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("elided");
    QTest::newRow("fits on one line") << "Info" << "Info" << 2 << QStringList{"Info"} << false;
    QTest::newRow("two words, two lines") << "mechanische Eigenschaften" << "Eigenschaften" << 2
                                          << QStringList{"mechanische", "Eigenschaften"} << false;
    QTest::newRow("five words, two lines, last elided") << "aa bb cc dd ee" << "aa bb" << 2 << QStringList{"aa bb"} << true;
    QTest::newRow("one line only") << "mechanische Eigenschaften" << "mechanische" << 1 << QStringList{} << true;
    QTest::newRow("one long word") << "Wärmebehandlungseigenschaften" << "Wärme" << 2 << QStringList{} << true;
    QTest::newRow("empty") << "" << "x" << 2 << QStringList{} << false;
}

void tst_ListBar::captionLines()
{
    QFETCH(QString, caption);
    QFETCH(QString, widthOf);
    QFETCH(int, maxLines);
    QFETCH(QStringList, lines);
    QFETCH(bool, elided);
    const QFontMetrics fm(QApplication::font());
    const int width = fm.horizontalAdvance(widthOf) + 1;
    const QStringList got = ListBar::captionLines(caption, fm, width, maxLines);
    QVERIFY(got.size() <= maxLines);
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(got.value(i), lines.at(i));
    for (const QString &l : got)
        QVERIFY(fm.horizontalAdvance(l) <= width);
    QCOMPARE(!got.isEmpty() && got.last().endsWith(QChar(0x2026)), elided);
}

// At the width the bar asks for, the program's longest captions show whole in both icon sizes,
// broken onto two lines where they need it; narrower, what is cut shows whole as the tooltip.
void tst_ListBar::captionsOfTheNavigationBarFit()
{
    ListBar bar;
    ListBarGroup *g = bar.AddGroup("UEBERSICHT", "Übersicht");
    for (const char *caption : {"mechanische Eigenschaften", "Physikalische Eigenschaften", "Wärmebehandlung",
                                "Normenvergleich", "caractéristiques mécaniques", "Correspondance des normes",
                                "Propriétés de traitement thermique", "Mechanical properties", "Standard comparison"})
        g->Add(QString::fromUtf8(caption).toUpper(), QString::fromUtf8(caption));
    for (const int size : {int(ListBarGroup::Large), int(ListBarGroup::Small)}) {
        g->setIconSize(size);
        bar.resize(std::max(131, bar.minimumSizeHint().width()), 500);
        for (int i = 1; i <= g->Count(); ++i) {
            const QStringList lines = bar.ItemCaptionLines(g->Item(i));
            QVERIFY(lines.size() <= 2);
            QCOMPARE(lines.join(QLatin1Char(' ')), g->Item(i)->Text());
        }
    }
    bar.resize(60, 500);
    const QStringList cut = bar.ItemCaptionLines(g->Item(1));
    QCOMPARE(cut.size(), 2);
    QVERIFY(cut.last().endsWith(QChar(0x2026)));
}

void tst_ListBar::scrollsByWholeItems_data()
{
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<int>("height");
    QTest::newRow("large icons") << int(ListBarGroup::Large) << 420;
    QTest::newRow("small icons, a short bar") << int(ListBarGroup::Small) << 200;
}

namespace {

void turnWheel(ListBar &bar, int delta)
{
    const QPoint middle = bar.rect().center();
    QWheelEvent e(middle, bar.mapToGlobal(middle), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &e);
}

}

// A group taller than the bar scrolls one whole item per press of its scroll buttons and per
// notch of the wheel; no item is ever drawn over another, and the end shows the last item whole.
void tst_ListBar::scrollsByWholeItems()
{
    QFETCH(int, iconSize);
    QFETCH(int, height);
    Bar b;
    for (int i = 0; i < 10; ++i)
        b.favourites->Add(QStringLiteral("FAV%1").arg(i), QStringLiteral("favourite number %1").arg(i));
    b.bar.setCurrentGroup("FAVORITEN");
    b.favourites->setIconSize(iconSize);
    b.bar.resize(200, height);
    b.show();
    ListBar &bar = b.bar;
    ListBarGroup *g = b.favourites;

    const auto checkNoOverlap = [&] {
        for (int i = 1; i <= g->Count(); ++i) {
            const QRect a = bar.ItemRect(g->Item(i));
            if (i < bar.FirstShownItem())
                QVERIFY(a.isEmpty());
            for (int j = i + 1; j <= g->Count(); ++j)
                QVERIFY2(!a.intersects(bar.ItemRect(g->Item(j))), qPrintable(QStringLiteral("%1 over %2").arg(i).arg(j)));
        }
        QVERIFY(!bar.ItemRect(g->Item(bar.FirstShownItem())).isEmpty());
    };
    QCOMPARE(bar.FirstShownItem(), 1);
    QVERIFY(bar.ScrollUpRect().isEmpty());
    QVERIFY(!bar.ScrollDownRect().isEmpty());
    QVERIFY(bar.ItemRect(g->Item(10)).height() < bar.ItemRect(g->Item(1)).height());

    int presses = 0;
    while (!bar.ScrollDownRect().isEmpty() && presses < 20) {
        const int before = bar.FirstShownItem();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.ScrollDownRect().center());
        QCOMPARE(bar.FirstShownItem(), before + 1);
        checkNoOverlap();
        ++presses;
    }
    QVERIFY(presses > 0 && presses < 10);
    QVERIFY(!bar.ScrollUpRect().isEmpty());
    // At the end the last item shows whole, and a further turn of the wheel stays there.
    QCOMPARE(bar.ItemRect(g->Item(10)).height(), bar.ItemRect(g->Item(bar.FirstShownItem())).height());
    const int end = bar.FirstShownItem();
    turnWheel(bar, -120);
    QCOMPARE(bar.FirstShownItem(), end);

    // Back by the wheel, one item a notch; half a notch is not yet an item.
    turnWheel(bar, 60);
    QCOMPARE(bar.FirstShownItem(), end);
    turnWheel(bar, 60);
    QCOMPARE(bar.FirstShownItem(), end - 1);
    checkNoOverlap();
    for (int i = 0; i < 20; ++i)
        turnWheel(bar, 120);
    QCOMPARE(bar.FirstShownItem(), 1);
    QVERIFY(bar.ScrollUpRect().isEmpty());

    // Scrolled down, a change of icon size starts the group at its top again.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.ScrollDownRect().center());
    QCOMPARE(bar.FirstShownItem(), 2);
    g->setIconSize(iconSize == ListBarGroup::Large ? ListBarGroup::Small : ListBarGroup::Large);
    QCOMPARE(bar.FirstShownItem(), 1);
    QVERIFY(!bar.ItemRect(g->Item(1)).isEmpty());
}

// The keyboard walks the headings and the open group's items in the order they are drawn; Enter
// or Space opens a heading's group, asking first as a click does, or clicks an item.
void tst_ListBar::keyboardWalk_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("standsOn");   // an item's key, or "heading " and the group's key
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("group");
    QTest::newRow("starts on the open group's heading") << "" << "heading SUCHEN" << "" << "SUCHEN";
    QTest::newRow("Up stays on the first heading") << "Up Up" << "heading SUCHEN" << "" << "SUCHEN";
    QTest::newRow("an item, Enter") << "Down Down Return" << "SUCHEN_ANALYSE" << "SUCHEN_ANALYSE" << "SUCHEN";
    QTest::newRow("Space on an item") << "Down Space" << "AUSWAHL" << "AUSWAHL" << "SUCHEN";
    QTest::newRow("past the items to the next heading") << "Down Down Down Down" << "heading UEBERSICHT" << ""
                                                        << "SUCHEN";
    QTest::newRow("a heading refused") << "Down Down Down Down Return" << "heading UEBERSICHT" << "" << "SUCHEN";
    QTest::newRow("End, Enter opens the last group") << "End Return" << "heading FAVORITEN" << "" << "FAVORITEN";
    QTest::newRow("then Home") << "End Return Home" << "heading SUCHEN" << "" << "FAVORITEN";
    QTest::newRow("an opened group goes on at its first item")
        << "End Return Up Space" << "CHEM_ANALYSE" << "" << "UEBERSICHT";
    QTest::newRow("and its items") << "End Return Up Space Down Return" << "LIEFERFIRMEN" << "LIEFERFIRMEN"
                                   << "UEBERSICHT";
}

void tst_ListBar::keyboardWalk()
{
    QFETCH(QString, keys);
    QFETCH(QString, standsOn);
    QFETCH(QString, clicked);
    QFETCH(QString, group);
    Bar b;
    b.show();
    QCOMPARE(b.bar.focusPolicy(), Qt::TabFocus);
    // The overview opens only by the heading at the end of the walk, once the favourites are open.
    connect(&b.bar, &ListBar::BeforeGroupChange, &b.bar, [&b](ListBarGroup *newGroup, ListBarGroup *, bool &cancel) {
        cancel = newGroup == b.overview && b.bar.CurrentGroup() == b.search;
    });
    QStringList clicks;
    connect(&b.bar, &ListBar::ItemClick, &b.bar, [&clicks](ListBarItem *item) { clicks << item->Key(); });
    b.bar.setFocus(Qt::TabFocusReason);
    const struct
    {
        const char *name;
        Qt::Key key;
    } named[] = {{"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},   {"Home", Qt::Key_Home},
                 {"End", Qt::Key_End},       {"Return", Qt::Key_Return}, {"Space", Qt::Key_Space}};
    for (const QString &k : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto *found = std::find_if(std::begin(named), std::end(named),
                                         [&k](const auto &n) { return k == QLatin1String(n.name); });
        QVERIFY2(found != std::end(named), qPrintable(k));
        QTest::keyClick(&b.bar, found->key);
    }
    const ListBarItem *item = b.bar.KeyboardItem();
    const QString stands = item ? item->Key()
                                : QStringLiteral("heading ") + b.bar.Group(b.bar.KeyboardGroup())->Key();
    QCOMPARE(stands, standsOn);
    QCOMPARE(clicks, clicked.isEmpty() ? QStringList() : QStringList{clicked});
    QCOMPARE(b.bar.CurrentGroup()->Key(), group);
}

// In a group taller than the bar, the item the keyboard reaches is scrolled into view whole.
void tst_ListBar::keyboardScrollsItsItemIntoView()
{
    Bar b;
    b.bar.resize(200, 260);
    b.show();
    b.bar.setCurrentGroup(b.overview);
    const int whole = b.bar.ItemRect(b.overview->Item(1)).height();
    QVERIFY(whole > 0);
    const ListBarItem *last = b.overview->Item(b.overview->Count());
    QVERIFY(b.bar.ItemRect(last).height() < whole);
    b.bar.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&b.bar, Qt::Key_End);     // the favourites' heading below the items
    QTest::keyClick(&b.bar, Qt::Key_Up);      // the last item
    QCOMPARE(b.bar.KeyboardItem(), last);
    QVERIFY(b.bar.FirstShownItem() > 1);
    QCOMPARE(b.bar.ItemRect(last).height(), whole);
    QTest::keyClick(&b.bar, Qt::Key_Home);
    QTest::keyClick(&b.bar, Qt::Key_Down);
    QTest::keyClick(&b.bar, Qt::Key_Down);    // the first item again
    QCOMPARE(b.bar.KeyboardItem(), b.overview->Item(1));
    QCOMPARE(b.bar.FirstShownItem(), 1);
}
