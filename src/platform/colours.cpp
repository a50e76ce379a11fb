// Stored colour values to and from Qt colours.
#include "platform/colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

QColor toQColor(uint32_t value) {
    // The top bit marks a system colour. Its low byte picks a role from the application palette,
    // read at each call so that palette changes are followed.
    if (value & 0x80000000u) {
        const QPalette pal = QGuiApplication::palette();
        switch (value & 0xFF) {
        case 0x05:
            return pal.color(QPalette::Base);
        case 0x08:
            return pal.color(QPalette::Text);
        case 0x0F:
            return pal.color(QPalette::Button);
        case 0x12:
            return pal.color(QPalette::ButtonText);
        case 0x0D:
            return pal.color(QPalette::Highlight);
        case 0x0E:
            return pal.color(QPalette::HighlightedText);
        case 0x11:
            return pal.color(QPalette::Disabled, QPalette::Text);
        default:
            // A system index not listed above falls back to the Window role.
            return pal.color(QPalette::Window);
        }
    }
    // The low three bytes are red, green and blue from low to high, and bits 24 to 30 are ignored.
    // Blue, 0xFF0000, gives red 0, green 0, blue 255.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Alpha is dropped and the top bit is never set, so a palette colour comes back as its current
// RGB, not as its system value. QColor(255,0,0) gives 0x0000FF, the Red constant.
uint32_t fromQColor(const QColor &colour) {
    return uint32_t(colour.red()) | (uint32_t(colour.green()) << 8) |
           (uint32_t(colour.blue()) << 16);
}

} // namespace platform
