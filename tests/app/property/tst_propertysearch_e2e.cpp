// The property search page in the main window on the sample data folder, worked as an engineer
// works it: a property chosen, a bound typed, the search pressed, a hit read and taken over.
#include "PropertySearchFixture.h"

#include "app/browse/uctlPropertyViewGrid.h"
#include "objects/material/Material.h"
#include "app/shell/DialogLanguage.h"
#include "platform/common/LanguageClass.h"
#include "platform/core/Twips.h"
#include "objects/search/CombinationResultBuilder.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

namespace {
constexpr int TensileStrength = 1;   // Id_Eigenschaft of Rm in the sample catalogue
constexpr int QuenchedTempered = 3;  // ID_Zustand of +QT
}

class TestPropertySearchEndToEnd : public QObject
{
    Q_OBJECT

    PropertySearchFixture f;

    uctlPropertySearch *page() const { return f.page(); }
    FlexGrid *grid() const { return f.grid(); }

    // Back to a fresh query: the list cleared (answered Yes), no hits.
    void freshQuery()
    {
        f.ui.msgBoxAnswers.enqueue(UiServices::vbYes);
        page()->cmdMechListeLoeschen_Click();
        page()->Clear();
        f.ui.messages.clear();
        f.errors.clear();
    }

    // One entry per data row of the details grid: the property name of its group, a tab, the
    // value range.
    QStringList detailRows() const
    {
        FlexGrid *g = page()->details()->grid();
        QStringList out;
        QString name;
        for (int r = 0; r < g->Rows(); ++r) {
            if (g->MergeRow(r)) {
                if (g->CellBackColor(r, 0) == QColor(0xE0, 0xE0, 0xE0))
                    name = g->TextMatrix(r, 0);
                continue;
            }
            const QString value = g->TextMatrix(r, 1);
            if (!value.isEmpty() && (value[0].isDigit() || value.startsWith(QLatin1String(">="))
                                     || value.startsWith(QLatin1String("<=")) || value.startsWith(QLatin1Char('~'))))
                out << name + QLatin1Char('\t') + value;
        }
        return out;
    }

    void tensileAtLeast(const QString &bound)
    {
        QVERIFY(f.choose(2, 1, TensileStrength));
        QVERIFY(f.type(2, 2, bound));
    }

private slots:
    void initTestCase() { QVERIFY(f.start()); }
    void cleanupTestCase() { f.stop(); }
    void init() { freshQuery(); }

    void aFreshPageHasOneEmptyRow()
    {
        QCOMPARE(grid()->Rows(), 3);
        QCOMPARE(grid()->FixedRows(), 2);
        QVERIFY(grid()->ColWidth(1) > 0);
        QCOMPARE(grid()->ColWidth(0), 0);
        // The property combo lists the catalogue's properties behind its "none" entry.
        QVERIFY(page()->comboEditor(0)->count() > 10);
        QCOMPARE(page()->comboEditor(0)->itemData(0).toInt(), -1);
        QVERIFY(page()->countryCombo()->count() > 1);
        QCOMPARE(page()->countryCombo()->itemData(0).toInt(), 0);
    }

    // Rm at least 1000 MPa: the tempered steel, not the structural one; its details are the
    // values that made it a hit.
    void tensileStrengthFindsTheTemperedSteel()
    {
        tensileAtLeast(QStringLiteral("1000"));
        QCOMPARE(grid()->TextMatrix(2, 19), QString::number(TensileStrength));
        QCOMPARE(grid()->TextMatrix(2, 4), QStringLiteral("MPa"));
        QTest::mouseClick(page()->findChild<QPushButton *>(QStringLiteral("cmdMechSuchen")), Qt::LeftButton);

        const QStringList found = f.hitDesignations();
        QVERIFY2(found.contains(QStringLiteral("42CrMo4")), qPrintable(found.join(QLatin1Char(','))));
        QVERIFY(!found.contains(QStringLiteral("S235JR")));
        QCOMPARE(f.errors, QStringList());
        QVERIFY(page()->statusText().startsWith(QString::number(found.size()) + QLatin1Char(' ')));
        // Hits in catalogue order; the running number keeps the position in the result.
        for (int r = 1; r < f.hits()->Rows(); ++r)
            QVERIFY(page()->hitText(r - 1, 3).toInt() <= page()->hitText(r, 3).toInt());
        // A further criterion gets its own empty row.
        QCOMPARE(grid()->Rows(), 4);
        QCOMPARE(f.frm->combinationResultBuilder()->PropertyCombinationPossible(), true);

        page()->SelectDesignation(page()->hitText(int(found.indexOf(QStringLiteral("42CrMo4"))), 4));
        QCOMPARE(f.hits()->TextMatrix(f.hits()->Row(), 0), QStringLiteral("42CrMo4"));
        const QStringList rows = detailRows();
        QVERIFY(!rows.isEmpty());
        for (const QString &row : rows) {
            QVERIFY2(row.startsWith(QStringLiteral("Zugfestigkeit")) || row.startsWith(QStringLiteral("Tensile")),
                     qPrintable(row));
            QString value = row.section(QLatin1Char('\t'), 1, 1);
            value.remove(QStringLiteral(">=")).remove(QLatin1Char('~'));
            bool number = false;
            const double min = value.trimmed().section(QLatin1Char(' '), 0, 0).toDouble(&number);
            QVERIFY2(number && min >= 1000, qPrintable(row));
        }

        // Enter on the hit takes the steel over into the detail pages.
        f.hits()->setFocus();
        QTest::keyClick(f.hits()->focusWidget() ? f.hits()->focusWidget() : f.hits(), Qt::Key_Return);
        QVERIFY(f.frm->material());
        QCOMPARE(f.frm->material()->MaterialNo(), QStringLiteral("1.7225"));
    }

    // The pointer on the current hit shows its material number and designation in the main
    // window's tooltip box, just above the row; on another hit the box goes.
    void hitTooltip()
    {
        tensileAtLeast(QStringLiteral("1000"));
        QTest::mouseClick(page()->findChild<QPushButton *>(QStringLiteral("cmdMechSuchen")), Qt::LeftButton);
        FlexGrid *hits = f.hits();
        QVERIFY(hits->Rows() >= 2);
        QWidget *body = static_cast<QAbstractScrollArea *>(hits->focusProxy())->viewport();
        auto pointOf = [&](int row) {
            const int y = Twips::toPixels(hits->RowPos(row) + hits->RowHeight(row) / 2)
                          - body->mapTo(hits, QPoint(0, 0)).y();
            return QPoint(10, y);
        };
        QTest::mouseClick(body, Qt::LeftButton, {}, pointOf(0));
        QCOMPARE(hits->Row(), 0);
        QTest::mouseMove(body, pointOf(0));
        const LanguageClass &texts = *f.frm->dialogLanguage()->LanguageClass();
        const QString number = hits->TextMatrix(0, 1).isEmpty() ? QStringLiteral("-") : hits->TextMatrix(0, 1);
        const QString tip = texts.Text(25) + QStringLiteral(": ") + number + QLatin1Char('\n') + texts.Text(24)
                            + QStringLiteral(": ") + hits->TextMatrix(0, 0);
        QTRY_COMPARE(f.frm->lblToolTip()->text(), tip);
        QVERIFY(f.frm->picToolTip()->isVisible());
        QCOMPARE(f.frm->panelText(QStringLiteral("RECHTS")), texts.Text(80));
        const int rowTop = body->mapTo(f.frm.get(), QPoint(0, pointOf(0).y() - hits->RowHeight(0) / 30)).y();
        const QRect box(f.frm->picToolTip()->parentWidget()->mapTo(f.frm.get(), f.frm->picToolTip()->pos()),
                        f.frm->picToolTip()->size());
        QVERIFY2(box.bottom() <= rowTop + 2 && box.bottom() >= rowTop - 20,
                 qPrintable(QStringLiteral("box bottom %1, row top %2").arg(box.bottom()).arg(rowTop)));

        QTest::mouseMove(body, pointOf(1));
        QTRY_VERIFY(!f.frm->picToolTip()->isVisible());
        QCOMPARE(f.errors, QStringList());
    }

    // The fuzzy search with 20 % finds exactly the rows of its rule: a minimum from 1000 to
    // 1250 MPa, or no minimum and a maximum that is at least 1250.
    void fuzzyTwentyPercentFollowsItsRule()
    {
        tensileAtLeast(QStringLiteral("1000"));
        QString shown;
        DlgPropertyFuzzyPara::setPresenter([&shown](DlgPropertyFuzzyPara &d) {
            shown = d.txtMaxTol()->Text();
            d.txtMaxTol()->setFocus();
            d.txtMaxTol()->selectAll();
            QTest::keyClicks(d.txtMaxTol(), QStringLiteral("20"));
            QTest::mouseClick(d.cmdOk(), Qt::LeftButton);
        });
        page()->cmdFuzzySearch_Click();
        QCOMPARE(shown, QStringLiteral("20"));
        QCOMPARE(f.errors, QStringList());
        const QSet<QString> expected = f.occurrencesWhere(QStringLiteral(
            "w.SID_Eigenschaft = 1 AND (w.Eigenschaft_min BETWEEN 1000 AND 1250 OR "
            "(w.Eigenschaft_min IS NULL AND w.Eigenschaft_max * 0.8 >= 1000))"));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(f.hitKeys(), expected);
        QCOMPARE(page()->toleranceText(), QStringLiteral("20"));

        // Cancel keeps the tolerance; the next dialog shows the last accepted one.
        DlgPropertyFuzzyPara::setPresenter([&shown](DlgPropertyFuzzyPara &d) {
            shown = d.txtMaxTol()->Text();
            QTest::mouseClick(d.cmdCancel(), Qt::LeftButton);
        });
        page()->cmdFuzzySearch_Click();
        QCOMPARE(shown, QStringLiteral("20"));
        QCOMPARE(page()->toleranceText(), QStringLiteral("20"));
    }

    // An empty tolerance keeps the dialog open with text 42; a negative one runs no search.
    void toleranceMustBeGiven()
    {
        tensileAtLeast(QStringLiteral("1000"));
        bool stillOpen = false;
        DlgPropertyFuzzyPara::setPresenter([&stillOpen](DlgPropertyFuzzyPara &d) {
            d.txtMaxTol()->setText(QStringLiteral(" "));
            QTest::mouseClick(d.cmdOk(), Qt::LeftButton);
            stillOpen = !d.Ok() && d.result() == 0;
            d.txtMaxTol()->setText(QStringLiteral("-5"));
            QTest::mouseClick(d.cmdOk(), Qt::LeftButton);
        });
        page()->cmdFuzzySearch_Click();
        QVERIFY(stillOpen);
        QCOMPARE(f.ui.messages.size(), 2);
        QCOMPARE(f.ui.messages[0].style, int(UiServices::vbExclamation));
        QCOMPARE(f.ui.messages[1].prompt, f.ui.messages[0].prompt);
        QCOMPARE(f.hits()->Rows(), 0);
        QCOMPARE(page()->toleranceText(), QStringLiteral("20"));
    }

    // The engineer's question: Rm at least 1000 MPa quenched and tempered at 40 mm, plus an
    // impact energy row; every filled part of the rows narrows the result.
    void rowsCombineWithAnd()
    {
        tensileAtLeast(QStringLiteral("1000"));
        QVERIFY(f.choose(2, 7, QuenchedTempered));
        QVERIFY(f.type(2, 9, QStringLiteral("40")));
        QVERIFY(f.type(2, 10, QStringLiteral("40")));
        QVERIFY(f.choose(3, 1, 7));
        QVERIFY(f.type(3, 2, QStringLiteral("30")));
        page()->Search(2, 0);
        QCOMPARE(f.errors, QStringList());
        const QSet<QString> rm = f.occurrencesWhere(QStringLiteral(
            "w.SID_Eigenschaft = 1 AND w.SID_Zustand = 3 AND w.Eigenschaft_min >= 1000 AND "
            "(w.Abmasse_min IS NOT NULL OR w.Abmasse_max IS NOT NULL) AND "
            "(w.Abmasse_min <= 40 OR w.Abmasse_min IS NULL) AND (w.Abmasse_max >= 40 OR w.Abmasse_max IS NULL)"));
        const QSet<QString> kv = f.occurrencesWhere(QStringLiteral("w.SID_Eigenschaft = 7 AND w.Eigenschaft_min >= 30"));
        QCOMPARE(f.hitKeys(), rm & kv);
        QVERIFY(f.hitDesignations().contains(QStringLiteral("42CrMo4")));
    }

    // A minimum above its maximum is refused before any search, naming the row's property.
    void checkRefusesAReversedRange()
    {
        tensileAtLeast(QStringLiteral("900"));
        QVERIFY(f.type(2, 3, QStringLiteral("500")));
        page()->Search(2, 0);
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.messages[0].prompt.startsWith(grid()->TextMatrix(2, 1) + QStringLiteral(":\n")));
        QCOMPARE(f.hits()->Rows(), 0);
        QVERIFY(grid()->isEnabled());
    }

    // Enter and Tab move through the rows; a property chosen twice is refused.
    void editorsMoveAndCheck()
    {
        tensileAtLeast(QStringLiteral("1000"));
        QCOMPARE(grid()->Rows(), 4);   // choosing a property in the last row adds one
        auto *minimum = qobject_cast<NumEntry *>(QApplication::focusWidget());
        QVERIFY(minimum);
        QTest::keyClick(minimum, Qt::Key_Return);
        QCOMPARE(grid()->Row(), 3);
        QCOMPARE(grid()->Col(), 2);
        QCOMPARE(qobject_cast<NumEntry *>(QApplication::focusWidget()), minimum);
        QCOMPARE(minimum->Tag(), QStringLiteral("3|2"));
        QTest::keyClick(minimum, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(grid()->Row(), 2);
        QCOMPARE(minimum->Text(), QStringLiteral("1000"));

        QVERIFY(f.choose(3, 1, TensileStrength));
        QCOMPARE(f.ui.messages.size(), 0);   // checked when the list is left or on Enter
        QTest::keyClick(page()->comboEditor(0), Qt::Key_Return);
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(grid()->TextMatrix(3, 1), QString());
        QCOMPARE(page()->comboEditor(0)->currentIndex(), 0);

        // Enter on the "none" entry removes the row.
        const int rows = grid()->Rows();
        QTest::keyClick(page()->comboEditor(0), Qt::Key_Return);
        QCOMPARE(grid()->Rows(), rows - 1);
    }

    // A search asked for while one runs (a timer firing while the search lets events through)
    // does nothing; the fuzzy button is off meanwhile.
    void aSearchWhileOneRunsDoesNothing()
    {
        tensileAtLeast(QStringLiteral("1000"));
        QSignalSpy resets(f.frm->combinationResultBuilder().get(), &CombinationResultBuilder::ListReseted);
        auto *fuzzy = page()->findChild<QPushButton *>(QStringLiteral("cmdFuzzySearch"));
        bool fuzzyEnabled = true;
        QTimer::singleShot(0, page(), [&] {
            fuzzyEnabled = fuzzy->isEnabled();
            page()->Search(2, 0);
        });
        page()->Search(2, 0);
        // One search: its previous result let go, then the new one handed over.
        QCOMPARE(resets.count(), 2);
        QVERIFY(!fuzzyEnabled);
        QVERIFY(fuzzy->isEnabled());
        QCOMPARE(grid()->Rows(), 4);
    }

    // The country chosen before a language change comes back once, right after it.
    void countryComesBackOnceAfterALanguageChange()
    {
        QComboBox *country = page()->countryCombo();
        QVERIFY(country->count() > 2);
        country->setCurrentIndex(2);
        const DialogLanguageRef language = f.frm->dialogLanguage();
        language->ExecBeforeLanguageChange();
        country->setCurrentIndex(0);   // the lists are filled anew between the two
        language->ExecAfterLanguageChange();
        QCOMPARE(country->currentIndex(), 2);
        country->setCurrentIndex(1);
        language->ExecAfterLanguageChange();
        QCOMPARE(country->currentIndex(), 1);
        country->setCurrentIndex(0);
    }

    // Entering a row below the grid's view scrolls it into view before the editors are laid over
    // it; a grid too low to show the row whole scrolls only as far as it can.
    void editorsFollowARowBelowTheView_data()
    {
        QTest::addColumn<int>("gridHeight");   // pixels; 0 keeps the layout's
        QTest::newRow("laid out") << 0;
        QTest::newRow("too low for a row") << 12;
    }
    void editorsFollowARowBelowTheView()
    {
        QFETCH(int, gridHeight);
        grid()->setRows(40);
        if (gridHeight)
            grid()->resize(grid()->width(), gridHeight);
        auto *editor = qobject_cast<NumEntry *>(f.enterCell(39, 2));
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->Tag(), QStringLiteral("39|2"));
        QVERIFY(grid()->TopRow() > 2);
        if (!gridHeight)
            QVERIFY(editor->geometry().bottom() <= grid()->geometry().bottom());
        page()->ManualResize();
    }

    // Impact energy rises with the test temperature: its minimum temperature field says so.
    void tendencyHintInTheStatusBar()
    {
        QVERIFY(f.choose(2, 1, 7));
        QSignalSpy status(page(), &IPage::DisplayStatusBarText);
        QVERIFY(qobject_cast<NumEntry *>(f.enterCell(2, 13)));
        QVERIFY(!status.isEmpty());
        QCOMPARE(status.last().at(0).toString(), gLanguage->Text(52));
        status.clear();
        QVERIFY(qobject_cast<NumEntry *>(f.enterCell(2, 2)));
        QCOMPARE(status.last().at(0).toString(), QString());
    }

    void selectingAnUnknownDesignationChangesNothing()
    {
        tensileAtLeast(QStringLiteral("1000"));
        page()->Search(2, 0);
        QVERIFY(f.hits()->Rows() > 1);
        f.hits()->setRow(1);
        page()->SelectDesignation(QStringLiteral("no such id"));
        QCOMPARE(f.hits()->Row(), 1);
        QCOMPARE(f.errors, QStringList());
    }
};

QTEST_MAIN(TestPropertySearchEndToEnd)
#include "tst_propertysearch_e2e.moc"
