#pragma once

#include "tests/app/KeySequence.h"

#include "app/browse/uctlMaterialList.h"
#include "app/browse/uctlSelection.h"
#include "app/combination/frmErgebniskombination.h"
#include "app/shell/Deklarationen.h"
#include "app/shell/ShowError.h"
#include "app/shell/frmError.h"
#include "app/shell/frmMain.h"
#include "objects/connection/Application.h"
#include "platform/common/LocalSettings.h"
#include "platform/dao/Workspace.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/ListBar.h"
#include "platform/widgets/ScriptedUiServices.h"
#include "tools/DataFolderBuilder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

// Base of the end-to-end tests of the browsing pages: the program's main window, loaded and shown
// on a fresh sample data folder. Message boxes go to m_ui; each error the error window would show
// is kept in m_errors as "Modul.Procedure Description".
class SampleWindowTest : public QObject
{
protected:
    QTemporaryDir m_dir;
    ScriptedUiServices m_ui;
    std::unique_ptr<ScriptedUiServices::Scope> m_scope;
    QStringList m_errors;
    std::unique_ptr<frmMain> m_frm;
    // How startWindow builds the data folder.
    DataFolderBuilder::Options m_folderOptions;

    // language: the interface language kept in the settings before the window loads; -1 leaves it.
    void startWindow(qint32 language = -1, QSize size = QSize(1100, 750))
    {
        const QString folder = m_dir.path() + QLatin1Char('/');
        QString error;
        QVERIFY2(DataFolderBuilder::build(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), folder, m_folderOptions, &error),
                 qPrintable(error));
        openWindow(folder, language, size);
    }
    // The window on a data folder built before (as a second program on the same folder).
    void openWindow(const QString &folder, qint32 language = -1, QSize size = QSize(1100, 750))
    {
        LocalSettings::setDataFolder(folder);
        LocalSettings::instance().setStartCounter(1);
        LocalSettings::instance().setActivateLastSteel(0);
        if (language >= 0)
            LocalSettings::instance().setLanguage(language);
        Engine::setSystemDB(folder + QStringLiteral("QV2010.LG"));
        m_scope = std::make_unique<ScriptedUiServices::Scope>(m_ui);
        setErrorWindowPresenter([this](frmError &w) {
            m_errors << w.txtError(0)->text() + QLatin1Char('.') + w.txtError(1)->text() + QLatin1Char(' ')
                            + w.txtError(3)->text();
        });
        m_frm = std::make_unique<frmMain>();
        gStartingUp = true;
        m_frm->Load();
        gStartingUp = false;
        // An invalid size keeps the size and place the window gave itself.
        if (size.isValid())
            m_frm->resize(size);
        m_frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_frm.get()));
        QVERIFY(m_frm->application()->LoggedIn());
    }
    // The window the keyboard tests work in: settings and files kept apart from the user's, the
    // larger size unless told, and active, so that the keys reach it.
    void startActiveWindow(QSize size = QSize(1200, 860))
    {
        QStandardPaths::setTestModeEnabled(true);
        startWindow(-1, size);
        if (QTest::currentTestFailed())
            return;
        m_frm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));
    }
    // Types the designation into the search box of the selection page and chooses the row found
    // with Enter, as a user does.
    void choose(const QString &designation)
    {
        m_frm->OpenListItem(m_frm->SSListBar1()->Item(QStringLiteral("AUSWAHL")));
        auto *selection = static_cast<::uctlSelection *>(m_frm->uctlSelection());
        auto *box = selection->findChild<QLineEdit *>(QStringLiteral("txtSuchen"));
        QVERIFY(box);
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, designation);
        QTest::keyClick(box, Qt::Key_Return);
        uctlMaterialList *list = selection->materialList();
        QVERIFY(list->CurrentPos() >= 0);
        QCOMPARE(list->grid()->TextMatrix(list->CurrentPos(), 0), designation);
        QWidget *target = list->grid()->focusWidget() ? list->grid()->focusWidget() : list->grid();
        QTest::keyClick(target, Qt::Key_Return);
        QVERIFY(m_frm->MaterialShown());
    }
    static bool buttonHeldDown()
    {
        const QWidgetList widgets = QApplication::allWidgets();
        return std::any_of(widgets.cbegin(), widgets.cend(), [](QWidget *w) {
            const auto *button = qobject_cast<QAbstractButton *>(w);
            return button && button->isDown();
        });
    }
    // Where a key goes: an open menu first, else the widget with the focus.
    static QWidget *keyTarget()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        return QApplication::focusWidget();
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = keyTarget();
        QVERIFY2(target, "no widget takes the key");
        QTest::keyClick(target, k, modifiers);
        // A button reached by its Alt key is pressed for a moment before it acts.
        if (modifiers == Qt::AltModifier)
            QTRY_VERIFY(!buttonHeldDown());
        QCoreApplication::processEvents();
    }
    static void type(const QString &text)
    {
        QWidget *target = keyTarget();
        QVERIFY2(target, "no widget takes the text");
        // A list takes typed letters as the start of an entry only within the keyboard interval.
        if (qobject_cast<QComboBox *>(target))
            QTest::qWait(QApplication::keyboardInputInterval() + 20);
        QTest::keyClicks(target, text);
        QCoreApplication::processEvents();
    }
    // Ansicht > Suchen > the search page at `index` (0 selection, 1 composition, 2 properties),
    // with the menu's keys.
    static void openSearchPage(int index)
    {
        key(Qt::Key_A, Qt::AltModifier);
        QVERIFY(QApplication::activePopupWidget());
        key(Qt::Key_Right);   // the first entry is the search submenu
        for (int i = 0; i < index; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QVERIFY(!QApplication::activePopupWidget());
    }
    // One key of a case table: "Alt+X" presses the access key X, the rest as KeySequence has it.
    static void press(const QString &k)
    {
        if (k.size() == 5 && k.startsWith(QLatin1String("Alt+"))) {
            key(Qt::Key(k.at(4).toUpper().unicode()), Qt::AltModifier);
            return;
        }
        QVERIFY2(KeySequence::press(k), qPrintable(QStringLiteral("no focus for ") + k));
    }
    // A keyboard case on the search page at `index`, opened with the menu's keys in a window of
    // its own.
    void startOnSearchPage(int index)
    {
        startActiveWindow();
        if (QTest::currentTestFailed())
            return;
        forgetRecords();
        openSearchPage(index);
    }
    // Tab until the focus reaches a widget that `wanted` accepts; false after a full round.
    static bool tabTo(const std::function<bool(QWidget *)> &wanted)
    {
        for (int i = 0; i < 60; ++i) {
            if (QApplication::focusWidget() && wanted(QApplication::focusWidget()))
                return true;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        return false;
    }
    // The result-combination window, once it has been opened.
    static frmErgebniskombination *combinationWindow()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *c = qobject_cast<frmErgebniskombination *>(w))
                return c;
        }
        return nullptr;
    }
    // The prompts of the message boxes shown so far.
    QStringList messagesShown() const
    {
        QStringList out;
        for (const auto &m : m_ui.messages)
            out << m.prompt;
        return out;
    }
    // A case of its own: no error, message or scripted answer left from the one before.
    void forgetRecords()
    {
        m_errors.clear();
        m_ui.messages.clear();
        m_ui.msgBoxAnswers.clear();
    }
    // Closes the window; the errors it reported, which the case then compares.
    QString stopWindowTakingErrors()
    {
        const QString errors = m_errors.join(QLatin1Char('\n'));
        stopWindow();
        return errors;
    }
    void stopWindow()
    {
        m_frm.reset();
        setErrorWindowPresenter({});
        m_scope.reset();
        LocalSettings::setDataFolder(QString());
        gLanguage.reset();
        gMaterialList.reset();
    }
};
