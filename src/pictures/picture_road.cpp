// The roads in use, and the real roads: every picture is downloaded through Inet1 into the
// data folder and opened in a new viewer window that keeps the picture's bytes.
#include "pictures/picture_road.h"

#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "pictures/picture_download.h"
#include "pictures/picture_viewer.h"
#include "pictures/picture_windows.h"
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace pictures {

namespace {

QStringList &roadFiles() {
    static QStringList files;
    return files;
}

core::Program &program() {
    return core::Program::instance();
}

// The failure step: the text, and the busy picture off.
void fail(const QString &text) {
    program().status.setPanel(1, text);
    program().status.setBusyPicture(false);
}

// Steps 1 to 4: busy test, window limit, the road's old files gone, events pumped once.
bool startRoad(const QString &busyText) {
    if (program().Inet1.StillExecuting()) {
        program().status.setPanel(1, busyText);
        return false;
    }
    if (Window_Limit_Reached()) return false;
    Empty_Road_Files();
    QCoreApplication::processEvents();
    return true;
}

// Fetches a page and cuts the picture's address from it (steps 5 to 8 of the scraping
// road); empty after reporting a failure.
QString scrapeAddress(const QString &page, const QString &fragment) {
    core::Setup_Inet(program().Inet1);
    const QString text = program().Inet1.OpenURL(page);
    bool found = false;
    const QString path = Cut_Picture_Path(text, fragment, &found);
    if (!found) {
        fail(road_text::CantRecover);
        return QString();
    }
    if (path.isEmpty()) {
        fail(road_text::NotAvailable);
        return QString();
    }
    // Only a path on the imagery site itself.
    if (!path.startsWith('/')) {
        fail(road_text::CantRecover);
        return QString();
    }
    return core::hosts().ImageryRoot() + path;
}

class RealRoads : public PictureRoads {
  public:
    void Show_Picture(const QString &address, const QString &title) override {
        if (startRoad(road_text::Busy)) Download_And_Show(address, title, false);
    }
    void Show_Animation(const QString &address, const QString &title) override {
        if (startRoad(road_text::Busy)) Download_And_Show(address, title, true);
    }
    void Show_Scraped_Picture(const QString &spec, const QString &title) override {
        const QString lower = spec.toLower();
        if (!startRoad(road_text::Busy)) return;
        const qsizetype at = lower.indexOf('@');
        if (at < 0) {
            fail(road_text::CantRecover);
            return;
        }
        const QString address = scrapeAddress(lower.left(at), lower.mid(at + 1));
        if (!address.isEmpty()) Download_And_Show(address, title, false);
    }
    void Show_Nexrad(const QString &spec, const QString &title, int16_t animated) override {
        if (!startRoad(road_text::BusyWait)) return;
        const qsizetype at = spec.indexOf('@');
        if (at < 0) {
            fail(road_text::CantRecover);
            return;
        }
        const QString page =
            core::hosts().ImageryRoot() + "/LocalWeather/World/UnitedStates/" + spec.left(at);
        const QString address = scrapeAddress(page, spec.mid(at + 1));
        if (!address.isEmpty()) Download_And_Show(address, title, animated != 0);
    }
};

PictureRoads *installed = nullptr;

} // namespace

PictureRoads &roads() {
    static RealRoads real;
    return installed ? *installed : real;
}

void setRoads(PictureRoads *other) {
    installed = other;
}

QString Safe_File_Name(const QString &name) {
    QString safe;
    for (QChar c : name)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '.' || c == '-' || c == '_')
            safe += c;
    if (safe.size() > MaxFileName) {
        const qsizetype dot = safe.lastIndexOf('.');
        const qsizetype extension = dot >= 0 && safe.size() - dot <= 10 ? safe.size() - dot : 0;
        safe = safe.left(MaxFileName - extension) + safe.right(extension);
    }
    if (safe.isEmpty() || safe == "." || safe == "..") return QString();
    return safe;
}

QStringList Road_Files() {
    return roadFiles();
}

void Empty_Road_Files() {
    // By the exact name written: a name matched without regard to case could be another
    // file that took the place of ours.
    const QString folder = platform::ProgramFolder::file("data");
    for (const QString &name : roadFiles())
        QFile::remove(folder + "/" + name);
    roadFiles().clear();
}

QString Road_File_Name(const QString &safeName) {
    return Data_File_Name(safeName, roadFiles());
}

QString Data_File_Name(const QString &safeName, const QStringList &ownFiles) {
    if (safeName.isEmpty()) return QString();
    const QStringList entries =
        QDir(platform::ProgramFolder::file("data"))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // A name is ours to use when nothing in the folder answers to it, or only a file this
    // road wrote itself under exactly that name. The web-mail reply is never taken, even
    // while it is not there: its next log-in would write into the picture.
    auto usable = [&](const QString &name) {
        if (name.compare(ReservedDataFile, Qt::CaseInsensitive) == 0) return false;
        for (const QString &entry : entries)
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return entry == name && ownFiles.contains(name);
        return true;
    };
    if (usable(safeName)) return safeName;
    // Otherwise the name with "-1", "-2", ... before its extension.
    const qsizetype dot = safeName.lastIndexOf('.');
    const QString stem = dot > 0 ? safeName.left(dot) : safeName;
    const QString extension = dot > 0 ? safeName.mid(dot) : QString();
    for (int n = 1; n <= MaxNameVariants; ++n) {
        const QString suffix = "-" + QString::number(n) + extension;
        const QString name = stem.left(MaxFileName - suffix.size()) + suffix;
        if (usable(name)) return name;
    }
    return QString();
}

QString Cut_Picture_Path(const QString &page, const QString &fragment, bool *found) {
    const qsizetype start = page.indexOf(fragment, 0, Qt::CaseSensitive);
    *found = start >= 0 && !page.isEmpty();
    if (!*found) return QString();
    const qsizetype quote = page.indexOf('"', start);
    return quote < 0 ? QString() : page.mid(start, quote - start);
}

void Download_And_Show(const QString &address, const QString &title, bool animated) {
    core::Program &p = program();
    // 5. The download, under a name that stays inside the data folder.
    const QString name = Road_File_Name(Safe_File_Name(core::URL_File_Name(address)));
    if (name.isEmpty()) {
        fail(road_text::NotAvailable);
        return;
    }
    if (core::Download_To_Data(address, name)) {
        // An error page is a reply but no picture; no reply at all recovers nothing.
        const bool errorPage = !p.Inet1.Failed() && p.Inet1.ResponseCode() >= 400;
        fail(errorPage ? road_text::NotAvailable : road_text::NotRecovered);
        return;
    }
    // Only a file that stands under exactly the chosen name is the road's to delete later.
    const QString path = platform::ProgramFolder::file("data") + "/" + name;
    if (QFileInfo::exists(path) && !roadFiles().contains(name)) roadFiles().append(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(road_text::NotRecovered);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    // 6-8. A new window gets the picture (and the animation), then the validity test. The
    // limit holds here too: other viewers may have opened while the download ran.
    if (Window_Limit_Reached()) return;
    auto window = std::make_unique<Form5>();
    bool valid = window->setPictureData(bytes);
    if (valid && animated) valid = window->loadAnimation();
    const int height = animated ? window->TheAnimatorBox->height() : window->pictureSize().height();
    if (!valid || height <= MinPictureHeight) {
        fail(road_text::NotAvailable);
        return;
    }
    // 9-10. Caption, tag, fit, show and count.
    if (animated) window->showAnimation();
    Open_Viewer(*window.release(), title);
}

} // namespace pictures
