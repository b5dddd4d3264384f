#include "platform/core/Failure.h"
#include "platform/dao/Database.h"
#include "platform/report/Report.h"
#include "platform/report/ReportBinder.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportPreview.h"

#include <QFile>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString sourceDir()
{
    return QString::fromUtf8(QUARVIK_SOURCE_DIR);
}

QString readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// A print database made from the template's schema, filled by the test.
DatabasePtr makePrintDatabase(const QString &path)
{
    DatabasePtr db = Database::create(path);
    db->ExecuteScript(readAll(sourceDir() + QStringLiteral("/data/schema/print.sql")));
    return db;
}

void insertSwitches(const DatabasePtr &db, bool on)
{
    QList<Variant> values{1};
    for (int i = 0; i < 14; ++i)
        values << Variant(on);
    db->Execute(QStringLiteral("INSERT INTO tabAuswahl VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15)"),
                values);
}

// A small data sheet: one steel with a standard, an analysis, a property table, a comparison
// and a supplier; captions of one language only.
void fillSheet(const DatabasePtr &db, int language = 2)
{
    db->Execute(QStringLiteral("DELETE FROM tabSeitenkopf WHERE Id_Sprache <> ?1"), {language});
    db->Execute(QStringLiteral("DELETE FROM tabDetails WHERE Id_Sprache <> ?1"), {language});
    db->Execute(QStringLiteral("INSERT INTO tabWerkstoff VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
                {"1.4301", "Stainless steels", "Europe", "Kitchen ware", "X5CrNi18-10", "EN 10088-2", "Good to weld."});
    db->Execute(QStringLiteral("INSERT INTO tabNorm VALUES (1, ?1, ?2)"), {"EN 10088-2", "Stainless steels - Part 2"});
    const QList<QList<Variant>> elements{{"C", "<=0.07", "", "", 0}, {"Cr", "17.5 - 19.5", "", "1) ", 1},
                                         {"Ni", "8.0 - 10.5", "", "", 2}};
    for (const auto &e : elements)
        db->Execute(QStringLiteral("INSERT INTO tabAnalyse VALUES (1, 1, ?1, ?2, ?3, ?4, ?5)"), e);
    db->Execute(QStringLiteral("INSERT INTO tabAnalyseFussnote VALUES (1, ?1)"), {"1) Cast: up to 20 %"});
    db->Execute(QStringLiteral("INSERT INTO tabAnalysekopf VALUES (1, ?1)"), {"X5CrNi18-10 (EN 10088-2)"});
    db->Execute(QStringLiteral("INSERT INTO tabEigenschaftenuebersicht VALUES (1, 1, 7, 1, ?1, '1.4301', '', ?2, ?3, 1)"),
                {"EN 10088-2 \r\nStainless steels - Part 2", "Mechanical properties", "a) annealed"});
    db->Execute(QStringLiteral("INSERT INTO tabEigenschaft VALUES (1, 1, 7, ?1, ?2, '', '', '<=8 mm', ?3, '', '', '', '', "
                               "'MPa', '', 'a)', 1, 2)"),
                {"Tensile strength", "annealed", "540 - 750 MPa"});
    db->Execute(QStringLiteral("INSERT INTO tabNormvergleich VALUES (1, ?1, ?2, ?3, ?4, 0)"),
                {"USA", "304", "ASTM A240", "S30400"});
    db->Execute(QStringLiteral("INSERT INTO tabFirma VALUES (1, ?1, ?2, ?3, ?4, ?5, 0)"),
                {"O'Neill's Steel", "Works", "1 Mill Road\r\nSheffield", "NIROX", "Sheet"});
}

QString writeReportFile(const QTemporaryDir &dir, const QString &text)
{
    const QString path = dir.filePath(QStringLiteral("Report.rpt"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text.toUtf8());
    return path;
}

QString shippedDesign()
{
    return sourceDir() + QStringLiteral("/data/reports/Report.rpt");
}

// The shipped design, pointed at the given print database.
ReportPtr openSheet(const QString &printDb)
{
    ReportPtr report = Report::OpenReport(shippedDesign());
    auto relocate = [&](ReportDatabase &db) {
        for (int i = 1; i <= db.Count(); ++i)
            db.Item(i)->setLocation(printDb);
    };
    relocate(report->Database());
    for (const char *name : {"Normen", "Analyse", "eigenschaften.rpt", "Normenvergleich", "Lieferfirmen"})
        relocate(report->OpenSubreport(QString::fromLatin1(name))->Database());
    return report;
}

QString allText(const QList<ReportPage> &pages)
{
    QStringList out;
    for (const ReportPage &p : pages)
        out << p.text();
    return out.join(QLatin1Char('\n'));
}

} // namespace

class tst_Report : public QObject
{
    Q_OBJECT

private slots:
    void badDesigns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("no report line") << QStringLiteral("section A\n  table t\n");
        QTest::newRow("unknown attribute") << QStringLiteral("report R\nsection A\n  table t\n  colour red\n");
        QTest::newRow("table name with SQL") << QStringLiteral("report R\nsection A\n  table t;DROP\n");
        QTest::newRow("unclosed quote") << QStringLiteral("report \"R\n");
        QTest::newRow("section without table") << QStringLiteral("report R\nsubreport A\n  kind table\n");
        QTest::newRow("same section twice") << QStringLiteral("report R\nsection A\n table t\nsection A\n table t\n");
        QTest::newRow("groups without detail") << QStringLiteral("report R\nsection A\n kind groups\n table t\n");
        QTest::newRow("unknown kind") << QStringLiteral("report R\nsection A\n kind pie\n table t\n");
    }
    void badDesigns()
    {
        QFETCH(QString, text);
        try {
            ReportDefinition::parse(text);
            QFAIL("accepted");
        } catch (const Failure &f) {
            QCOMPARE(f.Number(), 5);
            QVERIFY(f.Description().startsWith(QStringLiteral("Report design")));
        }
    }

    void shippedDesignHasTheFiveSubreports()
    {
        // The build puts the design where the program looks for it.
        const QString besideProgram = QString::fromUtf8(QUARVIK_BINARY_DIR) + QStringLiteral("/app/Reports/Report.rpt");
        QCOMPARE(readAll(besideProgram), readAll(shippedDesign()));
        const ReportDefinition def = ReportDefinition::load(besideProgram);
        QStringList subreports;
        for (const ReportSection &s : def.sections) {
            if (s.subreport)
                subreports << s.name;
        }
        QCOMPARE(subreports, (QStringList{QStringLiteral("Normen"), QStringLiteral("Analyse"),
                                          QStringLiteral("eigenschaften.rpt"), QStringLiteral("Normenvergleich"),
                                          QStringLiteral("Lieferfirmen")}));
    }

    void missingDesignAndSubreportFail()
    {
        QTemporaryDir dir;
        try {
            Report::OpenReport(dir.filePath(QStringLiteral("none.rpt")));
            QFAIL("opened a missing design");
        } catch (const Failure &f) {
            QCOMPARE(f.Number(), 53);
        }
        ReportPtr report = Report::OpenReport(shippedDesign());
        QVERIFY_THROWS_EXCEPTION(Failure, report->OpenSubreport(QStringLiteral("eigenschaften")));
        QVERIFY(report->OpenSubreport(QStringLiteral("eigenschaften.rpt")));
    }

    void tablesDefaultBesideTheDesign()
    {
        QTemporaryDir dir;
        const QString path = writeReportFile(dir, QStringLiteral("report R\n database print.mdb\n captions tabDetails\n"
                                                                 "subreport \"S\"\n table tabNorm\n"));
        ReportPtr report = Report::OpenReport(path);
        QCOMPARE(report->Database().Count(), 1);
        QCOMPARE(report->Database().Item(1)->Location(), dir.filePath(QStringLiteral("print.mdb")));
        QVERIFY(!report->Database().Item(2));
        QCOMPARE(report->OpenSubreport(QStringLiteral("S"))->Database().Item(1)->Name(), QStringLiteral("tabNorm"));
    }

    // Which sections print, by switch and by content: none prints empty.
    void sectionsFollowSwitchesAndContent_data()
    {
        QTest::addColumn<QString>("clear");      // statement run on the filled sheet
        QTest::addColumn<QString>("section");    // the section that must not print
        QTest::newRow("standards switched off") << QStringLiteral("UPDATE tabAuswahl SET Normen = 0") << QStringLiteral("Normen");
        QTest::newRow("no standards") << QStringLiteral("DELETE FROM tabNorm") << QStringLiteral("Normen");
        QTest::newRow("analysis switched off") << QStringLiteral("UPDATE tabAuswahl SET ANALYSE = 0") << QStringLiteral("Analyse");
        QTest::newRow("no analysis") << QStringLiteral("DELETE FROM tabAnalyse") << QStringLiteral("Analyse");
        QTest::newRow("properties switched off") << QStringLiteral("UPDATE tabAuswahl SET Eigenschaften = 0")
                                                 << QStringLiteral("eigenschaften.rpt");
        QTest::newRow("mechanical group off") << QStringLiteral("UPDATE tabAuswahl SET MechanischeEigenschaften = 0")
                                              << QStringLiteral("eigenschaften.rpt");
        QTest::newRow("bag without rows") << QStringLiteral("DELETE FROM tabEigenschaft") << QStringLiteral("eigenschaften.rpt");
        QTest::newRow("comparison off") << QStringLiteral("UPDATE tabAuswahl SET Normenvergleich = 0")
                                        << QStringLiteral("Normenvergleich");
        QTest::newRow("no suppliers") << QStringLiteral("DELETE FROM tabFirma") << QStringLiteral("Lieferfirmen");
        QTest::newRow("no info text") << QStringLiteral("UPDATE tabWerkstoff SET Info = '  \r\n'") << QStringLiteral("Info");
        QTest::newRow("info off") << QStringLiteral("UPDATE tabAuswahl SET Info = 0") << QStringLiteral("Info");
        QTest::newRow("no switches row") << QStringLiteral("DELETE FROM tabAuswahl") << QStringLiteral("Normen");
    }
    void sectionsFollowSwitchesAndContent()
    {
        QFETCH(QString, clear);
        QFETCH(QString, section);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.mdb"));
        {
            DatabasePtr db = makePrintDatabase(path);
            fillSheet(db);
            insertSwitches(db, true);
            db->Close();
        }
        const QStringList all = openSheet(path)->Content().sections();
        QVERIFY2(all.contains(section), qPrintable(all.join(QLatin1Char(','))));
        {
            DatabasePtr db = Database::open(path, false, false);
            db->Execute(clear);
            db->Close();
        }
        const QStringList after = openSheet(path)->Content().sections();
        QVERIFY2(!after.contains(section), qPrintable(after.join(QLatin1Char(','))));
    }

    void switchedOffColumnsAndEmptyColumnsAreLeftOut()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.mdb"));
        {
            DatabasePtr db = makePrintDatabase(path);
            fillSheet(db);
            insertSwitches(db, true);
            db->Execute(QStringLiteral("UPDATE tabAuswahl SET Anschrift = 0"));
            db->Close();
        }
        const ReportContent c = openSheet(path)->Content();
        for (const ReportBlock &b : c.blocks) {
            if (b.section == QLatin1String("Lieferfirmen") && b.kind == ReportBlock::Kind::Table) {
                QCOMPARE(b.headers, (QStringList{QStringLiteral("Suppliers"), QStringLiteral("Trade names"),
                                                 QStringLiteral("Product shapes")}));
                QCOMPARE(b.rows.first().first(), QStringLiteral("O'Neill's Steel\nWorks"));
            }
            if (b.section == QLatin1String("eigenschaften.rpt") && b.kind == ReportBlock::Kind::Table)
                QVERIFY(!b.headers.contains(QStringLiteral("Specimen position")));   // empty in every row
        }
    }

    // A value with no form or condition beside values with one reads so on the sheet, as on the
    // property pages, instead of an empty cell; a table where no value has a form keeps no column.
    void valuesWithoutFormOrConditionSaySo_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("noForm");
        QTest::addColumn<QString>("noCondition");
        QTest::newRow("English") << 2 << "no particular product form" << "no particular condition";
        QTest::newRow("French") << 1 << "sans forme de produit particulière" << "sans état particulier";
        QTest::newRow("German") << 0 << "ohne bestimmte Erzeugnisform" << "ohne bestimmten Zustand";
    }
    void valuesWithoutFormOrConditionSaySo()
    {
        QFETCH(int, language);
        QFETCH(QString, noForm);
        QFETCH(QString, noCondition);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.mdb"));
        {
            DatabasePtr db = makePrintDatabase(path);
            fillSheet(db, language);
            insertSwitches(db, true);
            db->Execute(QStringLiteral("UPDATE tabEigenschaft SET Form = 'P'"));
            db->Execute(QStringLiteral("INSERT INTO tabEigenschaft VALUES (1, 1, 7, 'Hardness', '', '', '', '', "
                                       "'<=215 HB', '', '', '', '', 'HB', '', '', 2, ?1)"),
                        {language});
            db->Execute(QStringLiteral("INSERT INTO tabEigenschaftenuebersicht VALUES (1, 2, 8, 2, 'EN 1', '1.4301', '', "
                                       "'Physical', '', 3)"));
            db->Execute(QStringLiteral("INSERT INTO tabEigenschaft VALUES (2, 2, 8, 'Density', '', '', '', '', "
                                       "'~ 7.9 kg/dm3', '', '', '', '', 'kg/dm3', '', '', 3, ?1)"),
                        {language});
            db->Close();
        }
        const ReportContent c = openSheet(path)->Content();
        QList<ReportBlock> tables;
        for (const ReportBlock &b : c.blocks) {
            if (b.section == QLatin1String("eigenschaften.rpt") && b.kind == ReportBlock::Kind::Table)
                tables << b;
        }
        QCOMPARE(tables.size(), 2);
        const ReportBlock &mech = tables.first();
        const int form = 2;   // property, condition, form, ...
        QCOMPARE(mech.rows.at(0).at(1), QStringLiteral("annealed"));
        QCOMPARE(mech.rows.at(0).at(form), QStringLiteral("P"));
        QCOMPARE(mech.rows.at(1).at(1), noCondition);
        QCOMPARE(mech.rows.at(1).at(form), noForm);
        QCOMPARE(tables.at(1).headers.size(), 2);   // property and value: nothing else to say
        QCOMPARE(tables.at(1).rows.first(), (QStringList{QStringLiteral("Density"), QStringLiteral("~ 7.9 kg/dm3")}));
    }

    // The date speaks the sheet's language whatever the system's, under its caption as that language writes
    // it (French sets a blank before the colon); numbers are not touched.
    void dateInTheSheetsLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("caption");
        QTest::newRow("German") << 0 << "13. Dezember 2026" << "Datum: ";
        QTest::newRow("French") << 1 << "13 décembre 2026" << "Date : ";
        QTest::newRow("English") << 2 << "13 December 2026" << "Date: ";
    }
    void dateInTheSheetsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, date);
        QFETCH(QString, caption);
        QCOMPARE(ReportBinder::dateText(QDate(2026, 12, 13), language), date);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.mdb"));
        {
            DatabasePtr db = makePrintDatabase(path);
            fillSheet(db, language);
            insertSwitches(db, true);
            db->Close();
        }
        const ReportPtr sheet = openSheet(path);
        const QString today = ReportBinder::dateText(QDate::currentDate(), language);
        QCOMPARE(sheet->Content().date, today);
        QVERIFY(!sheet->Pages().isEmpty());
        QVERIFY2(sheet->Pages().first().text().contains(caption + today), qPrintable(sheet->Pages().first().text().left(300)));
    }

    void captionsAndHeaderComeFromTheChosenLanguage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.mdb"));
        {
            DatabasePtr db = makePrintDatabase(path);
            fillSheet(db, 0);
            insertSwitches(db, true);
            db->Close();
        }
        const ReportContent c = openSheet(path)->Content();
        QCOMPARE(c.title, QStringLiteral("Werkstoffdatenblatt"));
        QCOMPARE(c.designation, QStringLiteral("X5CrNi18-10"));
        QCOMPARE(c.numbers, QStringLiteral("1.4301"));
        QStringList titles;
        for (const ReportBlock &b : c.blocks) {
            if (b.kind == ReportBlock::Kind::SectionTitle)
                titles << b.text;
        }
        QCOMPARE(titles, (QStringList{QStringLiteral("Normen"), QStringLiteral("Chemische Analyse (Massenanteil in %)"),
                                      QStringLiteral("Mechanische Eigenschaften"), QStringLiteral("Normenvergleich"),
                                      QStringLiteral("Lieferfirmen"), QStringLiteral("Info")}));
    }

    void analysisRunsAcrossWithMarksAndNotes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.mdb"));
        {
            DatabasePtr db = makePrintDatabase(path);
            fillSheet(db);
            insertSwitches(db, true);
            db->Close();
        }
        const ReportContent c = openSheet(path)->Content();
        bool seen = false;
        for (int i = 0; i < c.blocks.size(); ++i) {
            const ReportBlock &b = c.blocks.at(i);
            if (b.kind != ReportBlock::Kind::Across)
                continue;
            seen = true;
            // The analysis under its name.
            QCOMPARE(c.blocks.at(i - 1).kind, ReportBlock::Kind::GroupTitle);
            QCOMPARE(c.blocks.at(i - 1).text, QStringLiteral("X5CrNi18-10 (EN 10088-2)"));
            QCOMPARE(b.headers, (QStringList{QStringLiteral("Element"), QStringLiteral("C"), QStringLiteral("Cr 1)"),
                                             QStringLiteral("Ni")}));
            QCOMPARE(b.rows.size(), 1);   // "Remarks" is empty everywhere
            QCOMPARE(b.rows.first(), (QStringList{QStringLiteral("Value"), QStringLiteral("<=0.07"),
                                                  QStringLiteral("17.5 - 19.5"), QStringLiteral("8.0 - 10.5")}));
            QCOMPARE(c.blocks.at(i + 1).kind, ReportBlock::Kind::Notes);
            QCOMPARE(c.blocks.at(i + 1).text, QStringLiteral("1) Cast: up to 20 %"));
        }
        QVERIFY(seen);
    }

    void longTablesBreakWithTheirHeaderAndNumberedPages()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.mdb"));
        {
            DatabasePtr db = makePrintDatabase(path);
            fillSheet(db);
            insertSwitches(db, true);
            for (int i = 1; i <= 120; ++i)
                db->Execute(QStringLiteral("INSERT INTO tabNormvergleich VALUES (1, 'Japan', ?1, 'JIS G 4303', '', ?2)"),
                            {QStringLiteral("SUS%1").arg(i), i});
            db->Close();
        }
        const QList<ReportPage> pages = openSheet(path)->Pages();
        QVERIFY(pages.size() >= 3);
        for (int i = 0; i < pages.size(); ++i) {
            const QString text = pages.at(i).text();
            QVERIFY(text.contains(QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size())));
            QVERIFY(text.contains(QStringLiteral("X5CrNi18-10")));
            QVERIFY(text.contains(QStringLiteral("1.4301")));
            for (const ReportItem &item : pages.at(i).items)
                QVERIFY(item.rect.bottom() <= 16838 - 851 + 1);
        }
        // A page that goes on with the comparison repeats its heading row.
        const QString second = pages.at(1).text();
        QVERIFY(second.contains(QStringLiteral("SUS")));
        QVERIFY(second.contains(QStringLiteral("Designation")));
        const QString text = allText(pages);
        for (int i = 1; i <= 120; ++i)
            QVERIFY(text.contains(QStringLiteral("SUS%1\n").arg(i)));
    }

    void wrapKeepsLineBreaksAndBreaksLongWords()
    {
        const QFont f = ReportLayout::font(ReportItem::Font::Body);
        QCOMPARE(ReportLayout::wrap(QStringLiteral("a\r\nb"), f, 5000), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        const QStringList lines = ReportLayout::wrap(QStringLiteral("Chromnickelstahlblechbearbeitung"), f, 800);
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines.join(QString()), QStringLiteral("Chromnickelstahlblechbearbeitung"));
        QVERIFY(ReportLayout::wrap(QString(), f, 800).isEmpty());
    }

    // A title of thousands of characters without a blank (a pasted code, say): every line fits,
    // nothing is lost, and the layout ends (it used to grow with the cube of the word's length).
    void wrapBreaksAVeryLongWordIntoLinesThatFit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << QString(20000, QLatin1Char('W'));
        QTest::newRow("mixed, with a word after") << QString(3000, QLatin1Char('i')) + QStringLiteral("MW\u00e4 end");
        QTest::newRow("surrogate pairs") << QString::fromUcs4(U"\U0001D400\U0001D401", 2).repeated(500);
    }
    void wrapBreaksAVeryLongWordIntoLinesThatFit()
    {
        QFETCH(QString, text);
        const QFont f = ReportLayout::font(ReportItem::Font::Body);
        const QFontMetricsF fm(f);
        const double width = 600;
        const QStringList lines = ReportLayout::wrap(text, f, width);
        QVERIFY(lines.size() > 1);
        QCOMPARE(lines.join(QString()).remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
        for (const QString &l : lines) {
            QVERIFY2(fm.horizontalAdvance(l) <= width || l.size() <= 2, qPrintable(l.left(20)));
            QVERIFY(!l.isEmpty() && !l.at(0).isLowSurrogate());
        }
    }

    void missingDataFileFailsAtOutput()
    {
        QTemporaryDir dir;
        ReportPtr report = openSheet(dir.filePath(QStringLiteral("print.mdb")));
        QVERIFY_THROWS_EXCEPTION(Failure, report->Content());
        QVERIFY_THROWS_EXCEPTION(Failure, report->ExportPdf(dir.filePath(QStringLiteral("out.pdf"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.pdf"))));
    }

    // The PDF's text holds what the sheet says, letter for letter: a search in the file finds
    // "Classified" and "flat", which the font would otherwise write with its ligatures.
    void pdfHoldsTheSheet()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.mdb"));
        {
            DatabasePtr db = makePrintDatabase(path);
            fillSheet(db);
            insertSwitches(db, true);
            db->Execute(QStringLiteral("UPDATE tabWerkstoff SET Verwendungszweck = 'Classified flat stock'"));
            db->Close();
        }
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        openSheet(path)->ExportPdf(pdf);
        QVERIFY(QFile(pdf).size() > 1000);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed (scripts/install-deps.sh)");
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("X5CrNi18-10")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("17.5 - 19.5")));
        QVERIFY(text.contains(QStringLiteral("540 - 750 MPa")));
        QVERIFY(text.contains(QStringLiteral("O'Neill's Steel")));
        QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
        QVERIFY2(text.contains(QStringLiteral("Classified flat stock")), qPrintable(text));
        for (const QChar c : text)
            QVERIFY2(c.unicode() < 0xFB00 || c.unicode() > 0xFB06, qPrintable(QStringLiteral("ligature U+%1 in the text")
                                                                                  .arg(c.unicode(), 4, 16, QLatin1Char('0'))));
    }

    void previewShowsThePages()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("print.mdb"));
        {
            DatabasePtr db = makePrintDatabase(path);
            fillSheet(db);
            insertSwitches(db, true);
            db->Close();
        }
        ReportPreview preview;
        preview.resize(800, 600);
        preview.setReport(openSheet(path));
        preview.show();
        QTRY_COMPARE(preview.pageCount(), 1);
        QVERIFY(preview.lastError().isEmpty());

        ReportPreview broken;
        broken.setReport(openSheet(dir.filePath(QStringLiteral("missing.mdb"))));
        broken.show();
        QTRY_VERIFY(!broken.lastError().isEmpty());
    }
};

QTEST_MAIN(tst_Report)
#include "tst_report.moc"
