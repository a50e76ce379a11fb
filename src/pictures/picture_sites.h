// The outside sites that the picture catalogue, the map menus and the radar pick list
// draw from, by kind; each kind's host lives in the host table.
#pragma once

#include <QString>

namespace pictures {

enum class Site {
    WeatherData,       // a computer company's weather-data service
    ClimateInstitute,  // a climate-research institute
    MeteoDepartment,   // a university meteorology department
    Imagery,           // a commercial weather-imagery site
    TvWeather,         // a television weather channel's site
    ChartServer,       // a state university's meteorology server
    SatelliteAgency,   // the national satellite agency's imagery site
    SatelliteProducts, // the national satellite agency's product server
    OceanSchool,       // a university ocean-science school
    MetOffice,         // a national meteorological office
    Observatory,       // a naval observatory
    MeteoInstitute,    // a university meteorology institute
    Antarctic,         // a university Antarctic research centre
    SatelliteLab,      // a university satellite laboratory
    WeatherGraphics,   // a commercial weather-graphics site
    NewsOffice,        // a university news office
    NewsWeather,       // a news network's weather pages
    SpaceScience,      // a university space-science centre
    Oceanography,      // a naval oceanography centre
    WeatherSite,       // a commercial weather site (satellite composites)
    Quake,             // the national earthquake information centre
    MarineSchool,      // a university marine-science school
    FireDanger,        // the national forest service's fire-danger assessment pages
    SpaceData,         // a space-science data centre
    SolarData,         // a solar-data site
    SpaceFlight,       // a space-flight centre
    SatReceiving,      // a university satellite receiving station
    AviationData,      // the aviation weather service's data site
    AviationCentre,    // the aviation weather centre's site
    RadarComposite,    // a national weather service's radar composite
    PortalWeather,     // a web portal's weather pages
};

// The site's host as the host table has it now.
QString siteHost(Site site);
// "http://" + host + path.
QString siteAddress(Site site, const QString &path);

} // namespace pictures
