#pragma once

#include <QComboBox>
#include <QObject>
#include <QPointer>
#include <QString>

class QKeyEvent;


// Type-ahead for one combo box: each typed character extends the prefix before the cursor, the
// first entry starting with it (regardless of case) is chosen and the completed rest selected, so
// the next character replaces it. A character no entry starts with changes nothing and is not
// inserted. Delete is swallowed; Enter searches the last prefix again and passes on.
// A combo without an edit field keeps the typed prefix itself while it has the focus ("J", "a",
// "p" chooses Japan, not the first entry beginning with "p"); Backspace shortens it, and any
// other key (arrows, Page Down) starts afresh.
class SpecialCombo : public QObject
{
    Q_OBJECT
public:
    explicit SpecialCombo(QObject *parent = nullptr) : QObject(parent) {}

    void setCombo(QComboBox *combo);
    QComboBox *combo() const { return m_combo; }
    QString searchText() const { return SearchText; }
    // Chooses the first entry starting with the prefix; false (and no change) when there is none.
    bool FindAndComplete(const QString &prefix);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool listKey(const QKeyEvent &key);
    QPointer<QComboBox> m_combo;
    bool m_editable = false;
    QString SearchText;
};
