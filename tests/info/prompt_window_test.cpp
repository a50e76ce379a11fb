// The prompt window: its UV face, the update panels' answers by button and by the close
// box, and the design layout coming back after an update prompt.
#include "test_env.h"
#include "views/prompt_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using views::Form3;

namespace {
// Delivers pending deferred-delete events, so a window queued for deletion is really gone before
// the next check.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the update prompt and, once it is shown, acts on the shown window.
int promptAndDo(bool major, std::function<void(Form3 &)> act, QString *caption = nullptr,
                int *shownPanelTop = nullptr) {
    // Show_Update_Prompt waits for an answer, so this zero-delay timer fires inside that wait and
    // acts on the visible, modal window. A failing ASSERT here only leaves the lambda.
    QTimer::singleShot(0, [=] {
        Form3 *w = Form3::loaded();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        ASSERT_TRUE(w->isModal());
        if (caption) *caption = w->Caption();
        // Frame1[1] is the panel for a major update and Frame1[0] the other one. This records the
        // top of whichever panel is shown.
        if (shownPanelTop) *shownPanelTop = w->Frame1[major ? 1 : 0]->y();
        act(*w);
    });
    return views::Show_Update_Prompt(major);
}
} // namespace

TEST(PromptWindow, UvFaceShowsThePlaceAndValueWithoutWaiting) {
    testing_support::TestEnv env;
    Form3 &w = views::Show_UV_Prompt("DALLAS", "7");
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.Caption(), "Nubicast UV Index");
    EXPECT_EQ(w.Label1->Caption(), "UV Index for DALLAS Is:");
    EXPECT_EQ(w.Label2->Caption(), "7");
    const QStringList lines = w.Text1->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], "THE UV INDEX IS CATEGORIZED BY EPA AS ");
    EXPECT_EQ(lines[2], "   UVI                      EXPOSURE LEVEL");
    EXPECT_EQ(lines[7], "   10 AND GREATER     VERY HIGH");
    // Both panels are parked below the client area.
    EXPECT_GE(w.Frame1[0]->y(), w.height());
    EXPECT_GE(w.Frame1[1]->y(), w.height());

    // An empty value shows "Not Available". The click that follows, made through the first
    // reference, is expected to unload the loaded window, so this second call has to reuse that
    // same window.
    EXPECT_EQ(views::Show_UV_Prompt("NOME", "").Label2->Caption(), "Not Available");
    w.Command1->click();
    EXPECT_EQ(Form3::loaded(), nullptr);
    flushDeletes();
}

// On the minor panel, buttons 0 to 2 answer 0 to 2. On the major panel, button 5 answers 2 and
// button 3 answers 0. The close box answers 0 on either panel.
TEST(PromptWindow, UpdateButtonsAndCloseBoxLeaveTheirAnswer) {
    testing_support::TestEnv env;
    struct Case {
        bool major;
        int button; // -1: the close box
        int answer;
    } cases[] = {{false, 0, 0}, {false, 1, 1},  {false, 2, 2}, {true, 5, 2},
                 {true, 3, 0},  {false, -1, 0}, {true, -1, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "major " << c.major << " button " << c.button);
        views::UpdateChoice = 7; // every prompt starts from 0
        QString caption;
        int top = -1;
        const int answer = promptAndDo(
            c.major,
            [&](Form3 &w) {
                if (c.button < 0)
                    w.close();
                else
                    w.Command2[c.button]->click();
            },
            &caption, &top);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(views::UpdateChoice, c.answer);
        EXPECT_EQ(caption, "Nubicast Update");
        // The panel in use is moved to the top of the window.
        EXPECT_EQ(top, 0);
        EXPECT_EQ(Form3::loaded(), nullptr);
        flushDeletes();
    }
}

TEST(PromptWindow, PanelsHoldTheirButtonsAndTexts) {
    testing_support::TestEnv env;
    Form3 &w = Form3::instance();
    // Command2 has no index 4. Index 0 sits on Frame1[0] and index 5 on Frame1[1].
    EXPECT_EQ(w.Command2[4], nullptr);
    EXPECT_EQ(w.Command2[0]->parentWidget(), w.Frame1[0]);
    EXPECT_EQ(w.Command2[5]->parentWidget(), w.Frame1[1]);
    EXPECT_EQ(w.Command2[5]->text(), "JUMP");
    EXPECT_EQ(w.Command2[1]->text(), "SMART");
    EXPECT_TRUE(w.Label3[1]->Caption().startsWith(
        "Your version is out of date.  You have two choices.  You can press the \"JUMP\""));
    EXPECT_TRUE(w.Label3[0]->Caption().endsWith(
        "Pressing the \"CANCEL\" button will bypass both options."));
    Form3::Unload();
    flushDeletes();
}

TEST(PromptWindow, UvDisplayAfterAnUpdatePromptHasNoPanel) {
    testing_support::TestEnv env;
    // An update prompt while a UV display is open takes the window over, modally.
    views::Show_UV_Prompt("DALLAS", "7");
    // With the UV display still open, the minor prompt is answered 1 and then unloads the window.
    EXPECT_EQ(promptAndDo(false, [](Form3 &w) { w.Command2[1]->click(); }), 1);
    EXPECT_EQ(Form3::loaded(), nullptr);
    flushDeletes();

    promptAndDo(true, [](Form3 &w) { w.Command2[3]->click(); });
    flushDeletes();
    // After a major prompt, a new UV display parks both panels below the client area again, so the
    // update layout does not linger.
    Form3 &w = views::Show_UV_Prompt("AUSTIN", "9");
    EXPECT_EQ(w.Caption(), "Nubicast UV Index");
    EXPECT_GE(w.Frame1[0]->y(), w.height());
    EXPECT_GE(w.Frame1[1]->y(), w.height());
    Form3::Unload();
    flushDeletes();
}
