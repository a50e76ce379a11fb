// The picture sites' hosts, read from the host table.
#include "pictures/picture_sites.h"

#include "core/hosts.h"

namespace pictures {

// Reads the host table on every call, so a host changed in the table shows up in the next address
// built. Each Site enumerator has its own case returning the matching host field, with no default
// label.
QString siteHost(Site site) {
    const core::Hosts &h = core::hosts();
    switch (site) {
    case Site::WeatherData:
        return h.WeatherDataHost;
    case Site::ClimateInstitute:
        return h.ClimateInstituteHost;
    case Site::MeteoDepartment:
        return h.MeteoDepartmentHost;
    case Site::Imagery:
        return h.ImageryHost;
    case Site::TvWeather:
        return h.TvWeatherHost;
    case Site::ChartServer:
        return h.ChartServerHost;
    case Site::SatelliteAgency:
        return h.SatelliteAgencyHost;
    case Site::SatelliteProducts:
        return h.SatelliteProductsHost;
    case Site::OceanSchool:
        return h.OceanSchoolHost;
    case Site::MetOffice:
        return h.MetOfficeHost;
    case Site::Observatory:
        return h.ObservatoryHost;
    case Site::MeteoInstitute:
        return h.MeteoInstituteHost;
    case Site::Antarctic:
        return h.AntarcticHost;
    case Site::SatelliteLab:
        return h.SatelliteLabHost;
    case Site::WeatherGraphics:
        return h.WeatherGraphicsHost;
    case Site::NewsOffice:
        return h.NewsOfficeHost;
    case Site::NewsWeather:
        return h.NewsWeatherHost;
    case Site::SpaceScience:
        return h.SpaceScienceHost;
    case Site::Oceanography:
        return h.OceanographyHost;
    case Site::WeatherSite:
        return h.WeatherSiteHost;
    case Site::Quake:
        return h.QuakeHost;
    case Site::MarineSchool:
        return h.MarineSchoolHost;
    case Site::FireDanger:
        return h.FireDangerHost;
    case Site::SpaceData:
        return h.SpaceDataHost;
    case Site::SolarData:
        return h.SolarDataHost;
    case Site::SpaceFlight:
        return h.SpaceFlightHost;
    case Site::SatReceiving:
        return h.SatReceivingHost;
    case Site::AviationData:
        return h.AviationDataHost;
    case Site::AviationCentre:
        return h.AviationCentreHost;
    case Site::RadarComposite:
        return h.RadarCompositeHost;
    case Site::PortalWeather:
        return h.PortalWeatherHost;
    }
    // Reached only by a Site value outside the listed enumerators, such as an integer cast to
    // Site; the host is then empty.
    return QString();
}

QString siteAddress(Site site, const QString &path) {
    return "http://" + siteHost(site) + path;
}

} // namespace pictures
