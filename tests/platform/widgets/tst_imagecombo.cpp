#include "platform/core/Failure.h"
#include "platform/widgets/ImageCombo.h"
#include "platform/widgets/ImageList.h"

#include <QSignalSpy>
#include <QtTest>

class tst_ImageCombo : public QObject
{
    Q_OBJECT
private slots:
    void methodCombo();
};

void tst_ImageCombo::methodCombo()
{
    ImageList images;
    QPixmap inside(12, 12);
    inside.fill(Qt::green);
    QPixmap outside(14, 14);
    outside.fill(Qt::red);
    images.Add("inside", inside);
    images.Add("outside", outside);
    try {
        images.Add("inside", inside);
        QFAIL("duplicate image key taken");
    } catch (const Failure &f) {
        QCOMPARE(f.Number(), int(Failure::KeyAlreadyAssociated));
    }

    ImageCombo c;
    c.setImageList(&images);
    c.ComboItemsAdd(1, "inside", QString(), "inside");
    c.ComboItemsAdd(2, "outside", QString(), "outside");
    QCOMPARE(c.ComboItemsCount(), 2);
    QSignalSpy change(&c, &ImageCombo::Change);
    c.setSelectedKey("outside");
    QCOMPARE(c.SelectedIndex(), 2);
    QCOMPARE(c.SelectedKey(), QStringLiteral("outside"));
    QCOMPARE(c.SelectedImage().size(), QSize(14, 14));
    QCOMPARE(change.size(), 1);
    c.setSelectedIndex(0);
    QCOMPARE(c.SelectedKey(), QString());
    QVERIFY(c.SelectedImage().isNull());

    c.ComboItemsAdd(1, "first", "f", QString());   // inserted before position 1
    QCOMPARE(c.ItemKey(1), QStringLiteral("first"));
    QCOMPARE(c.ItemKey(3), QStringLiteral("outside"));

    for (auto call : std::initializer_list<std::pair<int, std::function<void()>>>{
             {Failure::KeyAlreadyAssociated, [&] { c.ComboItemsAdd(0, "inside", "", ""); }},
             {ImageCombo::ElementNotFound, [&] { c.setSelectedKey("sideways"); }},
             {ImageCombo::ElementNotFound, [&] { c.setSelectedIndex(4); }}}) {
        try {
            call.second();
            QFAIL("no failure");
        } catch (const Failure &f) {
            QCOMPARE(f.Number(), call.first);
        }
    }
}

QTEST_MAIN(tst_ImageCombo)
#include "tst_imagecombo.moc"
