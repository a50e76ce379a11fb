// A stand-in for the main window's side of the small windows: answers set by the test,
// and a record of what the windows asked the main window to do.
#pragma once

#include "displays/main_window_link.h"

#include <QList>
#include <QWidget>

namespace testing_support {

struct FakeMainWindow : displays::MainWindowLink {
    QWidget *window = nullptr;
    bool aot = false, visual = false, sound = false, blink = false;
    int watchCount = 0;
    QString alertSound = "Siren", mailSound = "Chime";

    int displayDigitalCalls = 0;
    QList<int> option1Rows;
    struct Menu {
        QPoint pos;
        bool main, mini, digital;
    };
    QList<Menu> trayMenus;
    QList<QPoint> placeMenus;

    QWidget *mainWindow() const override { return window; }
    bool AOT() const override { return aot; }
    bool Visual() const override { return visual; }
    bool Sound() const override { return sound; }
    void Display_Digital() override { ++displayDigitalCalls; }
    void Option1_Click(int16_t index) override { option1Rows.append(index); }
    void PopUpTrayMenu(const QPoint &pos, bool main, bool mini, bool digital) override {
        trayMenus.append({pos, main, mini, digital});
    }
    void PopUpPlaceMenu(const QPoint &pos) override { placeMenus.append(pos); }
    int WatchListCount() const override { return watchCount; }
    bool WarnBlink() const override { return blink; }
    QString AlertSoundName() const override { return alertSound; }
    QString MailSoundName() const override { return mailSound; }
};

} // namespace testing_support
