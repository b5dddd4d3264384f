#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// A designation search pattern as the user types it: '*' any run of characters (also none),
// '?' one character, '#' one digit, '[...]' one character of a set with ranges such as 'A-F',
// '[!...]' one character outside the set. Every other character stands for itself, quotes,
// '%' and '_' included; '[*]', '[?]', '[#]' and '[[]' give the special characters literally.
// A '[' without a closing ']' is an ordinary character. Matching ignores case: the pattern is
// taken in its upper-case form (full mapping, "ß" -> "SS", as the search form of a designation),
// and each character of the text is compared in its upper-case form.
class WildcardPattern
{
public:
    explicit WildcardPattern(QStringView pattern);

    bool matches(QStringView text) const;
    // For texts already in search form (upper case): only simple per-character case folding.
    bool matchesUtf8(const char *text, qsizetype size) const;

    // True when every text matches: the pattern is nothing but stars. (An empty pattern matches
    // only the empty text; the material manager treats it as "no pattern" before it gets here.)
    bool matchesAll() const;
    // True when the pattern has no wildcard at all: it matches exactly one text.
    bool isLiteral() const;
    // The upper-case literal text every match begins with; empty when the pattern begins with a
    // wildcard.
    QString literalPrefix() const;
    // The upper-case literal runs between wildcards (a one-character set such as "[*]" counts as
    // its character), in pattern order: a text matches only when its folded form (foldUtf8) holds
    // each of them.
    QStringList literalRuns() const;

    // The upper-case form the matcher compares (one code point).
    static char32_t fold(char32_t c);
    // A text as the matcher compares it (every character folded), again as UTF-8.
    static QByteArray foldUtf8(const char *text, qsizetype size);

private:
    enum class Kind : unsigned char { Literal, AnyOne, Digit, Set, NotSet, Star };
    struct Token
    {
        Kind kind;
        char32_t ch = 0;   // Literal
        int set = -1;      // Set / NotSet: index into m_sets
    };
    struct Range
    {
        char32_t lo;
        char32_t hi;
    };

    bool tokenMatches(const Token &t, char32_t c) const;
    bool matchFolded(const char32_t *text, std::size_t size) const;
    // `tokens` begin and end with a star.
    bool matchBetweenStars(const Token *tokens, std::size_t np, const char32_t *text, std::size_t size) const;

    std::vector<Token> m_tokens;
    std::vector<std::vector<Range>> m_sets;
    std::size_t m_head = 0;   // tokens before the first star (all of them when there is none)
    std::size_t m_tail = 0;   // tokens after the last star (none when there is no star)
};
