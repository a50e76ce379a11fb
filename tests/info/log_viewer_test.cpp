// The conditions log viewer: the file found whatever its case, the caption, one line per
// comma-separated piece, the box's capacity and the missing file.
#include "core/program.h"
#include "info/log_viewer.h"
#include "platform/message_service.h"
#include "test_env.h"
#include "views/text_viewer.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using core::Program;
using views::Form4;

namespace {
// Reaches the scripted message service behind the platform's single instance, so tests can read
// back each message shown. The reference dynamic_cast throws std::bad_cast if a different service
// is installed.
platform::ScriptedMessageService &messages() {
    return dynamic_cast<platform::ScriptedMessageService &>(platform::MessageService::instance());
}

// Every test begins with no recorded messages. The destructor unloads the viewer and then delivers
// pending deferred deletes, so Form4::loaded() finds no viewer left over from an earlier test.
struct LogViewer : ::testing::Test {
    testing_support::TestEnv env;
    void SetUp() override { messages().shown.clear(); }
    ~LogViewer() override {
        Form4::Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
} // namespace

// Leading spaces are trimmed. A quoted piece keeps its comma and loses its quotes. An empty line
// still gives one empty field, and a trailing comma gives a trailing empty one.
TEST(LogFields, TheFieldReaderSplitsAtCommasAndDropsQuotes) {
    struct Case {
        const char *line;
        QStringList fields;
    } cases[] = {
        {"12:00,CLEAR,75", {"12:00", "CLEAR", "75"}},
        {"  DALLAS,   TX", {"DALLAS", "TX"}},
        {"\"Wind: S 10, G 20\",29.92", {"Wind: S 10, G 20", "29.92"}},
        {"", {""}},
        {"a,,b,", {"a", "", "b", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(info::Log_Fields(c.line), c.fields);
    }
    // The caption is the file name without ".txt", with the underscore turned into a space and the
    // whole name upper-cased.
    EXPECT_EQ(info::Log_Caption("Dallas_Log.txt"), "DALLAS LOG");
    EXPECT_EQ(info::Log_Caption("OV_Log.txt"), "OV LOG");
}

TEST_F(LogViewer, PlaceLogFoundWhateverItsCaseShowsOnePieceALine) {
    // The cell holds "DALLAS" while the file is named "Dallas_Log.txt", so the lookup has to find
    // the file whatever its case.
    Program::instance().grid.setCell(3, core::Label2, "DALLAS");
    env.writeProgramFile("log/Dallas_Log.txt", "12:00,CLEAR,75\r\n13:00,\"SUNNY, HOT\",98\r\n");
    info::Show_Log(3, 6);
    ASSERT_NE(Form4::loaded(), nullptr);
    EXPECT_EQ(Form4::loaded()->Caption(), "DALLAS LOG");
    // Each comma-separated piece gets its own CRLF line. "SUNNY, HOT" stays whole because it was
    // quoted.
    EXPECT_EQ(Form4::loaded()->Text1->Text(),
              "12:00\r\nCLEAR\r\n75\r\n13:00\r\nSUNNY, HOT\r\n98\r\n");
    EXPECT_TRUE(Form4::loaded()->isVisible());
    EXPECT_TRUE(messages().shown.isEmpty());

    // The shared log for item 7, whatever the row; an empty log gives an empty viewer.
    env.writeProgramFile("log/OV_Log.txt", "");
    info::Show_Log(3, 7);
    EXPECT_EQ(Form4::loaded()->Caption(), "OV LOG");
    EXPECT_EQ(Form4::loaded()->Text1->Text(), "");
}

TEST_F(LogViewer, ALogBeyondTheBoxShowsItsBeginningAfterTheMessage) {
    Program::instance().grid.setCell(0, core::Label2, "AUSTIN");
    QByteArray log;
    // Builds about 40 KiB of comma-free lines, well past the 32K limit that the warning names.
    while (log.size() < 40 * 1024)
        log += "12:00 AUSTIN CLEAR 75 DEW 60 RH 55 WIND S10 PRES 29.92R\r\n";
    env.writeProgramFile("log/AUSTIN_Log.txt", log);
    info::Show_Log(0, 6);
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt,
              "This file is longer than 32K which is the upper limit\r\n"
              "of a text file that Nubicast can display.");
    EXPECT_EQ(messages().shown[0].title, "Log File Too Big, Nubicast");
    EXPECT_EQ(messages().shown[0].buttons, platform::mb::OKOnly | platform::mb::Critical);
    ASSERT_NE(Form4::loaded(), nullptr);
    const QString shown = Form4::loaded()->Text1->Text();
    // The shown text is cut: it has more than 32000 characters, stays within the box's MaxLength,
    // and is a prefix of the file, so the file's beginning is what remains.
    EXPECT_GT(shown.size(), 32000);
    EXPECT_LE(shown.size(), views::RichTextBox::MaxLength);
    EXPECT_TRUE(QString::fromLatin1(log).startsWith(shown));
    EXPECT_TRUE(Form4::loaded()->isVisible());
}

TEST_F(LogViewer, MissingLogLeavesTheViewerAlone) {
    Program::instance().grid.setCell(5, core::Label2, "WACO");
    // The viewer is loaded with another page first, so the checks below show that a missing log
    // changes neither its caption nor its text.
    Form4 &viewer = Form4::instance();
    viewer.setCaption("Today In History");
    viewer.Text1->setText("earlier page");
    info::Show_Log(5, 6);
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].prompt, "The Log File Doesn't Exist!");
    EXPECT_EQ(messages().shown[0].title, "Nubicast Log");
    EXPECT_EQ(messages().shown[0].buttons, platform::mb::OKOnly | platform::mb::Exclamation);
    EXPECT_EQ(viewer.Caption(), "Today In History");
    EXPECT_EQ(viewer.Text1->Text(), "earlier page");
}

// Each line of 98 letters plus CRLF is 100 characters, so 327 of them make 32,700. A last line of
// 65 brings the total to 32,767 and still shows whole; 66 makes 32,768 and triggers the warning.
TEST_F(LogViewer, ALogExactlyAtTheLimitShowsWholeAndOneMoreIsTooBig) {
    Program::instance().grid.setCell(0, core::Label2, "AUSTIN");
    // 327 lines of 98 characters show as 32,700 characters; a last line of 65 as 67 more.
    QByteArray lines;
    for (int i = 0; i < 327; ++i)
        lines += QByteArray(98, char('a' + i % 26)) + "\r\n";
    struct Case {
        int lastLine;
        bool tooBig;
    } cases[] = {{65, false}, {66, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lastLine);
        // Cleared for each case, since SetUp ran only once for the whole loop.
        messages().shown.clear();
        const QByteArray log = lines + QByteArray(c.lastLine, 'z') + "\r\n";
        env.writeProgramFile("log/AUSTIN_Log.txt", log);
        info::Show_Log(0, 6);
        ASSERT_NE(Form4::loaded(), nullptr);
        // When the log is too big, the 327 full lines show and the last line is dropped entirely
        // rather than cut partway.
        EXPECT_EQ(Form4::loaded()->Text1->Text(), QString::fromLatin1(c.tooBig ? lines : log));
        ASSERT_EQ(messages().shown.size(), c.tooBig ? 1 : 0);
        if (c.tooBig) {
            EXPECT_EQ(messages().shown[0].title, "Log File Too Big, Nubicast");
        }
        EXPECT_TRUE(Form4::loaded()->isVisible());
    }
}
