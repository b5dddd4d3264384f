#include "app/shell/Allgemein.h"
#include "app/shell/PatternTests.h"
#include "app/shell/ShowError.h"
#include "app/shell/SpecialCombo.h"
#include "app/shell/ValueRange.h"
#include "app/shell/frmError.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Twips.h"
#include "platform/widgets/ScriptedUiServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

Q_DECLARE_METATYPE(Variant)

namespace {
Variant null() { return Variant::null(); }
}

class TestWindowUtilities : public QObject
{
    Q_OBJECT
private slots:
    void patternTests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("star");
        QTest::addColumn<bool>("like");
        QTest::addColumn<bool>("bracketsValid");
        QTest::newRow("plain") << "1.4301" << false << false << true;
        QTest::newRow("empty") << "" << false << false << true;
        QTest::newRow("star") << "X5Cr*" << true << false << true;
        QTest::newRow("question mark") << "1.43?1" << false << true << true;
        QTest::newRow("hash") << "S#55" << false << true << true;
        QTest::newRow("closed set") << "1.4[35]01" << false << true << true;
        QTest::newRow("two closed sets") << "[a-c]1[0-9]" << false << true << true;
        QTest::newRow("open set") << "1.4[3" << false << true << false;
        QTest::newRow("lone closing bracket") << "1.4]0" << false << true << true;
        QTest::newRow("closing before opening") << "a]b[c" << false << true << false;
        QTest::newRow("closing, then closed set") << "a]b[c]" << false << true << true;
        QTest::newRow("set left open at the end") << "a[b]c[" << false << true << false;
        QTest::newRow("nested opening") << "a[b[c]" << false << true << false;
        QTest::newRow("empty set") << "a[]" << false << true << true;
        QTest::newRow("all of them") << "*1.4[35]?#" << true << true << true;
    }
    void patternTests()
    {
        QFETCH(QString, text);
        QFETCH(bool, star);
        QFETCH(bool, like);
        QFETCH(bool, bracketsValid);
        QCOMPARE(PatternTests::HasStarWildcard(text), star);
        QCOMPARE(PatternTests::HasLikePattern(text), like);
        QCOMPARE(PatternTests::IsBracketPatternValid(text), bracketsValid);
    }

    void formatValueRange_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Variant>("minimum");
        QTest::addColumn<Variant>("maximum");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("text");
        const QString en = QStringLiteral("en_US");
        QTest::newRow("equal bounds") << en << Variant(5) << Variant(5) << "mm" << "~ 5 mm";
        QTest::newRow("equal integer and double") << en << Variant(5) << Variant(5.0) << "mm" << "~ 5 mm";
        QTest::newRow("maximum only") << en << null() << Variant(10) << "%" << "<=10 %";
        QTest::newRow("minimum only, no unit") << en << Variant(3) << null() << "" << ">=3";
        QTest::newRow("range, unit with blanks") << en << Variant(2) << Variant(4) << "  MPa " << "2 - 4 MPa";
        QTest::newRow("neither bound") << en << null() << null() << "MPa" << "";
        QTest::newRow("neither bound, Empty") << en << Variant() << Variant() << "MPa" << "";
        QTest::newRow("Empty minimum") << en << Variant() << Variant(7) << "J" << "<=7 J";
        QTest::newRow("decimals as they are") << en << Variant(0.08) << Variant(0.125) << "%" << "0.08 - 0.125 %";
        QTest::newRow("system decimal comma") << "de_DE" << Variant(2.5) << Variant(3.75) << "mm" << "2,5 - 3,75 mm";
        QTest::newRow("negative bounds") << "de_DE" << Variant(-196) << Variant(-20) << "°C" << "-196 - -20 °C";
        QTest::newRow("zero is a bound") << en << Variant(0) << null() << "h" << ">=0 h";
    }
    void formatValueRange()
    {
        QFETCH(QString, locale);
        QFETCH(Variant, minimum);
        QFETCH(Variant, maximum);
        QFETCH(QString, unit);
        QFETCH(QString, text);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const QString result = FormatValueRange(minimum, maximum, unit);
        QLocale::setDefault(before);
        QCOMPARE(result, text);
    }

    void widthLessMargin_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("result");
        QTest::newRow("100") << 100 << 63;
        QTest::newRow("37") << 37 << 0;
        QTest::newRow("36") << 36 << 0;
        QTest::newRow("negative") << -5 << 0;
    }
    void widthLessMargin()
    {
        QFETCH(int, width);
        QFETCH(int, result);
        QCOMPARE(Allgemein::WidthLessMargin(width), result);
    }

    void fontScaleFactor_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("factor");
        QTest::newRow("96") << 96 << 1.0;
        QTest::newRow("120") << 120 << 0.75;
        QTest::newRow("144") << 144 << 1.0;
    }
    void fontScaleFactor()
    {
        QFETCH(int, dpi);
        QFETCH(double, factor);
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(dpi / 0.0254));
        device.setDotsPerMeterY(qRound(dpi / 0.0254));
        QCOMPARE(Allgemein::GetFontScaleFactor(&device), factor);
        Twips::setDpi(dpi);
        QCOMPARE(Allgemein::GetFontScaleFactor(), factor);
        Twips::setDpi(96);
    }

    void scaleControlFont_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("height");
        QTest::newRow("text box") << "QLineEdit" << true;
        QTest::newRow("frame") << "QGroupBox" << true;
        QTest::newRow("check box") << "QCheckBox" << true;
        QTest::newRow("button") << "QPushButton" << true;
        QTest::newRow("combo box") << "QComboBox" << false;
        QTest::newRow("label") << "QLabel" << false;
        QTest::newRow("status bar") << "QStatusBar" << false;
        QTest::newRow("any other") << "QWidget" << true;
    }
    void scaleControlFont()
    {
        QFETCH(QString, kind);
        QFETCH(bool, height);
        std::unique_ptr<QWidget> w;
        if (kind == QLatin1String("QLineEdit"))
            w = std::make_unique<QLineEdit>();
        else if (kind == QLatin1String("QGroupBox"))
            w = std::make_unique<QGroupBox>();
        else if (kind == QLatin1String("QCheckBox"))
            w = std::make_unique<QCheckBox>();
        else if (kind == QLatin1String("QPushButton"))
            w = std::make_unique<QPushButton>();
        else if (kind == QLatin1String("QComboBox"))
            w = std::make_unique<QComboBox>();
        else if (kind == QLatin1String("QLabel"))
            w = std::make_unique<QLabel>();
        else if (kind == QLatin1String("QStatusBar"))
            w = std::make_unique<QStatusBar>();
        else
            w = std::make_unique<QWidget>();
        QFont font = w->font();
        font.setPointSizeF(12);
        w->setFont(font);
        w->resize(120, 40);
        Allgemein::ScaleControlFont(w.get(), 0.75);
        QCOMPARE(w->font().pointSizeF(), 9.0);
        QCOMPARE(w->width(), 120);
        QCOMPARE(w->height(), height ? 30 : 40);
    }

    void fillComboFromDictionary()
    {
        Dictionary dict;
        dict.Add(Variant(3), Variant(QStringLiteral(" Baustahl ")));
        dict.Add(Variant(QStringLiteral("7")), null());
        dict.Add(Variant(12.0), Variant(4.5));
        QComboBox combo;
        combo.addItem(QStringLiteral("old"));
        Allgemein::fillCombo(&combo, dict, Variant(QStringLiteral("(alle)")), Variant(-1));
        QCOMPARE(combo.count(), 4);
        QCOMPARE(combo.currentIndex(), 0);
        const QStringList texts{QStringLiteral("(alle)"), QStringLiteral("Baustahl"), QString(), Variant(4.5).toString()};
        const QList<int> data{-1, 3, 7, 12};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(combo.itemText(i), texts[i]);
            QCOMPARE(combo.itemData(i).toInt(), data[i]);
        }

        // A first entry without item data has none.
        Allgemein::fillCombo(&combo, Dictionary(), Variant(QStringLiteral("(alle)")));
        QCOMPARE(combo.count(), 1);
        QVERIFY(!combo.itemData(0).isValid());

        Allgemein::fillCombo(&combo, Dictionary());
        QCOMPARE(combo.count(), 0);
        QCOMPARE(combo.currentIndex(), -1);
    }

    void fillComboReportsAKeyThatIsNoNumber()
    {
        Dictionary dict;
        dict.Add(Variant(1), Variant(QStringLiteral("eins")));
        dict.Add(Variant(QStringLiteral("zwei")), Variant(QStringLiteral("zwei")));
        dict.Add(Variant(3), Variant(QStringLiteral("drei")));
        QComboBox combo;
        QStringList shown;
        setErrorWindowPresenter([&](frmError &w) {
            shown << w.txtError(0)->text() << w.txtError(1)->text() << w.txtError(2)->text();
        });
        Allgemein::fillCombo(&combo, dict, Variant(QStringLiteral("(alle)")), Variant(-1));
        setErrorWindowPresenter({});
        QCOMPARE(shown, (QStringList{QStringLiteral("Allgemein"), QStringLiteral("fillCombo"), QStringLiteral("13")}));
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.itemText(1), QStringLiteral("eins"));
    }

    void fillComboAnnouncesOneSelectionOfTheWholeList_data()
    {
        QTest::addColumn<bool>("refill");
        QTest::addColumn<bool>("badKey");
        QTest::addColumn<QStringList>("announced");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::newRow("empty box") << false << false << QStringList{QStringLiteral("0 of 4")} << 4 << 0;
        QTest::newRow("box showing an earlier list") << true << false << QStringList{QStringLiteral("0 of 4")} << 4 << 0;
        // What was added before the failure stays, with no entry chosen and nothing announced.
        QTest::newRow("key that is no number") << true << true << QStringList() << 2 << -1;
    }
    void fillComboAnnouncesOneSelectionOfTheWholeList()
    {
        QFETCH(bool, refill);
        QFETCH(bool, badKey);
        QFETCH(QStringList, announced);
        QFETCH(int, count);
        QFETCH(int, index);
        Dictionary dict;
        dict.Add(Variant(1), Variant(QStringLiteral("eins")));
        dict.Add(badKey ? Variant(QStringLiteral("zwei")) : Variant(2), Variant(QStringLiteral("zwei")));
        dict.Add(Variant(3), Variant(QStringLiteral("drei")));
        QComboBox combo;
        if (refill) {
            combo.addItems({QStringLiteral("alt 1"), QStringLiteral("alt 2")});
            combo.setCurrentIndex(0);
        }
        QStringList heard;
        connect(&combo, &QComboBox::currentIndexChanged, &combo, [&](int i) {
            heard << QStringLiteral("%1 of %2").arg(i).arg(combo.count());
        });
        int errors = 0;
        setErrorWindowPresenter([&](frmError &) { ++errors; });
        Allgemein::fillCombo(&combo, dict, Variant(QStringLiteral("(alle)")), Variant(-1));
        setErrorWindowPresenter({});
        QCOMPARE(heard, announced);
        QCOMPARE(errors, badKey ? 1 : 0);
        QCOMPARE(combo.count(), count);
        QCOMPARE(combo.currentIndex(), index);
    }

    void programPrinterLeavesTheMachineDefault()
    {
        ScriptedUiServices ui;
        ScriptedUiServices::Scope scope(ui);
        ui.printerNames = QStringList{QStringLiteral("Office"), QStringLiteral("lab\\color")};
        ui.defaultPrinter = QStringLiteral("Office");
        QCOMPARE(Allgemein::CurrentPrinterName(), QStringLiteral("Office"));

        QVERIFY(Allgemein::SetDefaultPrinter(QStringLiteral("lab|color")));
        QCOMPARE(Allgemein::CurrentPrinterName(), QStringLiteral("lab\\color"));
        QCOMPARE(ui.defaultPrinter, QStringLiteral("Office"));
        QVERIFY(ui.messages.isEmpty());

        QVERIFY(!Allgemein::SetDefaultPrinter(QStringLiteral("gone|printer")));
        QCOMPARE(Allgemein::CurrentPrinterName(), QStringLiteral("lab\\color"));
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].prompt, QStringLiteral("Cannot Redirect Printer \n\ngone\\printer"));
        QCOMPARE(ui.messages[0].style, int(UiServices::vbOKOnly));
        QCOMPARE(ui.messages[0].title, QString());
    }

    void typeAhead()
    {
        QComboBox combo;
        combo.setEditable(true);
        combo.addItems({QStringLiteral("Austria"), QStringLiteral("Belgium"), QStringLiteral("Brazil"),
                        QStringLiteral("Bulgaria")});
        combo.setCurrentIndex(0);
        SpecialCombo special;
        special.setCombo(&combo);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        combo.lineEdit()->selectAll();

        QTest::keyClick(&combo, Qt::Key_B, Qt::NoModifier);
        QCOMPARE(combo.currentText(), QStringLiteral("Belgium"));
        QCOMPARE(combo.lineEdit()->selectedText(), QStringLiteral("elgium"));
        QCOMPARE(special.searchText(), QStringLiteral("b"));

        QTest::keyClick(&combo, Qt::Key_R, Qt::NoModifier);
        QCOMPARE(combo.currentText(), QStringLiteral("Brazil"));
        QCOMPARE(combo.lineEdit()->selectedText(), QStringLiteral("azil"));
        QCOMPARE(special.searchText(), QStringLiteral("Br"));

        // No entry starts with "Brx": nothing changes and the character is not inserted.
        QTest::keyClick(&combo, Qt::Key_X, Qt::NoModifier);
        QCOMPARE(combo.currentText(), QStringLiteral("Brazil"));
        QCOMPARE(combo.currentIndex(), 2);
        QCOMPARE(combo.lineEdit()->selectedText(), QStringLiteral("azil"));

        // Delete cannot remove the text.
        QTest::keyClick(&combo, Qt::Key_Delete);
        QCOMPARE(combo.currentText(), QStringLiteral("Brazil"));

        // Backspace works as usual.
        QTest::keyClick(&combo, Qt::Key_Backspace);
        QCOMPARE(combo.lineEdit()->text(), QStringLiteral("Br"));

        // Typing is case-blind, like the list's own search.
        combo.lineEdit()->selectAll();
        QTest::keyClick(&combo, Qt::Key_A, Qt::NoModifier);
        QCOMPARE(combo.currentText(), QStringLiteral("Austria"));
        QCOMPARE(special.searchText(), QStringLiteral("a"));

        // Enter completes the last prefix again and adds no entry.
        combo.lineEdit()->setText(QStringLiteral("A"));
        QTest::keyClick(&combo, Qt::Key_Return);
        QCOMPARE(combo.lineEdit()->text(), QStringLiteral("Austria"));
        QCOMPARE(combo.lineEdit()->selectedText(), QStringLiteral("ustria"));
        QCOMPARE(combo.count(), 4);
    }

    // A page's combos may go before their type-ahead helpers: the events of a combo's destruction
    // (its focus leaving among them) reach the helper when the combo is no longer a combo box.
    void comboDestroyedWithTheFocus_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::newRow("list") << false;
        QTest::newRow("editable") << true;
    }
    void comboDestroyedWithTheFocus()
    {
        QFETCH(bool, editable);
        SpecialCombo special;
        QWidget window;
        auto *combo = new QComboBox(&window);
        combo->setEditable(editable);
        combo->addItems({QStringLiteral("Japan"), QStringLiteral("Poland")});
        special.setCombo(combo);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_J);
        QCOMPARE(combo->currentText(), QStringLiteral("Japan"));
        delete combo;
        QVERIFY(!special.combo());
    }
};

QTEST_MAIN(TestWindowUtilities)
#include "tst_windowutilities.moc"
