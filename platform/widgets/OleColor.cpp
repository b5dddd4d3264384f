#include "platform/widgets/OleColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QPalette::ColorRole roleOf(quint32 index)
{
    switch (index) {
    case 0x01: return QPalette::Window;          // desktop
    case 0x05: return QPalette::Base;            // window background
    case 0x06: return QPalette::Shadow;          // window frame
    case 0x08: return QPalette::Text;            // window text
    case 0x0D: return QPalette::Highlight;
    case 0x0E: return QPalette::HighlightedText;
    case 0x0F: return QPalette::Button;          // button face
    case 0x10: return QPalette::Dark;            // button shadow
    case 0x11: return QPalette::Mid;             // grey text
    case 0x12: return QPalette::ButtonText;
    case 0x14: return QPalette::Light;           // 3D highlight
    case 0x15: return QPalette::Shadow;          // 3D dark shadow
    case 0x16: return QPalette::Midlight;        // 3D light
    case 0x17: return QPalette::ToolTipText;
    case 0x18: return QPalette::ToolTipBase;
    default: return QPalette::Window;
    }
}

}

QColor OleColor::toQColor(quint32 value)
{
    if (value & 0x80000000u)
        return QGuiApplication::palette().color(roleOf(value & 0xFFu));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 OleColor::fromQColor(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}
