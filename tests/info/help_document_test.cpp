// The help document: shipped as RTF that a word processor opens, describing the menus,
// and copied into the program folder where "Read &Docs" opens it.
#include "platform/program_folder.h"
#include "test_env.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(HelpDocument, ShippedAsRtfAndCopiedToTheProgramFolder) {
    QFile shipped(QStringLiteral(NUBICAST_SHARE) + "/nubicast.rtf");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray rtf = shipped.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    // Groups balance (escaped braces aside) and the document ends with its group.
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
        } else if (rtf[i] == '{') {
            ++depth;
        } else if (rtf[i] == '}') {
            EXPECT_GT(depth--, 0) << "at " << i;
        }
    }
    EXPECT_EQ(depth, 0);
    for (const char *topic :
         {"Read Docs", "Latest Nubicast News", "Verify Current Version", "Check System Time",
          "Nubicast Options", "Mini-Weather", "Digital-Weather", "Maps & Pictures",
          "Web Cam Pictures",
          // The menus with windows of their own, by their captions.
          "Web Sites", "Web Site Editor", "Edit Local Radar", "Weather Radar Editor",
          "Hurricane Tracking Maps", "Hurricanes & Cyclones", "Show Large View",
          "Worldwide Buoy Info", "Current Buoy Observations", "Get Data"})
        EXPECT_TRUE(rtf.contains(topic)) << topic;

    testing_support::TestEnv env;
    platform::ProgramFolder::setShippedFolderForTests(QStringLiteral(NUBICAST_SHARE));
    platform::ProgramFolder::copyShippedFiles();
    QFile copied(platform::ProgramFolder::path() + "/nubicast.rtf");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), rtf);
    platform::ProgramFolder::setShippedFolderForTests(QString());
}
