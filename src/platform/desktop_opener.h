// Opening a web address or a document with the desktop's default program, behind a
// service that tests record.
#pragma once

#include <QList>
#include <QUrl>

namespace platform {

class DesktopOpener {
  public:
    virtual ~DesktopOpener() = default;
    // True when the desktop accepted the request.
    virtual bool openUrl(const QUrl &url) = 0;

    static DesktopOpener &instance();
    // Installs an opener (tests install a recording one); the caller keeps ownership,
    // nullptr goes back to the real one.
    static void install(DesktopOpener *opener);
};

// Shorthand for DesktopOpener::instance().openUrl.
bool openOnDesktop(const QUrl &url);

class RecordingDesktopOpener : public DesktopOpener {
  public:
    QList<QUrl> opened;
    bool openUrl(const QUrl &url) override {
        opened.append(url);
        return true;
    }
};

} // namespace platform
