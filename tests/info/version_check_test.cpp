// The version check against published version files: current, outdated and major
// releases, unreachable sites and pages that are no version file, and the update action
// (the update program, its absence or failed start, and the web page).
#include "core/hosts.h"
#include "info/version_check.h"
#include "info_harness.h"
#include "platform/program_folder.h"

#include <QFile>
#include <QFileInfo>

using testing_support::FixtureServer;
using testing_support::PromptAnswer;

namespace {
// Fixture that swaps the program's exit for a counter, so a test can see whether the update action
// would have ended the program without the test process quitting.
struct VersionCheck : testing_support::InfoFixture {
    int exits = 0;
    void SetUp() override {
        InfoFixture::SetUp();
        // Every test in this fixture starts with exits at 0. Only a successful start of the update
        // program is expected to raise it.
        core::Program::instance().hooks.Exit_Program = [this] { ++exits; };
    }
};

// A 200 reply with an HTML body and no version at its start. The check must report it as
// unreachable, not as a version.
const QString CaptivePortal =
    "<html><head><title>Welcome</title></head><body>Sign in to use the free network."
    "</body></html>";
} // namespace

TEST_F(VersionCheck, PublishedVersionsGiveTheirMessageOrPrompt) {
    // Up-to-date and unreachable replies end in an OK message. A newer release opens the
    // three-button panel (0). A newer release marked major opens the two-button panel (1).
    enum Outcome { UpToDate, ThreeButtons, TwoButtons, Unreachable };
    struct Case {
        const char *what;
        QString body;
        FixtureServer::Mode mode;
        int status;
        Outcome outcome;
    } cases[] = {
        {"same version", "1.8.4\r\n", FixtureServer::Mode::Serve, 200, UpToDate},
        {"older version", "1.7.9", FixtureServer::Mode::Serve, 200, UpToDate},
        {"newer version", "1.9.0\r\n", FixtureServer::Mode::Serve, 200, ThreeButtons},
        {"newer major", "1.9.0 MAJOR", FixtureServer::Mode::Serve, 200, TwoButtons},
        {"major in lower case", "2.0.0 major release", FixtureServer::Mode::Serve, 200, TwoButtons},
        {"the marker ERROR", "ERROR", FixtureServer::Mode::Serve, 200, Unreachable},
        {"not-found page", "", FixtureServer::Mode::NotFound, 404, Unreachable},
        {"server error page", "<html>404 Not Found</html>", FixtureServer::Mode::Serve, 404,
         Unreachable},
        {"captive portal", CaptivePortal, FixtureServer::Mode::Serve, 200, Unreachable},
        {"a page that only mentions a version", "Version 1.9.0", FixtureServer::Mode::Serve, 200,
         Unreachable},
        {"connection refused", "", FixtureServer::Mode::Refuse, 200, Unreachable},
    };
    // Each case below publishes its reply at the address the check itself builds. Only the
    // address's tail is pinned down here.
    const QString url = info::VersionFileURL();
    EXPECT_TRUE(url.endsWith("weather/version.nfo"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Body, mode and status are all set in every case, so each case describes its whole reply.
        server.add(url, c.body.toLatin1(), "text/plain");
        server.setMode(url, c.mode);
        server.setStatus(url, c.status);

        // The menu check: a message for every outcome, or the prompt (answered "CANCEL").
        shown().clear();
        // Blanking status panel 1 first means the check below must have written "Version Test
        // Completed" itself, for every outcome.
        core::Program::instance().status.setPanel(1, QString());
        {
            // The cancel button has a different number on each panel: 3 on the two-button panel, 0
            // on the three-button one. PromptAnswer records in panel which panel was shown, or -1
            // if none was.
            PromptAnswer cancel(c.outcome == TwoButtons ? 3 : 0);
            info::OVVersion_Click();
            // For example, "1.9.0 MAJOR" expects panel 1 and "1.9.0" expects panel 0. Every
            // unreachable or up-to-date reply expects -1.
            EXPECT_EQ(cancel.panel, c.outcome == ThreeButtons ? 0
                                    : c.outcome == TwoButtons ? 1
                                                              : -1);
        }
        EXPECT_EQ(core::Program::instance().status.panel(1), "Version Test Completed");
        if (c.outcome == UpToDate || c.outcome == Unreachable) {
            // Exactly one message box: the prompt panel and the OK message never appear together.
            ASSERT_EQ(shown().size(), 1);
            EXPECT_EQ(shown()[0].prompt, c.outcome == UpToDate
                                             ? "Your version is up-to-date!"
                                             : "Site could not be reached at this time!");
            EXPECT_EQ(shown()[0].title, "Verify Version");
            EXPECT_EQ(shown()[0].buttons, platform::mb::OKOnly);
        } else {
            EXPECT_TRUE(shown().isEmpty());
        }

        // The silent check: only the prompt, never a message.
        shown().clear();
        {
            // Answer -1 closes the panel without choosing anything.
            PromptAnswer close(-1);
            // The automatic check shows the same panels as the menu check but stays silent when
            // the reply is current or unreachable.
            info::Auto_Version_Check();
            EXPECT_EQ(close.panel, c.outcome == ThreeButtons ? 0
                                   : c.outcome == TwoButtons ? 1
                                                             : -1);
        }
        EXPECT_TRUE(shown().isEmpty());
        // Cancelled or closed prompts do nothing.
        EXPECT_EQ(views::UpdateChoice, 0);
        // Neither cancelling nor closing may start the update program, open the web page or end
        // the program.
        EXPECT_TRUE(launcher.starts.isEmpty());
        EXPECT_TRUE(opener.opened.isEmpty());
        EXPECT_EQ(exits, 0);
        // Runs pending deleteLater deletions, so nothing the check scheduled for deletion lives on
        // into the next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VersionCheck, JumpOpensTheMakersPageFromEitherPanel) {
    const QString url = info::VersionFileURL();
    // The jump button is 2 on the three-button panel and 5 on the two-button panel. Both must
    // record UpdateChoice 2 and open the same page.
    for (const auto &[body, button] : {std::pair{"1.9.0", 2}, std::pair{"1.9.0 MAJOR", 5}}) {
        SCOPED_TRACE(body);
        opener.opened.clear();
        server.add(url, body, "text/plain");
        PromptAnswer jump(button);
        info::OVVersion_Click();
        EXPECT_EQ(views::UpdateChoice, 2);
        ASSERT_EQ(opener.opened.size(), 1);
        EXPECT_EQ(opener.opened[0].toString(), core::hosts().MakerURL(QString()));
        // The jump opens the page with no message box.
        EXPECT_TRUE(shown().isEmpty());
    }
    EXPECT_EQ(exits, 0);
}

// All three steps share one published reply, "1.9.0", which always leads to the three-button
// panel.
TEST_F(VersionCheck, SmartUpdateStartsACopyOfTheUpdateProgramOrFallsBackToThePage) {
    server.add(info::VersionFileURL(), "1.9.0", "text/plain");
    // The folder where the update program is looked for, where its copy is written and where the
    // copy is started.
    const QString folder = platform::ProgramFolder::path();

    // No update program: the message, then the web page; the program goes on.
    {
        // Answer 1 picks Smart Update on the three-button panel.
        PromptAnswer smart(1);
        info::OVVersion_Click();
    }
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].prompt, "The Smart Update Feature is not available.");
    EXPECT_EQ(shown()[0].title, "Nubicast");
    // The missing program gives a warning box. The page is then opened as a fallback and the
    // program keeps running.
    EXPECT_EQ(shown()[0].buttons, platform::mb::Exclamation);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0].toString(), core::hosts().MakerURL(QString()));
    EXPECT_TRUE(launcher.starts.isEmpty());
    EXPECT_EQ(exits, 0);

    // The update program present: its copy starts with the update list; the program ends.
    env.writeProgramFile("patchrun", "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(folder + "/patchrun",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    shown().clear();
    opener.opened.clear();
    {
        PromptAnswer smart(1);
        // The automatic check carries out Smart Update in the same way as the menu check.
        info::Auto_Version_Check();
    }
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_EQ(launcher.starts[0].program, folder + "/patchrun1");
    // The update list address is the only argument.
    EXPECT_EQ(launcher.starts[0].arguments, QStringList{info::UpdateListURL()});
    EXPECT_TRUE(info::UpdateListURL().endsWith("weather/update.lst"));
    EXPECT_EQ(launcher.starts[0].workingFolder, folder);
    QFile copy(folder + "/patchrun1");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "#!/bin/sh\nexit 0\n");
    EXPECT_TRUE(QFileInfo(copy).isExecutable());
    // A successful start ends the program exactly once. No message is shown and no page is opened.
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(opener.opened.isEmpty());

    // The start fails: no quit; the message and the page instead.
    launcher.result = false;
    {
        // With launcher.result now false, the start is still tried but reported as failed.
        PromptAnswer smart(1);
        info::OVVersion_Click();
    }
    // The second attempt counts as a start, yet exits stays at 1, so a failed start does not end
    // the program.
    EXPECT_EQ(launcher.starts.size(), 2);
    EXPECT_EQ(exits, 1);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_EQ(shown()[0].prompt, "The Smart Update Feature is not available.");
    EXPECT_EQ(opener.opened.size(), 1);
}

// Each dotted part is a number of its own: two-digit parts compare as numbers, and a
// reply that is no version is unreachable, never a fault.
TEST(VersionCompare, DottedPartsCompareAsNumbers) {
    using info::VersionState;
    // A published reply, the running program's major, minor and revision, the expected state, and
    // whether the reply counts as a major release.
    struct Case {
        const char *reply;
        int major, minor, revision;
        VersionState state;
        bool majorRelease;
    } cases[] = {
        {"1.10.0", 1, 9, 0, VersionState::Outdated, false},
        {"1.9.0", 1, 10, 0, VersionState::Current, false}, // older published: current
        {"10.0.0", 9, 9, 9, VersionState::Outdated, false},
        {"9.9.9", 10, 0, 0, VersionState::Current, false},
        {"1.8.10 MAJOR", 1, 8, 9, VersionState::Outdated, true},
        {"1.8.10\r\n", 1, 8, 10, VersionState::Current, false},
        {"1.10.0", 1, 10, 0, VersionState::Current, false},
        {"01.010.00", 1, 10, 0, VersionState::Current, false},
        {"2.0.0", 1, 99, 99, VersionState::Outdated, false},
        {"1.8.4", 1, 8, 4, VersionState::Current, false},
        {"1.8.5", 1, 8, 4, VersionState::Outdated, false},
        {"99999999999999999999.0.0", 1, 8, 4, VersionState::Outdated, false},
        {"1.99999999999999999999999.0", 2, 0, 0, VersionState::Current, false},
        {"1.8.99999999999999999999", 1, 8, 4, VersionState::Outdated, false},
        // Malformed: no version at the start.
        {"1.9", 1, 8, 4, VersionState::Unreachable, false},
        {"1..9", 1, 8, 4, VersionState::Unreachable, false},
        {"1.x.0", 1, 8, 4, VersionState::Unreachable, false},
        {"-1.9.0", 1, 8, 4, VersionState::Unreachable, false},
        {" 1.9.0", 1, 8, 4, VersionState::Unreachable, false},
        {"v1.9.0", 1, 8, 4, VersionState::Unreachable, false},
        {"1e19.0.0", 1, 8, 4, VersionState::Unreachable, false},
        {"", 1, 8, 4, VersionState::Unreachable, false},
        {"ERROR", 1, 8, 4, VersionState::Unreachable, false},
        {"1.9.0 File Not Found", 1, 8, 4, VersionState::Unreachable, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        // For example, "1.10.0" against 1.9.0 compares 10 with 9 as numbers and is Outdated,
        // whereas text order would put "10" first. "01.010.00" equals 1.10.0 because leading zeros
        // do not count.
        const info::VersionVerdict v =
            info::Compare_Version(QString::fromLatin1(c.reply), c.major, c.minor, c.revision);
        EXPECT_EQ(v.state, c.state);
        // Only a reply carrying the MAJOR word sets the major flag. In the first test, "2.0.0
        // major release" shows that lower case and further text after the word still count.
        EXPECT_EQ(v.major, c.majorRelease);
    }
}

// A published 1.10.0 reached through the menu with the program at 1.8.4: the prompt, not
// "Site could not be reached".
TEST_F(VersionCheck, TwoDigitPartIsANewerVersion) {
    // The published reply has a two-digit minor part and a trailing CR LF.
    server.add(info::VersionFileURL(), "1.10.0\r\n", "text/plain");
    PromptAnswer cancel(0);
    info::OVVersion_Click();
    // Panel 0 is the three-button prompt for a newer release, declined with answer 0.
    EXPECT_EQ(cancel.panel, 0);
    EXPECT_TRUE(shown().isEmpty());
}
