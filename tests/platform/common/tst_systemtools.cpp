#include "platform/common/CompositionSearchItems.h"
#include "platform/common/SystemTools.h"
#include "platform/core/Failure.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>

Q_DECLARE_METATYPE(Variant)

class TestSystemTools : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        SystemTools::setClock({});
    }

    void toDouble_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("comma system, comma") << "de_DE" << "12,5" << 12.5;
        QTest::newRow("comma system, point") << "de_DE" << "0.25" << 0.25;
        QTest::newRow("point system") << "en_US" << "12.5" << 12.5;
        QTest::newRow("empty") << "de_DE" << "" << 0.0;
        QTest::newRow("no number") << "en_US" << "abc" << 0.0;
        QTest::newRow("blanks") << "en_US" << " 3 " << 3.0;
    }
    void toDouble()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, expected);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(SystemTools::ToDouble(text), expected);
    }

    void formatNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Variant>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fixed decimals") << "de_DE" << Variant(0.5) << 2 << "0,50";
        QTest::newRow("rounds") << "en_US" << Variant(0.125) << 1 << "0.1";
        QTest::newRow("no grouping") << "en_US" << Variant(12345.0) << 0 << "12345";
        QTest::newRow("text in system form") << "de_DE" << Variant("17,5") << 1 << "17,5";
        QTest::newRow("text with point") << "de_DE" << Variant("0.08") << 3 << "0,080";
        QTest::newRow("text no number") << "de_DE" << Variant("max") << 2 << "max";
        QTest::newRow("null") << "de_DE" << Variant::null() << 2 << "";
        QTest::newRow("negative decimals") << "en_US" << Variant(2.6) << -1 << "3";
    }
    void formatNumber()
    {
        QFETCH(QString, locale);
        QFETCH(Variant, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(SystemTools::FormatNumber(value, decimals), expected);
    }

    void textsAndFields()
    {
        QVERIFY(SystemTools::TextToVariant(QString()).isNull());
        QCOMPARE(SystemTools::TextToVariant(QStringLiteral(" a ")), Variant(" a "));
        QCOMPARE(SystemTools::FieldText(Variant::null()), QString());
        QCOMPARE(SystemTools::FieldText(Variant(12)), QStringLiteral("12"));
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        QCOMPARE(SystemTools::DecimalSeparator(), QStringLiteral(","));
        QCOMPARE(SystemTools::FieldText(Variant(1.5)), QStringLiteral("1,5"));
        const ExceptionInfoPtr e = SystemTools::CreateException(7, QStringLiteral("M"), QStringLiteral("D"),
                                                                QStringLiteral("P"));
        QCOMPARE(e->Number, 7);
        QCOMPARE(e->Modul + e->Description + e->Procedure, QStringLiteral("MDP"));
    }

    void todayFromClock()
    {
        SystemTools::setClock([] { return QDate(2009, 3, 7); });
        QCOMPARE(SystemTools::TodayNumber(), 20090307);
        SystemTools::setClock({});
        const QDate d = QDate::currentDate();
        QCOMPARE(SystemTools::TodayNumber(), d.year() * 10000 + d.month() * 100 + d.day());
    }

    void folders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("adds slash") << "/srv/quarvik" << "/srv/quarvik/";
        QTest::newRow("keeps slash") << "/srv/quarvik/" << "/srv/quarvik/";
        QTest::newRow("backslashes") << "Daten\\Netz" << "Daten/Netz/";
        QTest::newRow("trimmed") << "  /srv/q  " << "/srv/q/";
        QTest::newRow("empty") << "   " << "";
    }
    void folders()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(SystemTools::NormalizeFolder(path), expected);
    }

    void fileExists()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("a.mdb")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(SystemTools::FileExists(dir.filePath(QStringLiteral("a.mdb"))));
        QVERIFY(!SystemTools::FileExists(dir.filePath(QStringLiteral("b.mdb"))));
        QVERIFY(!SystemTools::FileExists(dir.path()));
        QVERIFY(!SystemTools::FileExists(QString()));
    }

    // The result must load, and keep what the document said.
    void prepareXml_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("attribute");   // B of the first Fussnote after loading
        const QString note = QStringLiteral("Note & more");
        QTest::newRow("plain") << "<Eigenschaften><Fussnoten><Fussnote FZ=\"1\" B=\"a &lt; b\"/></Fussnoten></Eigenschaften>"
                               << "a < b";
        QTest::newRow("declaration with other encoding")
            << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Eigenschaften><Fussnoten><Fussnote FZ=\"1\" B=\"Streckgrenze ≥ 5\"/></Fussnoten></Eigenschaften>"
            << "Streckgrenze ≥ 5";
        QTest::newRow("byte-order mark") << QString(QChar(0xFEFF)) + "<Eigenschaften><Fussnoten><Fussnote FZ=\"1\" B=\"x\"/></Fussnoten></Eigenschaften>"
                                         << "x";
        QTest::newRow("bare ampersand") << "<Eigenschaften><Fussnoten><Fussnote FZ=\"1\" B=\"Q&T\"/></Fussnoten></Eigenschaften>"
                                        << "Q&T";
        QTest::newRow("note reference") << "<Eigenschaften><Fussnoten><Fussnote FZ=\"1\" B=\"&Hinweis;\"/></Fussnoten></Eigenschaften>"
                                        << note;
        QTest::newRow("unknown entity") << "<Eigenschaften><Fussnoten><Fussnote FZ=\"1\" B=\"&foo;\"/></Fussnoten></Eigenschaften>"
                                        << "&foo;";
        QTest::newRow("control character") << "<Eigenschaften><Fussnoten><Fussnote FZ=\"1\" B=\"a" + QString(QChar(0x1)) + "b\"/></Fussnoten></Eigenschaften>"
                                           << "ab";
        QTest::newRow("character reference") << "<Eigenschaften><Fussnoten><Fussnote FZ=\"1\" B=\"&#176;C\"/></Fussnoten></Eigenschaften>"
                                             << "°C";
    }
    void prepareXml()
    {
        QFETCH(QString, xml);
        QFETCH(QString, attribute);
        const QString prepared = SystemTools::PrepareXmlText(xml, QStringLiteral("Note & more"));
        pugi::xml_document doc;
        const QByteArray utf8 = prepared.toUtf8();
        QVERIFY2(doc.load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default, pugi::encoding_utf8),
                 qPrintable(prepared));
        const pugi::xpath_node n = doc.select_node("//Eigenschaften/Fussnoten/Fussnote");
        QVERIFY(n);
        QCOMPARE(QString::fromUtf8(n.node().attribute("B").value()), attribute);
    }

    // Value7 is the eighth argument of Add and Value8 the seventh.
    void compositionSearchItems()
    {
        CompositionSearchItems items;
        QCOMPARE(items.Count(), 0);
        items.Add(QStringLiteral("Cr"), QStringLiteral("16"), QStringLiteral("18"), QString(), QStringLiteral("e"),
                  QStringLiteral("f"), CompositionSearchItems::Inside, QStringLiteral(" 1"));
        items.Add(QStringLiteral("Ni"), QString(), QString(), QStringLiteral("10"), QString(), QString(),
                  CompositionSearchItems::Outside, QStringLiteral("2"));
        QCOMPARE(items.Count(), 2);
        const auto first = items.Item(1);
        QCOMPARE(first->Value1(), QStringLiteral("Cr"));
        QCOMPARE(first->Value2(), QStringLiteral("16"));
        QCOMPARE(first->Value3(), QStringLiteral("18"));
        QCOMPARE(first->Value5(), QStringLiteral("e"));
        QCOMPARE(first->Value6(), QStringLiteral("f"));
        QCOMPARE(first->Value7(), QStringLiteral(" 1"));
        QCOMPARE(first->Value8(), 0);
        QCOMPARE(items.Item(2)->Value4(), QStringLiteral("10"));
        QCOMPARE(items.Item(2)->Value8(), 1);
        for (int bad : {0, 3}) {
            try {
                items.Item(bad);
                QFAIL("an item outside 1 .. Count must fail");
            } catch (const Failure &e) {
                QCOMPARE(e.Number(), 5);
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestSystemTools)
#include "tst_systemtools.moc"
