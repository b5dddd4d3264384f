#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

// Captions of a window that no widget property carries: grid headings, listbar groups and items,
// anything a page draws itself. The window registers them once; TranslateForm sets them with the
// other captions. The hooks live as a hidden child of the window and go with it.
class CaptionHooks : public QObject
{
    Q_OBJECT
public:
    using Setter = std::function<void(const QString &text)>;
    // subKey is the rest of the key behind the control name: "Col3", "Group.SUCHEN".
    using GroupSetter = std::function<void(const QString &subKey, const QString &text)>;
    using CellSetter = std::function<void(int row, int col, const QString &text)>;

    // One caption: key as written behind the window's key ("grdList.Col3", "lblInfo").
    static void add(QObject *form, const QString &key, Setter setter);
    // Every caption whose key starts with control + "." ("SSListBar1" gets "Item.AUSWAHL", ...).
    static void addGroup(QObject *form, const QString &control, GroupSetter setter);
    // Grid headings "grdX.Col4" (row 0) and "grdX.Row1.Col2".
    static void addGridHeadings(QObject *form, const QString &grid, CellSetter setter);
    // Reads "Col4" and "Row1.Col2"; false for anything else.
    static bool parseCellKey(const QString &subKey, int *row, int *col);

    static CaptionHooks *of(const QObject *form);

    struct Single
    {
        QString key;
        Setter setter;
    };
    struct Group
    {
        QString control;
        GroupSetter setter;
    };
    const QList<Single> &singles() const { return m_singles; }
    const QList<Group> &groups() const { return m_groups; }

private:
    explicit CaptionHooks(QObject *form);
    static CaptionHooks *ensure(QObject *form);

    QList<Single> m_singles;
    QList<Group> m_groups;
};
