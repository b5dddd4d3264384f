#pragma once

#include <QApplication>
#include <QComboBox>
#include <QtTest>

// The keys of the grids' case tables, pressed as a user presses them: a named key ("Tab",
// "Backtab", "Enter", "Shift+Enter", "Down", "Up", "Home", "End", "Left", "Right") goes to the
// widget that has the focus, any other text is typed there.
namespace KeySequence {

struct NamedKey
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
inline const NamedKey Keys[] = {
    {"Tab", Qt::Key_Tab, Qt::NoModifier},         {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier},
    {"Enter", Qt::Key_Return, Qt::NoModifier},    {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier},
    {"Down", Qt::Key_Down, Qt::NoModifier},       {"Up", Qt::Key_Up, Qt::NoModifier},
    {"Home", Qt::Key_Home, Qt::NoModifier},       {"End", Qt::Key_End, Qt::NoModifier},
    {"Left", Qt::Key_Left, Qt::NoModifier},       {"Right", Qt::Key_Right, Qt::NoModifier},
};

// Presses one key of a table into the focused widget; false when no widget has the focus.
inline bool press(const QString &key)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    for (const NamedKey &k : Keys) {
        if (key == QLatin1String(k.name)) {
            QTest::keyClick(focus, k.key, k.modifiers);
            QCoreApplication::processEvents();
            return true;
        }
    }
    // A list takes typed letters as the start of an entry only within the keyboard interval;
    // the user's pause before the next cell is made here.
    if (qobject_cast<QComboBox *>(focus))
        QTest::qWait(QApplication::keyboardInputInterval() + 20);
    QTest::keyClicks(focus, key);
    QCoreApplication::processEvents();
    return true;
}

} // namespace KeySequence
