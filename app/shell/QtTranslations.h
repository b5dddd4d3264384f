#pragma once

#include <QString>
#include <QtGlobal>

// Qt's own texts (the standard buttons of message boxes, the file and printer dialogs) in the
// interface language. Takes the program's language number (0 German, 1 French, 2 English, 3 the
// user-defined file, shown over English); installs the matching translators of Qt and removes
// those installed by an earlier call. English needs none. A missing translation file is no
// failure: Qt then keeps its English texts.
void installQtTranslations(qint32 language);

// The locale name whose Qt translations serve `language`: "de", "fr", or "" for English.
QString qtTranslationLocale(qint32 language);
