// Storing and restoring the small windows' places.
#include "displays/window_place.h"

#include "platform/legacy_text.h"
#include "platform/settings_store.h"
#include "platform/window_geometry.h"

#include <QWidget>
#include <cmath>

namespace displays {

namespace {
const QString Blank = QStringLiteral("Blank");

// The stored text's leading number; anything unreadable is position 0.
int twipsOf(const QString &text) {
    const double v = vb::Val(text);
    return std::isfinite(v) && std::fabs(v) < 1e7 ? int(std::lround(v)) : 0;
}
} // namespace

void Restore_Window_Place(QWidget &window, const QString &section) {
    using platform::SettingsStore;
    // 1. The stored place.
    const QString top = SettingsStore::GetSetting(platform::AppName, section, "Top", Blank);
    const QString left = SettingsStore::GetSetting(platform::AppName, section, "Left", Blank);

    // 2. Used when both are there and the window fits on the screen that way.
    if (top != Blank && left != Blank) {
        platform::moveWindowTwips(window, twipsOf(left), twipsOf(top));
        const bool pastRight = platform::windowLeft(window) + platform::windowWidth(window) >
                               platform::screenWidthTwips();
        const bool pastBottom = platform::windowTop(window) + platform::windowHeight(window) >
                                platform::screenHeightTwips();
        if (!pastRight && !pastBottom) return;
    }

    // 3. Otherwise the top right corner, stored at once.
    platform::moveWindowTwips(window, platform::screenWidthTwips() - platform::windowWidth(window),
                              0);
    Save_Window_Place(window, section);
}

void Save_Window_Place(const QWidget &window, const QString &section) {
    using platform::SettingsStore;
    SettingsStore::SaveSetting(platform::AppName, section, "Top",
                               QString::number(platform::windowTop(window)));
    SettingsStore::SaveSetting(platform::AppName, section, "Left",
                               QString::number(platform::windowLeft(window)));
}

} // namespace displays
