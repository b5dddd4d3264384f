#include "platform/service/CompositionSearchRunner.h"

#include "platform/common/CompositionSearchItems.h"
#include "platform/core/Failure.h"
#include "platform/dao/RecordsetData.h"
#include "platform/service/CompositionMatcher.h"

#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace CompositionSearchRunner {

namespace {

using namespace CompositionMatcher;

// A prepared statement that is finalised on every path.
class Statement
{
public:
    Statement(sqlite3 *db, const char *sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            fail();
    }
    Statement(sqlite3 *db, const QByteArray &sql) : Statement(db, sql.constData()) {}
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int index, qint64 v) { check(sqlite3_bind_int64(m_stmt, index, v)); }
    void bindDouble(int index, double v) { check(sqlite3_bind_double(m_stmt, index, v)); }
    void bind(int index, const QString &v)
    {
        const QByteArray utf8 = v.toUtf8();
        check(sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
    }
    void reset() { sqlite3_reset(m_stmt); }
    bool step()
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail();
        return false;
    }
    qint64 integer(int col) const { return sqlite3_column_int64(m_stmt, col); }
    int type(int col) const { return sqlite3_column_type(m_stmt, col); }
    double real(int col) const { return sqlite3_column_double(m_stmt, col); }
    QByteArray bytes(int col) const
    {
        return QByteArray::fromRawData(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, col)),
                                       sqlite3_column_bytes(m_stmt, col));
    }
    bool isNull(int col) const { return sqlite3_column_type(m_stmt, col) == SQLITE_NULL; }
    Variant value(int col) const
    {
        switch (sqlite3_column_type(m_stmt, col)) {
        case SQLITE_NULL:
            return Variant::null();
        case SQLITE_INTEGER:
            return Variant(qint64(sqlite3_column_int64(m_stmt, col)));
        case SQLITE_FLOAT:
            return Variant(sqlite3_column_double(m_stmt, col));
        default:
            return Variant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, col)),
                                             sqlite3_column_bytes(m_stmt, col)));
        }
    }

private:
    void check(int rc)
    {
        if (rc != SQLITE_OK)
            fail();
    }
    [[noreturn]] void fail()
    {
        throw Failure(Failure::SqlError, QString::fromUtf8(sqlite3_errmsg(m_db)));
    }
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

// Holds one read transaction over the many small queries of a search: each would else take and
// drop the file lock and check the file for changes on its own.
class ReadTransaction
{
public:
    explicit ReadTransaction(sqlite3 *db) : m_db(sqlite3_get_autocommit(db) ? db : nullptr)
    {
        if (m_db && sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            m_db = nullptr;
    }
    ~ReadTransaction()
    {
        if (m_db)
            sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    }
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    sqlite3 *m_db;
};

using RangeMap = std::unordered_map<qint64, ElementRange>;

qint64 scalar(sqlite3 *db, const char *sql, const QString &text = QString())
{
    Statement st(db, sql);
    if (!text.isNull())
        st.bind(1, text);
    return st.step() ? st.integer(0) : 0;
}

// The range in the columns MinWert, MaxWert and Rest from minimumColumn on.
ElementRange rangeAt(const Statement &st, int minimumColumn)
{
    return elementRange(st.value(minimumColumn), st.value(minimumColumn + 1), st.integer(minimumColumn + 2) != 0);
}

// The ranges of each queried element by analysis. Common elements are read in one pass over
// the table: walking the element index would fetch every row's table page separately.
struct ElementRanges
{
    std::vector<RangeMap> byElement;
    std::vector<const RangeMap *> byRow;
};

ElementRanges readElements(sqlite3 *db, const std::vector<QueryRow> &rows)
{
    QStringList elements;
    for (const QueryRow &row : rows) {
        if (!elements.contains(row.element))
            elements << row.element;
    }
    std::vector<QByteArray> utf8;
    for (const QString &e : elements)
        utf8.push_back(e.toUtf8());
    std::vector<RangeMap> byElement(size_t(elements.size()));
    qint64 wanted = 0;
    for (int i = 0; i < elements.size(); ++i) {
        const qint64 count =
            scalar(db, "SELECT count(*) FROM tabAnalyseElement WHERE ID_Element = ?1", elements.at(i));
        byElement[size_t(i)].reserve(size_t(count));
        wanted += count;
    }
    const qint64 all = scalar(db, "SELECT max(rowid) FROM tabAnalyseElement");
    auto store = [&](Statement &st, int elementIndex) {
        byElement[size_t(elementIndex)].emplace(st.integer(0), rangeAt(st, 2));
    };
    if (wanted * 8 > all) {
        Statement st(db, "SELECT ID_Analyse, ID_Element, MinWert, MaxWert, Rest FROM tabAnalyseElement NOT INDEXED");
        while (st.step()) {
            if (st.isNull(1))
                continue;
            const QByteArray element = st.bytes(1);
            for (size_t i = 0; i < utf8.size(); ++i) {
                if (element == utf8[i]) {
                    store(st, int(i));
                    break;
                }
            }
        }
    } else {
        for (int i = 0; i < elements.size(); ++i) {
            Statement one(db, "SELECT ID_Analyse, ID_Element, MinWert, MaxWert, Rest FROM tabAnalyseElement "
                              "WHERE ID_Element = ?1");
            one.bind(1, elements.at(i));
            while (one.step())
                store(one, i);
        }
    }
    ElementRanges out;
    out.byElement = std::move(byElement);
    for (const QueryRow &row : rows)
        out.byRow.push_back(&out.byElement[size_t(elements.indexOf(row.element))]);
    return out;
}

struct Scored
{
    double score;
    qint64 analysis;
    qint64 steel;
};

void sortScored(std::vector<Scored> &scored)
{
    std::sort(scored.begin(), scored.end(), [](const Scored &a, const Scored &b) {
        return a.score != b.score ? a.score < b.score : a.analysis < b.analysis;
    });
}

// Scores every analysis of the country against every row: the whole element table is read.
std::vector<Scored> scoreByScan(sqlite3 *db, qint32 countryId, const std::vector<QueryRow> &rows, double limit)
{
    const ElementRanges read = readElements(db, rows);
    const std::vector<const RangeMap *> &ranges = read.byRow;

    // A row that an analysis without the element cannot pass limits the search to the analyses
    // that hold the element; the smallest such set is walked.
    const RangeMap *candidates = nullptr;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (violation(rows[i], ElementRange{}) > limit + Slack
            && (!candidates || ranges[i]->size() < candidates->size()))
            candidates = ranges[i];
    }

    auto score = [&](qint64 analysis) {
        double worst = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto it = ranges[i]->find(analysis);
            const double v = violation(rows[i], it == ranges[i]->end() ? ElementRange{} : it->second);
            worst = std::max(worst, v);
            if (worst > limit + Slack)
                break;
        }
        return worst;
    };

    std::vector<Scored> out;
    Statement st(db, countryId != 0 ? "SELECT ID_Analyse, Id_Stahl FROM tabAnalyse WHERE Id_Land = ?1"
                                    : "SELECT ID_Analyse, Id_Stahl FROM tabAnalyse");
    if (countryId != 0)
        st.bind(1, countryId);
    while (st.step()) {
        const qint64 analysis = st.integer(0);
        if (candidates && candidates->find(analysis) == candidates->end())
            continue;
        const double s = score(analysis);
        if (s <= limit + Slack)
            out.push_back({s, analysis, st.integer(1)});
    }
    sortScored(out);
    return out;
}

// The covering index of the element ranges; data folders built before it lack it.
constexpr const char *SearchIndex = "ixAnalyseElement_Search";

bool hasSearchIndex(sqlite3 *db)
{
    Statement st(db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?1 "
                     "AND tbl_name = 'tabAnalyseElement'");
    st.bind(1, QString::fromLatin1(SearchIndex));
    return st.step() && st.integer(0) > 0;
}

// What a range that is no balance must meet to pass an outside row: a least MinWert and a most
// MaxWert, each none when an open limit may pass. Set a little wide: the matcher has the last word.
struct Limits
{
    std::optional<double> least;
    std::optional<double> most;
    bool any() const { return least || most; }
};

Limits rangeLimits(const QueryRow &row, double limit)
{
    Limits out;
    if (row.method == 0)
        return out;
    if (row.minimum && *row.minimum > 0 && std::isfinite(*row.minimum)) {
        const double qMin = *row.minimum;
        const double least = qMin * (1 - (limit + row.toleranceLow + Slack) / 100.0) - 1e-9 * qMin;
        if (std::isfinite(least) && least > 0)
            out.least = least;
    }
    if (row.maximum && *row.maximum > 0 && *row.maximum < 100) {
        const double qMax = *row.maximum;
        const double most = qMax * (1 + (limit + row.toleranceHigh + Slack) / 100.0) + 1e-9 * qMax;
        if (std::isfinite(most) && most < 100)
            out.most = most;
    }
    return out;
}

// The index entries of a row's element that may pass it: with limits, the balance rows and the
// ranges within the limits (text sorts above numbers and is kept for the matcher to judge); else
// all of them.
QByteArray rangeSql(const Limits &limits)
{
    const QByteArray select = QByteArray("SELECT ID_Analyse, MinWert, MaxWert, Rest FROM tabAnalyseElement INDEXED BY ")
        + SearchIndex + " WHERE ID_Element = ?1";
    if (!limits.any())
        return select;
    return select + " AND Rest = 0" + (limits.least ? " AND MinWert >= ?2" : "")
        + (limits.most ? " AND (MaxWert <= ?3 OR MaxWert >= '')" : "") + " UNION ALL " + select
        + " AND Rest > 0 UNION ALL " + select + " AND Rest < 0";
}

void bindRange(Statement &st, const QueryRow &row, const Limits &limits)
{
    st.bind(1, row.element);
    if (limits.least)
        st.bindDouble(2, *limits.least);
    if (limits.most)
        st.bindDouble(3, *limits.most);
}

// For a row that an analysis without the element passes untouched: the index entries whose range
// may miss the row at all. Every other entry fits it (set a little narrow: the matcher judges
// those read). Empty when the row's kind is not covered here (inside rows, single values).
QByteArray missableSql(const QueryRow &row)
{
    if (row.method == 0 || row.value)
        return QByteArray();
    const QByteArray select = QByteArray("SELECT ID_Analyse, MinWert, MaxWert, Rest FROM tabAnalyseElement INDEXED BY ")
        + SearchIndex + " WHERE ID_Element = ?1 AND Rest = 0";
    const double qMin = row.minimum.value_or(0.0);
    const double qMax = row.maximum.value_or(100.0);
    // A Null or a text is read: the matcher knows what it stands for.
    QByteArrayList fits;
    if (qMin > 0)
        fits << "typeof(MinWert) IN ('integer', 'real') AND MinWert >= ?2";
    if (qMax < 100)
        fits << "typeof(MaxWert) IN ('integer', 'real') AND MaxWert <= ?3";
    if (fits.isEmpty())
        return select + " AND 0";
    return select + " AND NOT (" + fits.join(" AND ") + ")";
}

void bindMissable(Statement &st, const QueryRow &row)
{
    st.bind(1, row.element);
    const double qMin = row.minimum.value_or(0.0);
    const double qMax = row.maximum.value_or(100.0);
    if (qMin > 0)
        st.bindDouble(2, qMin * (1 - row.toleranceLow / 100.0) + 1e-7 * qMin);
    if (qMax < 100)
        st.bindDouble(3, qMax * (1 + row.toleranceHigh / 100.0) - 1e-7 * qMax);
}

// An analysis still in the running and its worst violation so far.
struct Candidate
{
    qint64 analysis;
    double worst;
};

// The analyses left, best first, with their steels (those of the country); with `wanted` set, no
// more than that many and those that tie with the last.
std::vector<Scored> ranked(sqlite3 *db, qint32 countryId, std::vector<Candidate> &candidates, size_t wanted)
{
    std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return a.worst != b.worst ? a.worst < b.worst : a.analysis < b.analysis;
    });
    std::vector<Scored> out;
    Statement analysis(db, "SELECT Id_Stahl, Id_Land FROM tabAnalyse WHERE ID_Analyse = ?1");
    for (const Candidate &c : candidates) {
        if (wanted > 0 && out.size() >= wanted && c.worst > out.back().score + Slack)
            break;
        analysis.bind(1, c.analysis);
        if (analysis.step() && (countryId == 0 || analysis.integer(1) == countryId))
            out.push_back({c.worst, c.analysis, analysis.integer(0)});
        analysis.reset();
    }
    return out;
}

// A lookup of one entry by its key costs about as much as reading this many entries in a row.
constexpr qint64 SeekCost = 8;

// How many entries of an element that are no balance the table holds, told from four spread
// blocks of its rows.
qint64 estimatedEntries(sqlite3 *db, const QString &element, qint64 entries)
{
    constexpr qint64 Block = 256;
    Statement st(db, "SELECT count(*) FROM tabAnalyseElement WHERE rowid BETWEEN ?1 AND ?2 AND ID_Element = ?3 "
                     "AND Rest = 0");
    qint64 held = 0;
    for (qint64 b = 0; b < 4; ++b) {
        const qint64 first = entries * (2 * b + 1) / 8;
        st.bind(1, first);
        st.bind(2, first + Block - 1);
        st.bind(3, element);
        held += st.step() ? st.integer(0) : 0;
        st.reset();
    }
    return held * entries / (4 * Block);
}

// Whether reading every candidate's own ranges costs less than judging the rows left the usual
// way. It pays where a row that an analysis without the element passes is left: its walk reads
// every entry of the element but the balances (a most is no key of the index), or each candidate
// is looked up. The other rows left cost the own ranges nothing more, and are not counted for the
// usual way either, so that the walks of narrow ranges stay as they are.
bool ownRowsCheaper(sqlite3 *db, size_t candidates, const std::vector<QueryRow> &rows, const std::vector<size_t> &left,
                    const std::vector<size_t> &required)
{
    const qint64 entries = scalar(db, "SELECT max(rowid) FROM tabAnalyseElement");
    const qint64 analyses = std::max<qint64>(1, scalar(db, "SELECT max(ID_Analyse) FROM tabAnalyse"));
    const qint64 lookups = qint64(candidates) * SeekCost;
    qint64 usual = 0;
    for (const size_t i : left) {
        if (std::find(required.begin(), required.end(), i) == required.end())
            usual += std::min(lookups, estimatedEntries(db, rows[i].element, entries));
    }
    // A candidate's entries: one seek in the key, then each by its row.
    const qint64 own = qint64(candidates) * (SeekCost + std::max<qint64>(1, entries / analyses));
    return usual > 0 && own < usual;
}

// Judges each candidate against the rows given on its own ranges, read by its key: those that fail
// a row go, the others keep their worst violation.
void judgeOwnRows(sqlite3 *db, std::vector<Candidate> &candidates, const std::vector<QueryRow> &rows,
                  const std::vector<size_t> &which, double limit)
{
    std::vector<QByteArray> elements;
    for (const size_t i : which)
        elements.push_back(rows[i].element.toUtf8());
    std::vector<ElementRange> ranges(which.size());
    std::vector<char> held(which.size());
    Statement own(db, "SELECT ID_Element, MinWert, MaxWert, Rest FROM tabAnalyseElement WHERE ID_Analyse = ?1");
    size_t kept = 0;
    for (const Candidate &c : candidates) {
        std::fill(held.begin(), held.end(), 0);
        own.bind(1, c.analysis);
        while (own.step()) {
            const QByteArray element = own.bytes(0);
            for (size_t k = 0; k < which.size(); ++k) {
                if (!held[k] && element == elements[k]) {
                    ranges[k] = rangeAt(own, 1);
                    held[k] = 1;
                }
            }
        }
        own.reset();
        double worst = c.worst;
        bool passes = true;
        for (size_t k = 0; k < which.size() && passes; ++k) {
            const double v = violation(rows[which[k]], held[k] ? ranges[k] : ElementRange{});
            passes = v <= limit + Slack;
            worst = std::max(worst, v);
        }
        if (passes)
            candidates[kept++] = {c.analysis, worst};
    }
    candidates.resize(kept);
}

// Scores only the analyses that hold the element of every row a missing element fails. The ranges
// of those rows are walked side by side until the first one ends: the smallest gives the
// candidates, read no further than the others were. Each further such row goes on with its walk
// while that reads less than looking every candidate up would, else the candidates are looked up.
// The other rows read only the entries that may miss them, or look the candidates up. With
// `wanted` set, the analyses are read best first until that many and their ties are found (a fuzzy
// search takes no more).
std::vector<Scored> scoreByIndex(sqlite3 *db, qint32 countryId, const std::vector<QueryRow> &rows,
                                 const std::vector<size_t> &required, double limit, size_t wanted)
{
    auto passing = [&](const QueryRow &row, const ElementRange &range, double &v) {
        v = violation(row, range);
        return v <= limit + Slack;
    };

    // The walks of the required rows, and the entries each has read that pass its row.
    struct Walk
    {
        size_t row;
        std::unique_ptr<Statement> statement;
        std::vector<Candidate> passed;
        bool ended = false;
    };
    std::vector<Walk> walks;
    for (size_t i : required) {
        const Limits limits = rangeLimits(rows[i], limit);
        Walk w{i, std::make_unique<Statement>(db, rangeSql(limits)), {}, false};
        bindRange(*w.statement, rows[i], limits);
        walks.push_back(std::move(w));
    }
    // One entry of each in turn; false when the walk has ended.
    auto stepWalk = [&](Walk &w) {
        if (!w.statement->step()) {
            w.ended = true;
            w.statement.reset();
            return false;
        }
        double v = 0;
        if (passing(rows[w.row], rangeAt(*w.statement, 1), v))
            w.passed.push_back({w.statement->integer(0), v});
        return true;
    };
    size_t smallest = walks.size();
    while (smallest == walks.size()) {
        for (size_t w = 0; w < walks.size(); ++w) {
            if (!stepWalk(walks[w])) {
                smallest = w;
                break;
            }
        }
    }

    std::vector<Candidate> candidates = std::move(walks[smallest].passed);
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate &a, const Candidate &b) { return a.analysis < b.analysis; });
    auto find = [&](qint64 analysis) {
        const auto it = std::lower_bound(candidates.begin(), candidates.end(), analysis,
                                         [](const Candidate &c, qint64 a) { return c.analysis < a; });
        return it != candidates.end() && it->analysis == analysis ? it : candidates.end();
    };
    // Keeps the candidates marked, compacted in place.
    auto keepMarked = [&](const std::vector<char> &keep) {
        size_t kept = 0;
        for (size_t c = 0; c < candidates.size(); ++c) {
            if (keep[c])
                candidates[kept++] = candidates[c];
        }
        candidates.resize(kept);
    };

    Statement lookup(db, "SELECT MinWert, MaxWert, Rest FROM tabAnalyseElement WHERE ID_Analyse = ?1 AND ID_Element = ?2");
    auto lookUp = [&](const QueryRow &row, std::vector<char> &keep) {
        double v = 0;
        lookup.bind(2, row.element);
        for (size_t c = 0; c < candidates.size(); ++c) {
            lookup.bind(1, candidates[c].analysis);
            const ElementRange range = lookup.step() ? rangeAt(lookup, 0) : ElementRange{};
            lookup.reset();
            if (passing(row, range, v)) {
                keep[c] = 1;
                candidates[c].worst = std::max(candidates[c].worst, v);
            }
        }
    };

    // The rows left to judge. When the candidates are few beside the entries those rows' walks and
    // lookups would read, each candidate's own ranges are read instead (one seek in the key, its
    // handful of entries side by side) and every row left is judged on them at once.
    std::vector<size_t> left;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i != walks[smallest].row)
            left.push_back(i);
    }
    if (!candidates.empty() && ownRowsCheaper(db, candidates.size(), rows, left, required)) {
        walks.clear();
        judgeOwnRows(db, candidates, rows, left, limit);
        return ranked(db, countryId, candidates, wanted);
    }

    for (size_t w = 0; w < walks.size() && !candidates.empty(); ++w) {
        if (w == smallest)
            continue;
        Walk &walk = walks[w];
        // A lookup costs a few index entries' worth of reading.
        const size_t lookupCost = candidates.size() * 8;
        for (size_t read = 0; !walk.ended && read <= lookupCost; ++read)
            stepWalk(walk);
        std::vector<char> keep(candidates.size(), 0);
        if (walk.ended) {
            for (const Candidate &e : walk.passed) {
                const auto it = find(e.analysis);
                if (it != candidates.end()) {
                    keep[size_t(it - candidates.begin())] = 1;
                    it->worst = std::max(it->worst, e.worst);
                }
            }
        } else {
            lookUp(rows[walk.row], keep);
        }
        walk = Walk{walk.row, nullptr, {}, true};
        keepMarked(keep);
    }
    walks.clear();

    for (size_t i = 0; i < rows.size() && !candidates.empty(); ++i) {
        if (std::find(required.begin(), required.end(), i) != required.end())
            continue;
        const QueryRow &row = rows[i];
        std::vector<char> keep(candidates.size(), 0);
        double v = 0;
        const QByteArray missable = violation(row, ElementRange{}) == 0.0 ? missableSql(row) : QByteArray();
        if (!missable.isEmpty()) {
            // Only the entries that may miss the row are read; every other candidate passes it with
            // nothing to add to its score, holding the element or not.
            std::fill(keep.begin(), keep.end(), 1);
            Statement walk(db, missable);
            bindMissable(walk, row);
            while (walk.step()) {
                const auto it = find(walk.integer(0));
                if (it == candidates.end())
                    continue;
                if (passing(row, rangeAt(walk, 1), v))
                    it->worst = std::max(it->worst, v);
                else
                    keep[size_t(it - candidates.begin())] = 0;
            }
        } else {
            lookUp(row, keep);
        }
        keepMarked(keep);
    }

    return ranked(db, countryId, candidates, wanted);
}

// Every analysis that passes all rows, best first; with `wanted` set, at least the best that many
// and all that tie with the last of them.
std::vector<Scored> scoreAnalyses(sqlite3 *db, qint32 countryId, const std::vector<QueryRow> &rows, double limit,
                                  size_t wanted = 0)
{
    std::vector<size_t> required;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (violation(rows[i], ElementRange{}) > limit + Slack)
            required.push_back(i);
    }
    // Without a row that only analyses holding its element pass, every analysis is a candidate.
    if (required.empty() || !hasSearchIndex(db))
        return scoreByScan(db, countryId, rows, limit);
    return scoreByIndex(db, countryId, rows, required, limit, wanted);
}

RecordsetPtr hits(sqlite3 *db, qint32 countryId, const std::vector<Scored> &taken)
{
    const QStringList columns{QStringLiteral("Id_Stahl"),   QStringLiteral("Id_Stahlbez"),
                              QStringLiteral("Id_StahlbezVorkommen"), QStringLiteral("Bezeichnung"),
                              QStringLiteral("SuchBezeichnung"), QStringLiteral("Kennung"),
                              QStringLiteral("IndexSort"),  QStringLiteral("Id_Land"),
                              QStringLiteral("ID_Analyse")};
    // The best analysis of each steel (taken is sorted best first): by steel, the first of each.
    struct Steel
    {
        qint64 steel;
        size_t taken;
    };
    std::vector<Steel> steels;
    steels.reserve(taken.size());
    for (size_t i = 0; i < taken.size(); ++i)
        steels.push_back({taken[i].steel, i});
    std::stable_sort(steels.begin(), steels.end(), [](const Steel &a, const Steel &b) { return a.steel < b.steel; });
    steels.erase(std::unique(steels.begin(), steels.end(), [](const Steel &a, const Steel &b) { return a.steel == b.steel; }),
                 steels.end());
    if (steels.empty())
        return Recordset::fromRows(columns, {});
    QString list;
    for (const Steel &s : steels) {
        list += list.isEmpty() ? QStringLiteral("[") : QStringLiteral(",");
        list += QString::number(s.steel);
    }
    list += QLatin1Char(']');
    const auto bestOf = [&](qint64 steel) -> const Scored * {
        const auto it = std::lower_bound(steels.begin(), steels.end(), steel,
                                         [](const Steel &s, qint64 id) { return s.steel < id; });
        return it != steels.end() && it->steel == steel ? &taken[it->taken] : nullptr;
    };

    // The cells go straight into the result as they are read; the rows are put in order on small
    // keys and the result finished in that order, so no second copy of the hits is made.
    struct Key
    {
        double score;
        qint64 order;
        qint64 occurrence;
        quint32 folded;          // the case-folded designation in `folded` (plain ASCII)
        quint32 foldedLength;
        qint32 row;              // as read
        qint32 wide;             // its case-folded designation in `wide` when more than plain ASCII; -1 else
    };
    constexpr int Read = 8;
    RecordsetData::Builder builder(columns);
    std::vector<Key> keys;
    QByteArray folded;
    std::vector<QString> wide;
    Statement st(db, countryId != 0
                         ? "SELECT b.Id_Stahl, b.Id_Stahlbez, v.Id_StahlbezVorkommen, b.Bezeichnung, b.SuchBezeichnung, "
                           "b.Kennung, v.IndexSort, v.Id_Land FROM tabStahlbez b JOIN tabStahlbezVorkommen v "
                           "ON v.Id_Stahlbez = b.Id_Stahlbez WHERE b.Id_Stahl IN (SELECT value FROM json_each(?1)) "
                           "AND v.Id_Land = ?2"
                         : "SELECT b.Id_Stahl, b.Id_Stahlbez, v.Id_StahlbezVorkommen, b.Bezeichnung, b.SuchBezeichnung, "
                           "b.Kennung, v.IndexSort, v.Id_Land FROM tabStahlbez b JOIN tabStahlbezVorkommen v "
                           "ON v.Id_Stahlbez = b.Id_Stahlbez WHERE b.Id_Stahl IN (SELECT value FROM json_each(?1))");
    st.bind(1, list);
    if (countryId != 0)
        st.bind(2, countryId);
    while (st.step()) {
        const Scored *s = bestOf(st.integer(0));
        if (!s)
            continue;
        Key k{s->score, st.integer(6), st.integer(2), 0, 0, builder.rowCount(), -1};
        int types[Read];
        for (int c = 0; c < Read; ++c) {
            types[c] = st.type(c);
            switch (types[c]) {
            case SQLITE_NULL:
                builder.addNull(c);
                break;
            case SQLITE_INTEGER:
                builder.addInteger(c, st.integer(c));
                break;
            case SQLITE_FLOAT:
                builder.addDouble(c, st.real(c));
                break;
            default: {
                const QByteArray text = st.bytes(c);
                builder.addText(c, text.constData(), text.size());
                break;
            }
            }
        }
        builder.addInteger(Read, s->analysis);
        builder.endRow();
        // The designation case-folded, for the order only: plain ASCII folded here, any other text
        // as Qt folds it.
        if (types[3] == SQLITE_TEXT || types[3] == SQLITE_BLOB) {
            const QByteArray text = st.bytes(3);
            if (std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; })) {
                if (folded.size() + text.size() > std::numeric_limits<quint32>::max())
                    throw Failure(Failure::Overflow, QStringLiteral("Overflow"));
                k.folded = quint32(folded.size());
                k.foldedLength = quint32(text.size());
                for (const char c : text)
                    folded.append(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
            } else {
                k.wide = qint32(wide.size());
                wide.push_back(QString::fromUtf8(text).toCaseFolded());
            }
        } else if (types[3] != SQLITE_NULL) {
            k.wide = qint32(wide.size());
            wide.push_back(st.value(3).toString().toCaseFolded());
        }
        keys.push_back(k);
    }
    const auto asciiOf = [&folded](const Key &k) {
        return std::string_view(folded.constData() + k.folded, k.foldedLength);
    };
    const auto foldedText = [&](const Key &k) {
        if (k.wide >= 0)
            return wide[size_t(k.wide)];
        const std::string_view a = asciiOf(k);
        return QString::fromLatin1(a.data(), qsizetype(a.size()));
    };
    std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        if (a.score != b.score)
            return a.score < b.score;
        if (a.order != b.order)
            return a.order < b.order;
        // Plain ASCII compares byte by byte as its UTF-16 does.
        const int c = a.wide < 0 && b.wide < 0 ? asciiOf(a).compare(asciiOf(b))
                                               : QString::compare(foldedText(a), foldedText(b), Qt::CaseSensitive);
        if (c != 0)
            return c < 0;
        if (a.occurrence != b.occurrence)
            return a.occurrence < b.occurrence;
        return a.row < b.row;
    });
    std::vector<qint32> order;
    order.reserve(keys.size());
    for (const Key &k : keys)
        order.push_back(k.row);
    std::vector<Key>().swap(keys);
    QByteArray().swap(folded);
    std::vector<QString>().swap(wide);
    return std::make_shared<Recordset>(builder.finish(order));
}

} // namespace

RecordsetPtr exact(Database &db, qint32 countryId, const CompositionSearchItems &items)
{
    const std::vector<QueryRow> rows = queryRows(items);
    sqlite3 *h = db.handle();
    const ReadTransaction transaction(h);
    if (rows.empty())
        return hits(h, countryId, {});
    return hits(h, countryId, scoreAnalyses(h, countryId, rows, 0.0));
}

RecordsetPtr fuzzy(Database &db, qint32 countryId, const CompositionSearchItems &items, qint32 requiredCompositions,
                   qint32 maxTolerance)
{
    const std::vector<QueryRow> rows = queryRows(items);
    sqlite3 *h = db.handle();
    const ReadTransaction transaction(h);
    if (rows.empty() || requiredCompositions < 1 || maxTolerance < 0)
        return hits(h, countryId, {});
    std::vector<Scored> scored = scoreAnalyses(h, countryId, rows, double(maxTolerance), size_t(requiredCompositions));
    std::vector<double> scores;
    scores.reserve(scored.size());
    for (const Scored &s : scored)
        scores.push_back(s.score);
    scored.resize(fuzzyTake(scores, requiredCompositions, double(maxTolerance)));
    return hits(h, countryId, scored);
}

} // namespace CompositionSearchRunner
