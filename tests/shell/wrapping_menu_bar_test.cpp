// The main window's menu bar wraps the menus that do not fit onto a second row, and takes
// them back when the window is wide enough again.
#include "shell/wrapping_menu_bar.h"

#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList shownTitles(const QMenuBar *bar) {
    QStringList titles;
    for (QAction *a : bar->actions())
        if (a->isVisible()) titles << a->text();
    return titles;
}

} // namespace

TEST(WrappingMenuBar, MenusThatDoNotFitGoToASecondRowAndComeBack) {
    QMainWindow window;
    auto *bar = new shell::WrappingMenuBar(&window);
    window.setMenuBar(bar);
    const QStringList captions = {"&File",          "&Refresh", "&Temperature Display",
                                  "&Display",       "&Alerts",  "&Maps && Pictures",
                                  "&Pilot Weather", "&Help"};
    QList<QMenu *> menus;
    for (const QString &caption : captions)
        menus << bar->addMenu(caption);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Wide: one row, nothing on the second.
    window.resize(2000, 200);
    QTest::qWait(20);
    EXPECT_EQ(shownTitles(bar), captions);
    EXPECT_FALSE(bar->secondRow()->isVisible());
    EXPECT_EQ(bar->extraHeight(bar->width()), 0);

    // Narrow: the first row keeps a leading part in order, the second the rest in order, and
    // the bar is one row taller.
    window.resize(300, 200);
    QTest::qWait(20);
    const QStringList first = shownTitles(bar);
    const QStringList second = shownTitles(bar->secondRow());
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(first + second, captions);
    EXPECT_TRUE(bar->secondRow()->isVisible());
    EXPECT_GT(bar->extraHeight(bar->width()), 0);
    EXPECT_EQ(bar->height(), 2 * bar->secondRow()->height());

    // A second-row title opens the very menu of the first row's hidden title.
    QAction *help = bar->secondRow()->actions().last();
    ASSERT_EQ(help->text(), "&Help");
    help->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return menus.last()->isVisible(); }, 2000));
    menus.last()->close();

    // Wide again: all back on one row.
    window.resize(2000, 200);
    QTest::qWait(20);
    EXPECT_EQ(shownTitles(bar), captions);
    EXPECT_FALSE(bar->secondRow()->isVisible());
    EXPECT_TRUE(bar->secondRow()->actions().isEmpty());
}
