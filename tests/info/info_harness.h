// Shared set-up of the information tests: a fresh program folder, the fixture server as
// the program's proxy, scripted message boxes, and recording launcher and opener.
#pragma once

#include "core/program.h"
#include "fixture_server.h"
#include "platform/desktop_opener.h"
#include "platform/message_service.h"
#include "platform/program_launcher.h"
#include "test_env.h"
#include "views/prompt_window.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace testing_support {

inline platform::ScriptedMessageService &scriptedMessages() {
    return static_cast<platform::ScriptedMessageService &>(platform::MessageService::instance());
}

struct InfoFixture : ::testing::Test {
    TestEnv env;
    FixtureServer server;
    platform::RecordingProgramLauncher launcher;
    platform::RecordingDesktopOpener opener;

    void SetUp() override {
        ASSERT_NE(server.start(), 0);
        useFixtureProxy(server.port());
        scriptedMessages().shown.clear();
        scriptedMessages().answers.clear();
        platform::ProgramLauncher::install(&launcher);
        platform::DesktopOpener::install(&opener);
    }
    void TearDown() override {
        platform::ProgramLauncher::install(nullptr);
        platform::DesktopOpener::install(nullptr);
        core::Program::instance().hooks = core::Program::Hooks();
        scriptedMessages().shown.clear();
        scriptedMessages().answers.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QList<platform::ScriptedMessageService::Shown> &shown() { return scriptedMessages().shown; }
};

// Presses a button of the update prompt once it is shown (-1: its close box) and notes
// which panel was in view (0 three buttons, 1 two buttons; -1 when no prompt came).
class PromptAnswer {
  public:
    explicit PromptAnswer(int button) : button_(button) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            views::Form3 *w = views::Form3::loaded();
            if (!w || !w->isVisible() || !w->isModal()) return;
            timer_.stop();
            panel = w->Frame1[0]->y() == 0 ? 0 : w->Frame1[1]->y() == 0 ? 1 : -1;
            if (button_ < 0)
                w->close();
            else
                w->Command2[button_]->click();
        });
        timer_.start(5);
    }
    int panel = -1;

  private:
    int button_;
    QTimer timer_;
};

} // namespace testing_support
