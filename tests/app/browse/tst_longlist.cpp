// The full designation list when it is longer than the rows read before it is shown: its count,
// its last rows and positioning by typed text, on a filter file numbered as the builder numbers it
// and on one with a gap in its numbers.
#include "SampleWindowTest.h"

#include "platform/dao/Database.h"
#include "platform/service/MaterialManager.h"

#include <QPushButton>

class TestLongList : public SampleWindowTest
{
    Q_OBJECT

    static constexpr int AddedRows = 1500;

    QString m_folder;
    QString folder() const { return m_folder; }

    // The sample's search list with designations ZZ0001 .. ZZ1500 added and every row numbered
    // again in search order; with `gap`, one number left out, as another program's edit leaves it.
    void lengthenSearchList(bool gap)
    {
        const DatabasePtr db = Database::open(folder() + QStringLiteral("Filter.mdb"), false, false);
        const QString columns = QStringLiteral("Id_Stahl, Id_Stahlbez, Id_StahlbezVorkommen, Kennung, Bezeichnung, "
                                               "SuchBezeichnung, ID_Land, IndexSort, ID_Norm, Id_Normtyp, "
                                               "ID_Stahlgruppe, ID_Firma");
        db->ExecuteScript(
            QStringLiteral(
                "CREATE TEMP TABLE rows_before AS SELECT %1 FROM tabSuchliste;"
                "INSERT INTO rows_before WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                "SELECT s.Id_Stahl, s.Id_Stahlbez, m.top + n.i, 'K', printf('ZZ%04d', n.i), printf('ZZ%04d', n.i), "
                "s.ID_Land, 0, NULL, NULL, s.ID_Stahlgruppe, NULL FROM n, (SELECT * FROM tabSuchliste LIMIT 1) s, "
                "(SELECT max(Id_StahlbezVorkommen) AS top FROM tabSuchliste) m;"
                "DELETE FROM tabSuchliste;"
                "INSERT INTO tabSuchliste (Sortierung, %1) SELECT row_number() OVER "
                "(ORDER BY SuchBezeichnung, IndexSort, Id_StahlbezVorkommen), %1 FROM rows_before;")
                .arg(columns)
                .arg(AddedRows));
        if (gap)
            db->Execute(QStringLiteral("DELETE FROM tabSuchliste WHERE Sortierung = 10"));
        db->Close();
    }

    // The file's rows in the list's order, read plainly.
    QStringList designationsInFile()
    {
        const DatabasePtr db = Database::open(folder() + QStringLiteral("Filter.mdb"), false, true);
        const RecordsetPtr rec = db->OpenRecordset(QStringLiteral("SELECT Bezeichnung FROM tabSuchliste ORDER BY Sortierung"));
        QStringList rows;
        for (qint32 r = 0; r < rec->RecordCount(); ++r)
            rows << rec->value(r, 0).toString();
        db->Close();
        return rows;
    }

private slots:
    void init()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_errors.clear();
    }
    void cleanup()
    {
        m_frm.reset();
        m_scope.reset();
    }

    void countEndAndTypedText_data()
    {
        QTest::addColumn<bool>("gap");
        QTest::newRow("numbered 1, 2, ...") << false;
        QTest::newRow("a number left out") << true;
    }
    void countEndAndTypedText()
    {
        QFETCH(bool, gap);
        m_folder = m_dir.path() + (gap ? QStringLiteral("/gap/") : QStringLiteral("/numbered/"));
        QString error;
        QVERIFY2(DataFolderBuilder::build(QStringLiteral(QUARVIK_SOURCE_DIR "/data"), folder(), m_folderOptions, &error),
                 qPrintable(error));
        lengthenSearchList(gap);
        const QStringList designations = designationsInFile();
        QVERIFY(designations.size() > MaterialManager::HeadRows + 1000);
        LocalSettings::setDataFolder(folder());
        LocalSettings::instance().setDirectSearch(1);
        openWindow(folder(), -1, QSize(1200, 860));
        m_frm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));

        auto *selection = static_cast<::uctlSelection *>(m_frm->uctlSelection());
        uctlMaterialList *list = selection->materialList();
        QCOMPARE(list->Count(), designations.size());

        // The list read again, as Apply reads it.
        auto *apply = selection->findChild<QPushButton *>(QStringLiteral("cmdAktualisieren"));
        QVERIFY(apply);
        apply->setFocus();
        QTest::keyClick(apply, Qt::Key_Space);
        QCOMPARE(list->Count(), designations.size());
        auto *box = selection->findChild<QLineEdit *>(QStringLiteral("txtSuchen"));
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("zz12"));
        const qsizetype expected = designations.indexOf(QStringLiteral("ZZ1200"));
        QCOMPARE(list->CurrentPos(), qint32(expected));
        QCOMPARE(list->grid()->TextMatrix(list->CurrentPos(), 0), QStringLiteral("ZZ1200"));

        // The last rows, by keys in the list, which Enter gives the focus to.
        QTest::keyClick(box, Qt::Key_Return);
        QWidget *target = list->grid()->focusWidget() ? list->grid()->focusWidget() : list->grid();
        QTest::keyClick(target, Qt::Key_End);
        QCOMPARE(list->CurrentPos(), designations.size() - 1);
        QCOMPARE(list->grid()->TextMatrix(list->CurrentPos(), 0), designations.last());
        QTest::keyClick(target, Qt::Key_PageUp);
        QVERIFY(list->CurrentPos() < designations.size() - 1);
        QCOMPARE(list->grid()->TextMatrix(list->CurrentPos(), 0), designations.at(list->CurrentPos()));
        QCOMPARE(m_errors, QStringList());
    }
};

QTEST_MAIN(TestLongList)
#include "tst_longlist.moc"
