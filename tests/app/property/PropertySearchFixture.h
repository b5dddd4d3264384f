#pragma once

// The main window on a data folder built from the sample catalogue, with the property search
// page in view; the user's answers come from scripts, errors are collected instead of shown.
#include "app/property/DlgPropertyFuzzyPara.h"
#include "app/property/uctlPropertySearch.h"
#include "app/shell/Deklarationen.h"
#include "app/shell/ShowError.h"
#include "app/shell/frmError.h"
#include "app/shell/frmMain.h"
#include "objects/connection/Application.h"
#include "platform/common/LocalSettings.h"
#include "platform/dao/Workspace.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/NumEntry.h"
#include "platform/widgets/ScriptedUiServices.h"
#include "tools/DataFolderBuilder.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <functional>
#include <memory>

class PropertySearchFixture
{
public:
    QTemporaryDir dir;
    QString folder;
    ScriptedUiServices ui;
    std::unique_ptr<ScriptedUiServices::Scope> scope;
    QStringList errors;
    std::unique_ptr<frmMain> frm;

    // Builds the folder, lets `damage` change its main database, and opens the main window.
    bool start(const std::function<void(sqlite3 *)> &damage = {})
    {
        folder = dir.path() + QLatin1Char('/');
        QString error;
        if (!DataFolderBuilder::build(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), folder,
                                      DataFolderBuilder::Options(), &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        if (damage)
            changeDatabase(damage);
        LocalSettings::setDataFolder(folder);
        LocalSettings::instance().setStartCounter(1);
        LocalSettings::instance().setActivateLastSteel(0);
        Engine::setSystemDB(folder + QStringLiteral("QV2010.LG"));
        scope = std::make_unique<ScriptedUiServices::Scope>(ui);
        setErrorWindowPresenter([this](frmError &w) {
            errors << w.txtError(0)->text() + QLatin1Char('.') + w.txtError(1)->text() + QLatin1Char(' ')
                          + w.txtError(3)->text();
        });
        frm = std::make_unique<frmMain>();
        gStartingUp = true;
        frm->Load();
        gStartingUp = false;
        frm->resize(1200, 800);
        frm->show();
        if (!QTest::qWaitForWindowExposed(frm.get()) || !frm->application()->LoggedIn())
            return false;
        frm->mnuSuchen_Click(2);
        return page()->isVisible();
    }

    void stop()
    {
        frm.reset();
        DlgPropertyFuzzyPara::setPresenter({});
        setErrorWindowPresenter({});
        scope.reset();
        LocalSettings::setDataFolder(QString());
        gLanguage.reset();
        gMaterialList.reset();
    }

    // A change made beside the program's own connection, as another tool would make it.
    void changeDatabase(const std::function<void(sqlite3 *)> &change)
    {
        sqlite3 *db = nullptr;
        if (sqlite3_open((folder + QStringLiteral("Quarvik.MDB")).toUtf8().constData(), &db) == SQLITE_OK)
            change(db);
        sqlite3_close(db);
    }

    uctlPropertySearch *page() const { return static_cast<uctlPropertySearch *>(frm->uctlPropertySearch()); }
    FlexGrid *grid() const { return page()->searchGrid(); }
    FlexGrid *hits() const { return page()->hitList(); }

    // The entry of a combo editor whose id is `id`; -1 when there is none.
    static int entryWithId(QComboBox *combo, int id)
    {
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemData(i).toInt() == id)
                return i;
        }
        return -1;
    }

    // The data rows of the search grid as "property;minimum;maximum", empty cells at the end left off.
    static QStringList contents(const FlexGrid *grid)
    {
        QStringList out;
        for (int r = 2; r < grid->Rows(); ++r) {
            QStringList cells{grid->TextMatrix(r, 1), grid->TextMatrix(r, 2), grid->TextMatrix(r, 3)};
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

    // Enters a cell as a click does and hands back the editor that took the focus.
    QWidget *enterCell(int row, int col)
    {
        grid()->setFocus();
        grid()->Select(row, col);
        if (!page()->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget()->parent() == grid()
            || grid()->isAncestorOf(QApplication::focusWidget()))
            emit grid()->Click();
        // The cell the editors stand on already (the page opens with them on the first cell)
        // raises no notification of its own when it is entered again.
        if (cursor() == QLatin1String("-"))
            emit grid()->EnterCell();
        return QApplication::focusWidget();
    }

    // Chooses the entry with that id in the combo editor of the cell, as the user picks it.
    bool choose(int row, int col, int id)
    {
        auto *combo = qobject_cast<QComboBox *>(enterCell(row, col));
        if (!combo)
            return false;
        const int index = entryWithId(combo, id);
        if (index < 0)
            return false;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return true;
    }

    // Types a number into the numeric editor of the cell.
    bool type(int row, int col, const QString &text)
    {
        auto *entry = qobject_cast<NumEntry *>(enterCell(row, col));
        if (!entry)
            return false;
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Delete);
        QTest::keyClicks(entry, text);
        return true;
    }

    QStringList hitDesignations() const
    {
        QStringList out;
        for (int r = 0; r < hits()->Rows(); ++r)
            out << page()->hitText(r, 0);
        return out;
    }
    QSet<QString> hitKeys() const
    {
        QSet<QString> out;
        for (int r = 0; r < hits()->Rows(); ++r)
            out << page()->hitText(r, 4);
        return out;
    }

    // Designation occurrences of the steels that have a value row satisfying `where` (on
    // tabEigenschaftswerte w), read straight from the main database.
    QSet<QString> occurrencesWhere(const QString &where)
    {
        QSet<QString> out;
        const QString sql = QStringLiteral(
            "SELECT DISTINCT z.Id_StahlbezVorkommen FROM tabEigenschaftswerte w "
            "JOIN zuoStahl_Eigenschaftsmatrix z ON z.Id_Eigenschaftswertmatrix = w.Id_Eigenschaftswertmatrix "
            "JOIN tabStahlbezVorkommen v ON v.Id_StahlbezVorkommen = z.Id_StahlbezVorkommen "
            "JOIN tabStahlbez b ON b.Id_Stahlbez = v.Id_Stahlbez WHERE ") + where;
        changeDatabase([&](sqlite3 *db) {
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
                qWarning("%s", sqlite3_errmsg(db));
                return;
            }
            while (sqlite3_step(st) == SQLITE_ROW)
                out << QString::number(sqlite3_column_int64(st, 0));
            sqlite3_finalize(st);
        });
        return out;
    }
};
