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
    // The weather-imagery site whose pages name picture paths (scraped maps, city radars).
    QString ImageryHost = "imagery.nubicast.example";
    // Web-mail log-ins (/cgi-bin/start, /login.notfemail, /config/login) and the mail page
    // that the Yahoo log-in returns to.
    QString HotmailLoginHost = "hotmail-login.nubicast.example";
    QString ZDNetMailLoginHost = "zdnetmail-login.nubicast.example";
    QString YahooLoginHost = "yahoo-login.nubicast.example";
    QString YahooMailPageHost = "yahoo-mail.nubicast.example";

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
