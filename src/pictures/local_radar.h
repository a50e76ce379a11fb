// The user's local radars: the list file "LocalRadar.ovd", the table LocalRadars behind the
// main window's "&Local Radar" menu, the state of that menu's ten entries, the loader and
// the entries' handler.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

namespace pictures {

// One entry of the "&Local Radar" menu.
struct RadarMenuEntry {
    QString caption = "(blank)";
    bool visible = false;
    bool enabled = false;
};

// The ten entries and the table behind them. The main window binds its menu entries to
// the model; the loader and the radar editor change it.
class LocalRadarMenu : public QObject {
    Q_OBJECT
  public:
    static LocalRadarMenu &instance();

    std::array<RadarMenuEntry, 10> LocalRadar;
    // Column 0 the address (or page template), column 1 the kind ("NO", "YES", "NEX",
    // "NEXA"). The name is the entry's caption.
    std::array<std::array<QString, 2>, 10> LocalRadars;

    // The menu as it first appears: every caption "(blank)", entry 0 shown and enabled.
    void designState();
    // Every caption "(blank)" and every entry hidden (before a reload of a changed list).
    void blankAll();
    // Tells the bound menu that the entries changed.
    void notify() { emit changed(); }

  signals:
    void changed();
};

// The list file's path in the program folder.
QString Local_Radar_Path();
// The file's text for the radars given row by row.
QByteArray Local_Radar_File_Bytes(const QStringList &names, const QStringList &addresses,
                                  const QStringList &kinds);

// Empties the table and loads the file into it and into the menu entries. A record with
// no name is passed over; one with no address or no kind keeps its fields in the table but
// stays out of the menu; the next record goes on loading.
void Load_Local_Radar();
// Shows the entry's radar by its kind; an unknown or empty kind does nothing.
void LocalRadar_Click(int Index);

} // namespace pictures
