#pragma once

#include <QDialog>
#include <QList>

#include "platform/common/LanguageFile.h"

class LanguageClass;
class QTableWidget;
class QPushButton;

// Editor of the user-defined texts: one row per numbered text and caption of the chosen
// language, with the user's own text beside it. Saving writes the user-defined language file with
// every row that has an own text (and keeps own entries the chosen language does not know); a row
// left empty falls back to the chosen language.
class OwnLanguageEditor : public QDialog
{
    Q_OBJECT
public:
    enum Column { KeyColumn = 0, LanguageColumn = 1, OwnColumn = 2 };

    explicit OwnLanguageEditor(LanguageClass &language, QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    int rowOf(const QString &key) const;
    void setOwnText(const QString &key, const QString &text);
    QList<LanguageEntry> ownEntries() const;
    bool saved() const { return m_saved; }

public slots:
    // Writes the file; on success the language object reads it again and the dialog closes.
    bool save();

private:
    void fill();

    LanguageClass &m_language;
    QTableWidget *m_table = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
    bool m_saved = false;
};
