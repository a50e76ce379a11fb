// The roads in use, and the real roads (to be filled by the picture download work).
#include "pictures/picture_road.h"

namespace pictures {

namespace {

class RealRoads : public PictureRoads {
  public:
    void Show_Picture(const QString &, const QString &) override {}
    void Show_Animation(const QString &, const QString &) override {}
    void Show_Scraped_Picture(const QString &, const QString &) override {}
    void Show_Nexrad(const QString &, const QString &, int16_t) override {}
};

PictureRoads *installed = nullptr;

} // namespace

PictureRoads &roads() {
    static RealRoads real;
    return installed ? *installed : real;
}

void setRoads(PictureRoads *other) { installed = other; }

} // namespace pictures
