#include "app/shell/MainLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace MainLayout {

Result compute(const Input &in)
{
    Result r;
    r.windowWidth = std::max(in.windowWidth, in.minimumWidth);
    r.windowHeight = std::max(in.windowHeight, in.minimumHeight);
    const float f = in.factor;

    r.lblUebersicht.left = 0;
    r.lblUebersicht.top = in.toolbarTop + in.toolbarHeight + 10.0f * f;
    r.lblUebersicht.width = in.innerWidth / 2.0f;
    r.lblUebersicht.height = in.overviewLabelHeight;

    r.lblAktuellerStahl.left = r.lblUebersicht.left + r.lblUebersicht.width;
    r.lblAktuellerStahl.top = r.lblUebersicht.top;
    r.lblAktuellerStahl.width = in.innerWidth - r.lblUebersicht.width;
    r.lblAktuellerStahl.height = in.overviewLabelHeight;

    // Two decimals of the ratio count, as the listbar grows with the window in steps of 1 %.
    const float ratio = in.minimumWidth > 0
        ? std::floor(r.windowWidth * 100.0f / in.minimumWidth) / 100.0f
        : 1.0f;
    r.listBar.left = 0;
    r.listBar.top = r.lblUebersicht.top + in.overviewLabelHeight + 20.0f * f;
    r.listBar.height = in.statusBarTop - r.listBar.top;
    // Wider when its captions need it: a caption is never cut.
    r.listBar.width = std::max(std::min(ratio * ListBarBaseWidth, ListBarMaxWidth), in.listBarMinimumWidth);

    r.description.left = r.listBar.width;
    r.description.top = r.listBar.top;
    r.description.width = in.innerWidth - r.listBar.width;
    r.description.height = DescriptionHeight * f;

    r.tabCompositionSearch = {r.description.left, r.listBar.top, r.description.width, r.listBar.height};
    r.compositionSearch = {0, CompositionSearchTop, r.tabCompositionSearch.width,
                           r.tabCompositionSearch.height - CompositionSearchTop};
    r.propertySearch = r.tabCompositionSearch;

    r.detail.top = r.description.top + r.description.height + 20.0f * f;
    r.detail.width = r.description.width - 120.0f * f;
    r.detail.left = r.description.left + 60.0f * f;
    r.detail.height = in.statusBarTop - r.detail.top;
    return r;
}

Placement place(float twipsPerPixelX, float twipsPerPixelY, float screenWidthTwips, int workAreaHeightTwips,
                float factor, bool fitFormsToScreen)
{
    Placement p;
    p.minimumWidth = float(std::int16_t(twipsPerPixelX * 800.0f));
    if (float(workAreaHeightTwips) / twipsPerPixelY < 600.0f)
        p.minimumHeight = float(workAreaHeightTwips);
    else
        p.minimumHeight = twipsPerPixelY * 600.0f;
    if (fitFormsToScreen)
        p.maximised = true;
    else if (screenWidthTwips == p.minimumWidth && factor != 1.0f)
        p.maximised = true;
    return p;
}

} // namespace MainLayout
