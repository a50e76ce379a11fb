// The place catalogue: the states-and-cities file (as shipped and malformed), the state
// list drawn from it and the built-in alternate-site table.
#include "options_window_harness.h"

#include "core/hosts.h"
#include "core/place_catalogue.h"
#include "core/state_site_table.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Collects the item texts of a list widget in row order, so that a whole list can be compared in
// one expectation.
QStringList listTexts(const QListWidget *list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

// Well-formed variants of the file load the same states; broken ones end the program
// with their message.
TEST(PlaceCatalogue, StatesFileVariants) {
    // Each state block is a state name, its roundup page and then its cities, with a blank line
    // between two states.
    const QStringList twoStates = {"[US States/Cities]",
                                   "Texas",
                                   "http://roundup.nubicast.example/iwin/tx/hourly.html",
                                   "DALLAS",
                                   "HOUSTON",
                                   "",
                                   "Utah",
                                   "http://roundup.nubicast.example/iwin/ut/hourly.html",
                                   "OGDEN"};
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *message; // empty: loads Texas and Utah
    };
    // The first five variants must load the same two states, and the last three must stop with one
    // critical message; "empty file" is a bare line end because an empty array means that no file
    // is written at all.
    const std::vector<Case> cases = {
        {"blank line before [END]", crlf(twoStates + QStringList{"", "[END]"}), ""},
        {"no blank line before [END]", crlf(twoStates + QStringList{"[END]"}), ""},
        {"no [END] at all", crlf(twoStates), ""},
        {"no [END] and no final line end", twoStates.join("\n").toLatin1(), ""},
        {"lines after [END] are not read", crlf(twoStates + QStringList{"[END]", "", "Ohio", "x"}),
         ""},
        {"missing file", QByteArray(), "File is missing!"},
        {"wrong first line", crlf(QStringList{"[US States]"} + twoStates.mid(1)),
         "Incorrect File Structure!"},
        {"empty file", QByteArray("\r\n"), "Incorrect File Structure!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh environment for each case keeps one variant's file from leaking into the next.
        TestEnv env;
        // The message record is shared across cases, so it is cleared before every load.
        messages().shown.clear();
        if (!c.bytes.isEmpty()) env.writeProgramFile("states_cities.OVD", c.bytes);
        shell::Form2 form;
        const bool loaded = form.Form_Load();
        // A non-empty message marks a case that must fail, and a failed load leaves no lists to
        // check.
        if (*c.message) {
            EXPECT_FALSE(loaded);
            ASSERT_EQ(messages().shown.size(), 1);
            EXPECT_EQ(messages().shown[0].prompt, c.message);
            EXPECT_EQ(messages().shown[0].buttons, platform::mb::Critical);
            EXPECT_EQ(messages().shown[0].title, "Nubicast");
            continue;
        }
        EXPECT_TRUE(loaded);
        EXPECT_TRUE(messages().shown.isEmpty());
        EXPECT_EQ(listTexts(form.List1), (QStringList{"Texas", "Utah"}));
        // List5 keeps one roundup page per state at the state's index, so its last entry is
        // Utah's.
        EXPECT_EQ(form.List5.last(), "http://roundup.nubicast.example/iwin/ut/hourly.html");
        // List4 keeps the file's lines and ends in "[END]" even for the variants that have no
        // "[END]" or no final line end.
        EXPECT_EQ(form.List4.last(), "[END]");
        // List2 first shows the cities of the first state.
        EXPECT_EQ(listTexts(form.List2), (QStringList{"DALLAS", "HOUSTON"}));
        // Selecting Utah refills List2 from that state's block.
        form.List1->setCurrentRow(1);
        EXPECT_EQ(listTexts(form.List2), QStringList{"OGDEN"});
        // List7 follows the selection too; "Bryce Canyon" is not in the file, so List7 is not
        // filled from the file.
        EXPECT_EQ(form.List7->item(0)->text(), "Bryce Canyon");
    }
}

// The shipped file: every state of the built-in table, in capitals as the roundup pages
// print them, each with its roundup page.
TEST(PlaceCatalogue, ShippedStatesFile) {
    // readStatesFile puts the raw lines into List4, and Load_State_List then draws the state names
    // (List1) and the roundup pages (List5) from them, index for index.
    QStringList List4, List1, List5;
    ASSERT_EQ(core::readStatesFile(QStringLiteral(NUBICAST_SHARE) + "/States_Cities.ovd", List4),
              core::StatesFileStatus::Loaded);
    core::Load_State_List(List4, List1, List5);

    // The built-in table marks each state with a leading '*', which is cut off so that the names
    // can be compared.
    QStringList alternateStates;
    for (const QString &row : core::builtInAlternateSites())
        if (row.startsWith('*')) alternateStates << row.mid(1);
    // The two lists are compared as sets, so the order may differ, but no state may be missing or
    // extra.
    EXPECT_EQ(QSet<QString>(List1.begin(), List1.end()),
              QSet<QString>(alternateStates.begin(), alternateStates.end()));
    ASSERT_EQ(List1.size(), 51);

    const QRegularExpression roundup(
        "^http://roundup\\.nubicast\\.example/iwin/[a-z]{2}/hourly\\.html$");
    for (int j = 0; j < List1.size(); ++j) {
        SCOPED_TRACE(List1[j].toStdString());
        // Hawaii's page is built on a separate host, so it is checked against hosts().HawaiiHost
        // and not against the pattern.
        if (List1[j] == "Hawaii")
            EXPECT_EQ(List5[j], "http://" + core::hosts().HawaiiHost + "/iwin/hi/hourly.html");
        else
            EXPECT_TRUE(roundup.match(List5[j]).hasMatch()) << List5[j].toStdString();
        // primaryCities takes the cities of one state out of the raw lines.
        const QStringList cities = core::primaryCities(List4, List1[j]);
        EXPECT_GE(cities.size(), 8);
        EXPECT_LE(cities.size(), 25);
        for (const QString &city : cities) {
            EXPECT_EQ(city, city.toUpper());
            EXPECT_LE(city.size(), 14) << city.toStdString(); // the roundup's name column
        }
    }
    // List1 and List5 share positions, so a state's index also finds its page.
    EXPECT_EQ(List5[List1.indexOf("Alaska")],
              "http://roundup.nubicast.example/iwin/ak/hourly.html");
}

// The built-in alternate-site table: its size, its blocks and the two templates that differ.
TEST(PlaceCatalogue, BuiltInAlternateTable) {
    // List8 is a flat list: a "*State" row, its address template row and its cities, and the whole
    // list ends in "[END]".
    const QStringList List8 = core::builtInAlternateSites();
    EXPECT_EQ(List8.size(), 797);
    EXPECT_EQ(List8.filter(QRegularExpression("^\\*")).size(), 51);
    EXPECT_EQ(List8.first(), "*Alabama");
    EXPECT_EQ(List8[1], "http://portal.nubicast.example/forecast/@_AL_US_f.html");
    EXPECT_EQ(List8.last(), "[END]");
    // The District of Columbia template has no state code and the Kansas one ends in a space;
    // these are the two templates that differ from the rest.
    EXPECT_EQ(List8[List8.indexOf("*District of Columbia") + 1],
              "http://portal.nubicast.example/forecast/@_US_f.html");
    EXPECT_EQ(List8[List8.indexOf("*Kansas") + 1],
              "http://portal.nubicast.example/forecast/@_KS_US_f.html ");
    // The District of Columbia block takes four rows before Delaware's star row.
    EXPECT_EQ(List8.indexOf("*Delaware"), List8.indexOf("*District of Columbia") + 4);

    // A city row is any row that is not blank, a star row, an address or the end marker.
    int cities = 0;
    for (const QString &row : List8)
        if (!row.isEmpty() && !row.startsWith('*') && !row.startsWith("http") && row != "[END]")
            ++cities;
    EXPECT_EQ(cities, 644);
    EXPECT_EQ(core::alternateCities(List8, "Alabama"),
              (QStringList{"Anniston", "Birmingham", "Centreville", "Dothan", "Huntsville",
                           "Mobile", "Montgomery", "Muscle Shoals", "Ozark", "Tuscaloosa"}));
    // Trailing spaces in city names are kept exactly as the table holds them.
    EXPECT_EQ(core::alternateCities(List8, "Illinois").last(), "Villa Olivia ");
    EXPECT_EQ(core::alternateCities(List8, "Wyoming").last(), "Yellowstone");
    // A state with no star row gives an empty list rather than an error.
    EXPECT_TRUE(core::alternateCities(List8, "Ontario").isEmpty());
}
