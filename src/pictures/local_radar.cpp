// The local radar list and its menu.
#include "pictures/local_radar.h"

#include "pictures/list_files.h"
#include "pictures/picture_road.h"
#include "platform/input_fields.h"
#include "platform/legacy_text.h"
#include "platform/program_folder.h"

#include <QFile>

namespace pictures {

LocalRadarMenu &LocalRadarMenu::instance() {
    static LocalRadarMenu menu;
    return menu;
}

void LocalRadarMenu::designState() {
    blankAll();
    LocalRadar[0].visible = true;
    LocalRadar[0].enabled = true;
    for (auto &row : LocalRadars)
        row = {QString(), QString()};
    notify();
}

void LocalRadarMenu::blankAll() {
    for (RadarMenuEntry &entry : LocalRadar) {
        entry.caption = "(blank)";
        entry.visible = false;
    }
    notify();
}

QString Local_Radar_Path() {
    return platform::ProgramFolder::file("LocalRadar.ovd");
}

QByteArray Local_Radar_File_Bytes(const QStringList &names, const QStringList &addresses,
                                  const QStringList &kinds) {
    QStringList lines{"[LOCAL RADAR]"};
    for (qsizetype k = 0; k < names.size(); ++k)
        lines << names[k] << addresses.value(k) << kinds.value(k);
    lines << "[END]";
    return List_File_Bytes(lines);
}

void Load_Local_Radar() {
    LocalRadarMenu &menu = LocalRadarMenu::instance();
    // 1. The table starts empty.
    for (auto &row : menu.LocalRadars)
        row = {QString(), QString()};
    // 2. and 3. A missing file or another first line loads nothing.
    QFile file(Local_Radar_Path());
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return menu.notify();
    platform::InputFields fields(file.readAll());
    QString header;
    if (!fields.next(header) || header != "[LOCAL RADAR]") return menu.notify();
    // 4. Up to ten records of name, address and kind; a file cut short ends the reading.
    for (size_t i = 0; i < 10; ++i) {
        QString name, address, kind;
        if (!fields.next(name) || name == "[END]") break;
        fields.next(address);
        fields.next(kind);
        if (name.isEmpty()) continue;
        RadarMenuEntry &entry = menu.LocalRadar[i];
        entry.caption = vb::Left(name, 26);
        // A record without an address or a kind keeps its name and the field it has (the
        // editor lists it and writes it back, so nothing is lost) but stays out of the menu;
        // the later records load.
        menu.LocalRadars[i] = {address, kind};
        if (address.isEmpty() || kind.isEmpty()) continue;
        entry.visible = true;
        entry.enabled = true;
    }
    menu.notify();
}

void LocalRadar_Click(int Index) {
    if (Index < 0 || Index > 9) return;
    const LocalRadarMenu &menu = LocalRadarMenu::instance();
    const QString kind = vb::UCase(menu.LocalRadars[size_t(Index)][1]);
    const QString address = menu.LocalRadars[size_t(Index)][0];
    const QString title = menu.LocalRadar[size_t(Index)].caption;
    // A record kept without an address has nothing to show.
    if (address.isEmpty()) return;
    if (kind == "NO")
        roads().Show_Picture(address, title);
    else if (kind == "YES")
        roads().Show_Animation(address, title);
    else if (kind == "NEX")
        roads().Show_Nexrad(address, title, 0);
    else if (kind == "NEXA")
        roads().Show_Nexrad(address, title, -1);
}

} // namespace pictures
