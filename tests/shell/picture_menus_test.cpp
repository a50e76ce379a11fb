// The map menus of the main window: every picture item, triggered, takes its road once
// with its address and title; the items stand in their menus as many as there are.
#include "core/hosts.h"
#include "picture_test_support.h"
#include "pictures/map_catalogue.h"
#include "pictures/map_menus.h"
#include "shell/main_window.h"
#include "test_env.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

using picture_tests::RecordingRoads;
using shell::Form1;

namespace {
// Follows the '|'-separated captions from the menu bar down, matching each text exactly, '&' marks
// included. If two menus share a caption, the last one found wins. A missing level gives null, for
// example any path whose first caption is not on the bar.
QMenu *menuAt(Form1 &main, const QString &path) {
    const QStringList levels = path.split('|');
    QMenu *menu = nullptr;
    for (QAction *a : main.menuBar()->actions())
        if (a->menu() && a->text() == levels.first()) menu = a->menu();
    // The loop stops as soon as a level is not found, because menu becomes null.
    for (qsizetype i = 1; menu && i < levels.size(); ++i) {
        QMenu *next = nullptr;
        for (QAction *a : menu->actions())
            if (a->menu() && a->text() == levels[i]) next = a->menu();
        menu = next;
    }
    return menu;
}

// Only plain items count, not submenu entries. The first one in that menu whose caption matches
// exactly is returned.
QAction *itemAt(Form1 &main, const QString &path, const QString &caption) {
    if (QMenu *menu = menuAt(main, path))
        for (QAction *a : menu->actions())
            if (!a->menu() && a->text() == caption) return a;
    return nullptr;
}

// The one call of triggering the item at that path and caption.
QString callOf(Form1 &main, const QString &path, const QString &caption) {
    // A missing item returns a readable text instead of null, so the failed comparison names the
    // path and caption.
    QAction *action = itemAt(main, path, caption);
    if (!action) return "no item " + path + " > " + caption;
    // RecordingRoads is created before the trigger so that it catches every call. Zero or several
    // calls are joined with " ; " and can never equal one expected call.
    RecordingRoads roads;
    action->trigger();
    return roads.calls.size() == 1 ? roads.calls[0] : roads.calls.join(" ; ");
}

// In Qt captions "&&" shows a literal ampersand and a single "&" marks the shortcut letter, so
// these strings must match the menu texts as stored.
const QString Maps = "&Maps && Pictures";
const QString Pilot = "&Pilot Weather";
} // namespace

TEST(PictureMenus, EveryItemTakesItsRoadOnceWithAnAddress) {
    testing_support::TestEnv env;
    pictures::InitMapCatalogue();
    Form1 main;
    const QList<pictures::MapMenuItem> &items = pictures::mapMenuItems();
    // MapMenuItems must line up row for row with the catalogue, since row is used to index both
    // lists.
    ASSERT_EQ(main.MapMenuItems.size(), items.size());
    for (qsizetype row = 0; row < items.size(); ++row) {
        RecordingRoads roads;
        main.MapMenuItems[row]->trigger();
        ASSERT_EQ(roads.calls.size(), 1) << items[row].control << " " << items[row].index;
        const QString call = roads.calls[0];
        // Each call has the form "road address | title". The first space-separated word is the
        // road, the second is the address.
        const QString road = call.section(' ', 0, 0);
        const QString expected = items[row].road == pictures::Road::Still      ? "still"
                                 : items[row].road == pictures::Road::Animated ? "animated"
                                                                               : "scraped";
        EXPECT_EQ(road, expected) << items[row].control << " " << items[row].index;
        const QString address = call.section(' ', 1, 1);
        EXPECT_TRUE(address.startsWith("http://") && address.contains(".nubicast.example/"))
            << call.toStdString();
        // Everything after the first " | " is the title, and it must not be empty.
        EXPECT_FALSE(call.section(" | ", 1).isEmpty()) << call.toStdString();
    }
}

TEST(PictureMenus, ItemsBuildTheirAddressesAndTitlesAsTheUserSeesThem) {
    testing_support::TestEnv env;
    pictures::InitMapCatalogue();
    Form1 main;
    // Addresses are built from core::hosts, so each expected call names the host the program
    // itself uses.
    const core::Hosts &h = core::hosts();
    const QString aviation = "http://" + h.AviationDataHost + "/projects/adds/";
    struct Case {
        QString path, caption, call;
    };
    // A title is not always the caption: "Satellite Map" gives "North America Satellite", and the
    // contour title begins with an extra space after the bar. The expected strings keep these
    // exactly as the program builds them.
    const Case cases[] = {
        // Aviation charts: a code cut from the code string between a head and a tail.
        {Pilot + "|Flight Conditions - IFR/MVFR/VFR", "Continental U.S.",
         "still " + aviation + "metars/sfc_ina.gif | Flight Conditions - Continental U.S."},
        {Pilot + "|Flight Conditions - IFR/MVFR/VFR", "TPA",
         "still " + aviation + "metars/sfc_tpa.gif | Flight Conditions - TPA"},
        {Pilot + "|Current Airmets/Sigmets", "All (Combined)",
         "still " + aviation +
             "airmets/airmets_ALL.gif | Current Airmets/SIGMETs - All (Combined)"},
        {Pilot + "|Current Airmets/Sigmets", "Convective SIGMETs",
         "still " + aviation +
             "airmets/airmets_CB.gif | Current Airmets/SIGMETs - Convective SIGMETs"},
        {Pilot + "|Pilot Reports|Weather Conditions", "SouthEast",
         "still " + aviation + "pireps/pireps_SE_WX.gif | Weather Conditions - SouthEast"},
        {Pilot + "|Pilot Reports|Icing", "Entire U.S.",
         "still " + aviation + "pireps/pireps_US_IC.gif | Icing - Entire U.S."},
        {Pilot + "|Freezing Level", "12 - Hour",
         "still " + aviation + "icing/ruc12hr_lvl_frzg.gif | Freezing Level - 12 - Hour"},
        {Pilot + "|Convective Weather Forecasts", "9 Hour",
         "still http://" + h.AviationCentreHost +
             "/awc/vvgraf/RUC_09_CNVPCPN.GIF | Convective Weather Forecast - 9 Hour"},
        {Pilot + "|Aircraft Icing", "Western U.S./Alaska",
         "still http://" + h.SatelliteProductsHost +
             "/arad/fpdt/ltsticg/LTSTICG9.GIF | Aircraft Icing - Western U.S./Alaska"},
        // "Radar" items 1 and 2 read elements 6 and 7; one title for all.
        {Maps + "|Radar", "Entire US (Current)",
         "still http://" + h.MeteoDepartmentHost + "/gif/rad_00.gif | Radar"},
        {Maps + "|Radar", "Entire US (Last Hour)",
         "still http://" + h.MeteoDepartmentHost + "/gif/rad_01.gif | Radar"},
        {Maps + "|Radar", "Western US",
         "still http://" + h.ClimateInstituteHost + "/pix/west_precip.gif | Radar"},
        // Titles keep the caption's "&"; fixed titles have a single one.
        {"&Tropical Storms", "&World Wide Tropical Cyclones",
         "still http://" + h.NewsOfficeHost +
             "/News/localweather/wld.latest.gif | &World Wide Tropical Cyclones"},
        {Maps + "|Ocean Maps && Buoys", "Land/Sea Temps && Clouds",
         "still http://" + h.SpaceScienceHost +
             "/data/comp/latest_cmoll.gif | Land/Sea Temps & Clouds"},
        {Maps + "|Jet Stream", "Jet Stream 48 Hrs (US && Canada)",
         "still http://" + h.ClimateInstituteHost +
             "/pix/mrf5.48hr.gif | Jet Stream 48 Hrs (US & Canada)"},
        // Still and animated pictures side by side.
        {Maps + "|Jet Stream", "Jet Stream (Animated)",
         "animated http://" + h.SatelliteLabHost + "/mcidas/jet.gif | Jet Stream (Animated)"},
        {Maps + "|Composite Satellite Maps", "US IR Composite (GOES 8)",
         "still http://" + h.MarineSchoolHost +
             "/goes-images/goes8ir.gif | US IR Composite (GOES 8)"},
        {Maps + "|Composite Satellite Maps", "US IR Composite (Animation)",
         "animated http://" + h.MarineSchoolHost +
             "/goes-images/goes8ir.loop.gif | US IR Composite (Animation)"},
        {Maps + "|Composite Satellite Maps", "US Visible Composite (GOES 8)",
         "still http://" + h.MarineSchoolHost +
             "/goes-images/goes8vis.gif | US Visible Composite (GOES 8)"},
        {Maps + "|Surface && Contour Maps", "Surface Map (Animated)",
         "animated http://" + h.WeatherDataHost +
             "/images/sat_sfc_map_loop.gif | Surface Map (Animated)"},
        {Maps + "|Surface && Contour Maps", "North America Temperature Contour",
         "still http://" + h.WeatherDataHost +
             "/surface/sfc_con_temp_na.gif |  North America Temperature Contour"},
        {Maps + "|Surface && Contour Maps", "Raw US Surface Plot",
         "still http://" + h.WeatherDataHost + "/surface/sfc_map.gif | Raw US Surface Plot"},
        {Maps + "|Severe Weather", "Entire U.S.",
         "animated http://" + h.ImageryHost +
             "/STORMWATCH/images/SWUS2D.gif | Severe Weather Entire U.S."},
        {Maps + "|Satellite Composites", "U.S. Pacific Satellite",
         "scraped http://" + h.WeatherSiteHost +
             "/weather/intl/hipacsat/@/weather/satellite/hipacsat+ | U.S. Pacific Satellite"},
        {Maps + "|Forecast && Satellite|North America", "Satellite Map",
         "still http://" + h.NewsWeatherHost +
             "/WEATHER/accu.data/ussat.gif | North America Satellite"},
        {Maps + "|The Sky", "Show Moon Phase",
         "still http://" + h.ObservatoryHost + "/cgi-bin/phase.gif | Moon Phase"},
        {Maps + "|METEOSAT (Europe, Africa, India)", "METEOSAT 5",
         "still http://" + h.SatReceivingHost + "/pdus/XI/latest.jpg | METEOSAT 5"},
        {Maps + "|Volcano Watch", "Pacaya, Guatemala",
         "still http://" + h.SpaceScienceHost +
             "/data/volcano/pacaya.gif | Current Satellite - Pacaya,Guatemala"},
        {Maps + "|Solar Data", "GOES 8 Proton Flux",
         "still http://" + h.SolarDataHost +
             "/sun/images/noaa_proton_G8_3d.gif | GOES 8 Proton Flux"},
    };
    // A missing item fails here with the "no item" text in place of the call.
    for (const Case &k : cases)
        EXPECT_EQ(callOf(main, k.path, k.caption), k.call);
}

// Unlike the test above, this one does not call InitMapCatalogue before building the main window.
TEST(PictureMenus, SubmenusHoldTheirItemCounts) {
    testing_support::TestEnv env;
    Form1 main;
    // Picture items per menu (menus that hold other items as well count only these).
    const std::pair<QString, int> counts[] = {
        {Maps + "|GOES 8 (Eastern US)", 3},
        {Maps + "|GOES 10 (Western US)", 3},
        {Maps + "|GOES 10 (Hawaii)", 2},
        {Maps + "|GOES Fog/Low Cloud Images", 9},
        {Maps + "|METEOSAT (Europe, Africa, India)", 4},
        {Maps + "|Satellite Composites", 8},
        {Maps + "|Forecast && Satellite|Africa", 2},
        {Maps + "|Forecast && Satellite|South America", 2},
        {Maps + "|Radar", 5},
        {Maps + "|Severe Weather", 7},
        {Maps + "|US Satellite Animation", 9},
        {Maps + "|World Satellite Animation", 9},
        {Maps + "|Radar Animation", 2},
        {Maps + "|Surface && Contour Maps", 12},
        {Maps + "|Animated Maps", 7},
        {Maps + "|Arctic Weather", 1},
        {Maps + "|Antarctic Weather", 5},
        {Maps + "|Composite Satellite Maps", 6},
        {Maps + "|Jet Stream", 4},
        {Maps + "|Ocean Maps && Buoys", 8},
        {Maps + "|Fire Maps", 8},
        {Maps + "|Allergy Maps", 3},
        {Maps + "|Volcano Watch", 11},
        {Maps + "|Earthquake Maps", 15},
        {Maps + "|Solar Data", 11},
        {Maps + "|Space Objects", 3},
        {Pilot + "|Pilot Reports|Icing", 8},
        {Pilot + "|Pilot Reports|Turbulence", 8},
        {Pilot + "|Pilot Reports|Sky Conditions", 8},
        {Pilot + "|Pilot Reports|Weather Conditions", 8},
        {Pilot + "|Convective Weather Forecasts", 6},
        {Pilot + "|Aircraft Icing", 3},
        {Pilot + "|Freezing Level", 5},
        {Pilot + "|Current Airmets/Sigmets", 5},
        {Pilot + "|Flight Conditions - IFR/MVFR/VFR", 20},
        {"&Tropical Storms", 9},
    };
    // ASSERT_NE ends the test at the first menu that cannot be found, because counting it would
    // read through null.
    for (const auto &[path, count] : counts) {
        QMenu *menu = menuAt(main, path);
        ASSERT_NE(menu, nullptr) << path.toStdString();
        int items = 0;
        // Only actions held in MapMenuItems are counted, so other entries and submenus in the same
        // menu leave the count alone.
        for (QAction *a : menu->actions())
            items += main.MapMenuItems.contains(a) ? 1 : 0;
        EXPECT_EQ(items, count) << path.toStdString();
    }
    QStringList bar;
    for (QAction *a : main.menuBar()->actions())
        bar << a->text();
    // The five menus must stand next to each other in this order, starting where the maps menu is.
    const qsizetype maps = bar.indexOf(Maps);
    EXPECT_EQ(bar.mid(maps, 5),
              QStringList({Maps, Pilot, "&Tropical Storms", "&Local Radar", "&Web Sites"}));
    // The contour maps take their titles from the catalogue; the last caption as given.
    EXPECT_NE(itemAt(main, Maps + "|Surface && Contour Maps", "US Low Temperature Contour"),
              nullptr);
    // The shortcut mark sits inside the word here, and the lookup still needs the caption exactly
    // as given.
    EXPECT_NE(itemAt(main, "&Tropical Storms", "Atlantic H&urricane Alley"), nullptr);
}
