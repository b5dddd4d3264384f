#include "platform/report/ReportLayout.h"

#include <QTest>

// Page breaks of the laid-out report: a heading goes to the next page together with the first
// rows of the table it heads.
class TestReportLayout : public QObject
{
    Q_OBJECT
private:
    static int pageOf(const QList<ReportPage> &pages, const QString &text)
    {
        for (int p = 0; p < pages.size(); ++p) {
            for (const ReportItem &item : pages.at(p).items) {
                if (item.text == text)
                    return p;
            }
        }
        return -1;
    }

private slots:
    // Whatever stands above it, the section and group headings share their page with the
    // table's header and first row, also when that header wraps onto several lines.
    void headingKeptWithItsTable_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("withGroup");
        QTest::newRow("one-line header") << QStringLiteral("Value") << false;
        QTest::newRow("header of several lines") << QStringLiteral("Tensile strength at room temperature in the "
                                                                   "condition as delivered, longitudinal")
                                                 << false;
        QTest::newRow("group title between") << QStringLiteral("Tensile strength at room temperature in the "
                                                               "condition as delivered, longitudinal")
                                             << true;
    }
    void headingKeptWithItsTable()
    {
        QFETCH(QString, header);
        QFETCH(bool, withGroup);
        for (int filler = 1; filler <= 120; ++filler) {
            ReportContent content;
            ReportBlock text;
            text.kind = ReportBlock::Kind::Paragraph;
            QStringList lines;
            for (int i = 0; i < filler; ++i)
                lines << QStringLiteral("Line %1").arg(i);
            text.text = lines.join(QLatin1Char('\n'));
            content.blocks << text;
            ReportBlock section;
            section.kind = ReportBlock::Kind::SectionTitle;
            section.text = QStringLiteral("Mechanical properties");
            content.blocks << section;
            if (withGroup) {
                ReportBlock group;
                group.kind = ReportBlock::Kind::GroupTitle;
                group.text = QStringLiteral("EN 10088-3\nStainless steels");
                content.blocks << group;
            }
            ReportBlock table;
            table.kind = ReportBlock::Kind::Table;
            table.headers = QStringList{QStringLiteral("Property"), header, header, header, header, header};
            table.widths = QList<double>{2, 1, 1, 1, 1, 1};
            for (int r = 0; r < 5; ++r)
                table.rows << QStringList{QStringLiteral("Row %1").arg(r), QStringLiteral("500 - 700 MPa"),
                                          QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                          QStringLiteral("4")};
            content.blocks << table;

            const QList<ReportPage> pages = ReportLayout::layout(content);
            const int title = pageOf(pages, section.text);
            QVERIFY(title >= 0);
            QVERIFY2(pageOf(pages, QStringLiteral("Row 0")) == title,
                     qPrintable(QStringLiteral("filler %1: heading on page %2 alone").arg(filler).arg(title + 1)));
            QCOMPARE(pageOf(pages, QStringLiteral("Property")), title);
            if (withGroup)
                QCOMPARE(pageOf(pages, QStringLiteral("EN 10088-3")), title);
        }
    }

    // Ranges, signs and units are bound to their numbers; words and numbers in prose are not.
    void valuesKeptWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString nb(QChar(0x00A0));
        QTest::newRow("range") << "0.42 - 0.50" << "0.42" + nb + "-" + nb + "0.50";
        QTest::newRow("range with unit") << "540 - 750 MPa" << "540" + nb + "-" + nb + "750" + nb + "MPa";
        QTest::newRow("sign and unit") << "< 700 MPa" << "<" + nb + "700" + nb + "MPa";
        QTest::newRow("about") << "~ 7.9 kg/dm3" << "~" + nb + "7.9" + nb + "kg/dm3";
        QTest::newRow("negative temperature") << "-20 - 20 °C" << "-20" + nb + "-" + nb + "20" + nb + "°C";
        QTest::newRow("words stay apart") << "bande laminée à froid (C)" << "bande laminée à froid (C)";
        QTest::newRow("a number before a word") << "Part 2 Technical" << "Part 2 Technical";
    }
    void valuesKeptWhole()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(ReportLayout::keepValuesWhole(text), kept);
    }
};

QTEST_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
