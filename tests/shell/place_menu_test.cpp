// The per-place pop-up menu of the grid: a right click on a place opens its eight items
// for that row, a left click opens nothing, "UV US Map" goes to the picture road, and the
// text items open a text or a message.
#include "alerts/warnings.h"
#include "core/hosts.h"
#include "core/program.h"
#include "fixture_server.h"
#include "info/text_pages.h"
#include "pictures/picture_road.h"
#include "platform/colours.h"
#include "platform/message_service.h"
#include "shell/main_window.h"
#include "test_env.h"
#include "views/text_viewer.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

using core::Program;
using shell::Form1;

namespace {
class RecordingRoads : public pictures::PictureRoads {
  public:
    QStringList calls;
    void Show_Picture(const QString &address, const QString &title) override {
        calls << "picture " + address + " | " + title;
    }
    void Show_Animation(const QString &address, const QString &title) override {
        calls << "animation " + address + " | " + title;
    }
    void Show_Scraped_Picture(const QString &spec, const QString &title) override {
        calls << "scraped " + spec + " | " + title;
    }
    void Show_Nexrad(const QString &spec, const QString &title, int16_t) override {
        calls << "nexrad " + spec + " | " + title;
    }
};

QStringList captions(const QMenu *menu) {
    QStringList out;
    for (const QAction *a : menu->actions())
        out << (a->isSeparator() ? QString("-") : a->text());
    return out;
}
} // namespace

TEST(PlaceMenu, RightClickOnARowOpensItsMenuAndLeftClickNothing) {
    testing_support::TestEnv env;
    Form1 main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QLabel *place = main.cells[3][0];
    QTest::mouseClick(place, Qt::RightButton);
    EXPECT_EQ(Program::instance().vars.PopupCity, 3);
    EXPECT_TRUE(main.ForUvWarn->isVisible());
    EXPECT_EQ(
        captions(main.ForUvWarn),
        QStringList({"Local 3 Day Forcast", "State Forecast", "Weather Warning", "Uv Forecast",
                     "UV US Map", "Weather History", "Display City Log", "Display General Log"}));
    main.ForUvWarn->hide();

    QTest::mouseClick(main.cells[5][0], Qt::LeftButton);
    EXPECT_EQ(Program::instance().vars.PopupCity, -1);
    EXPECT_FALSE(main.ForUvWarn->isVisible());

    // The small windows open the same menu for the row they set.
    Program::instance().vars.PopupCity = 2;
    main.PopUpPlaceMenu(QPoint(10, 10));
    EXPECT_TRUE(main.ForUvWarn->isVisible());
    main.ForUvWarn->hide();

    RecordingRoads roads;
    pictures::setRoads(&roads);
    main.StateInfo[4]->trigger();
    pictures::setRoads(nullptr);
    EXPECT_EQ(roads.calls, QStringList{"picture " + info::UV_US_Map_Address() + " | US UV Index"});
    EXPECT_TRUE(info::UV_US_Map_Address().endsWith("/WEATHER/accu.data/uv.gif"));
}

TEST(PlaceMenu, TextMenusStandWhereTheUserLooksForThem) {
    testing_support::TestEnv env;
    Form1 main;
    QMenu *maps = nullptr, *horoscope = nullptr;
    for (QAction *a : main.menuBar()->actions()) {
        if (a->text() == "&Maps && Pictures") maps = a->menu();
        if (a->text() == "H&oroscope") horoscope = a->menu();
    }
    ASSERT_NE(maps, nullptr);
    ASSERT_NE(horoscope, nullptr);
    EXPECT_TRUE(captions(maps).contains("The Sky"));
    EXPECT_TRUE(captions(maps).contains("&Today In History"));
    // The sky menu also holds the meteor showers and the moon phase picture.
    QStringList sky = captions(main.mnuSky);
    sky.removeAll("Meteor Showers");
    sky.removeAll("Show Moon Phase");
    EXPECT_EQ(
        sky, QStringList({"The Sky This Week", "The Sky This Month", "Sun-Moon-Planets Rise/Set"}));
    EXPECT_EQ(captions(horoscope),
              QStringList({"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
                           "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"}));
}

// On a filled row every text item of the menu opens its text or its not-available
// message, never an empty window: a state page without text, a warning bulletin shorter
// than the trailer the cleaning cuts, pages the server does not have.
TEST(PlaceMenu, EveryTextItemOfAFilledRowOpensItsTextOrItsMessage) {
    testing_support::TestEnv env;
    testing_support::FixtureServer server;
    ASSERT_NE(server.start(), 0);
    testing_support::useFixtureProxy(server.port());
    auto &messages =
        dynamic_cast<platform::ScriptedMessageService &>(platform::MessageService::instance());
    Form1 main;
    Program &p = Program::instance();
    const QString dir = core::hosts().RoundupBase() + "ak/";
    p.vars.SiteURL[3] = dir + "hourly.html";
    p.grid.setCell(3, core::Label2, "ANCHORAGE");
    p.grid.setCell(3, core::Label3, "PARTLY CLOUDY");
    server.add(dir + "allwarnings.html",
               "<html><body>WINTER STORM WARNING FOR ANCHORAGE</body></html>");
    server.add(dir + "state.html", "<html><body>\r\n</body></html>");
    alerts::Check_Warnings(3, 0);
    ASSERT_EQ(p.grid.warning(3), platform::Red);

    struct Case {
        int item;
        const char *message; // the not-available message, or nullptr for a text
        const char *text;    // the start of the viewer's text
    } cases[] = {
        {0, "Forecast Not Available!", nullptr},
        {1, "Forecast Not Available!", nullptr},
        {2, nullptr, "WINTER STORM WARNING FOR ANCHORAGE"},
        {5, nullptr, "Problem Encountered."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        views::Form4::Unload();
        messages.shown.clear();
        p.vars.PopupCity = 3;
        main.StateInfo[size_t(c.item)]->trigger();
        views::Form4 *viewer = views::Form4::loaded();
        if (c.message) {
            ASSERT_EQ(messages.shown.size(), 1);
            EXPECT_EQ(messages.shown[0].prompt, c.message);
            EXPECT_TRUE(!viewer || !viewer->isVisible());
        } else {
            EXPECT_TRUE(messages.shown.isEmpty());
            ASSERT_NE(viewer, nullptr);
            EXPECT_TRUE(viewer->isVisible());
            EXPECT_TRUE(viewer->Text1->toPlainText().startsWith(c.text))
                << viewer->Text1->toPlainText().toStdString();
        }
    }
    views::Form4::Unload();
    messages.shown.clear();
    p.Inet1.Cancel();
}
