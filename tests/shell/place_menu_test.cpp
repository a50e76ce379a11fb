// The per-place pop-up menu of the grid: a right click on a place opens its eight items
// for that row, a left click opens nothing, and "UV US Map" goes to the picture road.
#include "core/program.h"
#include "info/text_pages.h"
#include "pictures/picture_road.h"
#include "shell/main_window.h"
#include "test_env.h"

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
