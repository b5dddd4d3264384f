#pragma once

#include <QColor>
#include <QtGlobal>

// Colour values as the pages write them: 0x00BBGGRR, or 0x800000nn for a colour of the system's
// palette (nn the system colour index: 0x0D highlight, 0x0F button face, ...).
namespace OleColor {
QColor toQColor(quint32 value);
quint32 fromQColor(const QColor &color);
}
