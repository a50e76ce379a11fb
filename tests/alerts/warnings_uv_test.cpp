// The warnings check and the UV index against pages served by the fixture server.
#include "alerts/uv_index.h"
#include "alerts/warning_views.h"
#include "alerts/warnings.h"
#include "core/hosts.h"
#include "core/program.h"
#include "fixture_server.h"
#include "platform/colours.h"
#include "platform/message_service.h"
#include "test_env.h"
#include "views/prompt_window.h"
#include "views/text_viewer.h"

#include <QTextCursor>
#include <gtest/gtest.h>

using core::Label10;
using core::Label2;
using core::Program;
using testing_support::FixtureServer;

namespace {
// Each test constructs its own environment and starts its own fixture server, but it works on the
// one Program reached through Program::instance(). Tests that change the hosts therefore put them
// back with core::Hosts() before they end.
struct Served : ::testing::Test {
    testing_support::TestEnv env;
    FixtureServer server;
    Program &p = Program::instance();
    // start() returning 0 counts as failure, so the assert stops the test before anything is
    // fetched. The proxy is then pointed at the server's port so that requests for the .invalid
    // hosts reach the pages added below. The short InetTimeOut keeps the refused page from
    // stalling the test.
    void SetUp() override {
        ASSERT_NE(server.start(), 0);
        testing_support::useFixtureProxy(server.port());
        p.vars.InetTimeOut = 2;
    }
    // A row's site address and its place name in the Label2 column are the two inputs the
    // warnings, UV and viewer calls below read for that row.
    void place(int row, const QString &url, const QString &name) {
        p.vars.SiteURL[row] = url;
        p.grid.setCell(row, Label2, name);
    }
};
} // namespace

// The check takes the row's hourly address and downloads allwarnings.html from the same directory.
// The colour reflects what that page says. The pending flags are raised only when the row's place,
// as a whole word, is on a page that carries warnings.
TEST_F(Served, WarningsColourTheIndicatorAndRaiseTheFlags) {
    const QString tx = "http://roundup.invalid/iwin/tx/hourly.html";
    const QString ok = "http://roundup.invalid/iwin/ok/hourly.html";
    const QString nf = "http://roundup.invalid/iwin/nf/hourly.html";
    const QString gone = "http://roundup.invalid/iwin/gone/hourly.html";
    const QString blank = "http://roundup.invalid/iwin/blank/hourly.html";
    const QString none = "http://roundup.invalid/iwin/none/hourly.html";
    const QString west = "http://roundup.invalid/iwin/west/hourly.html";
    const QString missing = "http://roundup.invalid/iwin/missing/hourly.html";
    // Each hourly address below pairs with the allwarnings.html in its directory. The "missing"
    // directory gets no page at all, so the server answers it as not found.
    server.add("http://roundup.invalid/iwin/none/allwarnings.html",
               "<p>No Warnings currently in Effect</p>");
    server.add("http://roundup.invalid/iwin/west/allwarnings.html",
               "HIGH WIND WARNING FOR WEST TEXAS, NEWTON AND STANTON");
    server.add("http://roundup.invalid/iwin/tx/allwarnings.html",
               "TORNADO WARNING FOR DALLAS COUNTY... SAN ANGELO AREA FLOOD WATCH");
    server.add("http://roundup.invalid/iwin/ok/allwarnings.html",
               "All Warnings are not currently available for this state");
    server.add("http://roundup.invalid/iwin/nf/allwarnings.html", "The page was not found");
    // Refuse makes the server turn the request away, so no page text is returned at all. This is a
    // different case from the empty body served for "blank" on the next line.
    server.setMode("http://roundup.invalid/iwin/gone/allwarnings.html",
                   FixtureServer::Mode::Refuse);
    server.add("http://roundup.invalid/iwin/blank/allwarnings.html", QByteArray());

    // mode is passed straight to Check_Warnings as its second argument. flag is the value expected
    // in both WarnPending and WarnSoundPending: -1 when raised, 0 when cleared.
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
        {none, "AUSTIN", 0, platform::Green, 0},       // no warnings: green, as the viewer says
        {missing, "LOST", 0, platform::ButtonFace, 0}, // 404: no check was possible
        {tx, "SAN ANGELO", 0, platform::Red, -1},
        // Whole words only: "WEST" does not name "ST", nor "NEWTON" "NEW".
        {west, "ST", 0, platform::Red, 0},
        {west, "NEW BRAUNFELS", 0, platform::Red, 0},
        {west, "STANTON", 0, platform::Red, -1},
        {west, "WEST", 0, platform::Red, -1},
    };
    // The 15 cases wrap over rows 0 to 9. For example, case 10 (SAN ANGELO) lands on row 0 and
    // case 14 (WEST) on row 4, so a row is reused with a new address and place.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case &c = cases[i];
        const int row = i % 10;
        SCOPED_TRACE(c.name);
        place(row, c.url, c.name);
        // The value 5 matches neither expected flag, so each case proves the check writes the flag
        // itself, including 0 for rows with no warning.
        p.vars.WarnPending[row] = 5; // anything earlier is cleared
        alerts::Check_Warnings(row, c.mode);
        EXPECT_EQ(p.grid.warning(row), c.colour);
        EXPECT_EQ(p.vars.WarnPending[row], c.flag);
        EXPECT_EQ(p.vars.WarnSoundPending[row], c.flag);
    }
    // Rows 0 to 2 share one address: one download; SAN ANGELO, after other pages, a second.
    EXPECT_EQ(server.count("http://roundup.invalid/iwin/tx/allwarnings.html"), 2);
    // With the cache cleared, the same tx address is downloaded again, which moves the count from
    // 2 to 3.
    alerts::Clear_Warning_Cache();
    place(0, tx, "DALLAS");
    alerts::Check_Warnings(0, 0);
    EXPECT_EQ(server.count("http://roundup.invalid/iwin/tx/allwarnings.html"), 3);
}

// In mode 1, a row on the Hawaii address fetches nothing (the server total stays 0), clears the
// pending flag and leaves the colour as it was. MiniIndicatorFollows still receives that colour.
TEST_F(Served, HawaiiRowsClearTheirFlagsAndKeepTheirColour) {
    place(0, "http://hawaii.invalid/hi/obs.html", "HONOLULU");
    p.grid.setWarning(0, platform::Green);
    p.vars.WarnPending[0] = -1;
    uint32_t followed = 0;
    alerts::MiniIndicatorFollows = [&followed](uint32_t c) { followed = c; };
    alerts::Check_Warnings(0, 1);
    // The hook's lambda holds a reference to the local followed. Resetting it here keeps later
    // calls from reaching that variable after this test returns.
    alerts::MiniIndicatorFollows = nullptr;
    EXPECT_EQ(p.grid.warning(0), platform::Green);
    EXPECT_EQ(p.vars.WarnPending[0], 0);
    EXPECT_EQ(server.total(), 0);
    EXPECT_EQ(followed, platform::Green); // row 0 is the selected row
}

TEST_F(Served, UvBulletinFillsTheRowsAndThePromptFromTheLongestCityContained) {
    core::hosts().UVHost = "uv.invalid";
    QString bulletin = "UV INDEX FORECAST\n";
    // Each line is laid out in fixed columns. For example, line("CHARLESTON", "9") gives
    // CHARLESTON padded to 26 characters, then "9  " in columns 26 to 28, then " SUNNY".
    auto line = [](const QString &city, const QString &value) {
        return city.leftJustified(26, ' ') + value.leftJustified(3, ' ') + " SUNNY\n";
    };
    bulletin += line("JACKSON", "8  ") + line("JACKSONVILLE", "10") + line("NEW YORK", " 6 ") +
                line("CHARLESTON", "9") + line("ST.LOUIS", "7");
    server.add("http://uv.invalid/iwin/us/ultraviolet.html", bulletin.toLatin1());
    alerts::InitCityNames();
    alerts::Get_UV_Index();
    // The hosts are reset right after the fetch, since the steps below read only the values
    // already stored.
    core::hosts() = core::Hosts();

    struct Case {
        const char *place;
        const char *uv;
    } cases[] = {
        {"JACKSONVILLE", "10"}, {"JACKSON", "8"}, {"NEW YORK CITY", "6"}, {"CHARLESTON", "9"},
        {"ST.LOUIS", "7"},      {"BOSTON", "NA"}, {"PARIS", "NR"},
    };
    for (int row = 0; row < int(std::size(cases)); ++row) {
        SCOPED_TRACE(cases[row].place);
        p.grid.setCell(row, Label2, cases[row].place);
        // Fill_UV writes the value trimmed into the Label10 column. For example, the bulletin's "
        // 6 " shows as "6".
        alerts::Fill_UV(row);
        EXPECT_EQ(p.grid.cell(row, Label10), cases[row].uv);
    }
    // Both CHARLESTON rows read the first occurrence; only the first serves a place.
    EXPECT_EQ(p.vars.UVCityValue[11], "9");
    // Slot 12 keeps the value with its two pad spaces from line(), while slot 11 holds it trimmed.
    EXPECT_EQ(p.vars.UVCityValue[12], "9  ");

    // The prompt: the place's value, or "Not Available" for a place with no table city.
    struct Prompt {
        int row;
        const char *caption, *value;
    } prompts[] = {{0, "UV Index for JACKSONVILLE Is:", "10"},
                   {1, "UV Index for JACKSON Is:", "8"},
                   {2, "UV Index for NEW YORK CITY Is:", "6"},
                   {6, "UV Index for PARIS Is:", "Not Available"}};
    for (const Prompt &c : prompts) {
        SCOPED_TRACE(c.caption);
        // Each call reuses the single Form3 reached through loaded(). The prompt is modeless, so
        // the loop goes on while it stays shown.
        alerts::Show_UV_Index(c.row);
        views::Form3 *prompt = views::Form3::loaded();
        ASSERT_NE(prompt, nullptr);
        EXPECT_TRUE(prompt->isVisible());
        EXPECT_FALSE(prompt->isModal());
        EXPECT_EQ(prompt->Caption(), "Nubicast UV Index");
        EXPECT_EQ(prompt->Label1->Caption(), c.caption);
        EXPECT_EQ(prompt->Label2->Caption(), c.value);
    }
    // The prompt is unloaded so that later tests find no Form3 loaded.
    views::Form3::Unload();
}

TEST_F(Served, StateWarningsShowTheCleanedPageWithThePlaceSelected) {
    auto &messages =
        dynamic_cast<platform::ScriptedMessageService &>(platform::MessageService::instance());
    messages.shown.clear();
    // With HawaiiHost set, the HILO row's address is recognised as Hawaii's, and its warnings page
    // is never requested.
    core::hosts().HawaiiHost = "hawaii.invalid";
    // The 150-character tail is longer than the 138 characters the cleaning drops, so the cut
    // falls inside the dots and the bulletin before them stays.
    const QByteArray tail(150, '.'); // the cleaning drops the last 138 characters
    server.add("http://roundup.invalid/iwin/tx/allwarnings.html",
               "<html><b>SEVERE THUNDERSTORM WARNING</b>\r\nFOR DALLAS COUNTY\r\nNNNN\r\n"
               "FLOOD WATCH FOR DALLAS AND TARRANT\r\n</html>" +
                   tail);
    server.add("http://roundup.invalid/iwin/ok/allwarnings.html",
               "<p>No Warnings currently in Effect</p>");
    server.add("http://roundup.invalid/iwin/err/allwarnings.html", "Mapping Server Error 12");

    struct Case {
        const char *what;
        QString url;
        const char *place;
        const char *text;     // nullptr: "Warnings Not Available!" and no viewer
        const char *selected; // the viewer's selection
    } cases[] = {
        {"warnings", "http://roundup.invalid/iwin/tx/hourly.html", "DALLAS", "", "DALLAS"},
        {"none", "http://roundup.invalid/iwin/ok/hourly.html", "TULSA",
         "No Current Warnings for TULSA", "TULSA"},
        {"place not on the page", "http://roundup.invalid/iwin/tx/hourly.html", "AUSTIN", "", ""},
        {"missing page", "http://roundup.invalid/iwin/nf/hourly.html", "NOWHERE", nullptr, ""},
        {"server error", "http://roundup.invalid/iwin/err/hourly.html", "ERR", nullptr, ""},
        {"Hawaii", "http://hawaii.invalid/iwin/hi/hourly.html", "HILO", nullptr, ""},
    };
    // Form4 is unloaded and the messages are cleared every round, so loaded() and shown reflect
    // only this call on row 3.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        views::Form4::Unload();
        messages.shown.clear();
        place(3, c.url, c.place);
        alerts::Show_State_Warnings(3);
        if (!c.text) {
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.shown[0].prompt, "Warnings Not Available!");
            EXPECT_EQ(messages.shown[0].title, "Nubicast");
            EXPECT_EQ(views::Form4::loaded(), nullptr);
            continue;
        }
        EXPECT_TRUE(messages.shown.isEmpty());
        views::Form4 *viewer = views::Form4::loaded();
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->isVisible());
        EXPECT_EQ(viewer->Caption(), "Nubicast State Wide Warnings");
        const QString text = viewer->Text1->toPlainText();
        // An empty expected text means the page itself is shown, so only its pieces are checked.
        // The AUSTIN case still opens the viewer with the bulletin but selects nothing.
        if (*c.text) {
            EXPECT_EQ(text, c.text);
        } else {
            // Tags, "NNNN" and the last 138 characters are gone; the bulletin stays.
            EXPECT_TRUE(text.contains("SEVERE THUNDERSTORM WARNING"));
            EXPECT_FALSE(text.contains("<b>") || text.contains("NNNN"));
            EXPECT_FALSE(text.contains(QChar(1)));
            EXPECT_EQ(p.status.panel(1), "Text Processing Complete");
        }
        const QTextCursor cursor = viewer->Text1->textCursor();
        EXPECT_EQ(cursor.selectedText(), c.selected);
        if (*c.selected) {
            // The selection starts at the place's first occurrence. For DALLAS, that is in "FOR
            // DALLAS COUNTY", ahead of the one in the flood watch line.
            EXPECT_EQ(cursor.selectionStart(), text.indexOf(c.selected));
        }
    }
    // The Hawaii page is never asked for.
    EXPECT_EQ(server.count("http://hawaii.invalid/iwin/hi/allwarnings.html"), 0);
    // The hosts and the viewer are put back so the next test starts without them.
    core::hosts() = core::Hosts();
    views::Form4::Unload();
}

// What the check makes of a warnings page, the viewer shows: a row in the warning colour
// gets its bulletin (also one shorter than the trailer the cleaning cuts), a green row its
// no-warnings line, and a row whose page said nothing (empty, mark-up only, a server's
// error page) the not-available message, never an empty window.
TEST_F(Served, TheViewerShowsWhatTheCheckFound) {
    auto &messages =
        dynamic_cast<platform::ScriptedMessageService &>(platform::MessageService::instance());
    struct Case {
        const char *what;
        QByteArray page;
        uint32_t colour;
        const char *shown; // nullptr: "Warnings Not Available!"
    } cases[] = {
        {"short bulletin", "<html><body>WINTER STORM WARNING FOR ANCHORAGE</body></html>",
         platform::Red, "WINTER STORM WARNING FOR ANCHORAGE"},
        {"not currently available", "<html>All Warnings are not currently available</html>",
         platform::Green, "No Current Warnings for ANCHORAGE"},
        {"no warnings", "<p>No Warnings currently in Effect</p>", platform::Green,
         "No Current Warnings for ANCHORAGE"},
        {"empty page", "", platform::ButtonFace, nullptr},
        {"mark-up only", "<html><body>\r\n </body></html>", platform::ButtonFace, nullptr},
        {"server error", "Mapping Server Error 12", platform::ButtonFace, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // &c - cases gives each case its own directory. For example, "empty page" uses /iwin/3/,
        // so no case reads another case's page.
        const QString dir = QString("http://roundup.invalid/iwin/%1/").arg(&c - cases);
        server.add(dir + "allwarnings.html", c.page);
        place(4, dir + "hourly.html", "ANCHORAGE");
        // The cache is cleared so the check downloads this case's page rather than reusing an
        // earlier result for row 4.
        alerts::Clear_Warning_Cache();
        // The check runs before the viewer is opened, so the colour it sets can be compared with
        // what Show_State_Warnings then displays.
        alerts::Check_Warnings(4, 0);
        EXPECT_EQ(p.grid.warning(4), c.colour);

        views::Form4::Unload();
        messages.shown.clear();
        alerts::Show_State_Warnings(4);
        views::Form4 *viewer = views::Form4::loaded();
        if (!c.shown) {
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.shown[0].prompt, "Warnings Not Available!");
            // On failure the viewer may be missing or merely hidden, and either is accepted.
            EXPECT_TRUE(!viewer || !viewer->isVisible());
            continue;
        }
        EXPECT_TRUE(messages.shown.isEmpty());
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->isVisible());
        // The text is trimmed before comparing, so whitespace the cleaning leaves around the
        // bulletin does not count.
        EXPECT_EQ(viewer->Text1->toPlainText().trimmed(), c.shown);
    }
    // The viewer and the recorded messages are cleared so nothing carries into the next test.
    views::Form4::Unload();
    messages.shown.clear();
}
