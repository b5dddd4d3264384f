// The Alt keys of the main window in each language: every button of the page in view has its
// letter, no two of the menus and the buttons share one, on every page, so that each Alt+letter
// reaches one control; every menu has its letter, and no two items of one menu share one; Alt
// alone reaches the menu bar.
#include "tests/app/browse/SampleWindowTest.h"

#include "platform/widgets/ListBar.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The letter after a single "&", lower-cased; empty when the text has none.
QString mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QString();
}

} // namespace

class TestMnemonics : public SampleWindowTest
{
    Q_OBJECT
private:
    // Each Alt letter in view with what it names; letters named twice make the failure text.
    QString clashes(const QString &page) const
    {
        QMultiMap<QString, QString> named;
        for (QAction *menu : m_frm->menuBar()->actions()) {
            if (menu->isVisible())
                named.insert(mnemonic(menu->text()), QStringLiteral("menu ") + menu->text());
        }
        QStringList out;
        for (QAbstractButton *b : m_frm->findChildren<QAbstractButton *>()) {
            if (!b->isVisible())
                continue;
            if (!mnemonic(b->text()).isEmpty())
                named.insert(mnemonic(b->text()), b->text());
            else if (qobject_cast<QPushButton *>(b) && !b->text().isEmpty())
                out << page + QStringLiteral(": no Alt letter on ") + b->text();
        }
        for (const QString &letter : named.uniqueKeys()) {
            if (named.count(letter) > 1)
                out << page + QStringLiteral(": ") + named.values(letter).join(QStringLiteral(" / "));
        }
        return out.join(QLatin1Char('\n'));
    }

    // Items of one menu, and of every menu below it, that share an Alt letter.
    static QStringList menuClashes(const QMenu *menu)
    {
        QMultiMap<QString, QString> named;
        QStringList out;
        for (QAction *a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            if (const QString letter = mnemonic(a->text()); !letter.isEmpty())
                named.insert(letter, a->text());
            if (a->menu())
                out << menuClashes(a->menu());
        }
        for (const QString &letter : named.uniqueKeys()) {
            if (named.count(letter) > 1)
                out << menu->title() + QStringLiteral(": ") + named.values(letter).join(QStringLiteral(" / "));
        }
        return out;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void mnemonics_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << 0;
        QTest::newRow("French") << 1;
        QTest::newRow("English") << 2;
    }
    void mnemonics()
    {
        QFETCH(int, language);
        startWindow(language, QSize(1200, 860));
        if (QTest::currentTestFailed())
            return;
        const auto stop = qScopeGuard([this] { stopWindow(); });
        QStringList inMenus;
        for (QAction *menu : m_frm->menuBar()->actions()) {
            QVERIFY2(!mnemonic(menu->text()).isEmpty(), qPrintable(menu->text()));
            if (menu->menu())
                inMenus << menuClashes(menu->menu());
        }
        // Inside an open menu each letter chooses one item.
        QCOMPARE(inMenus, QStringList());

        choose(QStringLiteral("1.4301"));
        if (QTest::currentTestFailed())
            return;
        QStringList found;
        for (const char *key : {"AUSWAHL", "SUCHEN_ANALYSE", "SUCHEN_MECH_EIGENSCHAFTEN", "CHEM_ANALYSE",
                                "LIEFERFIRMEN", "MECH_EIGENSCHAFTEN", "PHYS_EIGENSCHAFTEN", "WBH_EIGENSCHAFTEN",
                                "INFO", "NORMENVERGLEICH"}) {
            m_frm->OpenListItem(m_frm->SSListBar1()->Item(QString::fromLatin1(key)));
            const QString page = QString::fromLatin1(key);
            if (page == QLatin1String("SUCHEN_ANALYSE")) {
                for (int tab : {0, 1}) {
                    m_frm->SelectCompositionTab(tab);
                    found << clashes(page + QLatin1Char(' ') + QString::number(tab));
                }
            } else {
                found << clashes(page);
            }
        }
        found.removeAll(QString());
        QCOMPARE(found, QStringList());

        // Alt pressed and let go alone: the menu bar takes the keyboard at its first menu.
        m_frm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : m_frm.get();
        QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(focus, Qt::Key_Alt, Qt::NoModifier);
        QCOMPARE(m_frm->menuBar()->activeAction(), m_frm->menuBar()->actions().value(0));
        QTest::keyClick(m_frm->menuBar(), Qt::Key_Escape);
        QCOMPARE(m_errors, QStringList());
    }
};

QTEST_MAIN(TestMnemonics)
#include "tst_mnemonics.moc"
