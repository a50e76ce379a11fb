// The main window's entries for the storm-track and buoy windows: where they stand and
// what they open, also when the storm window is closed during its load.
#include "info/buoy_window.h"
#include "pictures/storm_window.h"
#include "shell/main_window.h"
#include "test_env.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

using shell::Form1;

namespace {
QMenu *menuOf(const QList<QAction *> &actions, const QString &caption) {
    for (QAction *a : actions)
        if (a->menu() && a->text() == caption) return a->menu();
    return nullptr;
}
} // namespace

TEST(StormMenu, EntriesStandWhereTheUserLooksAndOpenTheirWindows) {
    testing_support::TestEnv env;
    Form1 main;
    QMenu *storms = menuOf(main.menuBar()->actions(), "&Tropical Storms");
    QMenu *maps = menuOf(main.menuBar()->actions(), "&Maps && Pictures");
    ASSERT_NE(storms, nullptr);
    ASSERT_NE(maps, nullptr);
    QMenu *sea = menuOf(maps->actions(), "Ocean Maps && Buoys");
    ASSERT_NE(sea, nullptr);
    EXPECT_TRUE(storms->actions().contains(main.Cycloned[0]));
    EXPECT_EQ(main.Cycloned[0]->text(), "&Hurricane Tracking Maps");
    EXPECT_TRUE(sea->actions().contains(main.BouyInfo));
    EXPECT_EQ(main.BouyInfo->text(), "Worldwide Buoy Info");

    // Only item 0 opens the storm window; a second click finds the same window.
    main.Cycloned_Click(1);
    EXPECT_EQ(pictures::Form8::loaded(), nullptr);
    main.Cycloned[0]->trigger();
    pictures::Form8 *storm = pictures::Form8::loaded();
    ASSERT_NE(storm, nullptr);
    EXPECT_TRUE(storm->isVisible());
    EXPECT_EQ(storm->List1->currentItem()->text(), "Atlantic");
    main.Cycloned[0]->trigger();
    EXPECT_EQ(pictures::Form8::loaded(), storm);

    main.BouyInfo->trigger();
    info::Form11 *buoys = info::Form11::loaded();
    ASSERT_NE(buoys, nullptr);
    EXPECT_TRUE(buoys->isVisible());
    EXPECT_FALSE(buoys->isModal());

    pictures::Form8::Unload();
    info::Form11::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pictures::Form8::loaded(), nullptr);
    EXPECT_EQ(info::Form11::loaded(), nullptr);
}

// The storm window closed while its load pumps events: the menu entry returns and brings
// nothing back.
TEST(StormMenu, StormWindowClosedDuringWaitOfItsLoadStaysClosed) {
    testing_support::TestEnv env;
    Form1 main;
    QPointer<pictures::Form8> closed;
    QTimer::singleShot(0, [&closed] {
        closed = pictures::Form8::loaded();
        if (closed) closed->close();
    });
    main.Cycloned[0]->trigger();
    ASSERT_FALSE(closed.isNull());
    EXPECT_EQ(pictures::Form8::loaded(), nullptr);
    EXPECT_FALSE(closed->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    // The entry opens a new window afterwards.
    main.Cycloned[0]->trigger();
    ASSERT_NE(pictures::Form8::loaded(), nullptr);
    EXPECT_TRUE(pictures::Form8::loaded()->isVisible());
    pictures::Form8::Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
