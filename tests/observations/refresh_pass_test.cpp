// The refresh pass: each source layout found and parsed into its row, the rows kept,
// missing or vacant, the line cutting, the UV and warning checks by the row's own source,
// the alternate re-fetch and stations, the conditions log and the small windows' turn.
#include "observations/refresh_pass.h"
#include "platform/colours.h"
#include "served_update.h"

#include <QDir>
#include <QFile>

using namespace observations;
using namespace core;
using testing_support::FixtureServer;
using testing_support::readFixture;

namespace {

// The pass's view of the windows: the watch list, the log choices, and a record of what
// the pass asked the windows to do, in order.
struct FakeWindows : RefreshEnvironment {
    QStringList list;
    LogOptions log;
    QStringList events;
    core::Program &p = core::Program::instance();

    QStringList WatchList() const override { return list; }
    bool EntrySelected(int) const override { return true; }
    LogOptions LogChoices() const override { return log; }
    void Option1_Click(int row) override {
        p.vars.CurrentCity = int16_t(row);
        events << QString("click %1 (row 0 shows %2)").arg(row).arg(p.grid.cell(0, Label2));
    }
    void ShowInSmallWindows(int row) override { events << QString("show %1").arg(row); }
    void SetCaption(const QString &caption) override { events << caption; }
    void Display_Digital() override { events << "digital"; }
};

const QString Hawaii = "http://hawaii.nubicast.example/iwin/hi/hourly.html";
const QString Portal = "http://portal.nubicast.example/forecast/Boston_MA_US_f.html";
const QString Decoded = "http://decoded.nubicast.example/obs/sne.txt";
const QString World = "http://worldobs.nubicast.example/obs/europe.txt";
const QString World2 = "http://metservice.nubicast.example/metsin/world.txt";

QString fixturePage(const char *name) {
    return QString::fromLatin1(readFixture(QString("parser/") + name));
}

class RefreshPass : public testing_support::ServedUpdate {
  protected:
    // A watch-list entry with its address and downloaded page.
    void place(int i, const QString &entry, const QString &url, const QString &page) {
        if (win.list.size() <= i) win.list.resize(i + 1);
        win.list[i] = entry;
        if (i >= 10) return;
        p.vars.SiteURL[i] = url;
        p.vars.SiteOK[i] = !url.isEmpty();
        p.vars.SiteText[i] = page;
    }
    // A UV bulletin with a value for each of the given cities.
    void serveUv(const QList<QPair<QString, QString>> &values) {
        QString bulletin = "UV INDEX FORECAST\n";
        for (const auto &v : values)
            bulletin += v.first.leftJustified(26, ' ') + v.second.leftJustified(3, ' ') + "\n";
        server.add(uvBulletin(), bulletin.toLatin1());
        alerts::Get_UV_Index();
        server.resetCounts();
    }
    QString logText() const {
        QFile f(env.programFolder() + "/Log/OV_Log.txt");
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    FakeWindows win;
};

} // namespace

// Every source layout in one pass, in both units: the row's cells, its indicator, the
// warnings pages fetched (once per address, only for the roundup kinds) and the log.
TEST_F(RefreshPass, EachSourceFillsItsRowByItsLayout) {
    struct Case {
        const char *entry;
        QString url;
        const char *fixture;
        const char *fahrenheit; // Label2 to Label10
        const char *celsius;
        uint32_t indicator;
    };
    const Case cases[] = {
        {"New York - ALBANY", roundup("ny"), "na_roundup.txt",
         "ALBANY|PTSUNNY|72|55|55|S12|30.02R||NR", "ALBANY|PTSUNNY|22|12|55|S19|1017R||NR",
         platform::Green},
        {"New York - BUFFALO", roundup("ny"), "na_roundup.txt",
         "BUFFALO|CLOUDY|31|M|M|NW15G25|30.11F|WCI  19|4",
         "BUFFALO|CLOUDY|-1|M|M|NW24G40|1020F|WCI  19|4", platform::Green},
        {"Alaska - ANCHORAGE", roundup("ak"), "ak_roundup.txt",
         "ANCHORAGE|PARTLY CLOUDY|28|N/A|74|N8|29.85R|W/C 19   Vis 10|5",
         "ANCHORAGE|PARTLY CLOUDY|-3|N/A|74|N13|1011R|W/C 19   Vis 10|5", platform::Red},
        {"Hawaii - HONOLULU", Hawaii, "hi_table.txt", "HONOLULU|MOCLOUDY|82|68|62|NR|30.01R|VOG|NA",
         "HONOLULU|MOCLOUDY|27|20|62|NR|1016R|VOG|NA", platform::ButtonFace},
        {"*Massachusetts - Boston", Portal, "portal_boston.html",
         "BOSTON|CLOUDY|72| 55| 55|NW12|NR||NA", "BOSTON|CLOUDY|72| 55| 55|NW12|NR||NA",
         platform::ButtonFace},
        // The city first occurs above "Station"; the line is cut from below it.
        {"Southern New England - PROVIDENCE", Decoded, "decoded_obs.txt",
         "PROVIDENCE|PTCLOUDY|70|57|60|SW9|30.00||NA", "PROVIDENCE|PTCLOUDY|21|13|60|SW14|1015||NA",
         platform::ButtonFace},
        {"Europe - LONDON", World, "world_obs.txt", "LONDON|CLOUDY|59|NA|NA|NA|NA|NA|NA",
         "LONDON|CLOUDY|15|NA|NA|NA|NA|NA|NA", platform::ButtonFace},
        {"World - Madrid", World2, "world2.txt", "MADRID|SUNNY|87/75|NA|NA|NA|NA|NA|NA",
         "MADRID|SUNNY|31/24|NA|NA|NA|NA|NA|NA", platform::ButtonFace},
    };
    server.add(warningsOf("ny"), "All Warnings are not currently available");
    server.add(warningsOf("ak"), "WINTER STORM WARNING FOR ANCHORAGE AND THE VALLEY");
    serveUv({{"BUFFALO", "4"}, {"ANCHORAGE", "5"}});
    win.log = {true, false, true, false};

    for (bool celsius : {false, true}) {
        p.vars.Celsius = celsius;
        for (int i = 0; i < int(std::size(cases)); ++i)
            place(i, cases[i].entry, cases[i].url, fixturePage(cases[i].fixture));
        fillRow(8, "old");
        fillRow(9, "old");
        Update_Sites(win);
        for (int i = 0; i < int(std::size(cases)); ++i) {
            SCOPED_TRACE(std::string(cases[i].entry) + (celsius ? " Celsius" : " Fahrenheit"));
            EXPECT_EQ(row(i), celsius ? cases[i].celsius : cases[i].fahrenheit);
            EXPECT_EQ(p.grid.warning(i), cases[i].indicator);
        }
        EXPECT_EQ(row(8), "||||||||");
        EXPECT_EQ(row(9), "||||||||");
        EXPECT_EQ(p.grid.tip(0), "ALBANY, New York ");
        EXPECT_EQ(p.grid.tip(4), "BOSTON, *Massachusetts ");
        EXPECT_EQ(p.vars.WarnPending[2], -1);
    }
    // One warnings page per roundup address and pass; none for the other kinds.
    EXPECT_EQ(server.count(warningsOf("ny")), 2);
    EXPECT_EQ(server.count(warningsOf("ak")), 2);
    EXPECT_EQ(server.total(), 4);
    // One short record per worked place and pass.
    const QStringList records = logText().split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(records.size(), 16);
    EXPECT_TRUE(records[0].startsWith("|New York - ALBANY|"));
    EXPECT_TRUE(records[0].endsWith("|PTSUNNY|72|55|55|S12|30.02R|NR||"));
    EXPECT_TRUE(records[15].startsWith("|World - Madrid|"));
}

// A row whose line is not cut out takes the source code of its own address, not the one
// determined for the row before: the Hawaii mode and the world sources' skip of the checks
// belong to the rows that have them.
TEST_F(RefreshPass, RowsNotCutOutUseTheirOwnSource) {
    server.add(warningsOf("tx"), "All Warnings are not currently available");
    server.add("http://hawaii.nubicast.example/iwin/hi/allwarnings.html",
               "All Warnings are not currently available");
    serveUv({{"DALLAS", "9"}, {"HOUSTON", "8"}});
    const QString tx = "TXZ001\r\nDALLAS         PTSUNNY    72   55  55 S12      30.02R\r\n";
    place(0, "Hawaii - HONOLULU", Hawaii, fixturePage("hi_table.txt"));
    place(1, "Texas - HOUSTON", roundup("tx"), tx); // not on the page
    place(2, "Europe - LONDON", World, fixturePage("world_obs.txt"));
    place(3, "Texas - DALLAS", roundup("tx"), "TXZ001\r\nDALLAS  no line end"); // no line end
    place(4, "Hawaii - HILO", Hawaii, "nothing here");                          // not found
    Update_Sites(win);

    EXPECT_EQ(row(1), "HOUSTON|NOT AVBL|||||||8");
    EXPECT_EQ(p.grid.warning(1), platform::Green); // checked in mode 0
    EXPECT_EQ(row(3), "DALLAS||||||||9");          // kept, checks made
    EXPECT_EQ(p.grid.warning(3), platform::Green);
    EXPECT_EQ(row(4), "HILO|NOT AVBL|||||||NR");
    EXPECT_EQ(p.grid.warning(4), platform::ButtonFace); // Hawaii mode: nothing fetched
    EXPECT_EQ(server.count("http://hawaii.nubicast.example/iwin/hi/allwarnings.html"), 0);
    EXPECT_EQ(server.count(warningsOf("tx")), 1); // row 3 reuses row 1's page
}

// Rows that keep their cells, rows that become missing, and what the checks still do.
TEST_F(RefreshPass, KeptAndMissingRows) {
    struct Case {
        const char *what;
        const char *entry;
        QString url;
        QString page;
        bool keepLast;
        const char *before; // Label2 to Label10 before the pass
        const char *after;
        uint32_t indicator;
    };
    const QString ny = fixturePage("na_roundup.txt");
    const Case cases[] = {
        {"empty page, filled row: kept, UV and warnings still run", "New York - BOSTON",
         roundup("ny"), "", false, "X|SKY|70|50|40|N5|30.00R|REM|3",
         "BOSTON|SKY|70|50|40|N5|30.00R|REM|7", platform::Green},
        {"empty page, portal row: kept, UV and warnings still run", "*Massachusetts - Boston",
         Portal, "", false, "X|SKY|70|50|40|N5|30.00R|REM|3", "BOSTON|SKY|70|50|40|N5|30.00R|REM|7",
         platform::Green},
        {"empty page, decoded row: kept, no checks", "Southern New England - BOSTON", Decoded, "",
         false, "X|SKY|70|50|40|N5|30.00R|REM|3", "BOSTON|SKY|70|50|40|N5|30.00R|REM|3",
         platform::ButtonFace},
        {"empty page, no temperature: missing, UV filled", "New York - BOSTON", roundup("ny"), "",
         false, "X|SKY||50|40|N5|30.00R|REM|3", "BOSTON|NOT AVBL|||||||7", platform::Green},
        {"missing decoded row: no UV, no warnings", "Southern New England - SALEM", Decoded,
         fixturePage("decoded_obs.txt"), false, "X|SKY|70|50|40|N5|30.00R|REM|3",
         "SALEM|NOT AVBL|||||||NR", platform::ButtonFace},
        {"Keep Last holds a mixed-case place", "*Florida - St. Petersburg", roundup("fl"),
         "FLZ001\r\n", true, "X|SKY|70|50|40|N5|30.00R|REM|3",
         "ST. PETERSBURG|SKY|70|50|40|N5|30.00R|REM|NR", platform::ButtonFace},
        {"Keep Last needs a sky cell", "*Florida - St. Petersburg", roundup("fl"), "FLZ001\r\n",
         true, "X||70|50|40|N5|30.00R|REM|3", "ST. PETERSBURG|NOT AVBL|||||||NR",
         platform::ButtonFace},
        {"without Keep Last the place is missing", "*Florida - St. Petersburg", roundup("fl"),
         "FLZ001\r\n", false, "X|SKY|70|50|40|N5|30.00R|REM|3", "ST. PETERSBURG|NOT AVBL|||||||NR",
         platform::ButtonFace},
        {"only above the zone header: not found", "New York - RWRALB", roundup("ny"), ny, false,
         "X|SKY|70|50|40|N5|30.00R|REM|3", "RWRALB|NOT AVBL|||||||NR", platform::Green},
        {"no line end after the city: cells kept", "New York - ALBANY", roundup("ny"),
         "NYZ001\r\nALBANY         PTSUNNY    72", false, "X|SKY|70|50|40|N5|30.00R|REM|3",
         "ALBANY|SKY|70|50|40|N5|30.00R|REM|NR", platform::Green},
    };
    server.add(warningsOf("ny"), "All Warnings are not currently available");
    server.setMode(warningsOf("fl"), FixtureServer::Mode::Refuse);
    server.add("http://portal.nubicast.example/forecast/allwarnings.html",
               "All Warnings are not currently available");
    serveUv({{"BOSTON", "7"}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        p.vars.KeepLast = c.keepLast;
        win.list.clear();
        place(0, c.entry, c.url, c.page);
        const QStringList before = QString(c.before).split('|');
        for (int label = Label2; label <= Label10; ++label)
            p.grid.setCell(0, label, before[label - Label2]);
        Update_Sites(win);
        EXPECT_EQ(row(0), c.after);
        EXPECT_EQ(p.grid.warning(0), c.indicator);
    }
    EXPECT_EQ(server.count(warningsOf("ny")), 4);
}

// The report line: from the city (or the blank before it) to the line end; a line of 26
// characters or fewer is skipped and the search goes on after it.
TEST_F(RefreshPass, ReportLineIsCutFromThePlaceToTheLineEnd) {
    const QString good = "DALLAS         PTSUNNY    72   55  55 S12      30.02R";
    struct Case {
        const char *what;
        QString page;
        const char *after; // Label3 to Label9
    };
    const Case cases[] = {
        {"26 characters: skipped", "TXZ\r\nDALLAS         NOT AVBL   \r\n" + good + "\r\n",
         "PTSUNNY|72|55|55|S12|30.02R|"},
        {"27 characters: the report line", "TXZ\r\nDALLAS         NOT AVBL    \r\n" + good + "\r\n",
         "NOT AVBL||||||"},
        {"the blank before the place counts",
         "TXZ\r\n DALLAS         NOT AVBL   \r\n" + good + "\r\n", "NOT AVBL||||||"},
        {"line feeds alone end lines", "TXZ\nDALLAS         NOT AVBL   \n" + good + "\n",
         "PTSUNNY|72|55|55|S12|30.02R|"},
        {"the search starts at the state's zone header",
         "DALLAS         NOT AVBL    \r\nTXZ001\r\n" + good + "\r\n",
         "PTSUNNY|72|55|55|S12|30.02R|"},
        {"a heading that begins with the place is no report line",
         "TXZ001\r\nDALLAS, FORT WORTH, ARLINGTON, AND VICINITY\r\n" + good + "\r\n",
         "PTSUNNY|72|55|55|S12|30.02R|"},
        {"a heading that names the place further on is no report line",
         "TXZ001\nFORT WORTH, DALLAS AND DENTON COUNTIES TODAY\n" + good + "\n",
         "PTSUNNY|72|55|55|S12|30.02R|"},
        {"line feeds with a stray carriage return further on",
         "TXZ\n" + good + "\nWACO           CLOUDY     70   50  49 S8       30.01S\n\r\n",
         "PTSUNNY|72|55|55|S12|30.02R|"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        place(0, "Texas - DALLAS", roundup("tx"), c.page);
        fillRow(0, "was");
        Update_Sites(win);
        EXPECT_EQ(row(0).section('|', 1, 7), c.after);
    }
}

// A missing place is fetched once more from its state's alternate observation file, then
// goes to the alternate stations; a re-fetched row without a remark says so.
TEST_F(RefreshPass, MissingPlacesTryTheAlternateFileOnceThenAlternateStations) {
    const QString nyObs = "NEW YORK OBSERVATIONS\r\n"
                          "ELMIRA         CLOUDY     61   50  67 W8       30.05S\r\n";
    server.add(core::hosts().AltObsBase() + "NY.OBS", nyObs.toLatin1());
    server.setMode(core::hosts().AltObsBase() + "TX.OBS", FixtureServer::Mode::Refuse);
    server.add(warningsOf("ny"), "All Warnings are not currently available");
    p.menu.CheckAlternate = true;
    const QString ny = fixturePage("na_roundup.txt");
    place(0, "New York - ELMIRA", roundup("ny"), ny);                // NOT AVBL: found in NY.OBS
    place(1, "New York - GLENS FALLS", roundup("ny"), ny);           // not in NY.OBS: still missing
    place(2, "Hawaii - LANAI", Hawaii, fixturePage("hi_table.txt")); // never re-fetched
    place(3, "Texas - WACO", roundup("tx"), "TXZ001\r\n");           // re-fetch fails
    place(4, "New York - BUFFALO", roundup("ny"), ny);               // found: no re-fetch
    Update_Sites(win);

    EXPECT_EQ(row(0), "ELMIRA|CLOUDY|61|50|67|W8|30.05S|Alt. Site Checked|NR");
    EXPECT_EQ(row(1), "GLENS FALLS|NOT AVBL||||||Alt. Site Checked|NR");
    EXPECT_EQ(row(2), "LANAI|NOT AVBL||||||Alt. Site Checked|NR");
    EXPECT_EQ(row(3), "WACO|NOT AVBL||||||Alt. Site Checked|NR");
    EXPECT_EQ(p.vars.SiteText[3], "TXZ001\r\n"); // a failed re-fetch keeps the page
    EXPECT_EQ(p.vars.SiteText[1], nyObs);
    EXPECT_EQ(row(4).section('|', 0, 2), "BUFFALO|CLOUDY|31");
    EXPECT_EQ(server.count(core::hosts().AltObsBase() + "NY.OBS"), 2);
    EXPECT_EQ(server.count(core::hosts().AltObsBase() + "HI.OBS"), 0);

    // With the station list and the conditions file, a missing place takes an alternate
    // station's values; its remark replaces the re-fetch mark.
    env.writeProgramFile("alter1.ovd", readFixture("alternate/alter1.ovd"));
    p.vars.RoundupText = QString::fromLatin1(readFixture("alternate/CONDITIONS.TXT"));
    win.list.clear();
    place(0, "New York - ALBANY", roundup("ny"), "NYZ001\r\n");
    Update_Sites(win);
    EXPECT_EQ(row(0), "ALBANY|PARTLY CLOUDY|72|NR|45|N10|NR|Alternate Site Used|NR");
    EXPECT_TRUE(p.vars.RoundupText.isEmpty());
    // Without "Check Alternate Site" nothing is re-fetched, the stations are still asked.
    p.menu.CheckAlternate = false;
    server.resetCounts();
    p.vars.RoundupText = QString::fromLatin1(readFixture("alternate/CONDITIONS.TXT"));
    place(0, "New York - ALBANY", roundup("ny"), "NYZ001\r\n");
    Update_Sites(win);
    EXPECT_EQ(row(0), "ALBANY|PARTLY CLOUDY|72|NR|45|N10|NR|Alternate Site Used|NR");
    EXPECT_EQ(server.count(core::hosts().AltObsBase() + "NY.OBS"), 0);
}

// The watch list's shape: empty, longer than the grid, shorter than the selected row.
TEST_F(RefreshPass, ListShapesAndTheSmallWindowsTurn) {
    win.log = {true, false, true, false};
    const QString tx = "TXZ001\r\nDALLAS         PTSUNNY    72   55  55 S12      30.02R\r\n";
    const QString caption = "Nubicast 1.8.4";

    // Empty: every row vacant, row 0 selected and shown.
    for (int i = 0; i < 10; ++i)
        fillRow(i, "old");
    p.vars.CurrentCity = 4;
    p.status.setPanel(1, "Nubicast Recovering DATA ..... Please Wait");
    p.vars.RoundupText = "roundup";
    Update_Sites(win);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(row(i), "||||||||") << i;
    EXPECT_EQ(p.vars.CurrentCity, 0);
    EXPECT_EQ(win.events, QStringList({"click 0 (row 0 shows old)", caption, "show 0",
                                       "click 0 (row 0 shows )", "digital"}));
    EXPECT_EQ(p.status.panel(1), "");
    EXPECT_EQ(p.vars.RoundupText, "");

    // Twelve entries: ten rows worked and logged (no bulletin read yet: DALLAS's UV value is
    // still empty).
    win.events.clear();
    for (int i = 0; i < 12; ++i)
        place(i, QString("Texas - DALLAS"), roundup("tx"), tx);
    Update_Sites(win);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(row(i), "DALLAS|PTSUNNY|72|55|55|S12|30.02R||") << i;
    EXPECT_EQ(logText().count("\r\n"), 10);

    // A selected row beyond a list of three: row 0 is selected before any row is worked;
    // the rows after the list are emptied.
    win.list.resize(3);
    place(0, "Texas - WACO", roundup("tx"), tx);
    p.vars.CurrentCity = 7;
    win.events.clear();
    Update_Sites(win);
    EXPECT_EQ(win.events.first(), "click 0 (row 0 shows DALLAS)");
    EXPECT_EQ(win.events.mid(1),
              QStringList({caption, "show 0", "click 0 (row 0 shows WACO)", "digital"}));
    EXPECT_EQ(row(2), "DALLAS|PTSUNNY|72|55|55|S12|30.02R||");
    for (int i = 3; i < 10; ++i)
        EXPECT_EQ(row(i), "||||||||") << i;
}

TEST(SourceCode, FirstMatchingTestDecides) {
    const struct {
        QString url;
        const char *code;
    } cases[] = {
        {"http://roundup.nubicast.example/iwin/ak/hourly.html", "AK"},
        {"http://hawaii.nubicast.example/iwin/ak/hourly.html", "AK"},
        {"http://hawaii.nubicast.example/iwin/hi/hourly.html", "HI"},
        {"http://worldobs.nubicast.example/x.txt", "W1"},
        {"http://worldobs.nubicast.example", "NA"},
        {"http://metservice.nubicast.example/metsin/x", "W2"},
        {"http://metservice.nubicast.example/other", "NA"},
        {"http://decoded.nubicast.example/x", "CA"},
        {"http://portal.nubicast.example/forecast/Tulsa_OK_US_f.html", "UA"},
        {"http://roundup.nubicast.example/iwin/tx/hourly.html", "NA"},
        {"", "NA"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Source_Code(c.url), c.code) << c.url.toStdString();
}
