// The selection page on a large-font (120 dpi) screen: its fonts and the gaps of its layout
// shrink to three quarters, while the filter combos keep their left edge.
#include "BrowseFixtures.h"

#include "app/browse/uctlMaterialList.h"
#include "app/browse/uctlSelection.h"
#include "app/shell/Allgemein.h"
#include "platform/core/Twips.h"
#include "platform/widgets/FlexGrid.h"
#include "tests/app/LargeFontScreen.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestSelectionLargeFonts : public QObject
{
    Q_OBJECT
private:
    template <typename T>
    static T *child(const QWidget &page, const char *name)
    {
        T *w = page.findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    static int px(double twips) { return Twips::toPixels(twips); }

private slots:
    void layoutAtThreeQuarters()
    {
        QCOMPARE(QWidget().logicalDpiY(), 120);
        const double f = 0.75;
        uctlSelection page;
        QCOMPARE(Allgemein::GetFontScaleFactor(&page), f);
        page.setDialogLanguage(BrowseFixtures::dialogLanguage());
        page.resize(900, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        // Fonts: three quarters of what the same control has elsewhere on this screen.
        const double normal = QComboBox().font().pointSizeF();
        // Scaled once, not again through the frame they stand in.
        for (const char *name : {"fraFilter", "fraBezeichnungen", "cboStahlgruppe", "cboNormen", "lblAuswahl",
                                 "chkWerkstoffnr", "txtSuchen", "cmdAktualisieren"})
            QCOMPARE(child<QWidget>(page, name)->font().pointSizeF(), normal * f);
        QCOMPARE(page.materialList()->grid()->font().pointSizeF(), normal * f);
        const QStringList wrong = LargeFontScreen::notScaledOnce(page);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));

        const double W = Twips::fromPixels(page.width());
        const double H = Twips::fromPixels(page.height());
        auto *filter = child<QGroupBox>(page, "fraFilter");
        QCOMPARE(filter->y(), px(120 * f));
        QCOMPARE(filter->width(), px(std::floor(W / 2 - 120 * f)));
        QCOMPARE(filter->height(), px(H - 120 * f - 60 * f));
        QCOMPARE(child<QGroupBox>(page, "fraBezeichnungen")->x(), px(W / 2 + 60 * f));

        // The combos start 1200 twips into the frame, the first at 390 f, each 120 f below the
        // one above; the update button ends 120 f above the frame's bottom, flush with them.
        QComboBox *combos[] = {child<QComboBox>(page, "cboStahlgruppe"), child<QComboBox>(page, "cboNormen"),
                               child<QComboBox>(page, "cboLieferfirma"), child<QComboBox>(page, "cboLand")};
        QCOMPARE(combos[0]->y(), px(390 * f));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(combos[i]->x(), px(1200));
            QCOMPARE(combos[i]->x() + combos[i]->width(), combos[0]->x() + combos[0]->width());
            if (i > 0) {
                const int gap = combos[i]->y() - (combos[i - 1]->y() + combos[i - 1]->height());
                QVERIFY2(std::abs(gap - px(120 * f)) <= 1, qPrintable(QString::number(gap)));
            }
        }
        auto *update = child<QPushButton>(page, "cmdAktualisieren");
        QVERIFY(std::abs(filter->height() - (update->y() + update->height()) - px(120 * f)) <= 1);
        QVERIFY(std::abs(update->x() + update->width() - (combos[0]->x() + combos[0]->width())) <= 1);
    }
};

QUARVIK_LARGE_FONT_TEST_MAIN(TestSelectionLargeFonts)
#include "tst_selectionlargefonts.moc"
