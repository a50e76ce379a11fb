// The site address table: one address and fetch flag per watch-list row.
#include "observations/site_urls.h"

#include "core/state_site_table.h"

#include <gtest/gtest.h>

using observations::Build_Site_URLs;
using observations::SiteSources;

namespace {

// The two base addresses that the expected URLs are built from. Roundup entries are expected back
// whole, while Portal entries are expected to gain a file name built from the place, the state
// code and a unit letter.
const QString Roundup = "http://roundup.nubicast.example/iwin/";
const QString Portal = "http://portal.nubicast.example/forecast/";

// Builds the lists Build_Site_URLs reads. The state names and addresses are parallel, so name i
// goes with address i. "Texas" is listed twice so that a case can check which of the two is used.
// The alternate list is the built-in one plus one extra entry whose template lies off the portal,
// so that a case can check it is used as it stands.
SiteSources sources(const QStringList &watchList) {
    return {watchList,
            {"Texas", "Utah", "Portal State", "Texas"},
            {Roundup + "tx/hourly.html", Roundup + "ut/hourly.html", Portal + "TX",
             Roundup + "tx/second.html"},
            core::builtInAlternateSites() +
                QStringList{"*Elsewhere", "http://other.example/@_f.html", "Town"}};
}

} // namespace

// Each case builds a fresh table, then checks the slot of one row and that every slot past the
// watch list is cleared.
TEST(SiteAddresses, BuildsOneAddressPerRow) {
    struct Case {
        const char *name;
        QStringList watchList;
        bool fahrenheit;
        int row;
        QString url;
        bool ok;
    };
    // Twelve entries for ten slots. The case checks that row 9 is still built. For this list the
    // clearing loop below does not run, because its start of 12 is not below 10.
    const QStringList twelve = {"Utah - OGDEN",  "Utah - PROVO",    "Utah - LOGAN",
                                "Utah - MOAB",   "Utah - PRICE",    "Utah - DELTA",
                                "Utah - VERNAL", "Utah - OGDEN2",   "Utah - OGDEN3",
                                "Utah - LAST",   "Utah - ELEVENTH", "Utah - TWELFTH"};
    // Expected results, for example "Portal State - Dallas" with Fahrenheit gives Portal +
    // "Dallas_TX_f.html", and the same entry in Celsius ends in "_c.html". A row that cannot be
    // resolved gets an empty address and a false flag.
    const std::vector<Case> cases = {
        {"primary state page", {"Utah - OGDEN"}, true, 0, Roundup + "ut/hourly.html", true},
        {"the last of two equal state names wins",
         {"Texas - DALLAS"},
         true,
         0,
         Roundup + "tx/second.html",
         true},
        {"no \" -\" in the entry", {"Utah OGDEN"}, true, 0, "", false},
        {"state in neither list", {"Nowhere - TOWN"}, true, 0, "", false},
        {"alternate state unknown", {"*Nowhere - Town"}, true, 0, "", false},
        {"a bad row leaves the next alone",
         {"Nowhere - TOWN", "Utah - OGDEN"},
         true,
         1,
         Roundup + "ut/hourly.html",
         true},
        {"primary portal address, Fahrenheit",
         {"Portal State - Dallas"},
         true,
         0,
         Portal + "Dallas_TX_f.html",
         true},
        {"primary portal address, Celsius",
         {"Portal State - Dallas"},
         false,
         0,
         Portal + "Dallas_TX_c.html",
         true},
        {"alternate portal page",
         {"*Texas - Austin"},
         true,
         0,
         Portal + "Austin_TX_US_f.html",
         true},
        {"alternate portal page in Celsius",
         {"*Texas - Austin"},
         false,
         0,
         Portal + "Austin_TX_US_c.html",
         true},
        {"blanks and dashes become _",
         {"*North Carolina - Winston-Salem"},
         true,
         0,
         Portal + "Winston_Salem_NC_US_f.html",
         true},
        {"apostrophes go",
         {"*Massachusetts - Martha's Vineyard"},
         true,
         0,
         Portal + "Marthas_Vineyard_MA_US_f.html",
         true},
        {"only the first dot goes",
         {"*Michigan - U.S.A."},
         true,
         0,
         Portal + "US.A._MI_US_f.html",
         true},
        {"St. Mary's", {"*Texas - St. Mary's"}, true, 0, Portal + "St_Marys_TX_US_f.html", true},
        {"District of Columbia has no state code",
         {"*District of Columbia - Washington DC"},
         false,
         0,
         Portal + "Washington_DC_US_c.html",
         true},
        {"Kansas keeps its trailing blank",
         {"*Kansas - Dodge City"},
         true,
         0,
         Portal + "Dodge_City_KS_US_f.html ",
         true},
        {"a template off the portal is used unchanged",
         {"*Elsewhere - Town"},
         false,
         0,
         "http://other.example/@_f.html",
         true},
        {"empty list", {}, true, 0, "", false},
        {"tenth of twelve entries is built", twelve, true, 9, Roundup + "ut/hourly.html", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::array<QString, 10> SiteURL;
        std::array<bool, 10> SiteOK{};
        // Both arrays are pre-filled with "stale" and true, so any slot the function leaves
        // unwritten fails the checks.
        SiteURL.fill("stale");
        SiteOK.fill(true);

        Build_Site_URLs(sources(c.watchList), c.fahrenheit, SiteURL, SiteOK);

        EXPECT_EQ(SiteURL[c.row], c.url);
        EXPECT_EQ(SiteOK[c.row], c.ok);
        // Slots past the watch list must come back empty and unflagged. With the empty list, all
        // ten slots are checked.
        for (qsizetype r = c.watchList.size(); r < 10; ++r) {
            EXPECT_TRUE(SiteURL[r].isEmpty()) << r;
            EXPECT_FALSE(SiteOK[r]) << r;
        }
    }
}

// Two places of one state share one address.
TEST(SiteAddresses, PlacesOfOneStateShareTheirPage) {
    // Both Utah rows resolve to the one Utah address in the state table, so the strings are equal
    // and both rows are flagged for fetching.
    std::array<QString, 10> SiteURL;
    std::array<bool, 10> SiteOK{};
    Build_Site_URLs(sources({"Utah - OGDEN", "Utah - PROVO"}), true, SiteURL, SiteOK);
    EXPECT_EQ(SiteURL[0], SiteURL[1]);
    EXPECT_TRUE(SiteOK[0] && SiteOK[1]);
}
