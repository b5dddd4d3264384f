// Analysis files: what is written, what is read back, and the files that are refused whole.
#include "CompositionFixtures.h"
#include "app/composition/AnalysisFile.h"

#include <QLocale>
#include <QtTest>

using namespace CompositionRows;
using AnalysisFile::Fault;

namespace {

using CompositionFixtures::row;

QByteArray file(const QByteArray &rows) { return "Analyse\r\nD\r\nX5CrNi18-10\r\n1.4301\r\n" + rows; }

const QList<KnownElement> Catalogue = {{QStringLiteral("C"), 1}, {QStringLiteral("Cr"), 12},
                                       {QStringLiteral("Ni"), 14}, {QStringLiteral("Mo"), 16}};

QStringList cells(const Row &r)
{
    return {r[ColKey], r[ColElement], r[ColMin], r[ColMax], r[ColValue], r[ColFurther1], r[ColFurther2], r[ColMethod]};
}

} // namespace

class TestAnalysisFile : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Written and read again in the same mode: the same rows, under either decimal separator.
    void roundTrip_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<bool>("comma");
        for (bool advanced : {false, true}) {
            for (bool comma : {false, true}) {
                QTest::addRow("%s, decimal %s", advanced ? "advanced" : "simple", comma ? "comma" : "point")
                    << advanced << comma;
            }
        }
    }
    void roundTrip()
    {
        QFETCH(bool, advanced);
        QFETCH(bool, comma);
        QLocale::setDefault(comma ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        const QString half = comma ? QStringLiteral("0,5") : QStringLiteral("0.5");
        Rows rows{row("C", "", half, "", "", "", "outside", "1"),
                  row("Cr", "17", "19" + half.mid(1), "", "5", advanced ? "7" : "5", advanced ? "inside" : "outside", "12"),
                  row("Ni", "", "", "8", "", "", "outside", "14"),
                  row("Mo", half, "", "", "", "", "outside", "16")};
        if (advanced) {
            rows[2] = row("Ni", "8", "8", "", "", "", "inside", "14");
        }
        const auto written = AnalysisFile::write({QStringLiteral("D"), QStringLiteral("Analyse 1"),
                                                  QStringLiteral("1.4301"), {}},
                                                 rows, advanced);
        QVERIFY(written.ok);
        QVERIFY(written.bytes.endsWith("\r\n"));
        const auto read = AnalysisFile::parse(written.bytes);
        QVERIFY(read.ok());
        QCOMPARE(read.content.countrySymbol, QStringLiteral("D"));
        QCOMPARE(read.content.designation, QStringLiteral("Analyse 1"));
        QCOMPARE(read.content.materialNo, QStringLiteral("1.4301"));
        QCOMPARE(AnalysisFile::isStandardComposition(read.content.lines), !advanced);
        const Rows back = AnalysisFile::gridRows(read.content.lines, advanced, Catalogue);
        QCOMPARE(back.size(), rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            QCOMPARE(cells(back[i]), cells(rows[i]));
    }

    // The lines the file format is known by, as written from a grid row.
    void writtenLines_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<QStringList>("row");   // element, min, max, value, f1, f2, method
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("typed range in the simple grid") << false << QStringList{"Cr", "12", "14", "", "", "", ""}
                                                        << QByteArray("Cr;12;14;;;;");
        QTest::newRow("taken-over range") << false << QStringList{"Cr", "12", "14", "", "", "", "outside"}
                                          << QByteArray("Cr;12;14;;;;outside");
        QTest::newRow("simple single value is marked inside") << false << QStringList{"Ni", "", "", "8", "", "", ""}
                                                              << QByteArray("Ni;;;8;;;inside");
        QTest::newRow("advanced keeps its method") << true << QStringList{"Ni", "1", "2", "", "3", "4", "inside"}
                                                   << QByteArray("Ni;1;2;;3;4;inside");
    }
    void writtenLines()
    {
        QFETCH(bool, advanced);
        QFETCH(QStringList, row);
        QFETCH(QByteArray, line);
        const Rows rows{CompositionFixtures::row(row[0], row[1], row[2], row[3], row[4], row[5], row[6]),
                        CompositionFixtures::row("")};
        const auto w = AnalysisFile::write({}, rows, advanced);
        QVERIFY(w.ok);
        QCOMPARE(w.bytes, QByteArray("Analyse\r\n\r\n\r\n\r\n") + line + "\r\n");
    }

    // A field that would split the line or the file is refused rather than written.
    void unsafeFieldsRefused_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("designation");
        QTest::newRow("semicolon in a field") << "Cr;1" << "";
        QTest::newRow("line feed in a field") << "Cr\n" << "";
        QTest::newRow("carriage return in the designation") << "Cr" << "a\rb";
    }
    void unsafeFieldsRefused()
    {
        QFETCH(QString, element);
        QFETCH(QString, designation);
        const auto w = AnalysisFile::write({QString(), designation, QString(), {}}, {row(element, "1", "2")}, true);
        QVERIFY(!w.ok);
        QVERIFY(w.bytes.isEmpty());
        QVERIFY(!w.unsafeValue.isEmpty());
    }

    // Lines read into a grid of either mode.
    void readLines_data()
    {
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("cells");   // key, element, min, max, value, f1, f2, method
        QTest::newRow("both separators under a comma system")
            << true << true << QByteArray("Cr;1.5;2,5;;;;outside") << QStringList{"12", "Cr", "1,5", "2,5", "", "", "", "outside"};
        QTest::newRow("advanced: single value becomes an inside range")
            << true << false << QByteArray("Ni;;;8;;;inside") << QStringList{"14", "Ni", "8", "8", "", "", "", "inside"};
        QTest::newRow("simple: inside range of one value becomes a single value")
            << false << false << QByteArray("Ni;8;8;;;;inside") << QStringList{"14", "Ni", "", "", "8", "", "", "outside"};
        QTest::newRow("simple: method in capitals") << false << false << QByteArray("Ni;8;8;;;;INSIDE")
                                                    << QStringList{"14", "Ni", "", "", "8", "", "", "outside"};
        QTest::newRow("six fields: method outside") << true << false << QByteArray("Cr;1;2;;;")
                                                    << QStringList{"12", "Cr", "1", "2", "", "", "", "outside"};
        QTest::newRow("simple: further value doubled") << false << false << QByteArray("Cr;1;2;;5;;")
                                                       << QStringList{"12", "Cr", "1", "2", "", "5", "5", "outside"};
        QTest::newRow("other spelling: kept, no key") << true << false << QByteArray("cr;1;2;;;;outside")
                                                      << QStringList{"", "cr", "1", "2", "", "", "", "outside"};
        QTest::newRow("blanks around fields") << true << false << QByteArray(" Mo ; 1 ; 2 ;;;; outside ")
                                              << QStringList{"16", "Mo", "1", "2", "", "", "", "outside"};
    }
    void readLines()
    {
        QFETCH(bool, advanced);
        QFETCH(bool, comma);
        QFETCH(QByteArray, line);
        QFETCH(QStringList, cells);
        QLocale::setDefault(comma ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        const auto read = AnalysisFile::parse(file(line + "\r\n"));
        QVERIFY(read.ok());
        const Rows rows = AnalysisFile::gridRows(read.content.lines, advanced, Catalogue);
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(::cells(rows[0]), cells);
    }

    // A row spelt otherwise than the element list has no key and sorts after every keyed row.
    void unknownSpellingSortsLast()
    {
        const auto read = AnalysisFile::parse(file("cr;1;2;;;;\r\nNi;1;2;;;;\r\nC;;1;;;;\r\n"));
        QVERIFY(read.ok());
        Rows rows = AnalysisFile::gridRows(read.content.lines, false, Catalogue);
        sortByKey(rows);
        QCOMPARE((QStringList{rows[0][ColElement], rows[1][ColElement], rows[2][ColElement]}),
                 (QStringList{"C", "Ni", "cr"}));
    }

    void standardComposition_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<bool>("standard");
        QTest::newRow("inside range") << QByteArray("Cr;1;2;;;;inside") << false;
        QTest::newRow("inside range, method in capitals") << QByteArray("Cr;1;2;;;;Inside") << false;
        QTest::newRow("two further values") << QByteArray("Cr;;;;5;6;outside") << false;
        QTest::newRow("inside, one value") << QByteArray("Cr;1;1;;;;inside") << true;
        QTest::newRow("outside range") << QByteArray("Cr;1;2;;;;outside") << true;
        QTest::newRow("equal further values") << QByteArray("Cr;;;;5;5;outside") << true;
        QTest::newRow("inside single value") << QByteArray("Ni;;;8;;;inside") << true;
        QTest::newRow("header lines only") << QByteArray() << true;
    }
    void standardComposition()
    {
        QFETCH(QByteArray, rows);
        QFETCH(bool, standard);
        const auto read = AnalysisFile::parse(file(rows.isEmpty() ? rows : rows + "\r\n"));
        QVERIFY(read.ok());
        QCOMPARE(AnalysisFile::isStandardComposition(read.content.lines), standard);
    }

    // One fault refuses the whole file and names its line.
    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("detail");
        QTest::newRow("three fields") << file("Ni;1;2;;;;\r\nCr;1;2\r\n") << int(AnalysisFile::FieldCount) << 6 << "3";
        QTest::newRow("eight fields") << file("Cr;1;2;;;;outside;x\r\n") << int(AnalysisFile::FieldCount) << 5 << "8";
        QTest::newRow("a word as minimum") << file("Cr;abc;2;;;;\r\n") << int(AnalysisFile::NotANumber) << 5 << "abc";
        QTest::newRow("two separators") << file("Cr;1,2.3;2;;;;\r\n") << int(AnalysisFile::NotANumber) << 5 << "1,2.3";
        QTest::newRow("a word as further value") << file("Cr;1;2;;x;;\r\n") << int(AnalysisFile::NotANumber) << 5 << "x";
        QTest::newRow("element twice") << file("Cr;1;2;;;;\r\nNi;1;;;;;\r\ncr;3;4;;;;\r\n")
                                       << int(AnalysisFile::ElementTwice) << 7 << "cr";
        QTest::newRow("header cut short") << QByteArray("Analyse\r\nD\r\n") << int(AnalysisFile::MissingHeader) << 3
                                          << "";
        QTest::newRow("empty file") << QByteArray() << int(AnalysisFile::MissingHeader) << 1 << "";
        // Numbers that read but are no content.
        QTest::newRow("nan") << file("Cr;nan;nan;;;;\r\n") << int(AnalysisFile::NotANumber) << 5 << "nan";
        QTest::newRow("inf") << file("Cr;1;inf;;;;\r\n") << int(AnalysisFile::NotANumber) << 5 << "inf";
        QTest::newRow("beyond a double") << file("Cr;1e309;;;;;\r\n") << int(AnalysisFile::NotANumber) << 5 << "1e309";
        QTest::newRow("negative minimum") << file("Cr;-1;2;;;;\r\n") << int(AnalysisFile::Negative) << 5 << "-1";
        QTest::newRow("negative further value") << file("Cr;;;;-0,5;;\r\n") << int(AnalysisFile::Negative) << 5 << "-0,5";
        QTest::newRow("unknown element") << file("Cr;1;2;;;;\r\nXx;1;2;;;;\r\n") << int(AnalysisFile::UnknownElement) << 6
                                         << "Xx";
        QTest::newRow("a megabyte as element")
            << file(QByteArray(1 << 20, 'A') + ";1;2;;;;\r\n") << int(AnalysisFile::UnknownElement) << 5
            << QString(40, QLatin1Char('A')) + QChar(0x2026);
        QTest::newRow("more rows than elements")
            << file("C;1;;;;;\r\nCr;1;;;;;\r\nNi;1;;;;;\r\nMo;1;;;;;\r\n;1;;;;;\r\n") << int(AnalysisFile::TooManyRows) << 9
            << "4";
        QTest::newRow("UTF-16 without byte-order mark")
            << QByteArray(reinterpret_cast<const char *>(u"Analyse\r\nD\r\nX\r\n1\r\nCr;1;2;;;;\r\n"), 2 * 30)
            << int(AnalysisFile::NotText) << 0 << "";
        QTest::newRow("UTF-16 with a NUL character")
            << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(u"Analyse\r\nD\r\n \0\r\n1\r\nCr;1;2;;;;\r\n"), 2 * 30)
            << int(AnalysisFile::NotText) << 0 << "";
    }
    // Without the catalogue's list only the size of a file is bounded.
    void rowsWithoutTheCatalogue()
    {
        QByteArray rows;
        for (int i = 0; i <= AnalysisFile::MaximumRows; ++i)
            rows += ";1;;;;;\r\n";
        const auto read = AnalysisFile::parse(file(rows));
        QCOMPARE(int(read.fault), int(AnalysisFile::TooManyRows));
        QCOMPARE(read.errorLine, 5 + AnalysisFile::MaximumRows);
        QVERIFY(AnalysisFile::parse(file("Xx;1;2;;;;\r\n")).ok());
    }

    void brokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, fault);
        QFETCH(int, line);
        QFETCH(QString, detail);
        const auto read = AnalysisFile::parse(bytes, Catalogue);
        QVERIFY(!read.ok());
        QCOMPARE(int(read.fault), fault);
        QCOMPARE(read.errorLine, line);
        QCOMPARE(read.detail, detail);
        QVERIFY(read.content.lines.isEmpty());
    }

    // Old files are in Windows-1252; new ones in UTF-8; either kind of line end reads.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("designation");
        QTest::newRow("Windows-1252 degree sign") << QByteArray("Analyse\r\nD\r\nGl\xfchen 950 \xb0" "C\r\n\r\nCr;1;2;;;;\r\n")
                                                  << QString::fromUtf8("Glühen 950 °C");
        QTest::newRow("Windows-1252 micro sign") << QByteArray("Analyse\r\nD\r\n5 \xb5m \x80\r\n\r\nCr;1;2;;;;\r\n")
                                                 << QString::fromUtf8("5 µm €");
        QTest::newRow("UTF-8") << QByteArray("Analyse\r\nD\r\nGl\xc3\xbchen 950 \xc2\xb0" "C\r\n\r\nCr;1;2;;;;\r\n")
                               << QString::fromUtf8("Glühen 950 °C");
        QTest::newRow("UTF-8 with byte-order mark, LF line ends")
            << QByteArray("\xef\xbb\xbf" "Analyse\nD\n\xc2\xb5m\n\nCr;1;2;;;;") << QString::fromUtf8("µm");
        const QString text = QString::fromUtf8("Analyse\r\nD\r\n5 µm\r\n\r\nCr;1;2;;;;\r\n");
        QByteArray le("\xff\xfe"), be("\xfe\xff");
        for (const QChar c : text) {
            le.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
            be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        }
        QTest::newRow("UTF-16 little-endian with byte-order mark") << le << QString::fromUtf8("5 µm");
        QTest::newRow("UTF-16 big-endian with byte-order mark") << be << QString::fromUtf8("5 µm");
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, designation);
        const auto read = AnalysisFile::parse(bytes);
        QVERIFY2(read.ok(), qPrintable(read.detail));
        QCOMPARE(read.content.designation, designation);
        QCOMPARE(read.content.lines.size(), 1);
        QCOMPARE(read.content.lines[0].element, QStringLiteral("Cr"));
    }
};

QTEST_APPLESS_MAIN(TestAnalysisFile)
#include "tst_analysisfile.moc"
