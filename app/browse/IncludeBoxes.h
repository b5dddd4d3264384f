#pragma once

// The three include boxes of the selection page (material numbers, symbols, trade names): at
// least one kind of designation always takes part.
namespace IncludeBoxes {
// True when the box just clicked must be ticked again: it was unticked and so are both others.
inline bool mustStayChecked(bool clickedChecked, bool otherChecked1, bool otherChecked2)
{
    return !clickedChecked && !otherChecked1 && !otherChecked2;
}
}
