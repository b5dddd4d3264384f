#include "objects/connection/StandardListEntry.h"

#include "objects/connection/Application.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LocalSettings.h"

QString StandardListEntry::GetInfo(const Application &app) const
{
    const QString crlf = QStringLiteral("\r\n");
    QString title;
    QString country;
    switch (LocalSettings::instance().Language()) {
    case 0:
        title = TitleDe;
        country = CountryDe;
        break;
    case 1:
        title = TitleFr;
        country = CountryFr;
        break;
    case 2:
        title = TitleEn;
        country = CountryEn;
        break;
    default:
        break;
    }
    const LanguageClass &texts = *app.LanguageObject();
    QString text = country + crlf + Dokument + crlf;
    if (!title.isEmpty())
        text += title + crlf;
    if (!IntConformity.isEmpty())
        text += texts.Text(97) + crlf + IntConformity;
    if (!ReplacedBy.isEmpty())
        text += crlf + texts.Text(84) + crlf + ReplacedBy;
    if (!Replaces.isEmpty())
        text += crlf + texts.Text(98) + crlf + Replaces;
    return text;
}
