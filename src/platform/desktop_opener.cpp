// Opening addresses and documents on the desktop.
#include "platform/desktop_opener.h"

#include <QDesktopServices>

namespace platform {

namespace {
class QtDesktopOpener : public DesktopOpener {
  public:
    // Returns QDesktopServices' own answer on whether the request was accepted.
    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

DesktopOpener *&installed() {
    static DesktopOpener *opener = nullptr;
    return opener;
}
} // namespace

DesktopOpener &DesktopOpener::instance() {
    static QtDesktopOpener real;
    // The installed pointer is checked on every call, so installing an opener or resetting to
    // nullptr takes effect at once.
    return installed() ? *installed() : real;
}

void DesktopOpener::install(DesktopOpener *opener) {
    installed() = opener;
}

bool openOnDesktop(const QUrl &url) {
    // Calls go through instance, so an opener installed by tests receives them.
    return DesktopOpener::instance().openUrl(url);
}

} // namespace platform
