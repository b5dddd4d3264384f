#pragma once

#include <QString>

// Texts of the data folder (language tables, catalogue texts, file names) are shown as they are
// written: a label never reads them as HTML, so a link put into a table is no link on screen and
// opens nothing. Labels that show the program's own markup say so with the property
// PlainText::RichTextProperty set to true.
namespace PlainText {

inline constexpr char RichTextProperty[] = "quarvikRichText";

// Makes every label of the application plain text when it is first shown (idempotent; needs a
// QApplication).
void guardLabels();

// A tooltip that shows `text` literally (Qt reads a tooltip that looks like HTML as HTML).
QString toolTip(const QString &text);

} // namespace PlainText
