// The picture catalogue's table and its filling.
#include "pictures/map_catalogue.h"

namespace pictures {

namespace {

// Per-group name and slot count, listed in the same order as the Group enumerators. groupInfo and
// InitMapCatalogue both index this array with size_t(group), so adding or moving an enumerator
// without moving its row here pairs a group with another group's count. slotCount sets how many
// elements InitMapCatalogue creates for the group, so every element number used for that group in
// Entries must stay below it. For example, RadarMapURL has 8 slots and its entries use 3 to 7, so
// slots 0 to 2 stay empty.
const std::array<GroupInfo, GroupCount> Groups = {{
    {"ContourURL", 11},      {"SurfaceMapURL", 3},   {"RadarMapURL", 8},       {"CurrentMapURL", 9},
    {"SevereWeatherURL", 7}, {"ChartURL", 16},       {"ChartLoopURL", 16},     {"GoesEastURL", 3},
    {"GoesWestURL", 3},      {"HawaiiSatURL", 3},    {"MeteosatURL", 3},       {"MoonPhaseURL", 1},
    {"ArcticURL", 6},        {"AntarcticURL", 6},    {"JetStreamURL", 4},      {"CycloneURL", 11},
    {"ForecastMapURL", 6},   {"SatelliteMapURL", 6}, {"AllergyURL", 4},        {"SeaMapURL", 11},
    {"CompositeSatURL", 8},  {"QuakeURL", 16},       {"WorldSatLoopURL", 10},  {"USSatLoopURL", 9},
    {"RadarLoopURL", 2},     {"VolcanoURL", 11},     {"GoesCompositeURL", 11}, {"FireURL", 11},
    {"FogURL", 11},
}};

// Elements 2 to 10 of ContourTitle.
const char *const ContourTitles[9] = {
    "US Temperature Contour Map",
    " North America Temperature Contour",
    "24 Hour Temperature Change Contour",
    "US Wind Chill Contour",
    "US Heat Index Contour",
    "US Pressure Contour",
    "US Dewpoint Contour",
    "US High Temperature contour",
    "US Low Temperature contour",
};

// Each row puts one site-relative path at a (group, element) slot. Rows need not cover every slot:
// ContourURL has 11 slots but rows only for 1 to 10, so element 0 reads back empty.
// InitMapCatalogue writes rows in list order, so a repeated (group, element) pair would leave the
// last row in the catalogue, while Catalogue_Address stops at the first; keep each pair unique so
// the two agree. The menu table refers to these slots by number, so renumbering a row changes
// which picture a menu item opens.
const QList<CatalogueEntry> Entries = {
    {Group::ContourURL, 1, Site::WeatherData, "/surface/sfc_map.gif"},
    {Group::ContourURL, 2, Site::WeatherData, "/surface/sfc_con_temp.gif"},
    {Group::ContourURL, 3, Site::WeatherData, "/surface/sfc_con_temp_na.gif"},
    {Group::ContourURL, 4, Site::WeatherData, "/surface/sfc_con_24temp.gif"},
    {Group::ContourURL, 5, Site::WeatherData, "/surface/sfc_con_wchill.gif"},
    {Group::ContourURL, 6, Site::WeatherData, "/surface/sfc_con_heat.gif"},
    {Group::ContourURL, 7, Site::WeatherData, "/surface/sfc_con_pres.gif"},
    {Group::ContourURL, 8, Site::WeatherData, "/surface/sfc_con_dewp.gif"},
    {Group::ContourURL, 9, Site::WeatherData, "/surface/temp_con_hi.gif"},
    {Group::ContourURL, 10, Site::WeatherData, "/surface/temp_con_lo.gif"},
    {Group::SurfaceMapURL, 0, Site::WeatherData, "/images/sat_sfc_map.gif"},
    {Group::SurfaceMapURL, 1, Site::WeatherData, "/images/sat_sfc_map_loop.gif"},
    {Group::RadarMapURL, 3, Site::ClimateInstitute, "/pix/cent_precip.gif"},
    {Group::RadarMapURL, 4, Site::ClimateInstitute, "/pix/east_precip.gif"},
    {Group::RadarMapURL, 5, Site::ClimateInstitute, "/pix/west_precip.gif"},
    {Group::RadarMapURL, 6, Site::MeteoDepartment, "/gif/rad_00.gif"},
    {Group::RadarMapURL, 7, Site::MeteoDepartment, "/gif/rad_01.gif"},
    {Group::CurrentMapURL, 0, Site::Imagery, "/CURRENTLY/images/TUS2D90.jpg"},
    {Group::CurrentMapURL, 1, Site::Imagery, "/CURRENTLY/images/DPUS2D90.jpg"},
    {Group::CurrentMapURL, 2, Site::Imagery, "/SKYWATCH/images/RDUS2D.jpg"},
    {Group::CurrentMapURL, 3, Site::Imagery, "/SKYWATCH/images/IRUS2D.jpg"},
    {Group::CurrentMapURL, 4, Site::TvWeather, "/images/maps/current/curwx_440x275.gif"},
    {Group::CurrentMapURL, 5, Site::TvWeather, "/images/maps/current/acttemp_440x275.gif"},
    {Group::CurrentMapURL, 6, Site::TvWeather, "/images/maps/forecast/pmfcst_440x275.gif"},
    {Group::CurrentMapURL, 7, Site::TvWeather, "/images/maps/forecast/amfcst_440x275.gif"},
    {Group::CurrentMapURL, 8, Site::TvWeather, "/images/sat/usvis_450x284.gif"},
    {Group::SevereWeatherURL, 0, Site::Imagery, "/STORMWATCH/images/SWUS2D.gif"},
    {Group::SevereWeatherURL, 1, Site::Imagery, "/STORMWATCH/images/SWSC2D.gif"},
    {Group::SevereWeatherURL, 2, Site::Imagery, "/STORMWATCH/images/SWSW2D.gif"},
    {Group::SevereWeatherURL, 3, Site::Imagery, "/STORMWATCH/images/SWSE2D.gif"},
    {Group::SevereWeatherURL, 4, Site::Imagery, "/STORMWATCH/images/SWNE2D.gif"},
    {Group::SevereWeatherURL, 5, Site::Imagery, "/STORMWATCH/images/SWNC2D.gif"},
    {Group::SevereWeatherURL, 6, Site::Imagery, "/STORMWATCH/images/SWNW2D.gif"},
    {Group::ChartURL, 0, Site::ChartServer, "/mxtfcst1.gif"},
    {Group::ChartURL, 1, Site::ChartServer, "/mntfcst1.gif"},
    {Group::ChartURL, 2, Site::ChartServer, "/mxtfcst2.gif"},
    {Group::ChartURL, 3, Site::ChartServer, "/mntfcst2.gif"},
    {Group::ChartURL, 4, Site::ChartServer, "/ppfcst1.gif"},
    {Group::ChartURL, 5, Site::ChartServer, "/ppfcst2.gif"},
    {Group::ChartURL, 6, Site::ChartServer, "/ppfcst3.gif"},
    {Group::ChartURL, 7, Site::ChartServer, "/ppfcst4.gif"},
    {Group::ChartURL, 8, Site::ChartServer, "/mollsat_ir.gif"},
    {Group::ChartURL, 9, Site::ChartServer, "/psc_satrad.gif"},
    {Group::ChartURL, 10, Site::ChartServer, "/psc_usfront.gif"},
    {Group::ChartURL, 11, Site::ChartServer, "/psc_ussat.gif"},
    {Group::ChartURL, 12, Site::ChartServer, "/psc_ustemp.gif"},
    {Group::ChartURL, 13, Site::ChartServer, "/psc_usrad.gif"},
    {Group::ChartLoopURL, 0, Site::ChartServer, "/psc_ussat_an12.gif"},
    {Group::ChartLoopURL, 1, Site::ChartServer, "/psc_usrad_an12.gif"},
    {Group::ChartLoopURL, 2, Site::ChartServer, "/psc_satrad_an12.gif"},
    {Group::ChartLoopURL, 3, Site::ChartServer, "/psc_ussat_an24.gif"},
    {Group::ChartLoopURL, 4, Site::ChartServer, "/psc_usrad_an24.gif"},
    {Group::ChartLoopURL, 5, Site::ChartServer, "/psc_satrad_an24.gif"},
    {Group::ChartLoopURL, 6, Site::ChartServer, "/mollsat_ir_an.gif"},
    {Group::GoesEastURL, 0, Site::SatelliteAgency, "/GIFS/ECIR.JPG"},
    {Group::GoesEastURL, 1, Site::SatelliteAgency, "/GIFS/ECVS.JPG"},
    {Group::GoesEastURL, 2, Site::SatelliteAgency, "/GIFS/ECWV.JPG"},
    {Group::GoesWestURL, 0, Site::SatelliteAgency, "/GIFS/WCIR.JPG"},
    {Group::GoesWestURL, 1, Site::SatelliteAgency, "/GIFS/WCVS.JPG"},
    {Group::GoesWestURL, 2, Site::SatelliteAgency, "/GIFS/WCWV.JPG"},
    {Group::HawaiiSatURL, 0, Site::OceanSchool, "/gifs/hawaii_ir.gif"},
    {Group::HawaiiSatURL, 1, Site::OceanSchool, "/gifs/hawaii_vis.gif"},
    {Group::MeteosatURL, 0, Site::SatelliteAgency, "/FULLDISK/GMIR.JPG"},
    {Group::MeteosatURL, 1, Site::SatelliteAgency, "/FULLDISK/GMVS.JPG"},
    {Group::MeteosatURL, 2, Site::MetOffice, "/satpics/latest_ir.jpg"},
    {Group::MoonPhaseURL, 0, Site::Observatory, "/cgi-bin/phase.gif"},
    {Group::ArcticURL, 0, Site::MeteoInstitute,
     "/math-nat-fak/geomet/meteo/winfos/synNNWWarctis.gif"},
    {Group::AntarcticURL, 0, Site::Antarctic, "/~amrc/GOPHER.GIF"},
    {Group::AntarcticURL, 1, Site::Antarctic, "/~amrc/COMP.GIF"},
    {Group::AntarcticURL, 2, Site::Antarctic, "/~amrc/AWSANT.GIF"},
    {Group::AntarcticURL, 3, Site::Antarctic, "/~amrc/AWSPLT.GIF"},
    {Group::AntarcticURL, 4, Site::Antarctic, "/~amrc/AWSRS.GIF"},
    {Group::JetStreamURL, 0, Site::ClimateInstitute, "/pix/mrf5.48hr.gif"},
    {Group::JetStreamURL, 1, Site::ClimateInstitute, "/pix/mrf5.72hr.gif"},
    {Group::JetStreamURL, 2, Site::SatelliteLab, "/mcidas/jet.gif"},
    {Group::JetStreamURL, 3, Site::WeatherGraphics, "/free/grafx/jsnh.GIF"},
    {Group::CycloneURL, 0, Site::NewsOffice, "/News/localweather/wld.latest.gif"},
    {Group::CycloneURL, 1, Site::NewsOffice, "/News/localweather/nwp.latest.gif"},
    {Group::CycloneURL, 2, Site::NewsOffice, "/News/localweather/swp.latest.gif"},
    {Group::CycloneURL, 3, Site::NewsOffice, "/News/localweather/nin.latest.gif"},
    {Group::CycloneURL, 4, Site::NewsOffice, "/News/localweather/sin.latest.gif"},
    {Group::CycloneURL, 5, Site::NewsOffice, "/News/localweather/atl.latest.gif"},
    {Group::CycloneURL, 6, Site::NewsOffice, "/News/localweather/sep.latest.gif"},
    {Group::CycloneURL, 7, Site::NewsOffice, "/News/localweather/nep.latest.gif"},
    {Group::CycloneURL, 8, Site::SatelliteAgency, "/GIFS/HUIR.JPG"},
    {Group::ForecastMapURL, 0, Site::NewsWeather, "/WEATHER/cnn.data/africa_forecast.jpg"},
    {Group::ForecastMapURL, 1, Site::NewsWeather, "/WEATHER/cnn.data/asia_forecast.jpg"},
    {Group::ForecastMapURL, 2, Site::NewsWeather, "/WEATHER/cnn.data/australia_forecast.jpg"},
    {Group::ForecastMapURL, 3, Site::NewsWeather, "/WEATHER/cnn.data/europe_forecast.jpg"},
    {Group::ForecastMapURL, 4, Site::NewsWeather, "/WEATHER/cnn.data/namerica_forecast_2.jpg"},
    {Group::ForecastMapURL, 5, Site::NewsWeather, "/WEATHER/cnn.data/samerica_forecast.jpg"},
    {Group::SatelliteMapURL, 0, Site::NewsWeather, "/WEATHER/accu.data/afsat.gif"},
    {Group::SatelliteMapURL, 1, Site::NewsWeather, "/WEATHER/accu.data/asiasat.gif"},
    {Group::SatelliteMapURL, 2, Site::NewsWeather, "/WEATHER/accu.data/aussat.gif"},
    {Group::SatelliteMapURL, 3, Site::NewsWeather, "/WEATHER/accu.data/eursat.gif"},
    {Group::SatelliteMapURL, 4, Site::NewsWeather, "/WEATHER/accu.data/ussat.gif"},
    {Group::SatelliteMapURL, 5, Site::NewsWeather, "/WEATHER/accu.data/samsat.gif"},
    {Group::AllergyURL, 0, Site::NewsWeather, "/WEATHER/aller.data/grasstoday.jpg"},
    {Group::AllergyURL, 1, Site::NewsWeather, "/WEATHER/aller.data/moldtoday.jpg"},
    {Group::AllergyURL, 2, Site::NewsWeather, "/WEATHER/aller.data/weedtoday.jpg"},
    {Group::AllergyURL, 3, Site::NewsWeather, "/WEATHER/accu.data/uv.gif"},
    {Group::SeaMapURL, 0, Site::SpaceScience, "/data/sst/latest_sst.gif"},
    {Group::SeaMapURL, 1, Site::SpaceScience, "/data/comp/latest_cmoll.gif"},
    {Group::SeaMapURL, 2, Site::Oceanography, "/wam/gifs/glbl_swht_000.gif"},
    {Group::SeaMapURL, 3, Site::Oceanography, "/wam/gifs/natl_swht_000.gif"},
    {Group::SeaMapURL, 4, Site::Oceanography, "/wam/gifs/satl_swht_000.gif"},
    {Group::SeaMapURL, 5, Site::Oceanography, "/wam/gifs/npac_swht_000.gif"},
    {Group::SeaMapURL, 6, Site::Oceanography, "/wam/gifs/spac_swht_000.gif"},
    {Group::SeaMapURL, 7, Site::Oceanography, "/wam/gifs/indo_swht_000.gif"},
    {Group::CompositeSatURL, 0, Site::WeatherSite,
     "/weather/intl/worldsat/@/weather/satellite/world+"},
    {Group::CompositeSatURL, 1, Site::WeatherSite,
     "/weather/intl/hiausat/@/weather/satellite/hiausat+"},
    {Group::CompositeSatURL, 2, Site::WeatherSite,
     "/weather/intl/hicansat/@/weather/satellite/hicansat+"},
    {Group::CompositeSatURL, 3, Site::WeatherSite,
     "/weather/intl/hicbsat/@/weather/satellite/hicbsat+"},
    {Group::CompositeSatURL, 4, Site::WeatherSite,
     "/weather/intl/hieusat/@/weather/satellite/hieusat+"},
    {Group::CompositeSatURL, 5, Site::WeatherSite,
     "/weather/intl/hisasat/@/weather/satellite/hisasat+"},
    {Group::CompositeSatURL, 6, Site::WeatherSite,
     "/weather/usa/hiatlsat/@/weather/satellite/hiatlsat+"},
    {Group::CompositeSatURL, 7, Site::WeatherSite,
     "/weather/intl/hipacsat/@/weather/satellite/hipacsat+"},
    {Group::QuakeURL, 0, Site::Quake, "/neis/gifs/world.gif"},
    {Group::QuakeURL, 1, Site::Quake, "/neis/gifs/east_hem.gif"},
    {Group::QuakeURL, 2, Site::Quake, "/neis/gifs/west_hem.gif"},
    {Group::QuakeURL, 3, Site::Quake, "/neis/gifs/africa.gif"},
    {Group::QuakeURL, 4, Site::Quake, "/neis/gifs/alaska.gif"},
    {Group::QuakeURL, 5, Site::Quake, "/neis/gifs/asia.gif"},
    {Group::QuakeURL, 6, Site::Quake, "/neis/gifs/pacrim.gif"},
    {Group::QuakeURL, 7, Site::Quake, "/neis/gifs/canada.gif"},
    {Group::QuakeURL, 8, Site::Quake, "/neis/gifs/europe.gif"},
    {Group::QuakeURL, 9, Site::Quake, "/neis/gifs/japan.gif"},
    {Group::QuakeURL, 10, Site::Quake, "/neis/gifs/m_america.gif"},
    {Group::QuakeURL, 11, Site::Quake, "/neis/gifs/m_east.gif"},
    {Group::QuakeURL, 12, Site::Quake, "/neis/gifs/s_america.gif"},
    {Group::QuakeURL, 13, Site::Quake, "/neis/gifs/usa.gif"},
    {Group::QuakeURL, 14, Site::Quake, "/neis/gifs/pacific.gif"},
    {Group::WorldSatLoopURL, 0, Site::TvWeather, "/custom-images/anim/africasat_450x284.gif"},
    {Group::WorldSatLoopURL, 1, Site::TvWeather, "/custom-images/anim/asiasat_450x284.gif"},
    {Group::WorldSatLoopURL, 2, Site::TvWeather, "/custom-images/anim/aussiesat_450x284.gif"},
    {Group::WorldSatLoopURL, 3, Site::TvWeather, "/custom-images/anim/canadasat_450x284.gif"},
    {Group::WorldSatLoopURL, 4, Site::TvWeather, "/custom-images/anim/caribsat_450x284.gif"},
    {Group::WorldSatLoopURL, 5, Site::TvWeather, "/custom-images/anim/europesat_450x284.gif"},
    {Group::WorldSatLoopURL, 6, Site::TvWeather, "/custom-images/anim/mexsat_450x284.gif"},
    {Group::WorldSatLoopURL, 7, Site::TvWeather, "/custom-images/anim/mideastsat_450x284.gif"},
    {Group::WorldSatLoopURL, 8, Site::TvWeather, "/custom-images/anim/sasat_450x284.gif"},
    {Group::USSatLoopURL, 0, Site::TvWeather, "/custom-images/anim/ussat_450x284.gif"},
    {Group::USSatLoopURL, 1, Site::TvWeather, "/custom-images/anim/ussat_756x484.gif"},
    {Group::USSatLoopURL, 2, Site::TvWeather, "/custom-images/anim/westsat_450x284.gif"},
    {Group::USSatLoopURL, 3, Site::TvWeather, "/custom-images/anim/northwest_sat_450x284.gif"},
    {Group::USSatLoopURL, 4, Site::TvWeather, "/custom-images/anim/southwest_sat_450x284.gif"},
    {Group::USSatLoopURL, 5, Site::TvWeather, "/custom-images/anim/central_sat_300x500.gif"},
    {Group::USSatLoopURL, 6, Site::TvWeather, "/custom-images/anim/northeast_sat_450x284.gif"},
    {Group::USSatLoopURL, 7, Site::TvWeather, "/custom-images/anim/southeast_sat_450x284.gif"},
    {Group::USSatLoopURL, 8, Site::TvWeather, "/custom-images/anim/hisat_450x284.gif"},
    {Group::RadarLoopURL, 0, Site::TvWeather, "/custom-images/anim/natrad_450x284.gif"},
    {Group::RadarLoopURL, 1, Site::TvWeather, "/custom-images/anim/natrad_756x484.gif"},
    {Group::VolcanoURL, 0, Site::SpaceScience, "/data/volcano/korovin.gif"},
    {Group::VolcanoURL, 1, Site::SpaceScience, "/data/volcano/klyuchev.gif"},
    {Group::VolcanoURL, 2, Site::SpaceScience, "/data/volcano/etna.gif"},
    {Group::VolcanoURL, 3, Site::SpaceScience, "/data/volcano/sakurajima.gif"},
    {Group::VolcanoURL, 4, Site::SpaceScience, "/data/volcano/popocat.gif"},
    {Group::VolcanoURL, 5, Site::SpaceScience, "/data/volcano/montserrat.gif"},
    {Group::VolcanoURL, 6, Site::SpaceScience, "/data/volcano/pacaya.gif"},
    {Group::VolcanoURL, 7, Site::SpaceScience, "/data/volcano/peuet.gif"},
    {Group::VolcanoURL, 8, Site::SpaceScience, "/data/volcano/merapi.gif"},
    {Group::VolcanoURL, 9, Site::SpaceScience, "/data/volcano/semeru.gif"},
    {Group::VolcanoURL, 10, Site::SpaceScience, "/data/volcano/sabancaya.gif"},
    {Group::GoesCompositeURL, 0, Site::MarineSchool, "/goes-images/goes8ir.gif"},
    {Group::GoesCompositeURL, 1, Site::MarineSchool, "/goes-images/goes8ir.loop.gif"},
    {Group::GoesCompositeURL, 2, Site::MarineSchool, "/goes-images/goes8ir.full.loop.gif"},
    {Group::GoesCompositeURL, 3, Site::MarineSchool, "/goes-images/goes8vis.gif"},
    {Group::GoesCompositeURL, 4, Site::MarineSchool, "/goes-images/goes8vis.loop.gif"},
    {Group::GoesCompositeURL, 5, Site::MarineSchool, "/goes-images/goes8vis.full.loop.gif"},
    {Group::FireURL, 0, Site::FireDanger, "/land/wfas/fd_class.gif"},
    {Group::FireURL, 1, Site::FireDanger, "/land/wfas/fd_cls_f.gif"},
    {Group::FireURL, 2, Site::FireDanger, "/land/wfas/ws.gif"},
    {Group::FireURL, 3, Site::FireDanger, "/land/wfas/rain.gif"},
    {Group::FireURL, 4, Site::FireDanger, "/land/wfas/temp.gif"},
    {Group::FireURL, 5, Site::FireDanger, "/land/wfas/rh.gif"},
    {Group::FireURL, 6, Site::FireDanger, "/land/wfas/dew_pt.gif"},
    {Group::FireURL, 7, Site::FireDanger, "/land/wfas/fourpanl.gif"},
    {Group::FogURL, 0, Site::SatelliteProducts, "/arad/fpdt/ltstfog/LTSTFG8.GIF"},
    {Group::FogURL, 1, Site::SatelliteProducts, "/arad/fpdt/ltstfog/LTSTFOGW.GIF"},
    {Group::FogURL, 2, Site::SatelliteProducts, "/arad/fpdt/ltstfog/LTSTFG8E.GIF"},
    {Group::FogURL, 3, Site::SatelliteProducts, "/arad/fpdt/ltstfog/LTSTFG8NC.GIF"},
    {Group::FogURL, 4, Site::SatelliteProducts, "/arad/fpdt/ltstfog/LTSTFG8SE.GIF"},
    {Group::FogURL, 5, Site::SatelliteProducts, "/arad/fpdt/ltstfog/LTSTFG8SC.GIF"},
    {Group::FogURL, 6, Site::SatelliteProducts, "/arad/fpdt/ltstfog/LTSTFGSW.GIF"},
    {Group::FogURL, 7, Site::SatelliteProducts, "/arad/fpdt/ltstfog/LTSTFGNW.GIF"},
    {Group::FogURL, 8, Site::SatelliteProducts, "/arad/fpdt/ltstfog/FOGAK.GIF"},
};

// The single catalogue instance, created on first call as a function-local static, so it exists
// whenever a caller first asks for it, whatever the order of static initialisation across files.
// It sits in the anonymous namespace, so only this file gets mutable access; other files reach it
// read-only through mapCatalogue.
MapCatalogue &theCatalogue() {
    // Starts with an empty QStringList for every group and an empty ContourTitle until
    // InitMapCatalogue fills them.
    static MapCatalogue catalogue;
    return catalogue;
}

} // namespace

// Reads the static name and slot count of a group from the Groups table, not from the catalogue
// instance, so it gives the same answer before and after InitMapCatalogue.
const GroupInfo &groupInfo(Group group) {
    // std::array's operator[] does no range check, so group must be one of the declared
    // enumerators, 0 to GroupCount - 1.
    return Groups[size_t(group)];
}

// Returns the row table itself, with site and path still separate, rather than the joined
// addresses the catalogue stores; the list is a file-level constant, so the reference stays valid
// for the whole run.
const QList<CatalogueEntry> &catalogueEntries() {
    return Entries;
}

// QStringList::value returns an empty QString for an index outside the list. A negative element,
// one at or past the group's slot count, or any element read before InitMapCatalogue has run
// (while every group list is still empty) therefore gives an empty text instead of failing.
QString MapCatalogue::at(Group g, int element) const {
    return group(g).value(element);
}

// A read-only view of the same instance InitMapCatalogue fills; reads made before that call see
// empty groups and an empty ContourTitle.
const MapCatalogue &mapCatalogue() {
    return theCatalogue();
}

// Must run before any menu click that reads the catalogue, because Map_Menu_Address and
// Map_Menu_Title read it through mapCatalogue. It rebuilds every group and the title list from
// scratch, so a second call resets the catalogue to the same contents instead of appending.
void InitMapCatalogue() {
    // Takes the mutable instance; the friend declaration in MapCatalogue is what lets this
    // function write groups_.
    MapCatalogue &c = theCatalogue();
    // The first pass gives every group exactly slotCount empty strings, so the indexed writes in
    // the second pass land in slots that already exist; ContourURL, for example, gets 11 empty
    // slots numbered 0 to 10.
    for (int g = 0; g < GroupCount; ++g) {
        QStringList elements;
        for (int i = 0; i < Groups[size_t(g)].slotCount; ++i)
            elements << QString();
        // Assignment replaces whatever the group held before, which is what makes a repeated call
        // start clean.
        c.groups_[size_t(g)] = elements;
    }
    // The second pass fills each listed slot with the site's address joined to the row's path.
    // QStringList's operator[] does not grow the list, so this relies on each row's element being
    // below its group's slotCount from the first pass. Slots that no row names keep their empty
    // string.
    for (const CatalogueEntry &e : Entries)
        c.groups_[size_t(e.group)][e.element] = siteAddress(e.site, QString::fromLatin1(e.path));
    // Cleared so that a repeated call does not append a second set of eleven titles after the
    // first.
    c.ContourTitle.clear();
    // Builds eleven titles numbered like ContourURL's elements: 0 and 1 stay empty, and element k
    // for k from 2 to 10 takes ContourTitles[k - 2], so element 2 gets the first string and
    // element 10 the ninth. Map_Menu_Title looks the title up by the contour item's element
    // number, so this offset must match the element numbers the menu table uses.
    for (int i = 0; i < 11; ++i)
        c.ContourTitle << (i >= 2 ? QString::fromLatin1(ContourTitles[i - 2]) : QString());
}

// Computes the address from the row table on every call. It scans Entries in order and joins the
// site and path of the first row whose group and element both match. It does not read the filled
// catalogue, so it works before InitMapCatalogue, and a lookup costs one pass over the table.
QString Catalogue_Address(Group group, int element) {
    for (const CatalogueEntry &e : Entries)
        if (e.group == group && e.element == element)
            return siteAddress(e.site, QString::fromLatin1(e.path));
    // Reached for any pair that no row names, such as ContourURL element 0 or RadarMapURL elements
    // 0 to 2, and for negative or out-of-range element numbers.
    return QString();
}

} // namespace pictures
