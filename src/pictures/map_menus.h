// The map menus as one table: every picture item of the "&Maps && Pictures",
// "&Pilot Weather" and "&Tropical Storms" menus with its place, caption, window title,
// address and road. The main window builds its menus from the table, and one handler
// serves every item.
#pragma once

#include "pictures/map_catalogue.h"
#include "pictures/picture_sites.h"

#include <QList>
#include <QString>

namespace pictures {

// The picture road an item takes.
enum class Road { Still, Animated, Scraped };

struct MapMenuItem {
    // The menus from the menu bar down to the item's own menu, joined by "|".
    const char *menu;
    // The menu control, and the item's index in it (-1 for a single item).
    const char *control;
    int index;
    // The caption, "&" marks as the menu holds them.
    const char *caption;
    // The window title: nullptr for the caption itself; "%1" stands for the caption.
    const char *title;
    Road road;
    // Where the address comes from: a catalogue element (group >= 0); a literal path on a
    // site; or the path as a head, the code cut from a code string, and a tail.
    int group = -1;
    int element = 0;
    Site site = Site::WeatherData;
    const char *path = nullptr;
    const char *codes = nullptr;
    int width = 0;
    const char *tail = nullptr;
    // The contour maps take their titles from the catalogue.
    bool contourTitle = false;
};

const QList<MapMenuItem> &mapMenuItems();

// The item's address, from the catalogue of the running program or from its own parts.
QString Map_Menu_Address(const MapMenuItem &item);
// The item's window title, given the caption as the clicked menu item holds it.
QString Map_Menu_Title(const MapMenuItem &item, const QString &caption);
// The one handler of every map item: its road with its address and title, once.
void Map_Menu_Click(int row, const QString &caption);

} // namespace pictures
