#include "platform/service/WildcardPattern.h"

#include <QChar>
#include <QList>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Decodes UTF-8 into upper-case code points at `out`, which has room for `n` of them (a text
// never has more code points than bytes); gives their number. Malformed bytes stand for
// themselves, so that a damaged value can still be compared instead of failing the search.
std::size_t decodeFolded(const unsigned char *s, qsizetype n, char32_t *out)
{
    char32_t *const begin = out;
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        char32_t c;
        int len;
        if (b < 0x80) {
            *out++ = b >= 'a' && b <= 'z' ? char32_t(b - 32) : char32_t(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            len = 4;
        } else {
            *out++ = b;
            ++i;
            continue;
        }
        if (i + len > n) {
            *out++ = b;
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const unsigned char cb = s[i + k];
            if ((cb & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (cb & 0x3F);
        }
        if (!ok) {
            *out++ = b;
            ++i;
            continue;
        }
        *out++ = WildcardPattern::fold(c);
        i += len;
    }
    return std::size_t(out - begin);
}

// The folded code points of a text: on the stack for the usual short designations, on the heap
// beyond.
class CodePoints
{
public:
    CodePoints(const char *text, qsizetype size)
    {
        size = std::max<qsizetype>(size, 0);
        char32_t *out = m_inline;
        if (std::size_t(size) > Inline) {
            m_heap.resize(std::size_t(size));
            out = m_heap.data();
        }
        m_data = out;
        m_size = decodeFolded(reinterpret_cast<const unsigned char *>(text), size, out);
    }
    const char32_t *data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    static constexpr std::size_t Inline = 128;
    char32_t m_inline[Inline];
    std::vector<char32_t> m_heap;
    const char32_t *m_data;
    std::size_t m_size;
};

} // namespace

char32_t WildcardPattern::fold(char32_t c)
{
    if (c < 0x80)
        return c >= 'a' && c <= 'z' ? c - 32 : c;
    return QChar::toUpper(c);
}

WildcardPattern::WildcardPattern(QStringView pattern)
{
    // The full upper-case mapping, as the search form of the designations is made ("ß" -> "SS").
    const QList<uint> cps = pattern.toString().toUpper().toUcs4();
    const qsizetype n = cps.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = cps.at(i);
        switch (c) {
        case U'*':
            if (m_tokens.empty() || m_tokens.back().kind != Kind::Star)
                m_tokens.push_back({Kind::Star});
            continue;
        case U'?':
            m_tokens.push_back({Kind::AnyOne});
            continue;
        case U'#':
            m_tokens.push_back({Kind::Digit});
            continue;
        case U'[': {
            qsizetype close = i + 1;
            while (close < n && cps.at(close) != U']')
                ++close;
            if (close >= n)
                break;   // no closing bracket: an ordinary '['
            qsizetype k = i + 1;
            bool negated = false;
            if (k < close && cps.at(k) == U'!') {
                negated = true;
                ++k;
            }
            std::vector<Range> ranges;
            while (k < close) {
                const char32_t lo = fold(cps.at(k));
                if (k + 2 < close && cps.at(k + 1) == U'-') {
                    const char32_t hi = fold(cps.at(k + 2));
                    if (lo <= hi)
                        ranges.push_back({lo, hi});
                    k += 3;
                } else {
                    ranges.push_back({lo, lo});
                    ++k;
                }
            }
            m_sets.push_back(std::move(ranges));
            m_tokens.push_back({negated ? Kind::NotSet : Kind::Set, 0, int(m_sets.size() - 1)});
            i = close;
            continue;
        }
        default:
            break;
        }
        m_tokens.push_back({Kind::Literal, fold(c)});
    }
    const auto isStar = [](const Token &t) { return t.kind == Kind::Star; };
    m_head = std::size_t(std::find_if(m_tokens.begin(), m_tokens.end(), isStar) - m_tokens.begin());
    if (m_head < m_tokens.size())
        m_tail = std::size_t(std::find_if(m_tokens.rbegin(), m_tokens.rend(), isStar) - m_tokens.rbegin());
}

bool WildcardPattern::matchesAll() const
{
    return !m_tokens.empty() && m_tokens.size() == 1 && m_tokens.front().kind == Kind::Star;
}

bool WildcardPattern::isLiteral() const
{
    for (const Token &t : m_tokens) {
        if (t.kind != Kind::Literal)
            return false;
    }
    return true;
}

QString WildcardPattern::literalPrefix() const
{
    QString prefix;
    for (const Token &t : m_tokens) {
        if (t.kind != Kind::Literal)
            break;
        const char32_t c = t.ch;
        prefix.append(QStringView(QChar::fromUcs4(c)));
    }
    return prefix;
}

QStringList WildcardPattern::literalRuns() const
{
    QStringList runs;
    QString run;
    for (const Token &t : m_tokens) {
        // A set of one character ("[*]") stands for that character as a literal does.
        const std::vector<Range> *set = t.kind == Kind::Set ? &m_sets[std::size_t(t.set)] : nullptr;
        if (t.kind == Kind::Literal || (set && set->size() == 1 && set->front().lo == set->front().hi)) {
            run.append(QStringView(QChar::fromUcs4(set ? set->front().lo : t.ch)));
            continue;
        }
        if (!run.isEmpty())
            runs.append(std::exchange(run, QString()));
    }
    if (!run.isEmpty())
        runs.append(run);
    return runs;
}

bool WildcardPattern::tokenMatches(const Token &t, char32_t c) const
{
    switch (t.kind) {
    case Kind::Literal:
        return t.ch == c;
    case Kind::AnyOne:
        return true;
    case Kind::Digit:
        return c >= U'0' && c <= U'9';
    case Kind::Set:
    case Kind::NotSet: {
        bool in = false;
        for (const Range &r : m_sets[std::size_t(t.set)]) {
            if (c >= r.lo && c <= r.hi) {
                in = true;
                break;
            }
        }
        return in != (t.kind == Kind::NotSet);
    }
    case Kind::Star:
        break;
    }
    return false;
}

bool WildcardPattern::matchFolded(const char32_t *text, std::size_t size) const
{
    // Every token other than a star takes exactly one character, so the tokens before the first
    // star take the first characters of the text and those after the last star its last ones:
    // those are compared in place, and only the part between the stars is searched for.
    const std::size_t np = m_tokens.size();
    const bool starless = m_head == np;
    if (starless ? size != np : size < m_head + m_tail)
        return false;
    for (std::size_t i = 0; i < m_head; ++i) {
        if (!tokenMatches(m_tokens[i], text[i]))
            return false;
    }
    for (std::size_t i = 0; i < m_tail; ++i) {
        if (!tokenMatches(m_tokens[np - m_tail + i], text[size - m_tail + i]))
            return false;
    }
    if (starless)
        return true;
    return matchBetweenStars(m_tokens.data() + m_head, np - m_head - m_tail, text + m_head,
                             size - m_head - m_tail);
}

bool WildcardPattern::matchBetweenStars(const Token *tokens, std::size_t np, const char32_t *text,
                                        std::size_t size) const
{
    if (np == 1)
        return true;   // a star alone
    // Greedy walk that, on a mismatch, lets the last star swallow one more character: every
    // token other than a star takes exactly one character, so this finds a match when one exists.
    std::size_t ti = 0, pi = 0;
    std::size_t starP = np, starT = 0;
    while (ti < size) {
        if (pi < np && tokens[pi].kind == Kind::Star) {
            starP = pi++;
            starT = ti;
            continue;
        }
        if (pi < np && tokenMatches(tokens[pi], text[ti])) {
            ++pi;
            ++ti;
            continue;
        }
        if (starP < np) {
            pi = starP + 1;
            ti = ++starT;
            continue;
        }
        return false;
    }
    while (pi < np && tokens[pi].kind == Kind::Star)
        ++pi;
    return pi == np;
}

bool WildcardPattern::matches(QStringView text) const
{
    const QByteArray utf8 = text.toString().toUpper().toUtf8();
    return matchesUtf8(utf8.constData(), utf8.size());
}

QByteArray WildcardPattern::foldUtf8(const char *text, qsizetype size)
{
    const CodePoints cps(text, size);
    return QString::fromUcs4(cps.data(), qsizetype(cps.size())).toUtf8();
}

bool WildcardPattern::matchesUtf8(const char *text, qsizetype size) const
{
    const CodePoints cps(text, size);
    return matchFolded(cps.data(), cps.size());
}
