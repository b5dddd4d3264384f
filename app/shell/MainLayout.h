#pragma once

// Where the main window puts its bars, labels, listbar and pages, in twips, as single-precision
// numbers. Pure functions of the window's sizes, so a table of sizes can check them.
namespace MainLayout {

struct Rect
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

struct Input
{
    float innerWidth = 0;        // the client area's width
    float windowWidth = 0;       // outer width
    float windowHeight = 0;      // outer height
    float minimumWidth = 0;
    float minimumHeight = 0;
    float toolbarTop = 0;
    float toolbarHeight = 0;
    float statusBarTop = 0;
    float overviewLabelHeight = 0;   // lblUebersicht's own height
    float factor = 1.0f;             // font scale factor
    float listBarMinimumWidth = 0;   // the width the listbar's captions need
};

struct Result
{
    // The outer size after the minimum was enforced; different from the input when it snapped.
    float windowWidth = 0;
    float windowHeight = 0;
    Rect lblUebersicht;
    Rect lblAktuellerStahl;
    Rect listBar;
    Rect description;
    Rect tabCompositionSearch;
    Rect compositionSearch;   // both instances, inside the tab control
    Rect propertySearch;
    Rect detail;              // uctlInfo, and every other page of the shared area
};

constexpr float CompositionSearchTop = 360.0f;
constexpr float ListBarBaseWidth = 1965.0f;
constexpr float ListBarMaxWidth = 2800.0f;
constexpr float DescriptionHeight = 2820.0f;

Result compute(const Input &in);

struct Placement
{
    float minimumWidth = 0;    // twips
    float minimumHeight = 0;   // twips
    bool maximised = false;
};

// The window's size limits and whether it opens maximised: 800 x 600 pixels, less high on a
// smaller work area; maximised when the options say so, or on an 800-pixel screen with large fonts.
Placement place(float twipsPerPixelX, float twipsPerPixelY, float screenWidthTwips, int workAreaHeightTwips,
                float factor, bool fitFormsToScreen);

} // namespace MainLayout
