#include "platform/report/ReportBinder.h"

#include "platform/core/Failure.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <memory>

namespace {

// One table of the data source, read once.
class Rows
{
public:
    explicit Rows(RecordsetPtr rs) : m_rs(std::move(rs)) {}

    int count() const { return m_rs ? m_rs->RecordCount() : 0; }
    bool hasColumn(const QString &column) const { return m_rs && m_rs->FieldIndex(column) >= 0; }
    Variant value(int row, const QString &column) const
    {
        const int c = m_rs ? m_rs->FieldIndex(column) : -1;
        if (c < 0)
            throw Failure(Failure::ItemNotFound, QStringLiteral("Item not found in this collection: %1").arg(column),
                          QStringLiteral("Report"), QStringLiteral("bind"));
        return m_rs->value(row, c);
    }
    QString text(int row, const QString &column) const
    {
        if (column.isEmpty())
            return QString();
        const Variant v = value(row, column);
        if (v.isMissing())
            return QString();
        QString t = v.toString();
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return t;
    }
    // Row indices, sorted by a column (numbers by value) and stable otherwise.
    QList<int> ordered(const QString &column) const
    {
        QList<int> out;
        for (int i = 0; i < count(); ++i)
            out << i;
        if (!column.isEmpty()) {
            std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
                const Variant va = value(a, column);
                const Variant vb = value(b, column);
                if (va.isNumeric() && vb.isNumeric())
                    return va.toDouble() < vb.toDouble();
                return va.toInvariantString() < vb.toInvariantString();
            });
        }
        return out;
    }

private:
    RecordsetPtr m_rs;
};

QString trimmedEnd(QString t)
{
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

class Binder
{
public:
    Binder(const ReportDefinition &def, const ReportBinder::TableReader &reader) : m_def(def), m_reader(reader) {}

    const Rows &table(const QString &name)
    {
        const QString key = name.toLower();
        auto it = m_tables.find(key);
        if (it == m_tables.end())
            it = m_tables.insert(key, std::make_shared<Rows>(m_reader(name)));
        return *it.value();
    }

    QString caption(const QString &key)
    {
        if (key.isEmpty())
            return QString();
        if (!m_def.captionsTable.isEmpty()) {
            const Rows &captions = table(m_def.captionsTable);
            if (captions.count() > 0 && captions.hasColumn(key)) {
                const QString t = captions.text(0, key);
                if (!t.trimmed().isEmpty())
                    return t;
            }
        }
        return key;
    }

    QString pageText(const QString &column, const QString &fallback)
    {
        if (m_def.pageHeaderTable.isEmpty())
            return fallback;
        const Rows &head = table(m_def.pageHeaderTable);
        if (head.count() == 0 || !head.hasColumn(column))
            return fallback;
        const QString t = head.text(0, column);
        return t.isEmpty() ? fallback : t;
    }

    bool switchOn(const QString &name)
    {
        if (name.isEmpty())
            return true;
        if (m_def.switchesTable.isEmpty())
            return true;
        const Rows &switches = table(m_def.switchesTable);
        if (switches.count() == 0)
            return false;
        const Variant v = switches.value(0, name);
        return !v.isMissing() && v.toBool();
    }

    QString cell(const Rows &rows, int row, const ReportColumn &col)
    {
        QString t = trimmedEnd(rows.text(row, col.name));
        if (!col.also.isEmpty()) {
            const QString extra = trimmedEnd(rows.text(row, col.also));
            if (!extra.trimmed().isEmpty())
                t = t.isEmpty() ? extra : t + QLatin1Char('\n') + extra;
        }
        if (!col.mark.isEmpty()) {
            const QString mark = rows.text(row, col.mark).trimmed();
            if (!mark.isEmpty())
                t += QLatin1Char(' ') + mark;
        }
        return t;
    }

    // The columns that print over the given rows: switched on and not empty everywhere.
    QList<ReportColumn> visibleColumns(const QList<ReportColumn> &columns, const Rows &rows, const QList<int> &which)
    {
        QList<ReportColumn> out;
        for (const ReportColumn &col : columns) {
            if (!switchOn(col.switchName))
                continue;
            bool any = false;
            for (int r : which) {
                if (!cell(rows, r, col).trimmed().isEmpty()) {
                    any = true;
                    break;
                }
            }
            if (any)
                out << col;
        }
        return out;
    }

    ReportBlock tableBlock(const ReportSection &s, const Rows &rows, const QList<int> &which)
    {
        ReportBlock b;
        b.kind = ReportBlock::Kind::Table;
        b.section = s.name;
        const QList<ReportColumn> cols = visibleColumns(s.columns, rows, which);
        if (cols.isEmpty())
            return b;
        for (const ReportColumn &c : cols) {
            b.headers << caption(c.caption);
            b.widths << c.width;
        }
        for (int r : which) {
            QStringList line;
            for (const ReportColumn &c : cols) {
                const QString t = cell(rows, r, c);
                line << (t.trimmed().isEmpty() && !c.blank.isEmpty() ? caption(c.blank) : t);
            }
            b.rows << line;
        }
        return b;
    }

    void fields(const ReportSection &s, QList<ReportBlock> &out)
    {
        const Rows &rows = table(s.table);
        if (rows.count() == 0)
            return;
        ReportBlock b;
        b.kind = ReportBlock::Kind::Fields;
        b.section = s.name;
        for (const ReportColumn &c : s.columns) {
            if (!switchOn(c.switchName))
                continue;
            const QString v = cell(rows, 0, c);
            if (!v.trimmed().isEmpty())
                b.fields.append({caption(c.caption), v});
        }
        if (b.fields.isEmpty())
            return;
        addTitle(s, out);
        out << b;
    }

    void text(const ReportSection &s, QList<ReportBlock> &out)
    {
        const Rows &rows = table(s.table);
        QString all;
        for (int r : rows.ordered(s.order)) {
            for (const ReportColumn &c : s.columns) {
                if (!switchOn(c.switchName))
                    continue;
                const QString v = cell(rows, r, c).trimmed();
                if (!v.isEmpty())
                    all += (all.isEmpty() ? QString() : QStringLiteral("\n\n")) + v;
            }
        }
        if (all.isEmpty())
            return;
        addTitle(s, out);
        ReportBlock b;
        b.kind = ReportBlock::Kind::Paragraph;
        b.section = s.name;
        b.text = all;
        out << b;
    }

    void plainTable(const ReportSection &s, QList<ReportBlock> &out)
    {
        const Rows &rows = table(s.table);
        const QList<int> which = rows.ordered(s.order);
        if (which.isEmpty())
            return;
        ReportBlock b = tableBlock(s, rows, which);
        if (b.headers.isEmpty())
            return;
        addTitle(s, out);
        out << b;
    }

    void across(const ReportSection &s, QList<ReportBlock> &out)
    {
        const Rows &rows = table(s.table);
        const QList<int> all = rows.ordered(s.order);
        if (all.isEmpty() || s.columns.isEmpty())
            return;
        // Groups in the order their first row appears.
        QStringList groupKeys;
        QHash<QString, QList<int>> groups;
        for (int r : all) {
            const QString key = s.group.isEmpty() ? QString() : rows.value(r, s.group).toInvariantString();
            if (!groups.contains(key))
                groupKeys << key;
            groups[key] << r;
        }
        QList<ReportBlock> blocks;
        for (const QString &key : std::as_const(groupKeys)) {
            const QList<int> &which = groups[key];
            ReportBlock b;
            b.kind = ReportBlock::Kind::Across;
            b.section = s.name;
            const ReportColumn &head = s.columns.first();
            b.headers << caption(head.caption);
            for (int r : which)
                b.headers << cell(rows, r, head);
            for (int i = 1; i < s.columns.size(); ++i) {
                const ReportColumn &c = s.columns.at(i);
                if (!switchOn(c.switchName))
                    continue;
                QStringList line{caption(c.caption)};
                bool any = false;
                for (int r : which) {
                    line << cell(rows, r, c);
                    any = any || !line.last().trimmed().isEmpty();
                }
                if (any)
                    b.rows << line;
            }
            if (b.rows.isEmpty())
                continue;
            const auto addText = [&](ReportBlock::Kind kind, const QString &text) {
                if (text.isEmpty())
                    return;
                ReportBlock t;
                t.kind = kind;
                t.section = s.name;
                t.text = text;
                blocks << t;
            };
            addText(ReportBlock::Kind::GroupTitle, textsFor(s.titlesTable, s.titlesKey, s.titlesColumn, key));
            blocks << b;
            addText(ReportBlock::Kind::Notes, textsFor(s.notesTable, s.notesKey, s.notesColumn, key));
        }
        if (blocks.isEmpty())
            return;
        addTitle(s, out);
        out << blocks;
    }

    // The texts of `column` in the rows of `tableName` whose `keyColumn` holds `key`, one per line.
    QString textsFor(const QString &tableName, const QString &keyColumn, const QString &column, const QString &key)
    {
        if (tableName.isEmpty() || column.isEmpty())
            return QString();
        const Rows &rows = table(tableName);
        QString all;
        for (int r = 0; r < rows.count(); ++r) {
            if (rows.value(r, keyColumn).toInvariantString() != key)
                continue;
            const QString t = rows.text(r, column).trimmed();
            if (!t.isEmpty())
                all += (all.isEmpty() ? QString() : QStringLiteral("\n")) + t;
        }
        return all;
    }

    void groupsOf(const ReportSection &s, QList<ReportBlock> &out)
    {
        const Rows &groups = table(s.table);
        const Rows &details = table(s.detailTable);
        const QList<int> groupRows = groups.ordered(s.order);
        const QList<int> detailRows = details.ordered(s.detailOrder);
        QList<ReportPart> parts = s.parts;
        if (parts.isEmpty())
            parts << ReportPart();
        QList<ReportBlock> blocks;
        for (const ReportPart &part : std::as_const(parts)) {
            if (!switchOn(part.switchName))
                continue;
            QList<ReportBlock> partBlocks;
            const QString partCaption = caption(part.caption);
            for (int g : groupRows) {
                if (!part.whereColumn.isEmpty()
                    && !part.whereValues.contains(groups.value(g, part.whereColumn).toInvariantString()))
                    continue;
                const QString key = groups.value(g, s.detailKey).toInvariantString();
                QList<int> which;
                for (int d : detailRows) {
                    if (details.value(d, s.detailKey).toInvariantString() == key)
                        which << d;
                }
                if (which.isEmpty())
                    continue;
                ReportBlock table = tableBlock(s, details, which);
                if (table.headers.isEmpty())
                    continue;
                ReportBlock title;
                title.kind = ReportBlock::Kind::GroupTitle;
                title.section = s.name;
                title.text = trimmedEnd(groups.text(g, s.heading)).trimmed();
                const QString sub = groups.text(g, s.subheading).trimmed();
                if (sub != partCaption.trimmed())
                    title.subtext = sub;
                if (!title.text.isEmpty() || !title.subtext.isEmpty())
                    partBlocks << title;
                partBlocks << table;
                const QString notes = s.notesColumn.isEmpty() ? QString() : groups.text(g, s.notesColumn).trimmed();
                if (!notes.isEmpty()) {
                    ReportBlock n;
                    n.kind = ReportBlock::Kind::Notes;
                    n.section = s.name;
                    n.text = notes;
                    partBlocks << n;
                }
            }
            if (partBlocks.isEmpty())
                continue;
            if (!partCaption.isEmpty()) {
                ReportBlock t;
                // Without a caption of its own the section is its parts, each titled like a section.
                t.kind = s.caption.isEmpty() ? ReportBlock::Kind::SectionTitle : ReportBlock::Kind::PartTitle;
                t.section = s.name;
                t.text = partCaption;
                blocks << t;
            }
            blocks << partBlocks;
        }
        if (blocks.isEmpty())
            return;
        addTitle(s, out);
        out << blocks;
    }

    void addTitle(const ReportSection &s, QList<ReportBlock> &out)
    {
        if (s.caption.isEmpty())
            return;
        ReportBlock t;
        t.kind = ReportBlock::Kind::SectionTitle;
        t.section = s.name;
        t.text = caption(s.caption);
        out << t;
    }

    QString headerValue(const QString &tableName, const QString &column)
    {
        if (tableName.isEmpty())
            return QString();
        const Rows &rows = table(tableName);
        if (rows.count() == 0)
            return QString();
        return rows.text(0, column).trimmed();
    }

    ReportContent run(const QDate &date)
    {
        ReportContent c;
        int language = -1;
        if (!m_def.pageHeaderTable.isEmpty()) {
            const Rows &head = table(m_def.pageHeaderTable);
            if (head.count() > 0 && head.hasColumn(QStringLiteral("Id_Sprache"))) {
                const Variant v = head.value(0, QStringLiteral("Id_Sprache"));
                if (v.isNumeric())
                    language = int(v.toDouble());
            }
        }
        c.title = pageText(QStringLiteral("Titel"), m_def.title);
        c.materialLabel = pageText(QStringLiteral("Werkstoff"), QString());
        c.pageLabel = pageText(QStringLiteral("Seite"), QString());
        c.ofLabel = pageText(QStringLiteral("Von"), QStringLiteral("/"));
        c.dateLabel = pageText(QStringLiteral("Datum"), QString());
        c.note = pageText(QStringLiteral("Hinweis"), QString());
        c.date = ReportBinder::dateText(date, language);
        c.designation = headerValue(m_def.designationTable, m_def.designationColumn);
        c.numbers = headerValue(m_def.numbersTable, m_def.numbersColumn);
        for (const ReportSection &s : m_def.sections) {
            if (!switchOn(s.switchName))
                continue;
            switch (s.kind) {
            case ReportSection::Kind::Fields:
                fields(s, c.blocks);
                break;
            case ReportSection::Kind::Table:
                plainTable(s, c.blocks);
                break;
            case ReportSection::Kind::Across:
                across(s, c.blocks);
                break;
            case ReportSection::Kind::Groups:
                groupsOf(s, c.blocks);
                break;
            case ReportSection::Kind::Text:
                text(s, c.blocks);
                break;
            }
        }
        return c;
    }

private:
    const ReportDefinition &m_def;
    const ReportBinder::TableReader &m_reader;
    // Held by pointer: a reference handed out must survive later insertions.
    QHash<QString, std::shared_ptr<Rows>> m_tables;
};

} // namespace

QString ReportBinder::dateText(const QDate &date, int language)
{
    switch (language) {
    case 0: return QLocale(QLocale::German, QLocale::Germany).toString(date, QStringLiteral("d. MMMM yyyy"));
    case 1: return QLocale(QLocale::French, QLocale::France).toString(date, QStringLiteral("d MMMM yyyy"));
    case 2: return QLocale(QLocale::English, QLocale::UnitedKingdom).toString(date, QStringLiteral("d MMMM yyyy"));
    default: {
        QString format = QLocale().dateFormat(QLocale::ShortFormat);
        if (!format.contains(QStringLiteral("yyyy")))
            format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
        return QLocale().toString(date, format);
    }
    }
}

ReportContent ReportBinder::bind(const ReportDefinition &definition, const TableReader &rows, const QDate &date)
{
    Binder binder(definition, rows);
    return binder.run(date);
}
