// The text viewer: one window reused for every page, Save As with its extension rule,
// and the text box's capacity.
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "test_env.h"
#include "views/text_viewer.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

using views::Form4;

namespace {
platform::ScriptedMessageService &messages() {
    // A dynamic_cast to a reference throws std::bad_cast if the installed service is not the
    // scripted one.
    return dynamic_cast<platform::ScriptedMessageService &>(platform::MessageService::instance());
}
QByteArray readAll(const QString &path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, so a missing save fails the comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct TextViewer : ::testing::Test {
    ~TextViewer() override {
        Form4::Unload();
        // Objects queued with deleteLater are destroyed here, before the next test asks for the
        // viewer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    testing_support::TestEnv env;
};
} // namespace

TEST_F(TextViewer, ASecondPageReplacesTheFirstInTheSameWindow) {
    Form4 &viewer = Form4::instance();
    viewer.setCaption("Nubicast News");
    viewer.Text1->setText("     Storm season opens\r\nStay tuned");
    viewer.show();
    EXPECT_EQ(viewer.Text1->Text(), "     Storm season opens\r\nStay tuned");

    Form4 &again = Form4::instance();
    // instance() hands back the same window, so the second page's caption and text replace the
    // first's.
    EXPECT_EQ(&again, &viewer);
    again.setCaption("Meteor Showers For 2024");
    again.Text1->setText("Perseids");
    EXPECT_EQ(viewer.windowTitle(), "Meteor Showers For 2024");
    EXPECT_EQ(viewer.Text1->Text(), "Perseids");

    viewer.mnuExit_Click();
    // Exit unloads the viewer, leaving no loaded instance.
    EXPECT_EQ(Form4::loaded(), nullptr);
}

TEST_F(TextViewer, SaveAsAddsTxtUnlessTheNameEndsSo) {
    struct Case {
        const char *chosen;
        const char *written;
    } cases[] = {{"x", "x.txt"},
                 {"x.TXT", "x.TXT"},
                 {"x.text", "x.text.txt"},
                 {"abcd", "abcd.txt"},
                 {"a.tx", "a.tx.txt"},
                 {"notes.doc", "notes.doc.txt"},
                 {"report.txt", "report.txt"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen);
        // ".txt" is added unless the name already ends in it, in any case. "x.text" and "a.tx"
        // still get it.
        EXPECT_EQ(Form4::Text_File_Name(c.chosen), c.written);
    }

    Form4 &viewer = Form4::instance();
    viewer.Text1->setText("line one\r\nline two");
    const QString folder = env.root() + "/home/";
    // The scripted dialog answers with this name; the saved text gains a trailing CR LF.
    messages().fileNames = {folder + "report"};
    viewer.mnuSave_Click();
    EXPECT_EQ(readAll(folder + "report.txt"), "line one\r\nline two\r\n");

    // Saving over the file replaces it; Cancel writes nothing.
    viewer.Text1->setText("new");
    messages().fileNames = {folder + "report.txt"};
    viewer.mnuSave_Click();
    EXPECT_EQ(readAll(folder + "report.txt"), "new\r\n");
    // No scripted name acts as Cancel: the file keeps "new\r\n" and no message appears.
    messages().fileNames.clear();
    viewer.Text1->setText("not saved");
    viewer.mnuSave_Click();
    EXPECT_EQ(readAll(folder + "report.txt"), "new\r\n");
    EXPECT_TRUE(messages().shown.isEmpty());
}

TEST_F(TextViewer, AppendingBeyondTheBoxCapacityFails) {
    Form4 &viewer = Form4::instance();
    views::RichTextBox &box = *viewer.Text1;
    box.setText(QString());
    // 327 lines of 100 plus 67 characters make 32767, which the test expects to equal MaxLength.
    const QString line = QString(98, 'x') + "\r\n"; // 100 characters as stored
    for (int i = 0; i < 327; ++i)
        box.setSelText(line);
    box.setSelText(QString(67, 'y'));
    EXPECT_EQ(box.Text().size(), views::RichTextBox::MaxLength);
    // The append that overflows throws and leaves the stored text unchanged.
    EXPECT_THROW(box.setSelText("z"), vb::Error);
    EXPECT_EQ(box.Text().size(), views::RichTextBox::MaxLength);
    EXPECT_TRUE(box.Text().endsWith(QString(67, 'y')));

    // A whole text beyond the capacity keeps what fits.
    box.setText(QString(40000, 'a'));
    EXPECT_EQ(box.Text().size(), views::RichTextBox::MaxLength);

    // CR LF and a lone CR are each one line end; a line end counts two.
    struct Case {
        const char *in;
        const char *stored;
    } cases[] = {
        {"a\r\r\nb\rc\n", "a\r\n\r\nb\r\nc\r\n"},
        {"\r", "\r\n"},
        {"\n\r", "\r\n\r\n"},
    };
    for (const Case &c : cases) {
        box.setText(c.in);
        EXPECT_EQ(box.Text(), c.stored) << c.in;
    }
    // The stored form would be 32765 + 4 = 32769 characters. Only one line end fits, giving
    // exactly 32767.
    box.setText(QString(32765, 'a') + "\r\r\n");
    EXPECT_EQ(box.Text(), QString(32765, 'a') + "\r\n");
}

TEST_F(TextViewer, PrintSendsTheWholeTextToThePrinterAndResizeKeepsTheBoxFilling) {
    messages().shown.clear();
    QStringList printed;
    // The static print hook is saved so it can be restored after the two stubs.
    const auto printer = Form4::PrintText;
    Form4::PrintText = [&printed](const QString &text, const QFont &) {
        printed << text;
        return true;
    };
    Form4 &viewer = Form4::instance();
    viewer.Text1->setText("first line\r\nsecond line");
    viewer.mnuPrint->trigger();
    Form4::PrintText = [](const QString &, const QFont &) { return false; };
    viewer.mnuPrint_Click();
    Form4::PrintText = printer;
    // Printing via the menu action sends the text with CR LF turned into LF. The failing second
    // print adds nothing.
    EXPECT_EQ(printed, QStringList{"first line\nsecond line"});
    ASSERT_EQ(messages().shown.size(), 1); // no printer: a message, and the window stays
    EXPECT_EQ(messages().shown[0].prompt, "There is no printer to print the text on.");

    viewer.show();
    // After each resize, with events processed, the box must fill the central widget across the
    // whole width and down to the bottom.
    for (const QSize size : {QSize(300, 200), QSize(900, 700)}) {
        viewer.resize(size);
        QCoreApplication::processEvents();
        const QRect inner = viewer.centralWidget()->geometry();
        EXPECT_EQ(viewer.Text1->geometry(), inner);
        EXPECT_EQ(inner.width(), viewer.width());
        EXPECT_EQ(inner.bottom(), viewer.height() - 1);
    }
}
