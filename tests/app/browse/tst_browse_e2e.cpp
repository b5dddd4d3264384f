// The program on the sample data folder: find a steel in the selection page, choose it, and read
// its description and information text.
#include "SampleWindowTest.h"
#include "app/browse/uctlDescription.h"
#include "app/browse/uctlInfo.h"
#include "app/browse/uctlMaterialList.h"
#include "app/browse/uctlSelection.h"
#include "app/shell/Deklarationen.h"
#include "app/shell/DialogLanguage.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LocalSettings.h"
#include "platform/core/SafeFile.h"
#include "app/shell/frmMain.h"
#include "objects/connection/Application.h"
#include "objects/material/Material.h"
#include "platform/widgets/FlexGrid.h"
#include "platform/widgets/ListBar.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

class TestBrowseEndToEnd : public SampleWindowTest
{
    Q_OBJECT
private:
    ::uctlSelection *selection() const { return static_cast<::uctlSelection *>(m_frm->uctlSelection()); }
    ::uctlDescription *description() const { return static_cast<::uctlDescription *>(m_frm->uctlDescription()); }
    uctlMaterialList *list() const { return selection()->materialList(); }

    void type(const QString &text)
    {
        auto *box = selection()->findChild<QLineEdit *>(QStringLiteral("txtSuchen"));
        QVERIFY(box);
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QString currentDesignation() const
    {
        const int row = list()->CurrentPos();
        return row < 0 ? QString() : list()->grid()->TextMatrix(row, 0);
    }

private slots:
    void initTestCase() { startWindow(); }
    void cleanupTestCase() { stopWindow(); }
    void init() { m_errors.clear(); }

    // The full list arrives at start-up, and every kind of designation of 1.4301 is found.
    void findByEveryKindOfDesignation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("designation");
        QTest::addColumn<bool>("pattern");
        QTest::newRow("material number") << "1.4301" << "1.4301" << false;
        QTest::newRow("symbol") << "X5CrNi18-10" << "X5CrNi18-10" << false;
        QTest::newRow("AISI grade") << "304" << "304" << false;
        QTest::newRow("pattern") << "x5cr*" << "X5Cr" << true;
    }
    void findByEveryKindOfDesignation()
    {
        QFETCH(QString, typed);
        QFETCH(QString, designation);
        QFETCH(bool, pattern);
        QVERIFY(selection()->Count() > 1000);
        type(QString());
        QVERIFY(!selection()->IsFilter());
        type(typed);
        QCOMPARE(selection()->IsFilter(), pattern);
        if (pattern) {
            QVERIFY(list()->Count() > 0);
            QVERIFY(list()->Count() < selection()->Count());
            list()->SelectFirstItem();
        }
        QVERIFY2(currentDesignation().startsWith(designation), qPrintable(currentDesignation()));
        QCOMPARE(m_errors, QStringList());
        QCOMPARE(m_ui.messages.size(), 0);
    }

    // Type a pattern, press Enter, choose the first hit, and read its description and information.
    void patternToDescription()
    {
        type(QStringLiteral("x5crni18*"));
        QVERIFY(selection()->IsFilter());
        QVERIFY(list()->Count() > 0);
        for (int r = 0; r < list()->Count(); ++r)
            QVERIFY(list()->grid()->TextMatrix(r, 0).toUpper().startsWith(QStringLiteral("X5CRNI18")));
        list()->SelectFirstItem();
        list()->grid()->setFocus();
        QTest::keyClick(list()->grid()->focusWidget() ? list()->grid()->focusWidget() : list()->grid(), Qt::Key_Return);

        QVERIFY(m_frm->MaterialShown());
        QVERIFY(m_frm->material());
        QCOMPARE(m_frm->material()->MaterialNo(), QStringLiteral("1.4301"));
        QCOMPARE(description()->fieldText(uctlDescription::MaterialNumber), QStringLiteral("1.4301"));
        const QString group = description()->fieldText(uctlDescription::Steelgroup);
        QVERIFY(!group.isEmpty());
        QCOMPARE(group, m_frm->material()->Steelgroup());
        QVERIFY(description()->fieldText(uctlDescription::Symbols).contains(QStringLiteral("X5CrNi18-10")));

        m_frm->ShowInfoView();
        auto *info = static_cast<::uctlInfo *>(m_frm->uctlInfo());
        QString infoText = m_frm->material()->Info();
        QVERIFY(infoText.contains(QStringLiteral("1.4301")));
        infoText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(info->textBox()->toPlainText(), infoText);
        // The view routine fills the page; the listbar's item also puts it in view.
        m_frm->OpenListItem(m_frm->SSListBar1()->Item(QStringLiteral("INFO")));
        QCOMPARE(m_frm->ViewIndex(), qint32(MainView::Info));
        QVERIFY(info->isVisible());
        QVERIFY(!selection()->isVisible());
        QCOMPARE(info->textBox()->geometry(), QRect(QPoint(0, 0), info->size()));
        QCOMPARE(info->textBox()->toPlainText(), infoText);

        // Back on the selection page the keys go to one of its controls, not to the page itself.
        QVERIFY(QTest::qWaitForWindowActive(m_frm.get()));
        m_frm->OpenListItem(m_frm->SSListBar1()->Item(QStringLiteral("AUSWAHL")));
        QVERIFY(selection()->isVisible());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY2(focus != selection() && selection()->isAncestorOf(focus), qPrintable(focus->objectName()));
        QCOMPARE(m_errors, QStringList());
    }

    // Filters narrow the list: a country, and the pattern searched inside it.
    void countryFilter()
    {
        auto *country = selection()->findChild<QComboBox *>(QStringLiteral("cboLand"));
        const int full = selection()->Count();
        QVERIFY(country->count() > 2);
        country->setCurrentIndex(1);
        selection()->ReloadMaterialList();
        QVERIFY(selection()->Count() < full);
        QCOMPARE(selection()->appliedFilter().countryId, country->itemData(1).toInt());
        country->setCurrentIndex(0);
        selection()->ReloadMaterialList();
        QCOMPARE(selection()->Count(), full);
        QCOMPARE(m_errors, QStringList());
    }

    // Choosing a steel remembers it for the next start by one write of the settings file, not one
    // per remembered value (each a whole rewrite with its own lock and sync).
    void choosingASteelWritesTheSettingsOnce()
    {
        int writes = 0;
        SafeFile::Replacement::setSeam([&](const QString &temporary, SafeFile::Replacement::Moment moment) {
            if (moment == SafeFile::Replacement::Moment::Made
                && QFileInfo(temporary).absolutePath() + QLatin1Char('/') == LocalSettings::instance().DataFolder())
                ++writes;
        });
        // The full list first (Enter on the empty box), as at start: the steel is looked for in it.
        m_frm->OpenListItem(m_frm->SSListBar1()->Item(QStringLiteral("AUSWAHL")));
        auto *box = selection()->findChild<QLineEdit *>(QStringLiteral("txtSuchen"));
        QVERIFY(box);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_Return);
        choose(QStringLiteral("C45"));
        SafeFile::Replacement::setSeam({});
        QCOMPARE(writes, 1);
        QCOMPARE(LocalSettings::instance().LastDesignation(), QStringLiteral("C45"));
        QCOMPARE(m_errors, QStringList());
    }
};

QTEST_MAIN(TestBrowseEndToEnd)
#include "tst_browse_e2e.moc"
