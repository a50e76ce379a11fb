// The map menu table and its one handler.
#include "pictures/map_menus.h"

#include "pictures/picture_road.h"
#include "platform/legacy_text.h"

namespace pictures {

namespace {

// Builds a menu item whose address comes from a catalogue slot instead of from the item.
// Map_Menu_Address later reads that slot from the filled catalogue by group and element, so the
// item carries only the pair, not the text.
MapMenuItem cat(const char *menu, const char *control, int index, const char *caption,
                const char *title, Road road, Group group, int element) {
    // Aggregate initialisation sets the first six members in declaration order, so MapMenuItem
    // must keep menu, control, index, caption, title and road as its leading members in this
    // order. Every member not listed here keeps the value the struct gives it until it is set
    // below.
    MapMenuItem item{menu, control, index, caption, title, road};
    // The group is stored as a plain int. Map_Menu_Address tells catalogue items from the others
    // by checking group >= 0, and every Group enumerator converts to 0 or more, so an item built
    // here always takes the catalogue branch.
    item.group = int(group);
    // The element is the slot within the group, not the menu index. For the RADM rows, menu index
    // 1 maps to RadarMapURL element 6 and index 3 maps to element 3, so the two numberings must be
    // kept apart when rows are edited.
    item.element = element;
    return item;
}

// Contour items are catalogue items in ContourURL that carry no title string. Instead they set
// contourTitle, so Map_Menu_Title fetches the window title from the catalogue's ContourTitle list
// by element number rather than building it from the caption.
MapMenuItem contour(const char *menu, const char *control, int index, const char *caption,
                    int element) {
    // The road is fixed to Still, so every contour item is shown as a single picture. The table
    // passes elements 2 to 10 here, the range where ContourTitle holds text; element 1 of the same
    // group is used by the RawPlot row, which is a plain cat item with its own title.
    MapMenuItem item =
        cat(menu, control, index, caption, nullptr, Road::Still, Group::ContourURL, element);
    // This flag is checked before title in Map_Menu_Title, so a contour item's window title
    // ignores its caption entirely.
    item.contourTitle = true;
    return item;
}

// Builds an item whose address is a site plus a path held in the item itself rather than in the
// catalogue. Group is left at whatever the struct gives it; Map_Menu_Address skips the catalogue
// and uses site and path only when that value is negative.
MapMenuItem lit(const char *menu, const char *control, int index, const char *caption,
                const char *title, Road road, Site site, const char *path) {
    // The title may be null, as for the Solar Data and Space Objects rows, in which case
    // Map_Menu_Title uses the caption; it may also hold "%1", as for the Aircraft Icing rows.
    MapMenuItem item{menu, control, index, caption, title, road};
    item.site = site;
    // The string literals passed in have static storage, so keeping the raw pointer is enough for
    // the item to outlive this call.
    item.path = path;
    return item;
}

// An aviation chart: still, titled prefix + caption, address head + code + tail.
MapMenuItem coded(const char *menu, const char *control, int index, const char *caption,
                  const char *title, Site site, const char *head, const char *codes, int width,
                  const char *tail) {
    // Starts as a literal item whose path is only the head. Map_Menu_Address appends the code
    // chosen by the menu index, then the tail. The road is fixed to Still, so every coded item is
    // shown as a single picture.
    MapMenuItem item = lit(menu, control, index, caption, title, Road::Still, site, head);
    // The codes are packed end to end at a fixed width, one per menu index, so a menu with n
    // entries needs n * width characters. For PRIce, "USAKNWSWNCSCNESE" is 16 characters holding
    // eight 2-character codes for indexes 0 to 7; for CVWFs, "010203060912" holds six codes for
    // indexes 0 to 5.
    item.codes = codes;
    // The width is the code length: 2 for most coded menus and 3 for PltFltConds, whose
    // 60-character string holds twenty codes for indexes 0 to 19.
    item.width = width;
    // The tail follows the code, so the full path is head + code + tail; for PRIce index 0 that is
    // "/projects/adds/pireps/pireps_" + "US" + "_IC.gif".
    item.tail = tail;
    return item;
}

// clang-format off
const QList<MapMenuItem> Items = {
    cat("&Maps && Pictures|The Sky", "Phase", -1, "Show Moon Phase", "Moon Phase", Road::Still, Group::MoonPhaseURL, 0),
    cat("&Maps && Pictures|GOES 8 (Eastern US)", "IRE", -1, "IR Eastern US", "Eastern US IR", Road::Still, Group::GoesEastURL, 0),
    cat("&Maps && Pictures|GOES 8 (Eastern US)", "VisE", -1, "Visible Eastern US", "Eastern US Visible", Road::Still, Group::GoesEastURL, 1),
    cat("&Maps && Pictures|GOES 8 (Eastern US)", "WVE", -1, "Water Vapor Eastern US", "Eastern US Water Vapor", Road::Still, Group::GoesEastURL, 2),
    cat("&Maps && Pictures|GOES 10 (Western US)", "IRW", -1, "IR Western US", "Western US IR", Road::Still, Group::GoesWestURL, 0),
    cat("&Maps && Pictures|GOES 10 (Western US)", "VisW", -1, "Visible Western US", "Western US Visible", Road::Still, Group::GoesWestURL, 1),
    cat("&Maps && Pictures|GOES 10 (Western US)", "WVW", -1, "Water Vapor Western US", "Western US Water Vapor", Road::Still, Group::GoesWestURL, 2),
    cat("&Maps && Pictures|GOES 10 (Hawaii)", "GOES10H", 0, "Hawaii (IR)", "Hawaii IR", Road::Still, Group::HawaiiSatURL, 0),
    cat("&Maps && Pictures|GOES 10 (Hawaii)", "GOES10H", 1, "Hawaii (Vis)", "Hawaii Visible", Road::Still, Group::HawaiiSatURL, 1),
    cat("&Maps && Pictures|GOES Fog/Low Cloud Images", "FogCloud", 0, "Continental U.S.", nullptr, Road::Still, Group::FogURL, 0),
    cat("&Maps && Pictures|GOES Fog/Low Cloud Images", "FogCloud", 1, "Western U.S.", nullptr, Road::Still, Group::FogURL, 1),
    cat("&Maps && Pictures|GOES Fog/Low Cloud Images", "FogCloud", 2, "Eastern U.S.", nullptr, Road::Still, Group::FogURL, 2),
    cat("&Maps && Pictures|GOES Fog/Low Cloud Images", "FogCloud", 3, "North Central U.S.", nullptr, Road::Still, Group::FogURL, 3),
    cat("&Maps && Pictures|GOES Fog/Low Cloud Images", "FogCloud", 4, "Southeast U.S.", nullptr, Road::Still, Group::FogURL, 4),
    cat("&Maps && Pictures|GOES Fog/Low Cloud Images", "FogCloud", 5, "South Central U.S.", nullptr, Road::Still, Group::FogURL, 5),
    cat("&Maps && Pictures|GOES Fog/Low Cloud Images", "FogCloud", 6, "Southwest U.S.", nullptr, Road::Still, Group::FogURL, 6),
    cat("&Maps && Pictures|GOES Fog/Low Cloud Images", "FogCloud", 7, "Northwest U.S.", nullptr, Road::Still, Group::FogURL, 7),
    cat("&Maps && Pictures|GOES Fog/Low Cloud Images", "FogCloud", 8, "Alaska (GOES-10)", nullptr, Road::Still, Group::FogURL, 8),
    cat("&Maps && Pictures|METEOSAT (Europe, Africa, India)", "METir", -1, "METEOSAT IR", "Europe, Africa Full Disk IR", Road::Still, Group::MeteosatURL, 0),
    cat("&Maps && Pictures|METEOSAT (Europe, Africa, India)", "METVi", -1, "METEOSAT Visible", "Europe, Africa Full Disk Visible", Road::Still, Group::MeteosatURL, 1),
    cat("&Maps && Pictures|METEOSAT (Europe, Africa, India)", "METUK", -1, "United Kingdom", "Europe, IR View", Road::Still, Group::MeteosatURL, 2),
    lit("&Maps && Pictures|METEOSAT (Europe, Africa, India)", "METin5", -1, "METEOSAT 5", nullptr, Road::Still, Site::SatReceiving, "/pdus/XI/latest.jpg"),
    cat("&Maps && Pictures|Satellite Composites", "CmpSat", 0, "World Satellite", nullptr, Road::Scraped, Group::CompositeSatURL, 0),
    cat("&Maps && Pictures|Satellite Composites", "CmpSat", 1, "Australia Satellite", nullptr, Road::Scraped, Group::CompositeSatURL, 1),
    cat("&Maps && Pictures|Satellite Composites", "CmpSat", 2, "Canada Satellite", nullptr, Road::Scraped, Group::CompositeSatURL, 2),
    cat("&Maps && Pictures|Satellite Composites", "CmpSat", 3, "Caribbean Satellite", nullptr, Road::Scraped, Group::CompositeSatURL, 3),
    cat("&Maps && Pictures|Satellite Composites", "CmpSat", 4, "Europe Satellite", nullptr, Road::Scraped, Group::CompositeSatURL, 4),
    cat("&Maps && Pictures|Satellite Composites", "CmpSat", 5, "South America Satellite", nullptr, Road::Scraped, Group::CompositeSatURL, 5),
    cat("&Maps && Pictures|Satellite Composites", "CmpSat", 6, "U.S. Atlantic Satellite", nullptr, Road::Scraped, Group::CompositeSatURL, 6),
    cat("&Maps && Pictures|Satellite Composites", "CmpSat", 7, "U.S. Pacific Satellite", nullptr, Road::Scraped, Group::CompositeSatURL, 7),
    cat("&Maps && Pictures|Forecast && Satellite|Africa", "AFMap", 0, "Forecast Map", "Africa Forecast Map", Road::Still, Group::ForecastMapURL, 0),
    cat("&Maps && Pictures|Forecast && Satellite|Africa", "AFMap", 1, "Satellite Map", "Africa Satellite", Road::Still, Group::SatelliteMapURL, 0),
    cat("&Maps && Pictures|Forecast && Satellite|Asia", "ASMap", 0, "Forecast Map", "Asia Forecast Map", Road::Still, Group::ForecastMapURL, 1),
    cat("&Maps && Pictures|Forecast && Satellite|Asia", "ASMap", 1, "Satellite Map", "Asia Satellite", Road::Still, Group::SatelliteMapURL, 1),
    cat("&Maps && Pictures|Forecast && Satellite|Australia", "AUMap", 0, "Forecast Map", "Australia Forecast Map", Road::Still, Group::ForecastMapURL, 2),
    cat("&Maps && Pictures|Forecast && Satellite|Australia", "AUMap", 1, "Satellite Map", "Australia Satellite", Road::Still, Group::SatelliteMapURL, 2),
    cat("&Maps && Pictures|Forecast && Satellite|Europe", "EUMap", 0, "Forecast Map", "Europe Forecast Map", Road::Still, Group::ForecastMapURL, 3),
    cat("&Maps && Pictures|Forecast && Satellite|Europe", "EUMap", 1, "Satellite Map", "Europe Satellite", Road::Still, Group::SatelliteMapURL, 3),
    cat("&Maps && Pictures|Forecast && Satellite|North America", "NAMap", 0, "Forecast Map", "North America Forecast Map", Road::Still, Group::ForecastMapURL, 4),
    cat("&Maps && Pictures|Forecast && Satellite|North America", "NAMap", 1, "Satellite Map", "North America Satellite", Road::Still, Group::SatelliteMapURL, 4),
    cat("&Maps && Pictures|Forecast && Satellite|South America", "SAMap", 0, "Forecast Map", "South America Forecast Map", Road::Still, Group::ForecastMapURL, 5),
    cat("&Maps && Pictures|Forecast && Satellite|South America", "SAMap", 1, "Satellite Map", "South America Satellite", Road::Still, Group::SatelliteMapURL, 5),
    cat("&Maps && Pictures|Radar", "RADM", 1, "Entire US (Current)", "Radar", Road::Still, Group::RadarMapURL, 6),
    cat("&Maps && Pictures|Radar", "RADM", 2, "Entire US (Last Hour)", "Radar", Road::Still, Group::RadarMapURL, 7),
    cat("&Maps && Pictures|Radar", "RADM", 3, "Central US", "Radar", Road::Still, Group::RadarMapURL, 3),
    cat("&Maps && Pictures|Radar", "RADM", 4, "Eastern US", "Radar", Road::Still, Group::RadarMapURL, 4),
    cat("&Maps && Pictures|Radar", "RADM", 5, "Western US", "Radar", Road::Still, Group::RadarMapURL, 5),
    cat("&Maps && Pictures|Current US Maps", "CT1", -1, "Current Temperatures", "Current US Temperatures", Road::Still, Group::CurrentMapURL, 0),
    cat("&Maps && Pictures|Current US Maps", "CT2", -1, "Current Dewpoints", "Current US Dewpoints", Road::Still, Group::CurrentMapURL, 1),
    cat("&Maps && Pictures|Current US Maps", "CR1", -1, "Current Radar", "Current US Temperatures", Road::Still, Group::CurrentMapURL, 2),
    cat("&Maps && Pictures|Current US Maps", "CS2", -1, "Current Satellite", "Current US Temperatures", Road::Still, Group::CurrentMapURL, 3),
    cat("&Maps && Pictures|Severe Weather", "SevWet", 0, "Entire U.S.", "Severe Weather %1", Road::Animated, Group::SevereWeatherURL, 0),
    cat("&Maps && Pictures|Severe Weather", "SevWet", 1, "South Central", "Severe Weather %1", Road::Animated, Group::SevereWeatherURL, 1),
    cat("&Maps && Pictures|Severe Weather", "SevWet", 2, "South West", "Severe Weather %1", Road::Animated, Group::SevereWeatherURL, 2),
    cat("&Maps && Pictures|Severe Weather", "SevWet", 3, "South East", "Severe Weather %1", Road::Animated, Group::SevereWeatherURL, 3),
    cat("&Maps && Pictures|Severe Weather", "SevWet", 4, "North East", "Severe Weather %1", Road::Animated, Group::SevereWeatherURL, 4),
    cat("&Maps && Pictures|Severe Weather", "SevWet", 5, "North Central", "Severe Weather %1", Road::Animated, Group::SevereWeatherURL, 5),
    cat("&Maps && Pictures|Severe Weather", "SevWet", 6, "North West", "Severe Weather %1", Road::Animated, Group::SevereWeatherURL, 6),
    cat("&Maps && Pictures|US Current && Forecast Maps", "WCS", -1, "Current Satellite", "Current Satellite", Road::Still, Group::CurrentMapURL, 8),
    cat("&Maps && Pictures|US Current && Forecast Maps", "FTemp", -1, "Current Temperatures", "Current Temperatures", Road::Still, Group::CurrentMapURL, 5),
    cat("&Maps && Pictures|US Current && Forecast Maps", "FWeath", -1, "Current Radar", "Current Radar", Road::Still, Group::CurrentMapURL, 4),
    cat("&Maps && Pictures|US Current && Forecast Maps", "WTFor", -1, "Forcast Today/Evening", "Forecast", Road::Still, Group::CurrentMapURL, 6),
    cat("&Maps && Pictures|US Current && Forecast Maps", "WRFor", -1, "Forecast Tomorrow", "Forecast", Road::Still, Group::CurrentMapURL, 7),
    cat("&Maps && Pictures|US Satellite Animation", "SatAni", 0, "US Infrared (small)", nullptr, Road::Animated, Group::USSatLoopURL, 0),
    cat("&Maps && Pictures|US Satellite Animation", "SatAni", 1, "US Infrared (large)", nullptr, Road::Animated, Group::USSatLoopURL, 1),
    cat("&Maps && Pictures|US Satellite Animation", "SatAni", 2, "Western US", nullptr, Road::Animated, Group::USSatLoopURL, 2),
    cat("&Maps && Pictures|US Satellite Animation", "SatAni", 3, "Northwest US", nullptr, Road::Animated, Group::USSatLoopURL, 3),
    cat("&Maps && Pictures|US Satellite Animation", "SatAni", 4, "Southwest US", nullptr, Road::Animated, Group::USSatLoopURL, 4),
    cat("&Maps && Pictures|US Satellite Animation", "SatAni", 5, "Central US", nullptr, Road::Animated, Group::USSatLoopURL, 5),
    cat("&Maps && Pictures|US Satellite Animation", "SatAni", 6, "Northeast US", nullptr, Road::Animated, Group::USSatLoopURL, 6),
    cat("&Maps && Pictures|US Satellite Animation", "SatAni", 7, "Southeast US", nullptr, Road::Animated, Group::USSatLoopURL, 7),
    cat("&Maps && Pictures|US Satellite Animation", "SatAni", 8, "Hawaii", nullptr, Road::Animated, Group::USSatLoopURL, 8),
    cat("&Maps && Pictures|World Satellite Animation", "SatAniW", 0, "Africa", nullptr, Road::Animated, Group::WorldSatLoopURL, 0),
    cat("&Maps && Pictures|World Satellite Animation", "SatAniW", 1, "Asia", nullptr, Road::Animated, Group::WorldSatLoopURL, 1),
    cat("&Maps && Pictures|World Satellite Animation", "SatAniW", 2, "Australia", nullptr, Road::Animated, Group::WorldSatLoopURL, 2),
    cat("&Maps && Pictures|World Satellite Animation", "SatAniW", 3, "Canada", nullptr, Road::Animated, Group::WorldSatLoopURL, 3),
    cat("&Maps && Pictures|World Satellite Animation", "SatAniW", 4, "Caribbean", nullptr, Road::Animated, Group::WorldSatLoopURL, 4),
    cat("&Maps && Pictures|World Satellite Animation", "SatAniW", 5, "Europe", nullptr, Road::Animated, Group::WorldSatLoopURL, 5),
    cat("&Maps && Pictures|World Satellite Animation", "SatAniW", 6, "Mexico", nullptr, Road::Animated, Group::WorldSatLoopURL, 6),
    cat("&Maps && Pictures|World Satellite Animation", "SatAniW", 7, "Middle East", nullptr, Road::Animated, Group::WorldSatLoopURL, 7),
    cat("&Maps && Pictures|World Satellite Animation", "SatAniW", 8, "South America", nullptr, Road::Animated, Group::WorldSatLoopURL, 8),
    cat("&Maps && Pictures|Radar Animation", "RadAni", 0, "US Radar (small)", nullptr, Road::Animated, Group::RadarLoopURL, 0),
    cat("&Maps && Pictures|Radar Animation", "RadAni", 1, "US Radar (large)", nullptr, Road::Animated, Group::RadarLoopURL, 1),
    cat("&Maps && Pictures|Surface && Contour Maps", "SurfM", 0, "Surface Map (Current)", nullptr, Road::Still, Group::SurfaceMapURL, 0),
    cat("&Maps && Pictures|Surface && Contour Maps", "SurfM", 1, "Surface Map (Animated)", nullptr, Road::Animated, Group::SurfaceMapURL, 1),
    contour("&Maps && Pictures|Surface && Contour Maps", "USContour", 0, "US Temperature Contour Map", 2),
    contour("&Maps && Pictures|Surface && Contour Maps", "USContour", 1, "North America Temperature Contour", 3),
    contour("&Maps && Pictures|Surface && Contour Maps", "USContour", 2, "24 Hour Temperature Change Contour", 4),
    contour("&Maps && Pictures|Surface && Contour Maps", "USContour", 3, "US Wind Chill Contour", 5),
    contour("&Maps && Pictures|Surface && Contour Maps", "USContour", 4, "US Heat Index Contour", 6),
    contour("&Maps && Pictures|Surface && Contour Maps", "USContour", 5, "US Pressure Contour", 7),
    contour("&Maps && Pictures|Surface && Contour Maps", "USContour", 6, "US Dewpoint Contour", 8),
    contour("&Maps && Pictures|Surface && Contour Maps", "USContour", 7, "US High Temperature Contour", 9),
    contour("&Maps && Pictures|Surface && Contour Maps", "USContour", 8, "US Low Temperature Contour", 10),
    cat("&Maps && Pictures|Surface && Contour Maps", "RawPlot", -1, "Raw US Surface Plot", "Raw US Surface Plot", Road::Still, Group::ContourURL, 1),
    cat("&Maps && Pictures|Animated Maps", "PlymouthA", 0, "12 HR US IR Sat", nullptr, Road::Animated, Group::ChartLoopURL, 0),
    cat("&Maps && Pictures|Animated Maps", "PlymouthA", 1, "12 HR US Radar", nullptr, Road::Animated, Group::ChartLoopURL, 1),
    cat("&Maps && Pictures|Animated Maps", "PlymouthA", 2, "12 HR US Sat/Radar", nullptr, Road::Animated, Group::ChartLoopURL, 2),
    cat("&Maps && Pictures|Animated Maps", "PlymouthA", 3, "24 HR US IR Sat", nullptr, Road::Animated, Group::ChartLoopURL, 3),
    cat("&Maps && Pictures|Animated Maps", "PlymouthA", 4, "24 HR US Radar", nullptr, Road::Animated, Group::ChartLoopURL, 4),
    cat("&Maps && Pictures|Animated Maps", "PlymouthA", 5, "24 HR US Sat/Radar", nullptr, Road::Animated, Group::ChartLoopURL, 5),
    cat("&Maps && Pictures|Animated Maps", "PlymouthA", 6, "72 HR Global Composite", nullptr, Road::Animated, Group::ChartLoopURL, 6),
    cat("&Maps && Pictures|Forecast && Current Charts", "Plymouth", 0, "Max Temp (24 hr)", nullptr, Road::Still, Group::ChartURL, 0),
    cat("&Maps && Pictures|Forecast && Current Charts", "Plymouth", 1, "Min Temp (24 hr)", nullptr, Road::Still, Group::ChartURL, 1),
    cat("&Maps && Pictures|Forecast && Current Charts", "Plymouth", 2, "Max Temp (48 hr)", nullptr, Road::Still, Group::ChartURL, 2),
    cat("&Maps && Pictures|Forecast && Current Charts", "Plymouth", 3, "Min Temp (48 hr)", nullptr, Road::Still, Group::ChartURL, 3),
    cat("&Maps && Pictures|Forecast && Current Charts", "Plymouth", 4, "Precipitation Forecast 1", nullptr, Road::Still, Group::ChartURL, 4),
    cat("&Maps && Pictures|Forecast && Current Charts", "Plymouth", 5, "Precipitation Forecast 2", nullptr, Road::Still, Group::ChartURL, 5),
    cat("&Maps && Pictures|Forecast && Current Charts", "Plymouth", 6, "Precipitation Forecast 3", nullptr, Road::Still, Group::ChartURL, 6),
    cat("&Maps && Pictures|Forecast && Current Charts", "Plymouth", 7, "Precipitation Forecast 4", nullptr, Road::Still, Group::ChartURL, 7),
    cat("&Maps && Pictures|Forecast && Current Charts", "Plymouth", 8, "Global IR Composite", nullptr, Road::Still, Group::ChartURL, 8),
    cat("&Maps && Pictures|Forecast && Current Charts", "Plymouth", 9, "U.S. Satellite/Radar", nullptr, Road::Still, Group::ChartURL, 9),
    cat("&Maps && Pictures|Forecast && Current Charts", "Plymouth", 10, "U.S. Fronts", nullptr, Road::Still, Group::ChartURL, 10),
    cat("&Maps && Pictures|Forecast && Current Charts", "Plymouth", 11, "U.S. Satellite", nullptr, Road::Still, Group::ChartURL, 11),
    cat("&Maps && Pictures|Forecast && Current Charts", "Plymouth", 12, "U.S. Temperatures", nullptr, Road::Still, Group::ChartURL, 12),
    cat("&Maps && Pictures|Forecast && Current Charts", "Plymouth", 13, "U.S. Radar", nullptr, Road::Still, Group::ChartURL, 13),
    cat("&Maps && Pictures|Arctic Weather", "ArcticD", 0, "Latest Arctic Surface Plot", "Latest Arctic Surface Plot", Road::Still, Group::ArcticURL, 0),
    cat("&Maps && Pictures|Antarctic Weather", "AntarcticD", 0, "Colorized Sat View", "Colorized Sat View", Road::Still, Group::AntarcticURL, 0),
    cat("&Maps && Pictures|Antarctic Weather", "AntarcticD", 1, "B/W Composite Sat View", "B/W Composite Sat View", Road::Still, Group::AntarcticURL, 1),
    cat("&Maps && Pictures|Antarctic Weather", "AntarcticD", 2, "Current Temperatures (1)", "Current Temperatures (1)", Road::Still, Group::AntarcticURL, 2),
    cat("&Maps && Pictures|Antarctic Weather", "AntarcticD", 3, "Current Temperatures Ross Ice Shelf", "Current Temperatures Ross Ice Shelf", Road::Still, Group::AntarcticURL, 3),
    cat("&Maps && Pictures|Antarctic Weather", "AntarcticD", 4, "Current Temp/P/WS/D/RH Ross Ice Shelf", "Current Temp/P/WS/D/RH Ross Ice Shelf", Road::Still, Group::AntarcticURL, 4),
    cat("&Maps && Pictures|Composite Satellite Maps", "ComSatMaps", 0, "US IR Composite (GOES 8)", nullptr, Road::Still, Group::GoesCompositeURL, 0),
    cat("&Maps && Pictures|Composite Satellite Maps", "ComSatMaps", 1, "US IR Composite (Animation)", nullptr, Road::Animated, Group::GoesCompositeURL, 1),
    cat("&Maps && Pictures|Composite Satellite Maps", "ComSatMaps", 2, "US IR 640x480 (Animation)", nullptr, Road::Animated, Group::GoesCompositeURL, 2),
    cat("&Maps && Pictures|Composite Satellite Maps", "ComSatMaps", 3, "US Visible Composite (GOES 8)", nullptr, Road::Still, Group::GoesCompositeURL, 3),
    cat("&Maps && Pictures|Composite Satellite Maps", "ComSatMaps", 4, "US Visible Composite (Animation)", nullptr, Road::Animated, Group::GoesCompositeURL, 4),
    cat("&Maps && Pictures|Composite Satellite Maps", "ComSatMaps", 5, "US Visible 640x480 (Animation)", nullptr, Road::Animated, Group::GoesCompositeURL, 5),
    cat("&Maps && Pictures|Jet Stream", "JetStream", 0, "Jet Stream 48 Hrs (US && Canada)", "Jet Stream 48 Hrs (US & Canada)", Road::Still, Group::JetStreamURL, 0),
    cat("&Maps && Pictures|Jet Stream", "JetStream", 1, "Jet Stream 72 Hrs (US && Canada)", "Jet Stream 72 Hrs (US & Canada)", Road::Still, Group::JetStreamURL, 1),
    cat("&Maps && Pictures|Jet Stream", "JetStream", 2, "Jet Stream (Animated)", nullptr, Road::Animated, Group::JetStreamURL, 2),
    cat("&Maps && Pictures|Jet Stream", "JetStream", 3, "Northern Hemisphere Jet Stream", nullptr, Road::Still, Group::JetStreamURL, 3),
    cat("&Maps && Pictures|Ocean Maps && Buoys", "SeaMap", 0, "Sea Surface Temperatures", "Sea Surface Temperatures", Road::Still, Group::SeaMapURL, 0),
    cat("&Maps && Pictures|Ocean Maps && Buoys", "SeaMap", 1, "Land/Sea Temps && Clouds", "Land/Sea Temps & Clouds", Road::Still, Group::SeaMapURL, 1),
    cat("&Maps && Pictures|Ocean Maps && Buoys", "SeaMap", 2, "Global Wave Heights", nullptr, Road::Still, Group::SeaMapURL, 2),
    cat("&Maps && Pictures|Ocean Maps && Buoys", "SeaMap", 3, "North Atlantic Wave Heights", nullptr, Road::Still, Group::SeaMapURL, 3),
    cat("&Maps && Pictures|Ocean Maps && Buoys", "SeaMap", 4, "South Atlantic Wave Heights", nullptr, Road::Still, Group::SeaMapURL, 4),
    cat("&Maps && Pictures|Ocean Maps && Buoys", "SeaMap", 5, "North Pacific Wave Heights", nullptr, Road::Still, Group::SeaMapURL, 5),
    cat("&Maps && Pictures|Ocean Maps && Buoys", "SeaMap", 6, "South Pacific Wave Heights", nullptr, Road::Still, Group::SeaMapURL, 6),
    cat("&Maps && Pictures|Ocean Maps && Buoys", "SeaMap", 7, "Indian Ocean Wave Heights", nullptr, Road::Still, Group::SeaMapURL, 7),
    cat("&Maps && Pictures|Fire Maps", "Fires", 0, "US Fire Danger (Current)", nullptr, Road::Still, Group::FireURL, 0),
    cat("&Maps && Pictures|Fire Maps", "Fires", 1, "US Fire Danger (Forecast)", nullptr, Road::Still, Group::FireURL, 1),
    cat("&Maps && Pictures|Fire Maps", "Fires", 2, "Wind Speed", nullptr, Road::Still, Group::FireURL, 2),
    cat("&Maps && Pictures|Fire Maps", "Fires", 3, "Rainfall", nullptr, Road::Still, Group::FireURL, 3),
    cat("&Maps && Pictures|Fire Maps", "Fires", 4, "Temperature", nullptr, Road::Still, Group::FireURL, 4),
    cat("&Maps && Pictures|Fire Maps", "Fires", 5, "Relative Humidity", nullptr, Road::Still, Group::FireURL, 5),
    cat("&Maps && Pictures|Fire Maps", "Fires", 6, "Dew Point", nullptr, Road::Still, Group::FireURL, 6),
    cat("&Maps && Pictures|Fire Maps", "Fires", 7, "Wind, Rain, Temperature, Humidity", nullptr, Road::Still, Group::FireURL, 7),
    cat("&Maps && Pictures|Allergy Maps", "Allergy", 0, "Grass Pollen", "Grass Pollen", Road::Still, Group::AllergyURL, 0),
    cat("&Maps && Pictures|Allergy Maps", "Allergy", 1, "Mold Spores", "Mold Spores", Road::Still, Group::AllergyURL, 1),
    cat("&Maps && Pictures|Allergy Maps", "Allergy", 2, "Weed Pollen", "Weed Pollen", Road::Still, Group::AllergyURL, 2),
    cat("&Maps && Pictures|Volcano Watch", "VulcanW", 0, "Korovin, Alaska", "Current Satellite - Korovin, Alaska", Road::Still, Group::VolcanoURL, 0),
    cat("&Maps && Pictures|Volcano Watch", "VulcanW", 1, "Klyuchevskoy Karymsky, Russia", "Current Satellite - Klyuchevskoy Karymsky, Russia", Road::Still, Group::VolcanoURL, 1),
    cat("&Maps && Pictures|Volcano Watch", "VulcanW", 2, "Etna, Italy", "Current Satellite - Etna, Italy", Road::Still, Group::VolcanoURL, 2),
    cat("&Maps && Pictures|Volcano Watch", "VulcanW", 3, "Sakura-Jima, Japan", "Current Satellite - Sakura-Jima, Japan", Road::Still, Group::VolcanoURL, 3),
    cat("&Maps && Pictures|Volcano Watch", "VulcanW", 4, "Popocatepetl, Central Mexico", "Current Satellite - Popocatepetl, Central Mexico", Road::Still, Group::VolcanoURL, 4),
    cat("&Maps && Pictures|Volcano Watch", "VulcanW", 5, "Soufriere Hills, West Indies", "Current Satellite - Soufriere Hills, West Indies", Road::Still, Group::VolcanoURL, 5),
    cat("&Maps && Pictures|Volcano Watch", "VulcanW", 6, "Pacaya, Guatemala", "Current Satellite - Pacaya,Guatemala", Road::Still, Group::VolcanoURL, 6),
    cat("&Maps && Pictures|Volcano Watch", "VulcanW", 7, "Peuet Sague, Indonesia", "Current Satellite - Peuet Sague, Indonesia", Road::Still, Group::VolcanoURL, 7),
    cat("&Maps && Pictures|Volcano Watch", "VulcanW", 8, "Merapi, Indonesia", "Current Satellite - Merapi, Indonesia", Road::Still, Group::VolcanoURL, 8),
    cat("&Maps && Pictures|Volcano Watch", "VulcanW", 9, "Semeru, Indonesia", "Current Satellite - Semeru, Indonesia", Road::Still, Group::VolcanoURL, 9),
    cat("&Maps && Pictures|Volcano Watch", "VulcanW", 10, "Sabancaya, Peru", "Current Satellite - Sabancaya, Peru", Road::Still, Group::VolcanoURL, 10),
    cat("&Maps && Pictures|Earthquake Maps", "Quakes", 0, "World Wide", nullptr, Road::Still, Group::QuakeURL, 0),
    cat("&Maps && Pictures|Earthquake Maps", "Quakes", 1, "Eastern Hemisphere", nullptr, Road::Still, Group::QuakeURL, 1),
    cat("&Maps && Pictures|Earthquake Maps", "Quakes", 2, "Western Hemisphere", nullptr, Road::Still, Group::QuakeURL, 2),
    cat("&Maps && Pictures|Earthquake Maps", "Quakes", 3, "Africa", nullptr, Road::Still, Group::QuakeURL, 3),
    cat("&Maps && Pictures|Earthquake Maps", "Quakes", 4, "Alaska", nullptr, Road::Still, Group::QuakeURL, 4),
    cat("&Maps && Pictures|Earthquake Maps", "Quakes", 5, "Asia", nullptr, Road::Still, Group::QuakeURL, 5),
    cat("&Maps && Pictures|Earthquake Maps", "Quakes", 6, "Pacific Rim", nullptr, Road::Still, Group::QuakeURL, 6),
    cat("&Maps && Pictures|Earthquake Maps", "Quakes", 7, "Canada", nullptr, Road::Still, Group::QuakeURL, 7),
    cat("&Maps && Pictures|Earthquake Maps", "Quakes", 8, "Europe", nullptr, Road::Still, Group::QuakeURL, 8),
    cat("&Maps && Pictures|Earthquake Maps", "Quakes", 9, "Japan", nullptr, Road::Still, Group::QuakeURL, 9),
    cat("&Maps && Pictures|Earthquake Maps", "Quakes", 10, "Middle America", nullptr, Road::Still, Group::QuakeURL, 10),
    cat("&Maps && Pictures|Earthquake Maps", "Quakes", 11, "Middle East", nullptr, Road::Still, Group::QuakeURL, 11),
    cat("&Maps && Pictures|Earthquake Maps", "Quakes", 12, "South America", nullptr, Road::Still, Group::QuakeURL, 12),
    cat("&Maps && Pictures|Earthquake Maps", "Quakes", 13, "United States", nullptr, Road::Still, Group::QuakeURL, 13),
    cat("&Maps && Pictures|Earthquake Maps", "Quakes", 14, "Western Pacific Ocean", nullptr, Road::Still, Group::QuakeURL, 14),
    lit("&Maps && Pictures|Solar Data", "SolarDataX", 0, "Yohkoh Soft X-Rays", nullptr, Road::Still, Site::SpaceData, "/images/latest_sxt.gif"),
    lit("&Maps && Pictures|Solar Data", "SolarDataX", 1, "EIT 171 Angstrom", nullptr, Road::Still, Site::SpaceData, "/eit/images/latest_eit_171.gif"),
    lit("&Maps && Pictures|Solar Data", "SolarDataX", 2, "EIT 195 Angstrom", nullptr, Road::Still, Site::SpaceData, "/eit/images/latest_eit_195.gif"),
    lit("&Maps && Pictures|Solar Data", "SolarDataX", 3, "EIT 284 Angstrom", nullptr, Road::Still, Site::SpaceData, "/eit/images/latest_eit_284.gif"),
    lit("&Maps && Pictures|Solar Data", "SolarDataX", 4, "EIT 304 Angstrom", nullptr, Road::Still, Site::SpaceData, "/eit/images/latest_eit_304.gif"),
    lit("&Maps && Pictures|Solar Data", "SolarDataX", 5, "GOES X-Ray Flux", nullptr, Road::Still, Site::SolarData, "/sun/images/noaa_xrays.gif"),
    lit("&Maps && Pictures|Solar Data", "SolarDataX", 6, "Satellite Environment", nullptr, Road::Still, Site::SolarData, "/sun/images/noaa_satenv.gif"),
    lit("&Maps && Pictures|Solar Data", "SolarDataX", 7, "GOES Electron Flux", nullptr, Road::Still, Site::SolarData, "/sun/images/noaa_elec_3d.gif"),
    lit("&Maps && Pictures|Solar Data", "SolarDataX", 8, "GOES Magnetometer", nullptr, Road::Still, Site::SolarData, "/sun/images/noaa_mag_3d.gif"),
    lit("&Maps && Pictures|Solar Data", "SolarDataX", 9, "Estimated Kp Index", nullptr, Road::Still, Site::SolarData, "/sun/images/noaa_kp_3d.gif"),
    lit("&Maps && Pictures|Solar Data", "SolarDataX", 10, "GOES 8 Proton Flux", nullptr, Road::Still, Site::SolarData, "/sun/images/noaa_proton_G8_3d.gif"),
    lit("&Maps && Pictures|Space Objects", "EDANow", 0, "Mir Space Station", nullptr, Road::Still, Site::SpaceFlight, "/temp/MirLoc.gif"),
    lit("&Maps && Pictures|Space Objects", "EDANow", 1, "Space Shuttle", nullptr, Road::Still, Site::SpaceFlight, "/temp/ShuttleLoc.gif"),
    lit("&Maps && Pictures|Space Objects", "EDANow", 2, "International Space Station", nullptr, Road::Still, Site::SpaceFlight, "/temp/StationLoc.gif"),
    lit("&Maps && Pictures|US Temperature Maps", "WBMaps", 0, "Forecast Tomorrow (US)", nullptr, Road::Still, Site::WeatherGraphics, "/free/grafx/f24h.gif"),
    lit("&Maps && Pictures|US Temperature Maps", "WBMaps", 1, "Temperature Tomorrow (US)", nullptr, Road::Still, Site::WeatherGraphics, "/free/grafx/LTM2.GIF"),
    lit("&Maps && Pictures|US Temperature Maps", "WBMaps", 2, "Current Temperatures (US)", nullptr, Road::Still, Site::WeatherGraphics, "/free/txtonmap/ftmpn000.gif"),
    lit("&Maps && Pictures|US Temperature Maps", "WBMaps", 3, "Highest Temperature Today (US)", nullptr, Road::Still, Site::WeatherGraphics, "/free/txtonmap/fmxtn000.gif"),
    lit("&Maps && Pictures|US Temperature Maps", "WBMaps", 4, "Lowest Temperature Today (US)", nullptr, Road::Still, Site::WeatherGraphics, "/free/txtonmap/fmntn000.gif"),
    cat("&Tropical Storms", "Cyclone", 0, "&World Wide Tropical Cyclones", nullptr, Road::Still, Group::CycloneURL, 0),
    cat("&Tropical Storms", "Cyclone", 1, "&Northwest Pacific", nullptr, Road::Still, Group::CycloneURL, 1),
    cat("&Tropical Storms", "Cyclone", 2, "&Southwest Pacific", nullptr, Road::Still, Group::CycloneURL, 2),
    cat("&Tropical Storms", "Cyclone", 3, "North &Indian Ocean", nullptr, Road::Still, Group::CycloneURL, 3),
    cat("&Tropical Storms", "Cyclone", 4, "South Indian &Ocean", nullptr, Road::Still, Group::CycloneURL, 4),
    cat("&Tropical Storms", "Cyclone", 5, "&Atlantic", nullptr, Road::Still, Group::CycloneURL, 5),
    cat("&Tropical Storms", "Cyclone", 6, "Southeast &Pacific", nullptr, Road::Still, Group::CycloneURL, 6),
    cat("&Tropical Storms", "Cyclone", 7, "Northeast Pa&cific", nullptr, Road::Still, Group::CycloneURL, 7),
    cat("&Tropical Storms", "Cyclone", 8, "Atlantic H&urricane Alley", nullptr, Road::Still, Group::CycloneURL, 8),
    coded("&Pilot Weather|Pilot Reports|Icing", "PRIce", 0, "Entire U.S.", "Icing - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_IC.gif"),
    coded("&Pilot Weather|Pilot Reports|Icing", "PRIce", 1, "Alaska", "Icing - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_IC.gif"),
    coded("&Pilot Weather|Pilot Reports|Icing", "PRIce", 2, "NorthWest", "Icing - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_IC.gif"),
    coded("&Pilot Weather|Pilot Reports|Icing", "PRIce", 3, "SouthWest", "Icing - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_IC.gif"),
    coded("&Pilot Weather|Pilot Reports|Icing", "PRIce", 4, "NorthCentral", "Icing - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_IC.gif"),
    coded("&Pilot Weather|Pilot Reports|Icing", "PRIce", 5, "SouthCentral", "Icing - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_IC.gif"),
    coded("&Pilot Weather|Pilot Reports|Icing", "PRIce", 6, "NorthEast", "Icing - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_IC.gif"),
    coded("&Pilot Weather|Pilot Reports|Icing", "PRIce", 7, "SouthEast", "Icing - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_IC.gif"),
    coded("&Pilot Weather|Pilot Reports|Turbulence", "PRTurb", 0, "Entire U.S.", "Turbulence - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_TB.gif"),
    coded("&Pilot Weather|Pilot Reports|Turbulence", "PRTurb", 1, "Alaska", "Turbulence - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_TB.gif"),
    coded("&Pilot Weather|Pilot Reports|Turbulence", "PRTurb", 2, "NorthWest", "Turbulence - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_TB.gif"),
    coded("&Pilot Weather|Pilot Reports|Turbulence", "PRTurb", 3, "SouthWest", "Turbulence - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_TB.gif"),
    coded("&Pilot Weather|Pilot Reports|Turbulence", "PRTurb", 4, "NorthCentral", "Turbulence - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_TB.gif"),
    coded("&Pilot Weather|Pilot Reports|Turbulence", "PRTurb", 5, "SouthCentral", "Turbulence - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_TB.gif"),
    coded("&Pilot Weather|Pilot Reports|Turbulence", "PRTurb", 6, "NorthEast", "Turbulence - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_TB.gif"),
    coded("&Pilot Weather|Pilot Reports|Turbulence", "PRTurb", 7, "SouthEast", "Turbulence - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_TB.gif"),
    coded("&Pilot Weather|Pilot Reports|Sky Conditions", "PRSkyC", 0, "Entire U.S.", "Sky Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_SK.gif"),
    coded("&Pilot Weather|Pilot Reports|Sky Conditions", "PRSkyC", 1, "Alaska", "Sky Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_SK.gif"),
    coded("&Pilot Weather|Pilot Reports|Sky Conditions", "PRSkyC", 2, "NorthWest", "Sky Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_SK.gif"),
    coded("&Pilot Weather|Pilot Reports|Sky Conditions", "PRSkyC", 3, "SouthWest", "Sky Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_SK.gif"),
    coded("&Pilot Weather|Pilot Reports|Sky Conditions", "PRSkyC", 4, "NorthCentral", "Sky Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_SK.gif"),
    coded("&Pilot Weather|Pilot Reports|Sky Conditions", "PRSkyC", 5, "SouthCentral", "Sky Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_SK.gif"),
    coded("&Pilot Weather|Pilot Reports|Sky Conditions", "PRSkyC", 6, "NorthEast", "Sky Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_SK.gif"),
    coded("&Pilot Weather|Pilot Reports|Sky Conditions", "PRSkyC", 7, "SouthEast", "Sky Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_SK.gif"),
    coded("&Pilot Weather|Pilot Reports|Weather Conditions", "PRWCond", 0, "Entire U.S.", "Weather Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_WX.gif"),
    coded("&Pilot Weather|Pilot Reports|Weather Conditions", "PRWCond", 1, "Alaska", "Weather Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_WX.gif"),
    coded("&Pilot Weather|Pilot Reports|Weather Conditions", "PRWCond", 2, "NorthWest", "Weather Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_WX.gif"),
    coded("&Pilot Weather|Pilot Reports|Weather Conditions", "PRWCond", 3, "SouthWest", "Weather Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_WX.gif"),
    coded("&Pilot Weather|Pilot Reports|Weather Conditions", "PRWCond", 4, "NorthCentral", "Weather Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_WX.gif"),
    coded("&Pilot Weather|Pilot Reports|Weather Conditions", "PRWCond", 5, "SouthCentral", "Weather Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_WX.gif"),
    coded("&Pilot Weather|Pilot Reports|Weather Conditions", "PRWCond", 6, "NorthEast", "Weather Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_WX.gif"),
    coded("&Pilot Weather|Pilot Reports|Weather Conditions", "PRWCond", 7, "SouthEast", "Weather Conditions - %1", Site::AviationData, "/projects/adds/pireps/pireps_", "USAKNWSWNCSCNESE", 2, "_WX.gif"),
    coded("&Pilot Weather|Convective Weather Forecasts", "CVWFs", 0, "1 Hour", "Convective Weather Forecast - %1", Site::AviationCentre, "/awc/vvgraf/RUC_", "010203060912", 2, "_CNVPCPN.GIF"),
    coded("&Pilot Weather|Convective Weather Forecasts", "CVWFs", 1, "2 Hour", "Convective Weather Forecast - %1", Site::AviationCentre, "/awc/vvgraf/RUC_", "010203060912", 2, "_CNVPCPN.GIF"),
    coded("&Pilot Weather|Convective Weather Forecasts", "CVWFs", 2, "3 hour", "Convective Weather Forecast - %1", Site::AviationCentre, "/awc/vvgraf/RUC_", "010203060912", 2, "_CNVPCPN.GIF"),
    coded("&Pilot Weather|Convective Weather Forecasts", "CVWFs", 3, "6 Hour", "Convective Weather Forecast - %1", Site::AviationCentre, "/awc/vvgraf/RUC_", "010203060912", 2, "_CNVPCPN.GIF"),
    coded("&Pilot Weather|Convective Weather Forecasts", "CVWFs", 4, "9 Hour", "Convective Weather Forecast - %1", Site::AviationCentre, "/awc/vvgraf/RUC_", "010203060912", 2, "_CNVPCPN.GIF"),
    coded("&Pilot Weather|Convective Weather Forecasts", "CVWFs", 5, "12 Hour", "Convective Weather Forecast - %1", Site::AviationCentre, "/awc/vvgraf/RUC_", "010203060912", 2, "_CNVPCPN.GIF"),
    lit("&Pilot Weather|Aircraft Icing", "ACIcing", 0, "Continental U.S.", "Aircraft Icing - %1", Road::Still, Site::SatelliteProducts, "/arad/fpdt/ltsticg/LTSTICG.GIF"),
    lit("&Pilot Weather|Aircraft Icing", "ACIcing", 1, "Canadian Maritimes", "Aircraft Icing - %1", Road::Still, Site::SatelliteProducts, "/arad/fpdt/ltsticg/ICGCAN.GIF"),
    lit("&Pilot Weather|Aircraft Icing", "ACIcing", 2, "Western U.S./Alaska", "Aircraft Icing - %1", Road::Still, Site::SatelliteProducts, "/arad/fpdt/ltsticg/LTSTICG9.GIF"),
    coded("&Pilot Weather|Freezing Level", "PFLevels", 0, "0 - Hour", "Freezing Level - %1", Site::AviationData, "/projects/adds/icing/ruc", "0003060912", 2, "hr_lvl_frzg.gif"),
    coded("&Pilot Weather|Freezing Level", "PFLevels", 1, "3 - Hour", "Freezing Level - %1", Site::AviationData, "/projects/adds/icing/ruc", "0003060912", 2, "hr_lvl_frzg.gif"),
    coded("&Pilot Weather|Freezing Level", "PFLevels", 2, "6 - Hour", "Freezing Level - %1", Site::AviationData, "/projects/adds/icing/ruc", "0003060912", 2, "hr_lvl_frzg.gif"),
    coded("&Pilot Weather|Freezing Level", "PFLevels", 3, "9 - Hour", "Freezing Level - %1", Site::AviationData, "/projects/adds/icing/ruc", "0003060912", 2, "hr_lvl_frzg.gif"),
    coded("&Pilot Weather|Freezing Level", "PFLevels", 4, "12 - Hour", "Freezing Level - %1", Site::AviationData, "/projects/adds/icing/ruc", "0003060912", 2, "hr_lvl_frzg.gif"),
    coded("&Pilot Weather|Current Airmets/Sigmets", "PCASig", 0, "Icing", "Current Airmets/SIGMETs - %1", Site::AviationData, "/projects/adds/airmets/airmets_", "ICTBIFCBAL", 2, ".gif"),
    coded("&Pilot Weather|Current Airmets/Sigmets", "PCASig", 1, "Turbulence", "Current Airmets/SIGMETs - %1", Site::AviationData, "/projects/adds/airmets/airmets_", "ICTBIFCBAL", 2, ".gif"),
    coded("&Pilot Weather|Current Airmets/Sigmets", "PCASig", 2, "IFR/Mtn. Obscr.", "Current Airmets/SIGMETs - %1", Site::AviationData, "/projects/adds/airmets/airmets_", "ICTBIFCBAL", 2, ".gif"),
    coded("&Pilot Weather|Current Airmets/Sigmets", "PCASig", 3, "Convective SIGMETs", "Current Airmets/SIGMETs - %1", Site::AviationData, "/projects/adds/airmets/airmets_", "ICTBIFCBAL", 2, ".gif"),
    coded("&Pilot Weather|Current Airmets/Sigmets", "PCASig", 4, "All (Combined)", "Current Airmets/SIGMETs - %1", Site::AviationData, "/projects/adds/airmets/airmets_", "ICTBIFCBAL", 2, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 0, "Continental U.S.", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 1, "PAK", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 2, "LWS", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 3, "WMC", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 4, "LAS", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 5, "COD", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 6, "DEN", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 7, "ABQ", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 8, "PIR", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 9, "ICT", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 10, "AUS", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 11, "MSP", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 12, "LIT", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 13, "DTW", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 14, "EVV", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 15, "MGM", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 16, "ALB", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 17, "BWI", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 18, "CLT", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
    coded("&Pilot Weather|Flight Conditions - IFR/MVFR/VFR", "PltFltConds", 19, "TPA", "Flight Conditions - %1", Site::AviationData, "/projects/adds/metars/sfc_", "inapaklwswmclascoddenabqpirictausmsplitdtwevvmgmalbbwiclttpa", 3, ".gif"),
};
// clang-format on

} // namespace

// Returns the whole menu table. Map_Menu_Click takes a row number as a position in this list, so
// inserting or removing a row shifts the meaning of every later row number held by a caller.
const QList<MapMenuItem> &mapMenuItems() {
    return Items;
}

// Forms a picture address in one of three ways. Items with a group read a catalogue slot. Literal
// items join their site with a fixed path. Coded items join their site with the head, a code
// picked from the packed string by menu index, and the tail.
QString Map_Menu_Address(const MapMenuItem &item) {
    // Catalogue items read the slot filled by InitMapCatalogue. If that call has not run yet, or
    // the slot was never filled, at returns an empty string and the caller gets an empty address.
    // For example, the SevWet row with index 2 reads SevereWeatherURL element 2.
    if (item.group >= 0) return mapCatalogue().at(Group(item.group), item.element);
    // Literal and coded items start from the item's own path; for coded items this is only the
    // head.
    QString path = QString::fromLatin1(item.path);
    // Only coded items set codes. For them the code is picked by the item's menu index, so the
    // index must be 0 or more and small enough that its slice lies inside the packed string.
    if (item.codes) {
        // The code of item i: w characters from position (i + 1) * w - (w - 1).
        const long long w = item.width;
        // The start position (index + 1) * w - (w - 1) equals index * w + 1, so index 0 starts at
        // position 1 and each later index moves w characters on. For PRIce index 3 with w = 2, it
        // gives 4 * 2 - 1 = 7, the characters at positions 7 and 8 of "USAKNWSWNCSCNESE", which
        // are "SW". For PltFltConds index 1 with w = 3, it gives 2 * 3 - 2 = 4, which is "pak".
        QString code = vb::Mid(QString::fromLatin1(item.codes), (item.index + 1) * w - (w - 1), w);
        // The Airmets/Sigmets codes are packed two characters wide, but the combined picture's
        // name uses three. Index 4 reads "AL" from positions 9 and 10 of "ICTBIFCBAL", and the
        // code is widened to "ALL" so the path ends in "airmets_ALL.gif". The test is on the
        // control name, so another menu whose code reads "AL" keeps it unchanged.
        if (QLatin1String(item.control) == QLatin1String("PCASig") && code == "AL") code = "ALL";
        // With the code in place, the path becomes head + code + tail. For CVWFs index 3, the code
        // at positions 7 and 8 of "010203060912" is "06", giving "/awc/vvgraf/RUC_06_CNVPCPN.GIF".
        path += code + QString::fromLatin1(item.tail);
    }
    // Literal and coded items both end here, joining the item's site with the path built above.
    // The catalogue branch returned earlier because the catalogue already stores joined addresses.
    return siteAddress(item.site, path);
}

// Chooses the window title in this order: the contour flag first, then a missing title, then the
// title text. The caption comes from the argument, not from item.caption, so the menu text the
// caller passes is what appears in the title.
QString Map_Menu_Title(const MapMenuItem &item, const QString &caption) {
    // Contour items take their title from the catalogue by element number, so element 2 gives "US
    // Temperature Contour Map". Before InitMapCatalogue runs, or for an element outside 0 to 10,
    // value returns an empty string.
    if (item.contourTitle) return mapCatalogue().ContourTitle.value(item.element);
    // A null title means the window is named after the caption alone, as for the Fog, Earthquake
    // and satellite-animation rows.
    if (!item.title) return caption;
    QString title = QString::fromLatin1(item.title);
    // A title holding the placeholder takes the caption in its place: "Icing - %1" with caption
    // "Alaska" becomes "Icing - Alaska". replace edits title in place, returns a reference to it
    // and replaces every "%1", not only the first. A title without the placeholder is used as
    // written, so all five Radar rows share the title "Radar" whatever their captions.
    return title.contains("%1") ? title.replace("%1", caption) : title;
}

// Handles a click on the map menu at position row in the table: it builds the row's address and
// title, then passes both to the picture call that the row's road selects.
void Map_Menu_Click(int row, const QString &caption) {
    // A negative row, or one at or past Items.size(), returns without doing anything instead of
    // indexing past the table.
    if (row < 0 || row >= Items.size()) return;
    // A reference into the constant table, which lasts for the whole run, so it stays valid across
    // the calls below.
    const MapMenuItem &item = Items[row];
    // The address and title are both built before the switch. An empty address from an unfilled
    // catalogue slot is still passed on, because nothing here checks it.
    const QString address = Map_Menu_Address(item);
    const QString title = Map_Menu_Title(item, caption);
    // The switch has no default branch, so a road value other than the three listed shows nothing.
    // The road is chosen per row, not per control: SurfM index 0 is Still while SurfM index 1 is
    // Animated.
    switch (item.road) {
    case Road::Still:
        // Still rows pass an address that names one picture directly; every contour, literal and
        // coded item ends up here, because their builders fix the road to Still.
        roads().Show_Picture(address, title);
        break;
    case Road::Animated:
        // Animated rows include Severe Weather, the satellite and radar animations, the animated
        // chart loops and the animated composite and jet stream entries.
        roads().Show_Animation(address, title);
        break;
    case Road::Scraped:
        // Only the Satellite Composites rows use this road. Their catalogue text is a page
        // address, then "@", then the fragment that starts the picture's path, as the
        // CompositeSatURL group describes, so they go through their own call rather than
        // Show_Picture.
        roads().Show_Scraped_Picture(address, title);
        break;
    }
}

} // namespace pictures
