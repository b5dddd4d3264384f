#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class Recordset;

// Positioning inside a shown designation list: the same matcher as the designation query, so a
// text finds in the list what it would find in the catalogue.
namespace DesignationFinder {

// The first row (0-based) whose value in `column` begins with `text`, without regard to case;
// "*", "?", "#" and brackets in the text act as wildcards, apostrophes are ordinary characters.
// -1 when no row does. Walks every row.
qint32 findFirstBeginning(const Recordset &rec, int column, const QString &text);

// Positioning in one list on every key release. A list in search order (the column holds upper-case
// search forms in byte order, no Nulls) is searched by halves for the literal beginning of the
// text, so only the rows sharing it are matched; any other list is walked. The order is checked
// once, over every row; while a list read ahead is still being read, its maker's lookup answers
// instead, so that a key pressed at once does not wait for the rest. The finder keeps the list
// only as long as its owner does.
class Finder
{
public:
    Finder(const std::shared_ptr<Recordset> &rec, int column);

    bool isFor(const std::shared_ptr<Recordset> &rec, int column) const;
    // Checks the order first when it has not been.
    bool searchesByHalves();
    // The same row as the walk above.
    qint32 findFirstBeginning(const QString &text);

private:
    void checkOrder(const Recordset &rec);
    std::weak_ptr<Recordset> m_rec;
    int m_column;
    bool m_orderChecked = false;
    bool m_inSearchOrder = false;
};

} // namespace DesignationFinder
