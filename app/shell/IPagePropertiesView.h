#pragma once

#include "app/shell/IPage.h"
#include "app/shell/PageTypes.h"

// Mechanical, physical or heat-treatment properties of the current material: one page that the
// main window sets up for each of the three views before Show.
class IPagePropertiesView : public IPage
{
    Q_OBJECT
public:
    using IPage::IPage;

    virtual void setDialogLanguage(DialogLanguageRef language) = 0;
    virtual void setMaterial(MaterialRef material) = 0;
    virtual void SetHelpContextId(int id) = 0;
    // 0 mechanical, 1 physical, 2 heat-treatment heading.
    virtual void setTitle(qint32 title) = 0;
    virtual void setFirstPropertyType(qint32 type) = 0;
    // 0: none.
    virtual void setSecondPropertyType(qint32 type) = 0;
    virtual void Show() = 0;
};
