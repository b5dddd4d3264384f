#pragma once

// Twips are 1/1440 inch. At 96 dpi one pixel is 15 twips; the screen's real dpi can be set once
// at start-up (and by tests) so that layouts scale with it.
namespace Twips {
int dpi();
void setDpi(int dpi);
int toPixels(double twips);
double fromPixels(int pixels);
inline int toPixels(double twips, int dpi) { return int(twips * dpi / 1440.0 + (twips >= 0 ? 0.5 : -0.5)); }
inline double fromPixels(int pixels, int dpi) { return pixels * 1440.0 / dpi; }
}
