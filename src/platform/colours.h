// Colours as the original stores them: 0x00BBGGRR values, or system colours with the top
// bit set that stand for palette roles.
#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

constexpr uint32_t ButtonFace = 0x8000000F;
constexpr uint32_t ButtonText = 0x80000012;
constexpr uint32_t WindowBackground = 0x80000005;
constexpr uint32_t WindowText = 0x80000008;

constexpr uint32_t Blue = 0xFF0000;
constexpr uint32_t Red = 0x0000FF;
constexpr uint32_t Green = 0x00FF00;

// The colour a stored value stands for; system colours come from the application palette.
QColor toQColor(uint32_t value);
// A plain colour as a stored value.
uint32_t fromQColor(const QColor &colour);

} // namespace platform
