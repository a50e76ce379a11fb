// The picture catalogue: the built-in addresses behind the map menus, in numbered groups,
// filled once at start-up and only read afterwards. One group carries window titles.
#pragma once

#include "pictures/picture_sites.h"

#include <QString>
#include <QStringList>
#include <array>

namespace pictures {

enum class Group {
    ContourURL,
    SurfaceMapURL,
    RadarMapURL,
    CurrentMapURL,
    SevereWeatherURL,
    ChartURL,
    ChartLoopURL,
    GoesEastURL,
    GoesWestURL,
    HawaiiSatURL,
    MeteosatURL,
    MoonPhaseURL, // one text
    ArcticURL,
    AntarcticURL,
    JetStreamURL,
    CycloneURL,
    ForecastMapURL,
    SatelliteMapURL,
    AllergyURL,
    SeaMapURL,
    CompositeSatURL, // page address, "@", the fragment that starts the picture's path
    QuakeURL,
    WorldSatLoopURL,
    USSatLoopURL,
    RadarLoopURL,
    VolcanoURL,
    GoesCompositeURL,
    FireURL,
    FogURL,
};
constexpr int GroupCount = int(Group::FogURL) + 1;

// One element of the catalogue: its group and number, its site and its path there.
struct CatalogueEntry {
    Group group;
    int element;
    Site site;
    const char *path;
};

struct GroupInfo {
    const char *name;
    int slotCount;
};
const GroupInfo &groupInfo(Group group);
// Every element the catalogue fills, group by group.
const QList<CatalogueEntry> &catalogueEntries();

class MapCatalogue {
  public:
    // The element's text; an element that is not filled (or beyond the group) is empty.
    QString at(Group group, int element) const;
    const QStringList &group(Group group) const { return groups_[size_t(group)]; }
    // Window titles of the contour maps, elements 2 to 10 (element k titles ContourURL k).
    QStringList ContourTitle;

  private:
    friend void InitMapCatalogue();
    std::array<QStringList, GroupCount> groups_;
};

// The catalogue of the running program.
const MapCatalogue &mapCatalogue();
// Gives every group its slots and fills the listed elements with the hosts in use.
void InitMapCatalogue();
// One element's address as the catalogue fills it (empty for an element it does not list).
QString Catalogue_Address(Group group, int element);

} // namespace pictures
