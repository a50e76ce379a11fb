// The picture catalogue: its counts, its hosts from the host table, and the elements the
// menus and the per-place menu rely on.
#include "core/hosts.h"
#include "info/text_pages.h"
#include "pictures/map_catalogue.h"
#include "test_env.h"

#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

using pictures::Group;
using pictures::mapCatalogue;

namespace {
// Every host of the host table that names a picture site.
QSet<QString> pictureHosts() {
    // Gives the set of picture hosts that each catalogue address's host is checked against; any
    // host missing from this set fails the first test.
    const core::Hosts &h = core::hosts();
    return {
        h.WeatherDataHost, h.ClimateInstituteHost, h.MeteoDepartmentHost, h.ImageryHost,
        h.TvWeatherHost,   h.ChartServerHost,      h.SatelliteAgencyHost, h.SatelliteProductsHost,
        h.OceanSchoolHost, h.MetOfficeHost,        h.ObservatoryHost,     h.MeteoInstituteHost,
        h.AntarcticHost,   h.SatelliteLabHost,     h.WeatherGraphicsHost, h.NewsOfficeHost,
        h.NewsWeatherHost, h.SpaceScienceHost,     h.OceanographyHost,    h.WeatherSiteHost,
        h.QuakeHost,       h.MarineSchoolHost,     h.FireDangerHost};
}
} // namespace

// Checks every group's slot count against groupInfo, counts the non-empty addresses, and checks
// each one's host.
TEST(MapCatalogue, HoldsItsAddressesAndTitlesOnTheTableHosts) {
    testing_support::TestEnv env;
    pictures::InitMapCatalogue();
    int addresses = 0;
    const QSet<QString> hosts = pictureHosts();
    for (int g = 0; g < pictures::GroupCount; ++g) {
        const QStringList &group = mapCatalogue().group(Group(g));
        EXPECT_EQ(group.size(), pictures::groupInfo(Group(g)).slotCount)
            << pictures::groupInfo(Group(g)).name;
        for (const QString &address : group) {
            if (address.isEmpty()) continue;
            ++addresses;
            // A scraping address has the form "page@fragment", so only the part before the first
            // '@' is a URL. An address without '@' is taken whole.
            const QString page = address.section('@', 0, 0);
            EXPECT_TRUE(hosts.contains(QUrl(page).host())) << address.toStdString();
            EXPECT_TRUE(page.startsWith("http://")) << address.toStdString();
        }
    }
    // These totals fix the catalogue's shape: 29 groups holding 186 filled addresses, and 11
    // contour titles of which 2 are empty.
    EXPECT_EQ(pictures::GroupCount, 29);
    EXPECT_EQ(addresses, 186);
    EXPECT_EQ(mapCatalogue().ContourTitle.size(), 11);
    EXPECT_EQ(mapCatalogue().ContourTitle.count(QString()), 2);

    // A changed host reaches the catalogue at its next filling.
    const core::Hosts saved = core::hosts();
    // A changed host shows up after the catalogue is filled again, so addresses are built from the
    // host table each time InitMapCatalogue runs.
    core::hosts().SatelliteProductsHost = "fog.test";
    pictures::InitMapCatalogue();
    EXPECT_EQ(mapCatalogue().at(Group::FogURL, 8), "http://fog.test/arad/fpdt/ltstfog/FOGAK.GIF");
    // The table is restored and the catalogue refilled, so tests that run later in the same
    // process see the usual hosts.
    core::hosts() = saved;
    pictures::InitMapCatalogue();
}

// Pins the elements that menu code reads by index, so moving a slot fails here.
TEST(MapCatalogue, ElementsStandWhereTheMenusReadThem) {
    testing_support::TestEnv env;
    pictures::InitMapCatalogue();
    const pictures::MapCatalogue &c = mapCatalogue();
    // Slots the table leaves unfilled read as empty texts.
    for (auto [group, element] : {std::pair{Group::ContourURL, 0},
                                  {Group::SurfaceMapURL, 2},
                                  {Group::RadarMapURL, 0},
                                  {Group::RadarMapURL, 2},
                                  {Group::ArcticURL, 1},
                                  {Group::FogURL, 9}})
        EXPECT_EQ(c.at(group, element), QString()) << pictures::groupInfo(group).name;
    // The leading space and the lower-case "contour" in the titles are part of the expected text
    // and must not be trimmed or recased.
    EXPECT_EQ(c.ContourTitle[3], " North America Temperature Contour");
    EXPECT_EQ(c.ContourTitle[2], "US Temperature Contour Map");
    EXPECT_TRUE(c.ContourTitle[9].endsWith(" contour"));
    EXPECT_TRUE(c.ContourTitle[10].endsWith(" contour"));
    EXPECT_EQ(c.ContourTitle[10], "US Low Temperature contour");

    // Paths letter for letter, upper-case extensions included.
    struct Case {
        Group group;
        int element;
        QString path;
    };
    const Case cases[] = {
        {Group::ContourURL, 1, "/surface/sfc_map.gif"},
        {Group::ContourURL, 10, "/surface/temp_con_lo.gif"},
        {Group::RadarMapURL, 6, "/gif/rad_00.gif"},
        {Group::RadarMapURL, 7, "/gif/rad_01.gif"},
        {Group::CurrentMapURL, 8, "/images/sat/usvis_450x284.gif"},
        {Group::SevereWeatherURL, 6, "/STORMWATCH/images/SWNW2D.gif"},
        {Group::ChartURL, 13, "/psc_usrad.gif"},
        {Group::GoesWestURL, 2, "/GIFS/WCWV.JPG"},
        {Group::MeteosatURL, 2, "/satpics/latest_ir.jpg"},
        {Group::MoonPhaseURL, 0, "/cgi-bin/phase.gif"},
        {Group::JetStreamURL, 3, "/free/grafx/jsnh.GIF"},
        {Group::CycloneURL, 8, "/GIFS/HUIR.JPG"},
        {Group::ForecastMapURL, 4, "/WEATHER/cnn.data/namerica_forecast_2.jpg"},
        {Group::SeaMapURL, 7, "/wam/gifs/indo_swht_000.gif"},
        {Group::CompositeSatURL, 0, "/weather/intl/worldsat/@/weather/satellite/world+"},
        {Group::CompositeSatURL, 6, "/weather/usa/hiatlsat/@/weather/satellite/hiatlsat+"},
        {Group::QuakeURL, 14, "/neis/gifs/pacific.gif"},
        {Group::USSatLoopURL, 5, "/custom-images/anim/central_sat_300x500.gif"},
        {Group::GoesCompositeURL, 5, "/goes-images/goes8vis.full.loop.gif"},
        {Group::FireURL, 7, "/land/wfas/fourpanl.gif"},
        {Group::FogURL, 6, "/arad/fpdt/ltstfog/LTSTFGSW.GIF"},
    };
    for (const Case &k : cases) {
        const QString address = c.at(k.group, k.element);
        EXPECT_EQ(address.mid(address.indexOf('/', 7)), k.path)
            << pictures::groupInfo(k.group).name << " " << k.element;
    }

    // The per-place menu's "UV US Map" shows element 3 of the allergy maps.
    EXPECT_EQ(c.at(Group::AllergyURL, 3),
              "http://" + core::hosts().NewsWeatherHost + "/WEATHER/accu.data/uv.gif");
    // The per-place menu's address must be the very catalogue element, so changing either one
    // alone fails the test.
    EXPECT_EQ(info::UV_US_Map_Address(), c.at(Group::AllergyURL, 3));
}
