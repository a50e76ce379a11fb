// Downloads through the program's own proxy option, the transfer status texts, the
// download set-up and the data-folder download.
#include "core/download.h"
#include "core/program.h"
#include "core/transfer_status.h"
#include "fixture_server.h"
#include "platform/inet_control.h"
#include "platform/program_folder.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <gtest/gtest.h>

using core::Program;
using platform::InetControl;
using testing_support::closedPort;
using testing_support::FixtureServer;
namespace st = core::status_text;

namespace {
const QString Page = "http://conditions.invalid/iwin/tx/hourly.html";

void useProxy(quint16 port) {
    testing_support::useFixtureProxy(port);
}
} // namespace

TEST(Downloads, PageThroughProxySetupForAnUnresolvableHost) {
    testing_support::TestEnv env;
    FixtureServer server;
    ASSERT_NE(server.start(), 0);
    const QByteArray body = "AUSTIN         SUNNY     72  51  47 S12       30.01F\r\n";
    server.add(Page, body);
    useProxy(server.port());

    Program &p = Program::instance();
    core::Setup_Inet(p.Inet2);
    const QString text = p.Inet2.OpenURL(Page);
    EXPECT_EQ(text, QString::fromLatin1(body));
    EXPECT_FALSE(p.Inet2.Failed());
    EXPECT_FALSE(p.Inet2.StillExecuting());
    EXPECT_EQ(server.count(Page), 1);
    EXPECT_EQ(p.status.panel(1), st::Successful);
}

TEST(Downloads, FailuresGiveTheirStatusAndLeaveTheControlReady) {
    testing_support::TestEnv env;
    FixtureServer server;
    ASSERT_NE(server.start(), 0);
    const QString good = "http://conditions.invalid/good.html";
    const QString slow = "http://conditions.invalid/slow.html";
    const QString cut = "http://conditions.invalid/cut.html";
    server.add(good, "fine");
    server.add(slow, "never sent");
    server.setMode(slow, FixtureServer::Mode::Delay);
    server.add(cut, QByteArray(4000, 'z'));
    server.setMode(cut, FixtureServer::Mode::CutOff);

    struct Case {
        const char *what;
        quint16 port;
        QString url;
        QString status;
    } cases[] = {
        {"refused port", closedPort(), good, st::Unavailable},
        {"time-out", server.port(), slow, st::Unavailable},
        {"cut-off reply", server.port(), cut, st::Disconnected},
    };
    Program &p = Program::instance();
    p.vars.InetTimeOut = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        useProxy(c.port);
        for (InetControl *inet : {&p.Inet1, &p.Inet2}) {
            core::Setup_Inet(*inet);
            QElapsedTimer clock;
            clock.start();
            const QString text = inet->OpenURL(c.url);
            EXPECT_LT(clock.elapsed(), 5000);
            EXPECT_TRUE(text.isEmpty());
            EXPECT_TRUE(inet->Failed());
            EXPECT_EQ(p.status.panel(1), c.status);
            EXPECT_FALSE(p.status.busyPicture());
            EXPECT_FALSE(inet->StillExecuting());

            // The same control serves the next request.
            useProxy(server.port());
            core::Setup_Inet(*inet);
            EXPECT_EQ(inet->OpenURL(good), "fine");
            EXPECT_EQ(p.status.panel(1), st::Successful);
            useProxy(c.port);
        }
    }
}

TEST(Downloads, ErrorPageIsReturnedAsTextButNotSavedAsData) {
    testing_support::TestEnv env;
    FixtureServer server;
    ASSERT_NE(server.start(), 0);
    useProxy(server.port());
    Program &p = Program::instance();
    core::Setup_Inet(p.Inet1);
    const QString missing = "http://maps.invalid/none.gif";
    EXPECT_TRUE(p.Inet1.OpenURL(missing).contains("File Not Found"));
    EXPECT_EQ(p.Inet1.ResponseCode(), 404);
    EXPECT_TRUE(core::Download_To_Data(missing, "none.gif"));
    EXPECT_FALSE(QFile::exists(platform::ProgramFolder::file("data/none.gif")));
}

TEST(Downloads, DownloadToDataReplacesTheWholeFile) {
    testing_support::TestEnv env;
    FixtureServer server;
    ASSERT_NE(server.start(), 0);
    useProxy(server.port());
    const QString url = "http://maps.invalid/radar/us.gif";
    server.add(url, QByteArray(5000, 'L'), "image/gif");
    EXPECT_FALSE(core::Download_To_Data(url, "us.gif"));
    server.add(url, "GIF89a-short", "image/gif");
    EXPECT_FALSE(core::Download_To_Data(url, "us.gif"));

    QFile f(platform::ProgramFolder::file("data/us.gif"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "GIF89a-short");

    // A refused connection is reported and the earlier file is left alone.
    useProxy(closedPort());
    EXPECT_TRUE(core::Download_To_Data(url, "us.gif"));
    f.seek(0);
    EXPECT_EQ(f.readAll(), "GIF89a-short");
}

TEST(Downloads, SetupCopiesTheOptionsOntoTheControl) {
    testing_support::TestEnv env;
    struct Case {
        int access;
        const char *port;
        int accessType;
        int remotePort;
    } cases[] = {
        {0, "", InetControl::icDirect, 0},
        {1, "", InetControl::icUseDefault, 0},
        {2, "8080", InetControl::icNamedProxy, 8080},
        {2, "8080x", InetControl::icNamedProxy, 8080},
        {2, "", InetControl::icNamedProxy, 0},
        {2, "proxy", InetControl::icNamedProxy, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.port);
        InetControl inet;
        inet.UserName = "earlier";
        inet.Password = "secret";
        core::ProxyOptions proxy{c.access, "proxy.local", c.port};
        core::Setup_Inet(inet, proxy, 45, "", "");
        EXPECT_EQ(inet.RequestTimeout, 45);
        EXPECT_EQ(inet.AccessType, c.accessType);
        if (c.access == 2) {
            EXPECT_EQ(inet.Proxy, "proxy.local");
            EXPECT_EQ(inet.RemotePort, c.remotePort);
        }
        // Empty credentials never overwrite what the control has.
        EXPECT_EQ(inet.UserName, "earlier");
        EXPECT_EQ(inet.Password, "secret");
    }
    InetControl inet;
    core::Setup_Inet(inet, core::ProxyOptions{2, "h", "1"}, 30, "me", "pw");
    EXPECT_EQ(inet.UserName, "me");
    EXPECT_EQ(inet.Password, "pw");
}

TEST(Downloads, AddressParts) {
    struct Case {
        const char *url;
        const char *file;
        const char *dir;
    } cases[] = {
        {"a/b/c.gif", "c.gif", "a/b/"},
        {"http://h/x/", "", "http://h/x/"},
        {"nodir.gif", "No Name", "No Name"},
        {"", "No Name", "No Name"},
        {"/", "", "/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(core::URL_File_Name(c.url), c.file);
        EXPECT_EQ(core::URL_Directory(c.url), c.dir);
    }
}

TEST(TransferStatus, TextsAndBusyPictureForEveryState) {
    testing_support::TestEnv env;
    core::StatusBarModel status;
    InetControl inet;
    struct Case {
        int state;
        QString inet1;
        bool busy;
        QString inet2;
    } cases[] = {
        {1, st::Contacting, false, st::Contacting},
        {3, st::Contacting, false, st::Contacting},
        {4, st::Recovering, true, st::Connected},
        {7, st::Recovering, true, st::Recovering},
        {8, st::Successful, false, st::Successful},
        {9, st::Disconnecting, false, st::Disconnecting},
        {10, st::Disconnected, false, st::Disconnected},
        {11, st::Unavailable, false, st::Unavailable},
        {12, st::Successful, false, st::Successful},
        {13, "Nubicast ERROR Number:  0 occured.", false, "Nubicast ERROR Number:  0 occured."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        status.setPanel(1, "before");
        core::Inet1_StateChanged(c.state, status, inet);
        EXPECT_EQ(status.panel(1), c.inet1);
        EXPECT_EQ(status.busyPicture(), c.busy);
        status.setBusyPicture(false);
        core::Inet2_StateChanged(c.state, status, inet);
        EXPECT_EQ(status.panel(1), c.inet2);
        EXPECT_FALSE(status.busyPicture()); // Inet2 never shows the busy picture
    }
    status.setPanel(1, "kept");
    core::Inet1_StateChanged(0, status, inet);
    EXPECT_EQ(status.panel(1), "kept");
    core::Inet2_StateChanged(0, status, inet);
    EXPECT_EQ(status.panel(1), "");

    // Repeated receiving states write the text once.
    QSignalSpy writes(&status, &core::StatusBarModel::panelChanged);
    for (int state : {4, 5, 6, 7, 7, 7})
        core::Inet1_StateChanged(state, status, inet);
    EXPECT_EQ(writes.count(), 1);
}

TEST(Downloads, ARefusedCallLeavesTheRunningRequestAlone) {
    testing_support::TestEnv env;
    FixtureServer server;
    ASSERT_NE(server.start(), 0);
    const QString form = "http://mail.invalid/login";
    server.add(form, "welcome");
    useProxy(server.port());
    Program &p = Program::instance();
    core::Setup_Inet(p.Inet3);
    p.Inet3.Execute(form, "POST", "user=me");
    ASSERT_TRUE(p.Inet3.StillExecuting());
    // A second request while the first runs is refused ...
    EXPECT_EQ(p.Inet3.OpenURL("http://mail.invalid/other"), "");
    EXPECT_TRUE(p.Inet3.Failed());
    EXPECT_EQ(p.Inet3.ErrorNumber(), InetControl::errStillExecuting);
    // ... and the first one still ends as a success with its page.
    QElapsedTimer clock;
    clock.start();
    while (p.Inet3.StillExecuting() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(p.Inet3.Failed());
    EXPECT_EQ(p.Inet3.GetChunk(1024), "welcome");
    EXPECT_EQ(server.count("http://mail.invalid/other"), 0);
}
