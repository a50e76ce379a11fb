// The built-in radars. The city radars are WSR-88D sites, each named after the place the
// weather service names it by and its own identifier (lower case, without the leading
// letter); a few nearby towns share a radar. The page template leads to the radar's
// reflectivity page on the weather-imagery site: region / state / place, written without
// blanks.
#include "pictures/radar_sites.h"

#include "pictures/picture_sites.h"

#include <array>

namespace pictures {

namespace {

// Each row is one state: its two-letter code, its name written without blanks, and its region. The
// region and the name form the first two parts of a city's page path.
struct State {
    const char *code;
    const char *name;
    const char *region;
};

// The table holds 46 states, sorted by code, and stateOf searches it in order.
const std::array<State, 46> States = {{
    {"AK", "Alaska", "Northwest"},
    {"AL", "Alabama", "Southeast"},
    {"AR", "Arkansas", "Central"},
    {"AZ", "Arizona", "FourCorners"},
    {"CA", "California", "Southwest"},
    {"CO", "Colorado", "FourCorners"},
    {"DE", "Delaware", "MidAtlantic"},
    {"FL", "Florida", "Southeast"},
    {"GA", "Georgia", "Southeast"},
    {"HI", "Hawaii", "Southwest"},
    {"IA", "Iowa", "Midwest"},
    {"ID", "Idaho", "Northwest"},
    {"IL", "Illinois", "Midwest"},
    {"IN", "Indiana", "Midwest"},
    {"KS", "Kansas", "Central"},
    {"KY", "Kentucky", "Central"},
    {"LA", "Louisiana", "SouthCentral"},
    {"MA", "Massachusetts", "Northeast"},
    {"ME", "Maine", "Northeast"},
    {"MI", "Michigan", "Midwest"},
    {"MN", "Minnesota", "Midwest"},
    {"MO", "Missouri", "Central"},
    {"MS", "Mississippi", "Southeast"},
    {"MT", "Montana", "NorthernPlains"},
    {"NC", "NorthCarolina", "Southeast"},
    {"ND", "NorthDakota", "NorthernPlains"},
    {"NE", "Nebraska", "NorthernPlains"},
    {"NJ", "NewJersey", "MidAtlantic"},
    {"NM", "NewMexico", "FourCorners"},
    {"NV", "Nevada", "Southwest"},
    {"NY", "NewYork", "Northeast"},
    {"OH", "Ohio", "Midwest"},
    {"OK", "Oklahoma", "SouthCentral"},
    {"OR", "Oregon", "Northwest"},
    {"PA", "Pennsylvania", "MidAtlantic"},
    {"SC", "SouthCarolina", "Southeast"},
    {"SD", "SouthDakota", "NorthernPlains"},
    {"TN", "Tennessee", "Southeast"},
    {"TX", "Texas", "SouthCentral"},
    {"UT", "Utah", "FourCorners"},
    {"VA", "Virginia", "MidAtlantic"},
    {"VT", "Vermont", "Northeast"},
    {"WA", "Washington", "Northwest"},
    {"WI", "Wisconsin", "Midwest"},
    {"WV", "WestVirginia", "MidAtlantic"},
    {"WY", "Wyoming", "NorthernPlains"},
}};

// The place is shown in the pick list and, without blanks, becomes the last part of the page path.
// The state must match a code in States. Nearby towns such as Phoenix and Scottsdale share the
// identifier "iwa" but still get different page paths, because the place differs.
struct CityRadar {
    const char *place;
    const char *state;
    const char *radar; // the site identifier without its leading letter, lower case
};

// By state code, with the "NJ" group after "NV".
const CityRadar CityRadars[] = {
    {"Anchorage", "AK", "ahg"},      {"Fairbanks", "AK", "apd"},
    {"Birmingham", "AL", "bmx"},     {"Fort Rucker", "AL", "eox"},
    {"Huntsville", "AL", "htx"},     {"Maxwell AFB", "AL", "mxx"},
    {"Mobile", "AL", "mob"},         {"El Dorado", "AR", "lit"},
    {"Fort Smith", "AR", "srx"},     {"Little Rock", "AR", "lzk"},
    {"Flagstaff", "AZ", "fsx"},      {"Phoenix", "AZ", "iwa"},
    {"Scottsdale", "AZ", "iwa"},     {"Tucson", "AZ", "emx"},
    {"Yuma", "AZ", "yux"},           {"Beale AFB", "CA", "bbx"},
    {"Edwards AFB", "CA", "eyx"},    {"Eureka", "CA", "bhx"},
    {"Hanford", "CA", "hnx"},        {"Los Angeles", "CA", "vtx"},
    {"Sacramento", "CA", "dax"},     {"San Diego", "CA", "nkx"},
    {"San Francisco", "CA", "mux"},  {"Santa Ana Mountains", "CA", "sox"},
    {"Vandenberg AFB", "CA", "vbx"}, {"Denver", "CO", "ftg"},
    {"Grand Junction", "CO", "gjx"}, {"Pueblo", "CO", "pux"},
    {"Dover AFB", "DE", "dox"},      {"Eglin AFB", "FL", "evx"},
    {"Jacksonville", "FL", "jax"},   {"Key West", "FL", "byx"},
    {"Melbourne", "FL", "mlb"},      {"Miami", "FL", "amx"},
    {"Tallahassee", "FL", "tlh"},    {"Tampa", "FL", "tbw"},
    {"Atlanta", "GA", "ffc"},        {"Moody AFB", "GA", "vax"},
    {"Robins AFB", "GA", "jgx"},     {"Kohala", "HI", "hkm"},
    {"Molokai", "HI", "hmo"},        {"South Hawaii", "HI", "hwa"},
    {"South Kauai", "HI", "hki"},    {"Davenport", "IA", "dvn"},
    {"Des Moines", "IA", "dmx"},     {"Boise", "ID", "cbx"},
    {"Pocatello", "ID", "sfx"},      {"Chicago", "IL", "lot"},
    {"Lincoln", "IL", "ilx"},        {"Evansville", "IN", "vwx"},
    {"Indianapolis", "IN", "ind"},   {"North Webster", "IN", "iwx"},
    {"Dodge City", "KS", "ddc"},     {"Goodland", "KS", "gld"},
    {"Topeka", "KS", "twx"},         {"Wichita", "KS", "ict"},
    {"Fort Campbell", "KY", "hpx"},  {"Jackson", "KY", "jkl"},
    {"Louisville", "KY", "lvx"},     {"Paducah", "KY", "pah"},
    {"Fort Polk", "LA", "poe"},      {"Lake Charles", "LA", "lch"},
    {"New Orleans", "LA", "lix"},    {"Shreveport", "LA", "shv"},
    {"Boston", "MA", "box"},         {"Caribou", "ME", "cbw"},
    {"Portland", "ME", "gyx"},       {"Detroit", "MI", "dtx"},
    {"Gaylord", "MI", "apx"},        {"Grand Rapids", "MI", "grr"},
    {"Marquette", "MI", "mqt"},      {"Duluth", "MN", "dlh"},
    {"Minneapolis", "MN", "mpx"},    {"Kansas City", "MO", "eax"},
    {"Springfield", "MO", "sgf"},    {"St. Louis", "MO", "lsx"},
    {"Columbus AFB", "MS", "gwx"},   {"Jackson", "MS", "dgx"},
    {"Billings", "MT", "blx"},       {"Glasgow", "MT", "ggw"},
    {"Great Falls", "MT", "tfx"},    {"Missoula", "MT", "msx"},
    {"Morehead City", "NC", "mhx"},  {"Raleigh", "NC", "rax"},
    {"Wilmington", "NC", "ltx"},     {"Bismarck", "ND", "bis"},
    {"Grand Forks", "ND", "mvx"},    {"Minot AFB", "ND", "mbx"},
    {"Hastings", "NE", "uex"},       {"North Platte", "NE", "lnx"},
    {"Omaha", "NE", "oax"},          {"Albuquerque", "NM", "abx"},
    {"Cannon AFB", "NM", "fdx"},     {"Holloman AFB", "NM", "hdx"},
    {"Elko", "NV", "lrx"},           {"Las Vegas", "NV", "esx"},
    {"Reno", "NV", "rgx"},           {"Fort Dix", "NJ", "dix"},
    {"Albany", "NY", "enx"},         {"Binghamton", "NY", "bgm"},
    {"Buffalo", "NY", "buf"},        {"Fort Drum", "NY", "tyx"},
    {"New York City", "NY", "okx"},  {"Cleveland", "OH", "cle"},
    {"Wilmington", "OH", "iln"},     {"Frederick", "OK", "fdr"},
    {"Oklahoma City", "OK", "tlx"},  {"Tulsa", "OK", "inx"},
    {"Vance AFB", "OK", "vnx"},      {"Medford", "OR", "max"},
    {"Pendleton", "OR", "pdt"},      {"Portland", "OR", "rtx"},
    {"Pittsburgh", "PA", "pbz"},     {"State College", "PA", "ccx"},
    {"Charleston", "SC", "clx"},     {"Columbia", "SC", "cae"},
    {"Greer", "SC", "gsp"},          {"Aberdeen", "SD", "abr"},
    {"Rapid City", "SD", "udx"},     {"Sioux Falls", "SD", "fsd"},
    {"Memphis", "TN", "nqa"},        {"Morristown", "TN", "mrx"},
    {"Nashville", "TN", "ohx"},      {"Amarillo", "TX", "ama"},
    {"Brownsville", "TX", "bro"},    {"Corpus Christi", "TX", "crp"},
    {"Dyess AFB", "TX", "dyx"},      {"El Paso", "TX", "epz"},
    {"Fort Hood", "TX", "grk"},      {"Fort Worth", "TX", "fws"},
    {"Houston", "TX", "hgx"},        {"Laughlin AFB", "TX", "dfx"},
    {"Lubbock", "TX", "lbb"},        {"Midland", "TX", "maf"},
    {"San Angelo", "TX", "sjt"},     {"San Antonio", "TX", "ewx"},
    {"Cedar City", "UT", "icx"},     {"Salt Lake City", "UT", "mtx"},
    {"Roanoke", "VA", "fcx"},        {"Sterling", "VA", "lwx"},
    {"Wakefield", "VA", "akq"},      {"Burlington", "VT", "cxx"},
    {"Seattle", "WA", "atx"},        {"Spokane", "WA", "otx"},
    {"Green Bay", "WI", "grb"},      {"La Crosse", "WI", "arx"},
    {"Milwaukee", "WI", "mkx"},      {"Charleston", "WV", "rlx"},
    {"Cheyenne", "WY", "cys"},       {"Riverton", "WY", "riw"},
};

// name is the pick-list caption. code goes between the fixed path prefix and ".gif" in the state
// picture's address.
struct StatePicture {
    const char *name;
    const char *code; // a state code and "_", or a region code
};

// Delaware, District of Columbia, Maryland, Virginia and West Virginia all use "va_", so they open
// the same picture. California and Texas are split into parts, each with a code of its own.
const StatePicture StatePictures[] = {
    {"Alabama", "al_"},
    {"Arizona", "az_"},
    {"Arkansas", "ar_"},
    {"California (north)", "can"},
    {"California (south)", "cas"},
    {"Colorado", "co_"},
    {"Connecticut", "ct_"},
    {"Delaware", "va_"},
    {"District of Columbia", "va_"},
    {"Florida", "fl_"},
    {"Georgia", "ga_"},
    {"Idaho", "id_"},
    {"Illinois", "il_"},
    {"Indiana", "in_"},
    {"Iowa", "ia_"},
    {"Kansas", "ks_"},
    {"Kentucky", "ky_"},
    {"Louisiana", "la_"},
    {"Maine", "me_"},
    {"Maryland", "va_"},
    {"Massachusetts", "ma_"},
    {"Michigan", "mi_"},
    {"Minnesota", "mn_"},
    {"Mississippi", "ms_"},
    {"Missouri", "mo_"},
    {"Montana", "mt_"},
    {"Nebraska", "ne_"},
    {"Nevada", "nv_"},
    {"New Hampshire", "nh_"},
    {"New Jersey", "nj_"},
    {"New Mexico", "nm_"},
    {"New York", "ny_"},
    {"North Carolina", "nc_"},
    {"North Dakota", "nd_"},
    {"Ohio", "oh_"},
    {"Oklahoma", "ok_"},
    {"Oregon", "or_"},
    {"Pennsylvania", "pa_"},
    {"Rhode Island", "ri_"},
    {"South Carolina", "sc_"},
    {"South Dakota", "sd_"},
    {"Tennessee", "tn_"},
    {"Texas (west)", "txw"},
    {"Texas (east)", "txe"},
    {"Texas (south)", "txs"},
    {"Utah", "ut_"},
    {"Vermont", "vt_"},
    {"Virginia", "va_"},
    {"Washington", "wa_"},
    {"West Virginia", "va_"},
    {"Wisconsin", "wi_"},
    {"Wyoming", "wy_"},
};

// This is a linear search for an exact code match, and an unknown code falls back to the first
// entry, Alaska. Every state code used in CityRadars is in States, so the table as it stands never
// reaches the fallback.
const State &stateOf(const char *code) {
    for (const State &s : States)
        if (qstrcmp(s.code, code) == 0) return s;
    return States[0];
}

// Only spaces are removed: "Santa Ana Mountains" becomes "SantaAnaMountains", while "St. Louis"
// keeps its dot as "St.Louis".
QString withoutBlanks(const char *text) {
    return QString::fromLatin1(text).remove(' ');
}

} // namespace

// The result is a flat list in which each entry is three strings: name, address and kind. Form9
// keeps them in its hidden store and reads them in steps of three. The kinds are the editor's
// strings: "NO" for normal, "YES" for animated, and "NEX" and "NEXA" for the special ones, which
// only this list provides.
QStringList Built_In_Radar_Texts() {
    QStringList texts;
    // Two national maps come first, a still one with kind "NO" and an animated one with kind
    // "YES".
    texts << "United States" << siteAddress(Site::RadarComposite, "/iwin/radar/rcm.gif") << "NO";
    texts << "United States (Animated)" << siteAddress(Site::ChartServer, "/psc_usrad_an12.gif")
          << "YES";
    // Each city gives one entry. For Phoenix, state AZ gives FourCorners and Arizona, so the page
    // is "FourCorners/Arizona/Phoenix/". The name is "Phoenix  AZ", and the address ends in
    // "BaseReflectivity/@/WeatherImages/BaseReflectivity/iwa+" with kind "NEX".
    for (const CityRadar &city : CityRadars) {
        const State &state = stateOf(city.state);
        const QString page = QString::fromLatin1(state.region) + "/" + state.name + "/" +
                             withoutBlanks(city.place) + "/";
        // The state code after two blanks keeps places of the same name apart in the pick list,
        // such as "Portland  ME" and "Portland  OR" or "Jackson  KY" and "Jackson  MS". This
        // matters because List2_Click finds entries by name.
        const QString name = QString::fromLatin1(city.place) + "  " + city.state;
        texts << name
              << page + "BaseReflectivity/@/WeatherImages/BaseReflectivity/" + city.radar + "+"
              << "NEX";
        // El Dorado also offers the animated loop of its radar.
        if (name == "El Dorado  AR")
            texts << name + " (Animated)"
                  << page + "RadarLoop/@/WeatherImages/RadarLoop/" + city.radar + "+"
                  << "NEXA";
    }
    // The state pictures come last, all with kind "NO". Alabama's path, for example, is
    // "/mynews/weather/gr/aolreal_.gif".
    for (const StatePicture &picture : StatePictures)
        texts << picture.name
              << siteAddress(Site::PortalWeather,
                             QString("/mynews/weather/gr/aolre") + picture.code + ".gif")
              << "NO";
    // The order built here is the order of the editor's pick list: national maps, then cities by
    // state code, then state pictures.
    return texts;
}

} // namespace pictures
