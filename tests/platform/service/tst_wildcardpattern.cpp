#include "platform/service/WildcardPattern.h"

#include <QTest>

// '*' any run, '?' one character, '#' one digit, anything else itself.
bool recursiveMatch(QStringView pattern, QStringView text)
{
    if (pattern.isEmpty())
        return text.isEmpty();
    const QChar p = pattern.front();
    if (p == QLatin1Char('*'))
        return recursiveMatch(pattern.sliced(1), text) || (!text.isEmpty() && recursiveMatch(pattern, text.sliced(1)));
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    const bool one = p == QLatin1Char('?') || (p == QLatin1Char('#') ? c.isDigit() : p == c);
    return one && recursiveMatch(pattern.sliced(1), text.sliced(1));
}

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
        QTest::newRow("head and tail overlap in the text") << "AB*BC" << "ABC" << false;
        QTest::newRow("head and tail meet") << "AB*BC" << "ABBC" << true;
        QTest::newRow("one character as head and tail") << "A*A" << "A" << false;
        QTest::newRow("tail takes the last characters") << "*CRMO4" << "CRMO4CRMO4" << true;
        QTest::newRow("tail, one character short") << "*CRMO4" << "RMO4" << false;
        QTest::newRow("middle between head and tail") << "X*CR*13" << "X20CR13" << true;
        QTest::newRow("middle run not before the tail") << "X*CR*13" << "X2013CR" << false;
        QTest::newRow("middle run overlapping the tail") << "*CR*R13" << "XCR13" << false;
        QTest::newRow("wildcards in head and tail") << "?#*[A-C]?" << "A1XXBZ" << true;
        QTest::newRow("wildcards in the tail, too short") << "*[A-C]?" << "B" << false;
        QTest::newRow("no star, longer text") << "A?C" << "ABCD" << false;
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

    // Every pattern of up to five tokens over a small alphabet against every text of up to five
    // characters, beside a plain recursive matcher.
    void agreesWithARecursiveMatcher()
    {
        const QString tokens = QStringLiteral("AB1*?#");
        const QString letters = QStringLiteral("AB1");
        QStringList patterns{QString()}, texts{QString()};
        for (int length = 1; length <= 5; ++length) {
            for (qsizetype i = patterns.size() - 1; i >= 0 && patterns.at(i).size() == length - 1; --i) {
                for (const QChar t : tokens)
                    patterns.append(patterns.at(i) + t);
            }
            for (qsizetype i = texts.size() - 1; i >= 0 && texts.at(i).size() == length - 1; --i) {
                for (const QChar c : letters)
                    texts.append(texts.at(i) + c);
            }
        }
        for (const QString &pattern : std::as_const(patterns)) {
            const WildcardPattern p(pattern);
            for (const QString &text : std::as_const(texts)) {
                const QByteArray utf8 = text.toUtf8();
                if (p.matchesUtf8(utf8.constData(), utf8.size()) != recursiveMatch(pattern, text))
                    QFAIL(qPrintable(QStringLiteral("'%1' against '%2'").arg(pattern, text)));
            }
        }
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
