// The built-in alternate-site table.
#include "core/state_site_table.h"

#include "core/hosts.h"

#include <iterator>

namespace core {

namespace {

// One entry per state, in the order the rows are built; only the last entry gets "[END]", so an
// entry added after Wyoming moves the end marker.
struct AlternateBlock {
    // Written after "*" as the block's heading row, e.g. "*Alabama".
    const char *state;
    // An empty code picks the template without a state part: the District of Columbia gets
    // "/forecast/@_US_f.html", and Alabama's "AL" gives "/forecast/@_AL_US_f.html".
    const char *code;   // postal code in the template; empty for the District of Columbia
    // Adjacent literals are joined by the compiler, so each continuation must begin with "|".
    // Without it, two names would merge into one. Names are split without trimming, so the
    // trailing blanks in "Villa Olivia ", "Terre Haute ", "Portsmouth " and "Trenton " reach the
    // rows unchanged.
    const char *cities; // separated by "|", blanks kept as the portal spells the names
};

// clang-format off
const AlternateBlock Blocks[] = {
    {"Alabama", "AL",
         "Anniston|Birmingham|Centreville|Dothan|Huntsville|Mobile|Montgomery"
         "|Muscle Shoals|Ozark|Tuscaloosa"},
    {"Alaska", "AK",
         "Anchorage|Annette Island|Barrow|Cold Bay|Fairbanks|Juneau|Kodiak|Nome"
         "|Prudhoe Bay|Saint Paul Island|Valdez|Yakutat"},
    {"Arizona", "AZ",
         "Davis-Monthan|Douglas|Flagstaff|Grand Canyon|Kingman|Mesa|Page|Phoenix"
         "|Prescott|Safford|Scottsdale|Tucson|Winslow|Yuma"},
    {"Arkansas", "AR",
         "Eaker|El Dorado|Fayetteville|Fort Smith|Harrison|Hot Springs|Jonesboro"
         "|Little Rock|Little Rock Air Force Base|Pine Bluff|Texarkana"},
    {"California", "CA",
         "Anaheim|Arcata|Bakersfield|Barstow|Bishop|Blue Canyon|Blythe|Burbank"
         "|Camp Pendleton|Chico|China Lake|Concord|Death Valley|Eureka|Fairfield"
         "|Fresno|Hawthorne|Imperial|Lancaster|Long Beach|Los Angeles"
         "|Mammoth Lakes|Marysville|Merced|Miramar|Monterey|Mount Shasta|Needles"
         "|Oakland|Ontario|Palm Springs|Paso Robles|Pebble Beach|Point Mugu"
         "|Red Bluff|Redding|Riverside|Sacramento|Salinas|San Bernardino"
         "|San Diego|San Francisco|San Jose|San Luis Obispo|San Nicolas Island"
         "|Santa Ana|Santa Barbara|Santa Clara|Santa Maria|Santa Rosa"
         "|South Lake Tahoe|Stockton|Thermal|Truckee|Ukiah|Van Nuys|Victorville"
         "|Visalia|Yreka"},
    {"Colorado", "CO",
         "Akron|Alamosa|Aspen|Colorado Springs|Craig|Denver|Durango|Fort Collins"
         "|Grand Junction|La Junta|Pueblo|Steamboat Springs|Trinidad|Vail"},
    {"Connecticut", "CT",
         "Bridgeport|Danbury|Groton|Hartford|New Haven"},
    {"District of Columbia", "",
         "Washington DC"},
    {"Delaware", "DE",
         "Bethany Beach|Dover|Wilmington"},
    {"Florida", "FL",
         "Apalachicola|Avon Park|Bartow|Cecil Field|Cross City|Daytona Beach"
         "|Fort Lauderdale|Fort Myers|Gainesville|Homestead|Hurlburt Field"
         "|Jacksonville|Jacksonville Naval Air Station|Key West|Lakeland|Mayport"
         "|Melbourne|Merritt Island|Miami|Miami Beach|Naples|Orlando|Panama City"
         "|Pensacola|Pensacola Naval Air Station|Sarasota|St. Petersburg"
         "|Tallahassee|Tampa|Titusville|Tyndall Air Force Base|Valparaiso"
         "|Vero Beach|West Palm Beach|Whiting Field Naval Air Station"},
    {"Georgia", "GA",
         "Albany|Alma|Athens|Atlanta|Augusta|Brunswick|Columbus|Macon|Marietta"
         "|Rome|Savannah|Valdosta|Waycross"},
    {"Hawaii", "HI",
         "Hilo|Honolulu|Kahului|Lihue|Molokai"},
    {"Idaho", "ID",
         "Boise|Burley|Challis|Elk City|Hailey|Idaho Falls|Lewiston|Malad City"
         "|McCall|Mountain Home|Pocatello|Twin Falls"},
    {"Illinois", "IL",
         "Champaign|Chicago|Chicago-Midway Airport|Danville|Decatur|Glenview"
         "|Moline|Mount Vernon|Peoria|Quincy|Rockford|Springfield|Villa Olivia "},
    {"Indiana", "IN",
         "Bloomington|Evansville|Fort Wayne|Indianapolis|Lafayette|Marion|Muncie"
         "|Peru|South Bend|Terre Haute "},
    {"Iowa", "IA",
         "Burlington|Cedar Rapids|Des Moines|Dubuque|Fort Dodge|Lamoni"
         "|Mason City|Ottumwa|Sioux City|Spencer|Waterloo"},
    {"Kansas", "KS",
         "Chanute|Concordia|Dodge City|Elkhart|Emporia|Garden City|Goodland"
         "|Hill City|Hutchinson|Liberal|Manhattan|Russell|Salina|Topeka|Wichita"},
    {"Kentucky", "KY",
         "Bowling Green|Covington|Fort Campbell|Jackson|Lexington|London"
         "|Louisville|Paducah|Pikeville"},
    {"Louisiana", "LA",
         "Alexandria|Baton Rouge|Boothville|Fort Polk|Lafayette|Lake Charles"
         "|Monroe|New Orleans|Shreveport"},
    {"Maine", "ME",
         "Augusta|Bangor|Brunswick|Caribou|Eastport|Greenville|Houlton|Limestone"
         "|Portland"},
    {"Maryland", "MD",
         "Annapolis|Baltimore|Hagerstown|Ocean City"
         "|Patuxent River Naval Air Station|Salisbury"},
    {"Massachusetts", "MA",
         "Boston|Martha's Vineyard|Nantucket|New Bedford|Otis Angb|Springfield"
         "|Worcester"},
    {"Michigan", "MI",
         "Alpena|Ann Arbor|Battle Creek|Detroit|Flint|Grand Rapids|Gwinn"
         "|Houghton Lake|Jackson|Kalamazoo|Lansing|Marquette|Muskegon|Port Huron"
         "|Saginaw|Sault Ste. Marie|Traverse City"},
    {"Minnesota", "MN",
         "Alexandria|Austin|Bemidji|Brainerd|Buena Vista|Duluth|Hibbing"
         "|International Falls|Minneapolis|Redwood Falls|Rochester|St. Cloud"
         "|St. Paul"},
    {"Mississippi", "MS",
         "Biloxi|Columbus|Greenville|Greenwood|Gulfport|Hattiesburg|Jackson"
         "|McComb|Meridian|Natchez|Pine Belt|Tupelo"},
    {"Missouri", "MO",
         "Cape Girardeau|Columbia|Jefferson City|Joplin|Kansas City|Kirksville"
         "|Spickard|Springfield|St. Joseph|St. Louis|Whiteman Air Force Base"},
    {"Montana", "MT",
         "Billings|Bozeman|Butte|Cut Bank|Glasgow|Great Falls|Havre|Helena"
         "|Jordan|Kalispell|Lewistown|Miles City|Missoula"},
    {"Nebraska", "NE",
         "Chadron|Grand Island|Lincoln|Norfolk|North Platte|Omaha|Scottsbluff"
         "|Sidney|Valentine"},
    {"Nevada", "NV",
         "Caliente|Carson City|Desert Rock|Elko|Ely|Las Vegas|Lovelock"
         "|Nellis Air Force Base|Reno|Tonopah|Winnemucca"},
    {"New Hampshire", "NH",
         "Berlin|Cannon Mountain|Concord|Lebanon|Manchester|Mount Sunapee"
         "|Mount Washington|Portsmouth "},
    {"New Jersey", "NJ",
         "Atlantic City|Jersey City|Lakehurst|McGuire Air Force Base|Millville"
         "|Newark|Teterboro|Trenton "},
    {"New Mexico", "NM",
         "Albuquerque|Carlsbad|Clayton|Clovis|Deming|Farmington|Gallup|Hobbs"
         "|Holloman|Las Cruces|Las Vegas|Roswell|Santa Fe|Truth Or Consequences"
         "|Tucumcari|Zuni Pueblo"},
    {"New York", "NY",
         "Albany|Binghamton|Brantling Ski Slopes|Buffalo|Elmira|Glens Falls"
         "|Islip|Ithaca|Jamestown|Massena|New York|New York-La Guardia Airport"
         "|Newburgh|Niagara Falls|Plattsburgh|Poughkeepsie|Rochester|Rome"
         "|Syracuse|Utica|Watertown|Westhampton Beach|Wheeler|White Plains"},
    {"North Carolina", "NC",
         "Asheville|Cape Hatteras|Charlotte|Cherry Point|Elizabeth City"
         "|Fayetteville|Goldsboro|Greensboro|Hickory|New Bern|New River|Raleigh"
         "|Wilmington|Winston-Salem"},
    {"North Dakota", "ND",
         "Bismarck|Devils Lake|Dickinson|Fargo|Grand Forks|Minot|Williston"},
    {"Ohio", "OH",
         "Akron|Cincinnati|Cleveland|Columbus|Dayton|Findlay|Mansfield|Toledo"
         "|Youngstown|Zanesville"},
    {"Oklahoma", "OK",
         "Altus|Ardmore|Clinton|Enid|Fort Sill|Gage|Hobart|Lawton|McAlester"
         "|Muskogee|Oklahoma City|Ponca City|Tulsa"},
    {"Oregon", "OR",
         "Astoria|Baker|Burns|Eugene|Klamath Falls|Medford|North Bend|Pendleton"
         "|Portland|Redmond|Rome|Salem|Sexton Summit|The Dalles|Troutdale"},
    {"Pennsylvania", "PA",
         "Allentown|Altoona|Bradford|Du Bois|Erie|Harrisburg|Johnstown"
         "|Middletown|Philadelphia|Philipsburg|Pittsburgh"
         "|Pittsburgh-Allegheny County Airport|Scranton|State College"
         "|Wilkes-Barre|Williamsport|Willow Grove Naval Air Station|York"},
    {"Rhode Island", "RI",
         "Block Island|Providence"},
    {"South Carolina", "SC",
         "Anderson|Beaufort|Charleston|Columbia|Florence|Greenville|Hilton Head"
         "|Myrtle Beach|North Myrtle Beach|Sumter"},
    {"South Dakota", "SD",
         "Aberdeen|Huron|Mobridge|Pierre|Rapid City|Sioux Falls|Watertown"},
    {"Tennessee", "TN",
         "Bristol|Chattanooga|Crossville|Dyersburg|Jackson|Kingsport|Knoxville"
         "|Memphis|Nashville"},
    {"Texas", "TX",
         "Abilene|Alice|Amarillo|Arlington|Austin|Beaumont|Beeville|Brownsville"
         "|Childress|College Station|Corpus Christi|Cotulla|Dalhart|Dallas"
         "|Del Rio|El Paso|Fort Hood|Fort Worth|Galveston|Guadalupe Pass|Hondo"
         "|Houston|Houston-Will Hobby Airport|Junction|Kingsville|Laredo"
         "|Longview|Lubbock|Lufkin|Marfa|McAllen|Midland|Palacios|San Angelo"
         "|San Antonio|South Padre Island|Stephenville|Tyler|Victoria|Waco"
         "|Wichita Falls"},
    {"Utah", "UT",
         "Bryce Canyon|Cedar City|Green River|Price|Salt Lake City"},
    {"Vermont", "VT",
         "Burlington|Montpelier|Newport|Rutland|St. Johnsbury"},
    {"Virginia", "VA",
         "Charlottesville|Danville|Hampton|Lynchburg|Norfolk|Oceana|Quantico"
         "|Reston|Richmond|Roanoke|Virginia Beach|Wallops Island"},
    {"Washington", "WA",
         "Bellingham|Ephrata|Everett|Fairchild|Fort Lewis|Hanford|Hoquiam"
         "|Moses Lake|Olympia|Omak|Pasco|Quillayute|Seattle|Spokane"
         "|Stampede Pass|Tacoma|Walla Walla|Wenatchee|Yakima"},
    {"West Virginia", "WV",
         "Beckley|Bluefield|Charleston|Clarksburg|Elkins|Huntington|Martinsburg"
         "|Morgantown|Parkersburg|Wheeling"},
    {"Wisconsin", "WI",
         "Appleton|Eau Claire|Green Bay|La Crosse|Madison|Milwaukee|Racine"
         "|Sheboygan|Wausau"},
    {"Wyoming", "WY",
         "Big Piney|Casper|Cheyenne|Cody|Gillette|Jackson Hole|Lander|Laramie"
         "|Rawlins|Riverton|Rock Springs|Sheridan|Yellowstone"},
};
// clang-format on

QString templateFor(const AlternateBlock &block) {
    const QString code = QString::fromLatin1(block.code);
    // The city is left as "@" in the template, and the state code comes just before "_US_f.html".
    QString path = code.isEmpty() ? QStringLiteral("/forecast/@_US_f.html")
                                  : "/forecast/@_" + code + "_US_f.html";
    // Kansas's template has always carried one trailing blank.
    if (code == "KS") path += ' ';
    return "http://" + hosts().PortalHost + path;
}

} // namespace

// Builds a fresh list on each call. A block with N cities gives N + 3 rows: heading, template,
// cities and separator. Alabama's ten cities give thirteen rows.
QStringList builtInAlternateSites() {
    QStringList rows;
    // std::size counts the entries at compile time: fifty states plus the District of Columbia, 51
    // blocks.
    const int count = int(std::size(Blocks));
    for (int b = 0; b < count; ++b) {
        rows << "*" + QString::fromLatin1(Blocks[b].state) << templateFor(Blocks[b]);
        // QString::split keeps empty parts by default, so an empty cities string or a doubled "|"
        // would add an empty city row.
        rows << QString::fromLatin1(Blocks[b].cities).split('|');
        // Every block but the last ends with a null, empty row; Wyoming, the 51st, ends with
        // "[END]" instead, so the list has no trailing empty row.
        rows << (b + 1 < count ? QString() : QStringLiteral("[END]"));
    }
    return rows;
}

} // namespace core
