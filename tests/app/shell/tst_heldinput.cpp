// A key the user presses while the window is still at an action (the list filtered anew, a search
// running, the window cleared, a page filled) waits until the action is done: the action lets the
// window draw in between, but never takes the user's input there, where a key or a click could
// start it again half done. The key comes as the window system hands it over, queued (QTest's keys
// are delivered at once, whatever the program is doing).
#include "tests/app/browse/SampleWindowTest.h"

#include "app/browse/uctlMaterialList.h"
#include "app/composition/DlgFuzzyPara.h"
#include "app/composition/uctlCompositionSearch.h"
#include "platform/core/Twips.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/ListBar.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolBar>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest>

#include <functional>

class TestHeldInput;
// Brings the window to the action and runs it as a user does, through TestHeldInput::during().
using Action = std::function<void(TestHeldInput &)>;
Q_DECLARE_METATYPE(Action)

class TestHeldInput : public SampleWindowTest
{
    Q_OBJECT
private:
    // A key the program does nothing with: only when it arrives counts.
    static constexpr Qt::Key HeldKey = Qt::Key_F12;

    // Where the queued key arrived: while the action ran, or after it.
    class KeyWatch : public QObject
    {
    public:
        bool acting = false;
        bool during = false;
        bool after = false;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == HeldKey)
                (acting ? during : after) = true;
            return false;
        }
    };
    KeyWatch m_watch;

    void pressQueued()
    {
        QWindow *window = m_frm->windowHandle();
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, QEvent::KeyPress, HeldKey, Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, QEvent::KeyRelease, HeldKey, Qt::NoModifier);
    }
    // The key pressed while `act` (the user's click or key that starts the action) is at work.
    void during(const std::function<void()> &act)
    {
        pressQueued();
        m_watch.acting = true;
        act();
        m_watch.acting = false;
    }

    template <typename T>
    T *child(QWidget *in, const char *name)
    {
        T *found = in->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qWarning("no %s", name);
        return found;
    }
    uctlCompositionSearch *compositionPage() const
    {
        return static_cast<uctlCompositionSearch *>(m_frm->uctlCompositionSearch());
    }
    void clickListBarItem(const char *key)
    {
        ListBar *bar = m_frm->SSListBar1();
        ListBarItem *item = bar->Item(QString::fromLatin1(key));
        QVERIFY(item);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->ItemRect(item).center());
    }
    // The composition search page with the analysis of 1.4301 taken over into its grid.
    void compositionOf1_4301()
    {
        choose(QStringLiteral("1.4301"));
        if (QTest::currentTestFailed())
            return;
        m_frm->ShowCompositionSearchView();
        m_frm->RefreshViewState();
        m_frm->SelectCompositionTab(0);
        uctlCompositionSearch *page = compositionPage();
        QVERIFY(page->isVisible());
        auto *analyses = child<QComboBox>(page, "cboSuchenAnalyse");
        QVERIFY(analyses && analyses->count() > 0);
        QTest::mouseClick(child<QPushButton>(page, "cmdAnalyseUebernehmen"), Qt::LeftButton);
    }
    QWidget *toolbarButton(const char *key) const
    {
        for (QToolBar *bar : m_frm->findChildren<QToolBar *>()) {
            for (QAction *action : bar->actions()) {
                if (action->property("key").toString() == QLatin1String(key))
                    return bar->widgetForAction(action);
            }
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        startActiveWindow();
        qApp->installEventFilter(&m_watch);
    }
    void cleanupTestCase()
    {
        qApp->removeEventFilter(&m_watch);
        uctlCompositionSearch::setFuzzyDialogPresenter({});
        stopWindow();
    }

    void keyWaitsForTheAction_data()
    {
        QTest::addColumn<Action>("action");
        QTest::newRow("selection filters applied") << Action([](TestHeldInput &t) {
            t.clickListBarItem("AUSWAHL");
            QWidget *apply = t.child<QPushButton>(t.m_frm->uctlSelection(), "cmdAktualisieren");
            QVERIFY(apply);
            t.during([apply] { QTest::mouseClick(apply, Qt::LeftButton); });
        });
        QTest::newRow("standard comparison page filled") << Action([](TestHeldInput &t) {
            t.choose(QStringLiteral("42CrMo4"));
            ListBar *bar = t.m_frm->SSListBar1();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->GroupRect(MainView::OverviewGroup).center());
            t.during([&t] { t.clickListBarItem("NORMENVERGLEICH"); });
        });
        QTest::newRow("new: the window cleared") << Action([](TestHeldInput &t) {
            t.choose(QStringLiteral("C45"));
            QWidget *fresh = t.toolbarButton("NEW");
            QVERIFY(fresh);
            t.during([fresh] { QTest::mouseClick(fresh, Qt::LeftButton); });
        });
        QTest::newRow("composition search") << Action([](TestHeldInput &t) {
            t.compositionOf1_4301();
            QWidget *search = t.child<QPushButton>(t.compositionPage(), "cmdAnalyseSuchen");
            QVERIFY(search);
            t.during([search] { QTest::mouseClick(search, Qt::LeftButton); });
            QVERIFY(t.compositionPage()->hits());
        });
        QTest::newRow("fuzzy composition search") << Action([](TestHeldInput &t) {
            t.compositionOf1_4301();
            uctlCompositionSearch::setFuzzyDialogPresenter([](DlgFuzzyPara &dialog) {
                QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
            });
            QWidget *fuzzy = t.child<QPushButton>(t.compositionPage(), "cmdAnalyseFuzzySearch");
            QVERIFY(fuzzy);
            t.during([fuzzy] { QTest::mouseClick(fuzzy, Qt::LeftButton); });
            uctlCompositionSearch::setFuzzyDialogPresenter({});
            QVERIFY(t.compositionPage()->hits());
        });
        // The pointer resting on the current hit names its steel in the tooltip; the key comes
        // while the list is at it (between the status text and the tooltip).
        QTest::newRow("tooltip of a hit") << Action([](TestHeldInput &t) {
            t.compositionOf1_4301();
            QTest::mouseClick(t.child<QPushButton>(t.compositionPage(), "cmdAnalyseSuchen"), Qt::LeftButton);
            uctlMaterialList *list = t.compositionPage()->materialList();
            FlexGrid *hits = list->grid();
            QVERIFY(hits->Rows() > 0 && hits->Row() >= 0);
            QWidget *body = static_cast<QAbstractScrollArea *>(hits->focusProxy())->viewport();
            const QPoint origin = body->mapTo(hits, QPoint(0, 0));
            const QPoint cell(Twips::toPixels(hits->ColPos(0) + hits->ColWidth(0) / 2) - origin.x(),
                              Twips::toPixels(hits->RowPos(hits->Row()) + hits->RowHeight(hits->Row()) / 2)
                                  - origin.y());
            bool pressed = false;
            const auto started = QObject::connect(list, &uctlMaterialList::DisplayStatusBarText, &t, [&t, &pressed] {
                if (!pressed) {
                    pressed = true;
                    t.pressQueued();
                    t.m_watch.acting = true;
                }
            });
            bool tipShown = false;
            const auto done = QObject::connect(list, &uctlMaterialList::DisplayToolTip, &t, [&t, &tipShown] {
                t.m_watch.acting = false;
                tipShown = true;
            });
            QTest::mouseMove(body, cell);
            QTRY_VERIFY(tipShown);
            QObject::disconnect(started);
            QObject::disconnect(done);
        });
    }
    void keyWaitsForTheAction()
    {
        QFETCH(Action, action);
        m_watch.during = m_watch.after = false;
        action(*this);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!m_watch.during, "the key was taken in the middle of the action");
        QTRY_VERIFY2(m_watch.after, "the key never arrived");
        QCOMPARE(m_errors, QStringList());
    }
};

QTEST_MAIN(TestHeldInput)
#include "tst_heldinput.moc"
