#pragma once

#include <QString>

// What Enter in the selection page's search box asks for. Blanks never count: "x 12 cr?" is the
// pattern "x12cr?*".
namespace SearchInput {

enum class Action {
    ShowFullList,   // the box is empty: back to the full designation list
    Position,       // plain text: position the shown list on the first designation it begins
    Query,          // a wildcard pattern: query the designations matching `pattern`
    Ignore          // a pattern with misplaced brackets: nothing happens
};

struct Classified
{
    Action action = Action::Ignore;
    QString pattern;   // Query only: the pattern handed to the designation query as it stands
};

// The text without any blank (" ") and without white space at either end.
QString withoutBlanks(const QString &text);

// A pattern with "?", "#" or brackets that does not end with "*" gets one appended, so that it
// matches designations beginning with it; a pattern of plain text and "*" alone stays as typed.
Classified classify(const QString &text);

} // namespace SearchInput
