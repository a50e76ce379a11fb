// The news check of the first update: new news by its serial, news already read, and
// failed downloads, fetched through the program's own proxy option.
#include "core/hosts.h"
#include "core/program.h"
#include "fixture_server.h"
#include "info/news.h"
#include "platform/settings_store.h"
#include "test_env.h"

#include <QTcpServer>
#include <gtest/gtest.h>
#include <optional>

using testing_support::closedPort;
using testing_support::FixtureServer;

// Fetch_News_If_New returns the body when its serial is new or the body is shorter than five
// characters. It returns "NOTOK" when the serial is not newer than the one read; with nothing
// stored, "00000" also counts as not new. It returns an empty string when the download fails.
TEST(News, FetchNewsIfNewComparesTheSerialWithTheOneRead) {
    const QString url = core::hosts().MakerURL("weather/news.txt");
    struct Case {
        const char *what;
        std::optional<QString> readNews; // nothing: never stored
        QByteArray body;
        FixtureServer::Mode mode;
        bool reachable;
        QString expected; // "=" stands for the body itself
    } cases[] = {
        {"new serial, nothing read yet", std::nullopt, "00012 Storm season opens",
         FixtureServer::Mode::Serve, true, "="},
        {"serial 00000 is never new by default", std::nullopt, "00000 First issue",
         FixtureServer::Mode::Serve, true, "NOTOK"},
        {"same serial as read", "00012", "00012 Storm season opens", FixtureServer::Mode::Serve,
         true, "NOTOK"},
        {"newer serial than read", "00012", "00013 Winter outlook", FixtureServer::Mode::Serve,
         true, "="},
        {"exactly five characters", "00012", "00014", FixtureServer::Mode::Serve, true, "="},
        {"shorter than five characters", std::nullopt, "abc", FixtureServer::Mode::Serve, true,
         "="},
        {"server answers not found", std::nullopt, "", FixtureServer::Mode::NotFound, true, ""},
        {"connection cut off", std::nullopt, QByteArray(400, 'x'), FixtureServer::Mode::CutOff,
         true, ""},
        {"proxy refuses", std::nullopt, "00012 x", FixtureServer::Mode::Serve, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh environment and server for each case keep stored settings and request counts
        // apart.
        testing_support::TestEnv env;
        FixtureServer server;
        ASSERT_NE(server.start(), 0);
        server.add(url, c.body, "text/plain");
        server.setMode(url, c.mode);
        // Pointing the proxy at a closed port makes the connection fail before any request reaches
        // the server, which is why the expected count is 0.
        testing_support::useFixtureProxy(c.reachable ? server.port() : closedPort());
        // Only cases that carry a serial store one; the others exercise the path where nothing has
        // been read.
        if (c.readNews)
            platform::SettingsStore::SaveSetting(platform::AppName, "Internet", "ReadNews",
                                                 *c.readNews);

        const QString result = info::Fetch_News_If_New(url);
        EXPECT_EQ(result, c.expected == "=" ? QString::fromLatin1(c.body) : c.expected);
        // There is one request whenever the proxy is reachable, including the not-found and
        // cut-off cases.
        EXPECT_EQ(server.count(url), c.reachable ? 1 : 0);
        // The check itself never stores a serial.
        EXPECT_EQ(
            platform::SettingsStore::GetSetting(platform::AppName, "Internet", "ReadNews", "none"),
            c.readNews.value_or("none"));
    }
}
