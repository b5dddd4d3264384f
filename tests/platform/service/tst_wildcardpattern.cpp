#include "platform/service/WildcardPattern.h"

#include <QTest>

class TestWildcardPattern : public QObject
{
    Q_OBJECT
private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");

        QTest::newRow("prefix star") << "X5CR*" << "X5CRNI18-10" << true;
        QTest::newRow("prefix star, other text") << "X5CR*" << "X6CR17" << false;
        QTest::newRow("case ignored") << "x5cr*" << "X5CRNI18-10" << true;
        QTest::newRow("case ignored in text") << "X5CR*" << "x5crni" << true;
        QTest::newRow("leading star") << "*13" << "X20CR13" << true;
        QTest::newRow("leading star, not at end") << "*13" << "X20CR131" << false;
        QTest::newRow("star matches nothing") << "1.4301*" << "1.4301" << true;
        QTest::newRow("stars need backtracking") << "*A*B" << "AAXAB" << true;
        QTest::newRow("stars, missing tail") << "A*B*C" << "AXXBYY" << false;
        QTest::newRow("question mark") << "1.4?01" << "1.4301" << true;
        QTest::newRow("question mark takes exactly one") << "1.4?01" << "1.401" << false;
        QTest::newRow("question mark takes an umlaut") << "H?RT" << "HÄRT" << true;
        QTest::newRow("hash digit") << "1.4#01" << "1.4301" << true;
        QTest::newRow("hash no letter") << "1.4#01" << "1.4A01" << false;
        QTest::newRow("range") << "1.4[0-3]*" << "1.4301" << true;
        QTest::newRow("range excludes") << "1.4[0-3]*" << "1.4401" << false;
        QTest::newRow("negated range") << "1.4[!0-3]*" << "1.4401" << true;
        QTest::newRow("negated range excludes") << "1.4[!0-3]*" << "1.4301" << false;
        QTest::newRow("set of letters ignores case") << "[a-c]500" << "B500" << true;
        QTest::newRow("set lists single characters") << "[XZ]5" << "Z5" << true;
        QTest::newRow("hyphen at the end of a set") << "A[B-]C" << "A-C" << true;
        QTest::newRow("bracketed star is literal") << "[*]X" << "*X" << true;
        QTest::newRow("bracketed star is not a wildcard") << "[*]X" << "AX" << false;
        QTest::newRow("bracketed hash") << "[#]1" << "#1" << true;
        QTest::newRow("bracketed question mark") << "[?]" << "A" << false;
        QTest::newRow("bracketed bracket") << "[[]X" << "[X" << true;
        QTest::newRow("closing bracket alone is literal") << "1.4]0*" << "1.4]01" << true;
        QTest::newRow("unclosed bracket is literal") << "1.4[0" << "1.4[0" << true;
        QTest::newRow("apostrophe is literal") << "O'NEIL*" << "O'NEIL100%" << true;
        QTest::newRow("percent is literal") << "*100%" << "O'NEIL100%" << true;
        QTest::newRow("percent is no wildcard") << "100%" << "1000" << false;
        QTest::newRow("underscore is literal") << "A_B" << "A_B" << true;
        QTest::newRow("underscore is no wildcard") << "A_B" << "AXB" << false;
        QTest::newRow("umlaut ignores case") << "härt*" << "HÄRTBAR#5" << true;
        QTest::newRow("sharp s as the search form writes it") << "weiß*" << "WEISSBLECH" << true;
        QTest::newRow("text longer than the pattern") << "AB" << "ABC" << false;
        QTest::newRow("empty pattern, empty text") << "" << "" << true;
        QTest::newRow("empty pattern, some text") << "" << "A" << false;
        QTest::newRow("star alone, empty text") << "*" << "" << true;
        QTest::newRow("long text") << "*Z" << QString(300, QLatin1Char('A')) + QLatin1Char('Z') << true;
    }
    void matches()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        const WildcardPattern p(pattern);
        QCOMPARE(p.matches(text), expected);
        const QByteArray utf8 = text.toUtf8();
        QCOMPARE(p.matchesUtf8(utf8.constData(), utf8.size()), expected);
    }

    // What the query may narrow by before the matcher runs.
    void shape_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("literal");
        QTest::addColumn<bool>("all");

        QTest::newRow("prefix and star") << "x5cr*" << "X5CR" << false << false;
        QTest::newRow("prefix up to the first wildcard") << "X5CR?1*" << "X5CR" << false << false;
        QTest::newRow("leading star") << "*13" << "" << false << false;
        QTest::newRow("leading set") << "[X]5" << "" << false << false;
        QTest::newRow("no wildcard") << "1.4301" << "1.4301" << true << false;
        QTest::newRow("stars only") << "**" << "" << false << true;
        QTest::newRow("umlaut upper-cased") << "ä*" << "Ä" << false << false;
        QTest::newRow("quotes and SQL wildcards stay") << "o'n%_*" << "O'N%_" << false << false;
        QTest::newRow("sharp s upper-cased in full") << "straße*" << "STRASSE" << false << false;
        QTest::newRow("unclosed bracket in the prefix") << "A[B" << "A[B" << true << false;
    }
    void shape()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, prefix);
        QFETCH(bool, literal);
        QFETCH(bool, all);
        const WildcardPattern p(pattern);
        QCOMPARE(p.literalPrefix(), prefix);
        QCOMPARE(p.isLiteral(), literal);
        QCOMPARE(p.matchesAll(), all);
    }
};

QTEST_APPLESS_MAIN(TestWildcardPattern)
#include "tst_wildcardpattern.moc"
