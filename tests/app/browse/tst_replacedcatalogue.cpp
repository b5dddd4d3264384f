#include "SampleWindowTest.h"
#include "platform/common/LanguageClass.h"
#include "platform/dao/Database.h"

#include <QFile>

#include <cstdio>

// The catalogue refreshed while the window runs, as the README says (new files written beside
// the old ones and renamed into place): a list row read from the old file never opens a steel
// of the new one; the list is read anew and the status bar says so once.
class TestReplacedCatalogue : public SampleWindowTest
{
    Q_OBJECT

    QString folder() const { return m_dir.path() + QLatin1Char('/'); }

    // The new edition moves the designation 1.4301 to the steel of 1.7225: the ids of the old
    // list's row name another steel there.
    void renameNewEditionIntoPlace()
    {
        for (const auto &[file, sql] :
             {std::pair{QStringLiteral("Quarvik.MDB"),
                        QStringLiteral("UPDATE tabStahlbez SET Id_Stahl = (SELECT Id_Stahl FROM tabStahlbez WHERE "
                                       "Bezeichnung = '1.7225' LIMIT 1) WHERE Bezeichnung = '1.4301'")},
              std::pair{QStringLiteral("Filter.mdb"),
                        QStringLiteral("UPDATE tabSuchliste SET Id_Stahl = (SELECT Id_Stahl FROM tabSuchliste WHERE "
                                       "Bezeichnung = '1.7225' LIMIT 1) WHERE Bezeichnung = '1.4301'")}}) {
            const QString path = folder() + file;
            QFile::remove(path + QStringLiteral(".new"));
            QVERIFY(QFile::copy(path, path + QStringLiteral(".new")));
            {
                const DatabasePtr db = Database::open(path + QStringLiteral(".new"), false, false);
                QVERIFY(db->Execute(sql) > 0);
                db->Close();
            }
            QVERIFY(std::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(),
                                QFile::encodeName(path).constData()) == 0);
        }
    }

    uctlMaterialList *positionOn(const QString &designation)
    {
        m_frm->OpenListItem(m_frm->SSListBar1()->Item(QStringLiteral("AUSWAHL")));
        auto *selection = static_cast<::uctlSelection *>(m_frm->uctlSelection());
        auto *box = selection->findChild<QLineEdit *>(QStringLiteral("txtSuchen"));
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, designation);
        QTest::keyClick(box, Qt::Key_Return);
        uctlMaterialList *list = selection->materialList();
        return list->CurrentPos() >= 0 && list->grid()->TextMatrix(list->CurrentPos(), 0) == designation ? list : nullptr;
    }
    static void pressEnter(uctlMaterialList *list)
    {
        QWidget *target = list->grid()->focusWidget() ? list->grid()->focusWidget() : list->grid();
        QTest::keyClick(target, Qt::Key_Return);
    }

private slots:
    void initTestCase() { startWindow(); }
    void cleanupTestCase() { stopWindow(); }

    void rowFromBeforeTheReplacement()
    {
        uctlMaterialList *list = positionOn(QStringLiteral("1.4301"));
        QVERIFY(list);
        renameNewEditionIntoPlace();

        pressEnter(list);
        QVERIFY(!m_frm->MaterialShown());
        QCOMPARE(m_frm->panelText(QStringLiteral("RECHTS")), gLanguage->Text(195));
        QVERIFY(!gLanguage->Text(195).isEmpty());
        QCOMPARE(m_ui.messages.size(), 0);
        QCOMPARE(m_errors, QStringList());

        // The list read anew opens the steel the new edition gives the designation.
        list = positionOn(QStringLiteral("1.4301"));
        QVERIFY(list);
        pressEnter(list);
        QVERIFY(m_frm->MaterialShown());
        QCOMPARE(LocalSettings::instance().LastDesignation(), QStringLiteral("1.4301"));
        QCOMPARE(m_errors, QStringList());
    }
};

QTEST_MAIN(TestReplacedCatalogue)
#include "tst_replacedcatalogue.moc"
