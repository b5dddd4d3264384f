// The description page follows the display record's events; the information page shows one text.
#include "BrowseFixtures.h"

#include "app/browse/uctlDescription.h"
#include "app/browse/uctlInfo.h"
#include "app/shell/MaterialDisplayInfo.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

class TestDetailPages : public QObject
{
    Q_OBJECT
private:
    std::shared_ptr<DialogLanguage> m_language;
    std::shared_ptr<MaterialDisplayInfo> m_info;
    std::unique_ptr<uctlDescription> m_page;

    void fillAll(const QString &prefix)
    {
        for (int i = 0; i < uctlDescription::FieldCount; ++i)
            static_cast<QPlainTextEdit *>(m_page->field(i))->setPlainText(prefix + QString::number(i));
    }
    QStringList fields() const
    {
        QStringList l;
        for (int i = 0; i < uctlDescription::FieldCount; ++i)
            l << m_page->fieldText(i);
        return l;
    }
    void hover(QWidget *w)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }

private slots:
    void initTestCase() { m_language = BrowseFixtures::dialogLanguage(); }
    void init()
    {
        m_info = std::make_shared<MaterialDisplayInfo>();
        m_page = std::make_unique<uctlDescription>();
        m_page->setDialogLanguage(m_language);
        m_page->setMaterialDisplayInfo(m_info);
        m_page->resize(900, 300);
        m_page->show();
    }
    void cleanup() { m_page.reset(); }

    // Another supplier or other trade names change their own field and nothing else; a later
    // InfoChanged rebuilds every field from the record (empty without a material).
    void supplierAndTradeNamesThenInfoChanged()
    {
        fillAll(QStringLiteral("old"));
        m_info->ChangeSupplierDisplay(QStringLiteral("Other supplier\r\nStreet 1"));
        QStringList expected{"old0", "old1", "old2", "old3", "Other supplier\nStreet 1", "old5", "old6"};
        QCOMPARE(fields(), expected);
        m_info->ChangeTradeNamesDisplay(QStringLiteral("T1; T2"));
        expected[2] = QStringLiteral("T1; T2");
        QCOMPARE(fields(), expected);
        m_info->Clear();
        QCOMPARE(fields(), QStringList(uctlDescription::FieldCount, QString()));
    }

    // Tab passes the shown texts by (the filters below are what the keyboard is for); a click
    // still gives a field the focus, so its text can be selected and copied.
    void fieldsTakeNoTabStop()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *first = new QLineEdit(&window);
        layout->addWidget(first);
        m_page->setParent(&window);
        layout->addWidget(m_page.get());
        auto *last = new QLineEdit(&window);
        layout->addWidget(last);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(last));
        auto *field = m_page->findChildren<QPlainTextEdit *>().value(0);
        QVERIFY(field);
        QTest::mouseClick(field->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
        m_page->setParent(nullptr);
    }

    // Only the symbols caption explains itself, at the top of the tooltip area; the other captions
    // raise nothing; fields and the frame clear the status text and hide the tooltip.
    void hovering_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("tips");
        QTest::addColumn<int>("others");
        for (int i = 0; i < uctlDescription::FieldCount; ++i)
            QTest::addRow("label %d", i) << i << (i == 1 ? 1 : 0) << 0;
    }
    void hovering()
    {
        QFETCH(int, label);
        QFETCH(int, tips);
        QFETCH(int, others);
        QSignalSpy tip(m_page.get(), &uctlDescription::DisplayToolTip);
        QSignalSpy hide(m_page.get(), &uctlDescription::HideToolTip);
        QSignalSpy status(m_page.get(), &uctlDescription::DisplayStatusBarText);
        hover(m_page->label(label));
        QCOMPARE(tip.size(), tips);
        QCOMPARE(hide.size() + status.size(), others);
        if (tips) {
            QCOMPARE(tip.at(0).at(0).toString(), m_language->LanguageClass()->Text(95));
            QCOMPARE(tip.at(0).at(1).toInt(), 0);
        }
    }
    void hoveringFields()
    {
        QSignalSpy hide(m_page.get(), &uctlDescription::HideToolTip);
        QSignalSpy status(m_page.get(), &uctlDescription::DisplayStatusBarText);
        hover(static_cast<QPlainTextEdit *>(m_page->field(3))->viewport());
        hover(m_page.get());
        QCOMPARE(hide.size(), 2);
        QCOMPARE(status.size(), 2);
        QCOMPARE(status.at(0).at(0).toString(), QString());
    }

    // The language change translates the captions and keeps the field contents.
    void languageChange()
    {
        fillAll(QStringLiteral("v"));
        m_language->ExecAfterLanguageChange();
        for (int i = 0; i < uctlDescription::FieldCount; ++i)
            QCOMPARE(m_page->label(i)->text(), m_language->LanguageClass()->Caption(
                                                   QStringLiteral("uctlDescription.lblBeschreibung(%1)").arg(i)));
        QCOMPARE(m_page->fieldText(6), QStringLiteral("v6"));
    }

    void layoutKeepsTwoColumns()
    {
        m_page->resize(1200, 400);
        QCoreApplication::processEvents();
        const int right = m_page->label(4)->x();
        QVERIFY(right > m_page->field(0)->geometry().right());
        for (int i = 0; i < uctlDescription::FieldCount; ++i) {
            QCOMPARE(m_page->field(i)->width(), m_page->field(0)->width());
            QVERIFY(m_page->field(i)->x() > m_page->label(i)->geometry().right());
        }
    }

    void infoPage()
    {
        uctlInfo info;
        info.resize(300, 200);
        info.show();
        info.setText(QStringLiteral("Line 1\nLine 2"));
        QCOMPARE(info.textBox()->toPlainText(), QStringLiteral("Line 1\nLine 2"));
        info.setText(QString());
        QCOMPARE(info.textBox()->toPlainText(), QString());
        for (const QSize s : {QSize(10, 10), QSize(640, 480)}) {
            info.resize(s);
            QCOMPARE(info.textBox()->geometry(), QRect(QPoint(0, 0), s));
        }
    }
};

QTEST_MAIN(TestDetailPages)
#include "tst_detailpages.moc"
