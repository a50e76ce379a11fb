// What the picture tests share: a recorder in place of the picture roads, and the
// scripted message boxes.
#pragma once

#include "pictures/picture_road.h"
#include "platform/message_service.h"

#include <QStringList>

namespace picture_tests {

// Records each road call as "<road> <address> | <title>".
class RecordingRoads : public pictures::PictureRoads {
  public:
    RecordingRoads() { pictures::setRoads(this); }
    ~RecordingRoads() override { pictures::setRoads(nullptr); }
    QStringList calls;
    void Show_Picture(const QString &address, const QString &title) override {
        calls << "still " + address + " | " + title;
    }
    void Show_Animation(const QString &address, const QString &title) override {
        calls << "animated " + address + " | " + title;
    }
    void Show_Scraped_Picture(const QString &spec, const QString &title) override {
        calls << "scraped " + spec + " | " + title;
    }
    void Show_Nexrad(const QString &spec, const QString &title, int16_t animated) override {
        calls << QString(animated ? "nexrad-animated " : "nexrad ") + spec + " | " + title;
    }
};

inline platform::ScriptedMessageService &messages() {
    return dynamic_cast<platform::ScriptedMessageService &>(platform::MessageService::instance());
}

} // namespace picture_tests
