// The one road by which every picture reaches a viewer window: a still picture, an
// animation, a picture whose address is cut from a page, and a radar picture cut from a
// city page. Menus call the roads in use, so tests can put a recorder in their place.
#pragma once

#include <QString>
#include <cstdint>

namespace pictures {

class PictureRoads {
  public:
    virtual ~PictureRoads() = default;
    virtual void Show_Picture(const QString &address, const QString &title) = 0;
    virtual void Show_Animation(const QString &address, const QString &title) = 0;
    // spec: page address, "@", the text with which the picture's address begins there.
    virtual void Show_Scraped_Picture(const QString &spec, const QString &title) = 0;
    // spec: city code, "@", the fragment; animated non-zero for an animation.
    virtual void Show_Nexrad(const QString &spec, const QString &title, int16_t animated) = 0;
};

// The roads in use: the real ones unless a test installed others.
PictureRoads &roads();
// Puts other roads in use (tests); nullptr puts the real ones back.
void setRoads(PictureRoads *other);

} // namespace pictures
