// The property search grid at the keyboard, on the real page of the sample data folder: the keys
// go to whatever widget has the focus, as a user's keyboard does, and the case reads the rows the
// grid keeps, the cell the cursor stands in and the messages shown.
#include "tests/app/KeySequence.h"
#include "PropertySearchFixture.h"

#include "platform/common/LanguageClass.h"
#include "platform/core/Twips.h"

#include <QApplication>


class TestPropertySearchGrid : public QObject
{
    Q_OBJECT

    PropertySearchFixture f;

    uctlPropertySearch *page() const { return f.page(); }
    FlexGrid *grid() const { return f.grid(); }

    // The data rows as "property;minimum;maximum", empty cells at the end left off.
    QStringList contents() const
    {
        QStringList out;
        for (int r = 2; r < grid()->Rows(); ++r) {
            QStringList cells{grid()->TextMatrix(r, 1), grid()->TextMatrix(r, 2), grid()->TextMatrix(r, 3)};
            while (!cells.isEmpty() && cells.last().isEmpty())
                cells.removeLast();
            out << cells.join(QLatin1Char(';'));
        }
        return out;
    }
    // The cell of the editor that has the focus ("row|col"), "-" for any other widget.
    static QString cursor()
    {
        QWidget *focus = QApplication::focusWidget();
        if (auto *entry = qobject_cast<NumEntry *>(focus))
            return entry->Tag();
        if (auto *combo = qobject_cast<QComboBox *>(focus); combo && !combo->property("tag").isNull())
            return combo->property("tag").toString();
        return QStringLiteral("-");
    }
    // A left click on the middle of a cell, on whatever the user sees there.
    void click(int row, int col)
    {
        const QPoint inGrid(Twips::toPixels(grid()->ColPos(col) + grid()->ColWidth(col) / 2),
                            Twips::toPixels(grid()->RowPos(row) + grid()->RowHeight(row) / 2));
        const QPoint at = grid()->mapTo(page(), inGrid);
        QWidget *target = page()->childAt(at);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(page(), at));
    }
    void press(const QString &key)
    {
        if (key.startsWith(QLatin1String("click:"))) {
            const QStringList cell = key.mid(6).split(QLatin1Char(','));
            click(cell[0].toInt(), cell[1].toInt());
            return;
        }
        QVERIFY2(KeySequence::press(key), qPrintable(QStringLiteral("no focus for ") + key));
    }

private slots:
    void initTestCase()
    {
        QApplication::setKeyboardInputInterval(100);
        QVERIFY(f.start());
        f.frm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.frm.get()));
    }
    void cleanupTestCase() { f.stop(); }

    // The list of properties checks a property when the user leaves it or presses Enter, never
    // while the arrow keys pass over the entries.
    void keys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("cursor");
        QTest::addColumn<int>("message");   // the language text shown, 0 for none
        const QString rm = QStringLiteral("Zugfestigkeit Rm");
        const QString rp = QStringLiteral("Dehngrenze Rp0,2");
        QTest::newRow("chosen by its first letter") << QStringList{"Z", "Tab", "500"} << QStringList{rm + ";500", ""}
                                                    << "2|2" << 0;
        QTest::newRow("arrows pass a property of another row")
            << QStringList{"Z", "Enter", "Down", "Down", "Down", "Up", "Tab"} << QStringList{rm, rp, ""} << "3|2" << 0;
        QTest::newRow("left on the duplicate with Tab")
            << QStringList{"Z", "Enter", "Down", "Tab"} << QStringList{rm, ""} << "3|1" << 56;
        QTest::newRow("left on the duplicate with Enter")
            << QStringList{"Z", "Enter", "Down", "Enter"} << QStringList{rm, ""} << "3|1" << 56;
        QTest::newRow("left on the duplicate with a click")
            << QStringList{"Z", "Tab", "500", "Enter", "Backtab", "Down", "click:2,3"}
            << QStringList{rm + ";500", ""} << "2|3" << 56;
        QTest::newRow("over the first entry and back")
            << QStringList{"Z", "Tab", "500", "Backtab", "Up", "Down", "Tab"} << QStringList{rm + ";500", ""} << "2|2"
            << 0;
        QTest::newRow("Enter on the first entry removes the row")
            << QStringList{"Z", "Tab", "500", "Backtab", "Home", "Enter"} << QStringList{""} << "-" << 0;
        QTest::newRow("left on the first entry removes the row")
            << QStringList{"Z", "Enter", "D", "Tab", "7", "Shift+Enter", "Backtab", "Home", "Tab"}
            << QStringList{"Dehngrenze Rp0,2;7", ""} << "-" << 0;
    }
    void keys()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, rows);
        QFETCH(QString, cursor);
        QFETCH(int, message);
        f.ui.msgBoxAnswers.enqueue(UiServices::vbYes);
        QTest::mouseClick(page()->findChild<QPushButton *>(QStringLiteral("cmdMechListeLoeschen")), Qt::LeftButton);
        QCOMPARE(contents(), QStringList{QString()});
        click(2, 1);
        QCOMPARE(this->cursor(), QStringLiteral("2|1"));
        f.ui.messages.clear();
        for (const QString &key : keys) {
            press(key);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(contents(), rows);
        QCOMPARE(this->cursor(), cursor);
        QStringList shown;
        for (const auto &m : f.ui.messages)
            shown << m.prompt;
        QCOMPARE(shown, message ? QStringList{gLanguage->Text(message)} : QStringList());
        QCOMPARE(f.errors, QStringList());
    }
};

QTEST_MAIN(TestPropertySearchGrid)
#include "tst_propertysearchgrid.moc"
