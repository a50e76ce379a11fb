// The main window's menus: every item has a handler, and the help, sky and web-cam items
// reach their services.
#include "core/hosts.h"
#include "info/about_window.h"
#include "info/news.h"
#include "options_window_harness.h"
#include "platform/desktop_opener.h"
#include "platform/program_folder.h"
#include "platform/program_launcher.h"
#include "shell/main_window.h"
#include "test_env.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using shell::Form1;
using testing_support::messages;

namespace {
// The handlers of an item: the receivers of its triggered and toggled signals, less the
// menus that show it and the group that ties it to others, which listen to every item.
// (QObject keeps the count of a signal's receivers to itself and its subclasses; a subclass
// may name it as a member of QObject and call it on any object.)
struct Receivers : QObject {
    static int of(QAction *a) {
        int (QObject::*receiversOf)(const char *) const = &Receivers::receivers;
        int count =
            (a->*receiversOf)(SIGNAL(triggered(bool))) + (a->*receiversOf)(SIGNAL(toggled(bool)));
        for (QObject *o : a->associatedObjects())
            if (qobject_cast<QMenu *>(o)) --count;
        if (a->actionGroup()) --count;
        return count;
    }
};

// Every item below a menu, as "Menu > Sub > Item", with its action.
void walk(QMenu *menu, const QString &path, QList<QPair<QString, QAction *>> &items) {
    for (QAction *a : menu->actions()) {
        if (a->isSeparator()) continue;
        const QString name = path + " > " + a->text();
        if (a->menu())
            walk(a->menu(), name, items);
        else
            items.append({name, a});
    }
}

QList<QPair<QString, QAction *>> menuItems(Form1 &main) {
    QList<QPair<QString, QAction *>> items;
    for (QAction *top : main.menuBar()->actions())
        if (top->menu()) walk(top->menu(), top->text(), items);
    return items;
}

struct MenuCommands : ::testing::Test {
    testing_support::TestEnv env;
    platform::RecordingProgramLauncher launcher;
    platform::RecordingDesktopOpener opener;
    void SetUp() override {
        messages().shown.clear();
        messages().answers.clear();
        platform::ProgramLauncher::install(&launcher);
        platform::DesktopOpener::install(&opener);
    }
    void TearDown() override {
        platform::ProgramLauncher::install(nullptr);
        platform::DesktopOpener::install(nullptr);
        messages().shown.clear();
    }
};
} // namespace

TEST_F(MenuCommands, EveryMenuItemHasAHandler) {
    Form1 main;
    const auto items = menuItems(main);
    ASSERT_GT(items.size(), 30);
    QStringList without;
    for (const auto &[name, action] : items)
        if (Receivers::of(action) == 0) without << name;
    EXPECT_TRUE(without.isEmpty()) << without.join("\n").toStdString();

    // The walk finds an item added without a handler, however deep.
    main.mnuStartUp->addAction("Probe");
    bool found = false;
    for (const auto &[name, action] : menuItems(main))
        found |= name == "&Display > On Start-&Up > Probe" && Receivers::of(action) == 0;
    EXPECT_TRUE(found);
}

TEST_F(MenuCommands, HelpSkyAndWebCamItemsStandWhereTheyBelong) {
    Form1 main;
    QStringList names;
    for (const auto &item : menuItems(main))
        names << item.first;
    for (const char *expected : {"&Help > Read &Docs", "&Help > &Latest Nubicast News",
                                 "&Help > &Verify Current Version", "&Help > Check System &Time",
                                 "&Help > &About", "&Maps && Pictures > The Sky > Meteor Showers",
                                 "&Maps && Pictures > Web Cam Pictures > U.S. Weather Cams",
                                 "&Maps && Pictures > Web Cam Pictures > Misc Cams"})
        EXPECT_TRUE(names.contains(expected)) << expected;
}

TEST_F(MenuCommands, ReadDocsOpensTheHelpDocumentInTheProgramFolder) {
    Form1 main;
    main.ReadDocs->trigger();
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0],
              QUrl::fromLocalFile(platform::ProgramFolder::path() + "/nubicast.rtf"));
    EXPECT_TRUE(messages().shown.isEmpty()); // a missing document is the desktop's to report
}

TEST_F(MenuCommands, AboutFromTheMenuStaysUntilOk) {
    Form1 main;
    QString caption;
    QTimer::singleShot(200, [&] {
        info::frmAbout *w = info::frmAbout::loaded();
        ASSERT_NE(w, nullptr);
        caption = w->Caption();
        w->cmdOK->click();
    });
    main.AboutItem->trigger();
    EXPECT_EQ(caption, "About Nubicast Pro");
    EXPECT_EQ(info::frmAbout::loaded(), nullptr);
}

TEST_F(MenuCommands, WebCamListsStartTheViewerWithTheirNumber) {
    Form1 main;
    // No viewer: the box, and the ticks stay as they were.
    main.TheWebCamsList[3]->trigger();
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt,
              "The Web Camera EXE file is missing!\r\nCheck your installation.");
    EXPECT_EQ(messages().shown[0].buttons, platform::mb::Critical);
    EXPECT_EQ(messages().shown[0].title, "Lensvane File Error");
    for (QAction *a : main.TheWebCamsList)
        EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(launcher.starts.isEmpty());

    env.writeProgramFile("lensvane", "#!/bin/sh\n");
    for (int index : {3, 0, 0}) {
        main.TheWebCamsList[index]->trigger();
        ASSERT_FALSE(launcher.starts.isEmpty());
        EXPECT_EQ(launcher.starts.last().program, platform::ProgramFolder::path() + "/lensvane");
        EXPECT_EQ(launcher.starts.last().arguments, QStringList{QString::number(index)});
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(main.TheWebCamsList[i]->isChecked(), i == index) << index << " " << i;
    }
    // A failed start still ticks the list.
    launcher.result = false;
    main.TheWebCamsList[5]->trigger();
    EXPECT_TRUE(main.TheWebCamsList[5]->isChecked());
    EXPECT_FALSE(main.TheWebCamsList[0]->isChecked());
    EXPECT_EQ(messages().shown.size(), 1);
}
