#include "platform/core/Twips.h"

namespace {
int g_dpi = 96;
}

int Twips::dpi() { return g_dpi; }
void Twips::setDpi(int dpi) { g_dpi = dpi > 0 ? dpi : 96; }
int Twips::toPixels(double twips) { return toPixels(twips, g_dpi); }
double Twips::fromPixels(int pixels) { return fromPixels(pixels, g_dpi); }
