// The warnings check and the UV index against pages served by the fixture server.
#include "alerts/uv_index.h"
#include "alerts/warnings.h"
#include "core/hosts.h"
#include "core/program.h"
#include "fixture_server.h"
#include "platform/colours.h"
#include "test_env.h"

#include <gtest/gtest.h>

using core::Label10;
using core::Label2;
using core::Program;
using testing_support::FixtureServer;

namespace {
struct Served : ::testing::Test {
    testing_support::TestEnv env;
    FixtureServer server;
    Program &p = Program::instance();
    void SetUp() override {
        ASSERT_NE(server.start(), 0);
        testing_support::useFixtureProxy(server.port());
        p.vars.InetTimeOut = 2;
    }
    void place(int row, const QString &url, const QString &name) {
        p.vars.SiteURL[row] = url;
        p.grid.setCell(row, Label2, name);
    }
};
} // namespace

TEST_F(Served, WarningsColourTheIndicatorAndRaiseTheFlags) {
    const QString tx = "http://roundup.invalid/iwin/tx/hourly.html";
    const QString ok = "http://roundup.invalid/iwin/ok/hourly.html";
    const QString nf = "http://roundup.invalid/iwin/nf/hourly.html";
    const QString gone = "http://roundup.invalid/iwin/gone/hourly.html";
    const QString blank = "http://roundup.invalid/iwin/blank/hourly.html";
    server.add("http://roundup.invalid/iwin/tx/allwarnings.html",
               "TORNADO WARNING FOR DALLAS COUNTY... SAN ANGELO AREA FLOOD WATCH");
    server.add("http://roundup.invalid/iwin/ok/allwarnings.html",
               "All Warnings are not currently available for this state");
    server.add("http://roundup.invalid/iwin/nf/allwarnings.html", "The page was not found");
    server.setMode("http://roundup.invalid/iwin/gone/allwarnings.html",
                   FixtureServer::Mode::Refuse);
    server.add("http://roundup.invalid/iwin/blank/allwarnings.html", QByteArray());

    struct Case {
        QString url;
        const char *name;
        int mode;
        uint32_t colour;
        int16_t flag;
    } cases[] = {
        {tx, "DALLAS", 0, platform::Red, -1},
        {tx, "SAN ANTONIO", 0, platform::Red, -1}, // first word "SAN" is on the page
        {tx, "AUSTIN", 0, platform::Red, 0},
        {ok, "TULSA", 0, platform::Green, 0},
        {nf, "NOWHERE", 0, platform::ButtonFace, 0},
        {gone, "GONE", 0, platform::ButtonFace, 0},   // no page: no check was possible
        {blank, "BLANK", 0, platform::ButtonFace, 0}, // an empty page says nothing either
        {"", "UNKNOWN", 0, platform::ButtonFace, 0},
    };
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const Case &c = cases[row];
        SCOPED_TRACE(c.name);
        place(row, c.url, c.name);
        p.vars.WarnPending[row] = 5; // anything earlier is cleared
        alerts::Check_Warnings(row, c.mode);
        EXPECT_EQ(p.grid.warning(row), c.colour);
        EXPECT_EQ(p.vars.WarnPending[row], c.flag);
        EXPECT_EQ(p.vars.WarnSoundPending[row], c.flag);
    }
    // Rows 0 to 2 share one address: one download.
    EXPECT_EQ(server.count("http://roundup.invalid/iwin/tx/allwarnings.html"), 1);
    alerts::Clear_Warning_Cache();
    alerts::Check_Warnings(0, 0);
    EXPECT_EQ(server.count("http://roundup.invalid/iwin/tx/allwarnings.html"), 2);
}

TEST_F(Served, HawaiiRowsClearTheirFlagsAndKeepTheirColour) {
    place(0, "http://hawaii.invalid/hi/obs.html", "HONOLULU");
    p.grid.setWarning(0, platform::Green);
    p.vars.WarnPending[0] = -1;
    uint32_t followed = 0;
    alerts::MiniIndicatorFollows = [&followed](uint32_t c) { followed = c; };
    alerts::Check_Warnings(0, 1);
    alerts::MiniIndicatorFollows = nullptr;
    EXPECT_EQ(p.grid.warning(0), platform::Green);
    EXPECT_EQ(p.vars.WarnPending[0], 0);
    EXPECT_EQ(server.total(), 0);
    EXPECT_EQ(followed, platform::Green); // row 0 is the selected row
}

TEST_F(Served, UvBulletinFillsTheRowsFromTheFirstCityContained) {
    core::hosts().UVHost = "uv.invalid";
    QString bulletin = "UV INDEX FORECAST\n";
    auto line = [](const QString &city, const QString &value) {
        return city.leftJustified(26, ' ') + value.leftJustified(3, ' ') + " SUNNY\n";
    };
    bulletin += line("JACKSON", "8  ") + line("NEW YORK", " 6 ") + line("CHARLESTON", "9") +
                line("ST.LOUIS", "7");
    server.add("http://uv.invalid/iwin/us/ultraviolet.html", bulletin.toLatin1());
    alerts::InitCityNames();
    alerts::Get_UV_Index();
    core::hosts() = core::Hosts();

    struct Case {
        const char *place;
        const char *uv;
    } cases[] = {
        {"JACKSONVILLE", "8"}, {"NEW YORK CITY", "6"}, {"CHARLESTON", "9"},
        {"ST.LOUIS", "7"},     {"BOSTON", "NA"},       {"PARIS", "NR"},
    };
    for (int row = 0; row < int(std::size(cases)); ++row) {
        SCOPED_TRACE(cases[row].place);
        p.grid.setCell(row, Label2, cases[row].place);
        alerts::Fill_UV(row);
        EXPECT_EQ(p.grid.cell(row, Label10), cases[row].uv);
    }
    // Both CHARLESTON rows read the first occurrence; only the first serves a place.
    EXPECT_EQ(p.vars.UVCityValue[11], "9");
    EXPECT_EQ(p.vars.UVCityValue[12], "9  ");
}
