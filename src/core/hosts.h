// Every remote host the program talks to, in one table, so that an installer or a later
// release changes them in one place. Paths below the hosts are fixed by the sources.
#pragma once

#include <QString>

namespace core {

struct Hosts {
    // National hourly roundup pages: http://<RoundupHost>/iwin/<state>/hourly.html
    QString RoundupHost = "roundup.nubicast.example";
    // Alternate observation files and the alternate conditions text
    // (/wxnet/fcst/fcstdir/OBS/<ST>.OBS and /wxnet/fcst/fcstdir/CUR/CONDITIONS.TXT).
    QString AltObsHost = "altobs.nubicast.example";
    QString HawaiiHost = "hawaii.nubicast.example";
    QString WorldObsHost = "worldobs.nubicast.example";
    QString World2Host = "metservice.nubicast.example";
    QString DecodedObsHost = "decoded.nubicast.example";
    // The web weather portal serving per-city pages ending in _f.html / _c.html.
    QString PortalHost = "portal.nubicast.example";
    // UV bulletin.
    QString UVHost = "uv.nubicast.example";
    // The maker's site: version, news, update and meteor files.
    QString MakerHost = "www.nubicast.example";
    // Pictures, text products and other pages.
    QString PictureHost = "maps.nubicast.example";
    QString TextHost = "text.nubicast.example";
    QString TimeHost = "time.nubicast.example";
    int TimePort = 14; // the time server answers HTTP on port 14
    QString BuoyHost = "buoy.nubicast.example";
    QString StormHost = "storms.nubicast.example";
    QString HoroscopeHost = "stars.nubicast.example";
    // The observatory's astronomy pages (The Sky This Week / This Month).
    QString SkyHost = "sky.nubicast.example";
    // Web-mail log-ins (/cgi-bin/start, /login.notfemail, /config/login) and the mail page
    // that the Yahoo log-in returns to.
    QString HotmailLoginHost = "hotmail-login.nubicast.example";
    QString ZDNetMailLoginHost = "zdnetmail-login.nubicast.example";
    QString YahooLoginHost = "yahoo-login.nubicast.example";
    QString YahooMailPageHost = "yahoo-mail.nubicast.example";

    // Picture sites by kind (the picture catalogue, the map menus and the radar pick list).
    QString WeatherDataHost = "weatherdata.nubicast.example";   // a computer company's data service
    QString ClimateInstituteHost = "climate.nubicast.example";  // a climate-research institute
    QString MeteoDepartmentHost = "meteodept.nubicast.example"; // a university meteorology dept.
    // A commercial weather-imagery site, whose pages also name picture paths (scraped maps,
    // city radars).
    QString ImageryHost = "imagery.nubicast.example";
    QString TvWeatherHost = "tvweather.nubicast.example"; // a television weather channel
    QString ChartServerHost = "charts.nubicast.example";  // a state university's meteorology server
    QString SatelliteAgencyHost = "satellite.nubicast.example"; // the satellite agency's imagery
    QString SatelliteProductsHost = "satproducts.nubicast.example"; // the agency's products
    QString OceanSchoolHost = "ocean.nubicast.example";        // a university ocean-science school
    QString MetOfficeHost = "metoffice.nubicast.example";      // a national meteorological office
    QString ObservatoryHost = "observatory.nubicast.example";  // a naval observatory
    QString MeteoInstituteHost = "meteoinst.nubicast.example"; // a university meteorology institute
    QString AntarcticHost = "antarctic.nubicast.example";      // a university Antarctic centre
    QString SatelliteLabHost = "satlab.nubicast.example";      // a university satellite laboratory
    QString WeatherGraphicsHost = "graphics.nubicast.example"; // a commercial weather-graphics site
    QString NewsOfficeHost = "newsoffice.nubicast.example";    // a university news office
    QString NewsWeatherHost = "newsweather.nubicast.example";  // a news network's weather pages
    QString SpaceScienceHost = "spacescience.nubicast.example"; // a university space-science centre
    QString OceanographyHost = "oceanography.nubicast.example"; // a naval oceanography centre
    QString WeatherSiteHost = "weathersite.nubicast.example";   // a commercial weather site
    QString QuakeHost = "quakes.nubicast.example"; // the national earthquake information centre
    QString MarineSchoolHost = "marine.nubicast.example";     // a university marine-science school
    QString FireDangerHost = "firedanger.nubicast.example";   // the forest fire-danger pages
    QString SpaceDataHost = "spacedata.nubicast.example";     // a space-science data centre
    QString SolarDataHost = "solar.nubicast.example";         // a solar-data site
    QString SpaceFlightHost = "spaceflight.nubicast.example"; // a space-flight centre
    QString SatReceivingHost = "satreceive.nubicast.example"; // a university satellite station
    QString AviationDataHost = "aviationdata.nubicast.example"; // the aviation weather data site
    QString AviationCentreHost = "aviationcentre.nubicast.example"; // the aviation weather centre
    QString RadarCompositeHost = "radar.nubicast.example"; // the weather service's radar composite
    QString PortalWeatherHost = "portalweather.nubicast.example"; // a web portal's state radars

    // Derived address stems.
    QString RoundupBase() const { return "http://" + RoundupHost + "/iwin/"; }
    QString AltObsBase() const { return "http://" + AltObsHost + "/wxnet/fcst/fcstdir/OBS/"; }
    QString ConditionsURL() const {
        return "http://" + AltObsHost + "/wxnet/fcst/fcstdir/CUR/CONDITIONS.TXT";
    }
    // Scheme and host of the imagery site, without a trailing "/".
    QString ImageryRoot() const { return "http://" + ImageryHost; }
    QString MakerURL(const QString &file) const { return "http://" + MakerHost + "/" + file; }
};

// The table in use; tests may change it.
Hosts &hosts();

} // namespace core
