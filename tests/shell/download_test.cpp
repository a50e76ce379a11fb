// Downloads through the program's own proxy option, the transfer status texts, the
// download set-up and the data-folder download.
#include "core/download.h"
#include "core/program.h"
#include "core/transfer_status.h"
#include "fixture_server.h"
#include "platform/inet_control.h"
#include "platform/program_folder.h"
#include "recording_proxy.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTcpServer>
#include <functional>
#include <gtest/gtest.h>

using core::Program;
using platform::InetControl;
using testing_support::closedPort;
using testing_support::FixtureServer;
namespace st = core::status_text;

namespace {
// The .invalid domain never resolves, so this page can only be fetched through the fixture server
// acting as the proxy.
const QString Page = "http://conditions.invalid/iwin/tx/hourly.html";

// Tests call this before Setup_Inet, because Setup_Inet copies the proxy option onto a control at
// that moment; changing the option afterwards does not reach a control already set up.
void useProxy(quint16 port) {
    testing_support::useFixtureProxy(port);
}
} // namespace

// Fetches the page through the fixture proxy and checks four things: the body comes back byte for
// byte, the control ends idle and not failed, the server saw exactly one request, and status panel
// 1 reads Successful.
TEST(Downloads, PageThroughProxySetupForAnUnresolvableHost) {
    testing_support::TestEnv env;
    FixtureServer server;
    ASSERT_NE(server.start(), 0);
    const QByteArray body = "AUSTIN         SUNNY     72  51  47 S12       30.01F\r\n";
    server.add(Page, body);
    useProxy(server.port());

    Program &p = Program::instance();
    // The one-argument form takes the program's own options, including the proxy port that
    // useProxy has just set.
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
    // The slow page's reply is held back. With InetTimeOut at 1 second, the request has to give up
    // on its own.
    server.setMode(slow, FixtureServer::Mode::Delay);
    server.add(cut, QByteArray(4000, 'z'));
    // The 4000-byte reply is broken off part way, which should end in the Disconnected text rather
    // than Unavailable.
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
    // A 1-second time-out keeps the time-out case short. Each failure must still come back in
    // under 5000 ms.
    p.vars.InetTimeOut = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        useProxy(c.port);
        // Inet1 and Inet2 each go through every failure, since the two report transfer states
        // differently.
        for (InetControl *inet : {&p.Inet1, &p.Inet2}) {
            core::Setup_Inet(*inet);
            QElapsedTimer clock;
            clock.start();
            const QString text = inet->OpenURL(c.url);
            EXPECT_LT(clock.elapsed(), 5000);
            EXPECT_TRUE(text.isEmpty());
            EXPECT_TRUE(inet->Failed());
            EXPECT_EQ(p.status.panel(1), c.status);
            // Inet1 turns the busy picture on while receiving. A failure must leave it off.
            EXPECT_FALSE(p.status.busyPicture());
            EXPECT_FALSE(inet->StillExecuting());

            // The same control serves the next request.
            useProxy(server.port());
            core::Setup_Inet(*inet);
            EXPECT_EQ(inet->OpenURL(good), "fine");
            EXPECT_EQ(p.status.panel(1), st::Successful);
            // Restore the failing port so the next control in the inner loop meets the same
            // failure.
            useProxy(c.port);
        }
    }
}

// A 404 reply still gives its page text to OpenURL, but Download_To_Data treats it as a failure
// and writes nothing. Download_To_Data returns true on failure and false on success, as the next
// test shows.
TEST(Downloads, ErrorPageIsReturnedAsTextButNotSavedAsData) {
    testing_support::TestEnv env;
    FixtureServer server;
    ASSERT_NE(server.start(), 0);
    useProxy(server.port());
    Program &p = Program::instance();
    core::Setup_Inet(p.Inet1);
    // No page is added for this address, so the fixture server answers 404 with a page containing
    // "File Not Found".
    const QString missing = "http://maps.invalid/none.gif";
    EXPECT_TRUE(p.Inet1.OpenURL(missing).contains("File Not Found"));
    EXPECT_EQ(p.Inet1.ResponseCode(), 404);
    EXPECT_TRUE(core::Download_To_Data(missing, "none.gif"));
    EXPECT_FALSE(QFile::exists(platform::ProgramFolder::file("data/none.gif")));
}

// The first download writes 5000 bytes and the second writes 12 ("GIF89a-short"). Reading back
// exactly 12 bytes shows the file is replaced as a whole, not overwritten from the start and left
// with the old tail.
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
    // The refused connection returns true, the failure result, and the file keeps its earlier 12
    // bytes.
    EXPECT_TRUE(core::Download_To_Data(url, "us.gif"));
    // The read above left f at its end, so it is rewound before the file is read again.
    f.seek(0);
    EXPECT_EQ(f.readAll(), "GIF89a-short");
}

// Access 0, 1 and 2 map to icDirect, icUseDefault and icNamedProxy. Only access 2 copies the host,
// and it takes the port from the text's leading digits: "8080x" gives 8080, while "" and "proxy"
// give 0.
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
        // Credentials are put on the control beforehand, to show whether Setup_Inet keeps them or
        // clears them.
        inet.UserName = "earlier";
        inet.Password = "secret";
        core::ProxyOptions proxy{c.access, "proxy.local", c.port};
        // Setup_Inet is given an empty user name and password here.
        core::Setup_Inet(inet, proxy, 45, "", "");
        EXPECT_EQ(inet.RequestTimeout, 45);
        EXPECT_EQ(inet.AccessType, c.accessType);
        if (c.access == 2) {
            EXPECT_EQ(inet.Proxy, "proxy.local");
            EXPECT_EQ(inet.RemotePort, c.remotePort);
        }
        // Credentials stay on the control for the named proxy only; there, empty ones never
        // overwrite what the control has.
        const bool named = c.access == 2;
        EXPECT_EQ(inet.UserName, named ? QString("earlier") : QString());
        EXPECT_EQ(inet.Password, named ? QString("secret") : QString());
    }
    // Under the named proxy, non-empty credentials replace what the control holds. Switching to
    // access 1 or 0 then clears them, even though "me" and "pw" are passed again.
    InetControl inet;
    core::Setup_Inet(inet, core::ProxyOptions{2, "h", "1"}, 30, "me", "pw");
    EXPECT_EQ(inet.UserName, "me");
    EXPECT_EQ(inet.Password, "pw");
    for (int access : {1, 0}) {
        core::Setup_Inet(inet, core::ProxyOptions{access, "h", "1"}, 30, "me", "pw");
        EXPECT_EQ(inet.UserName, QString()) << access;
        EXPECT_EQ(inet.Password, QString()) << access;
    }
}

// The file name is the text after the last '/', and the directory is everything up to and
// including that slash. With no slash, both are "No Name". A trailing slash gives an empty file
// name and the whole address as the directory.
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

// The two handlers differ only in the receiving states. At state 4, Inet1 shows Recovering with
// the busy picture while Inet2 shows Connected. For state 13, the error text carries 0 from this
// fresh control.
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
        // "before" is written first so that any state that left the panel untouched would show up
        // as a mismatch.
        status.setPanel(1, "before");
        core::Inet1_StateChanged(c.state, status, inet);
        EXPECT_EQ(status.panel(1), c.inet1);
        EXPECT_EQ(status.busyPicture(), c.busy);
        // The busy picture is reset, so the Inet2 check below sees only what Inet2 itself did.
        status.setBusyPicture(false);
        core::Inet2_StateChanged(c.state, status, inet);
        EXPECT_EQ(status.panel(1), c.inet2);
        EXPECT_FALSE(status.busyPicture()); // Inet2 never shows the busy picture
    }
    status.setPanel(1, "kept");
    // State 0 is the one case where the handlers part ways: Inet1 leaves the panel as it was, and
    // Inet2 empties it.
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

// Execute starts a POST and returns while it is still running. An OpenURL during that time returns
// "" and sets errStillExecuting, and it must neither cancel the POST nor send its own request.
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
    // Events are processed for up to 5 seconds, since the POST only finishes through the event
    // loop.
    while (p.Inet3.StillExecuting() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(p.Inet3.Failed());
    // GetChunk reads the body of the finished POST.
    EXPECT_EQ(p.Inet3.GetChunk(1024), "welcome");
    // A count of 0 shows the refused request never reached the server.
    EXPECT_EQ(server.count("http://mail.invalid/other"), 0);
}

namespace {
// Qt's program-wide choice of the system's proxy settings, put back at the end of the scope.
struct ProgramWideProxyChoice {
    // The program-wide choice is saved when the object is built and restored when it is destroyed,
    // so the false set below does not carry over into later tests.
    const bool saved = QNetworkProxyFactory::usesSystemConfiguration();
    ~ProgramWideProxyChoice() { QNetworkProxyFactory::setUseSystemConfiguration(saved); }
};
} // namespace

// "Use Proxy Default" asks the system's proxy settings (here the environment's proxy) for each
// request of its own control, whatever Qt's program-wide choice, and leaves that choice alone;
// this machine's own addresses are never sent through a proxy, as Qt's default has it. "Use
// Normal Access" goes straight to the site.
TEST(Downloads, ProxyDefaultAsksTheSystemForItsOwnRequestsOnly) {
    testing_support::TestEnv env;
    testing_support::RecordingProxy proxy, site;
    ASSERT_NE(proxy.start(), 0);
    ASSERT_NE(site.start(), 0);
    site.page = "served by the site";
    testing_support::ProxyEnvironment environment(proxy.port());
    ASSERT_TRUE(environment.inEffect());
    ProgramWideProxyChoice restore;
    QNetworkProxyFactory::setUseSystemConfiguration(false);

    // A proxy receives the full address in its request line. A site reached directly receives only
    // the path: for local + "local.html", section('/', 3) yields "local.html", giving "GET
    // /local.html HTTP/1.1".
    const QString elsewhere =
        QString("http://%1:%2/").arg(testing_support::ElsewhereHost).arg(site.port());
    const QString local = QString("http://127.0.0.1:%1/").arg(site.port());
    struct Case {
        const char *what;
        int access;
        QString url;
        bool throughProxy;
    } cases[] = {
        {"Use Proxy Default, a site elsewhere", 1, Page, true},
        {"Use Proxy Default, this machine", 1, local + "local.html", false},
        {"Use Normal Access", 0, elsewhere + "direct.html", false},
        {"Use Proxy Default again", 1, elsewhere + "proxied.html", true},
    };
    // Each case sets p.proxy.Access and then calls Setup_Inet, so Inet1 takes the newly chosen
    // option.
    Program &p = Program::instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        proxy.clear();
        site.clear();
        p.proxy.Access = c.access;
        core::Setup_Inet(p.Inet1);
        const QString text = p.Inet1.OpenURL(c.url);
        if (c.throughProxy) {
            EXPECT_EQ(text, proxy.page);
            EXPECT_EQ(proxy.lines(), QStringList{"GET " + c.url + " HTTP/1.1"});
            EXPECT_EQ(site.connections, 0);
        } else {
            EXPECT_EQ(text, site.page);
            EXPECT_EQ(site.lines(), QStringList{"GET /" + c.url.section('/', 3) + " HTTP/1.1"});
            EXPECT_EQ(proxy.connections, 0);
        }
        // The program-wide choice must still be false after each request.
        EXPECT_FALSE(QNetworkProxyFactory::usesSystemConfiguration());
    }
}

// The proxy user name and password go to the proxy named under "Use Proxy Setup" when it asks
// (407, Basic), and only while that option is in force; the system's proxy asking for them
// never sees a Proxy-Authorization header, whatever the control held before.
TEST(Downloads, ProxyCredentialsGoOnlyToTheNamedProxy) {
    // Both proxies answer 407 asking for Basic credentials. "me:pw" in Base64 is the one header
    // the named proxy should receive.
    testing_support::TestEnv env;
    testing_support::RecordingProxy named, system;
    ASSERT_NE(named.start(), 0);
    ASSERT_NE(system.start(), 0);
    named.askForCredentials = system.askForCredentials = true;
    // The system proxy holds each answer for 200 ms, which leaves time in the last case to switch
    // the control's options while a request waits.
    system.answerDelayMs = 200; // time to change the options while a request waits
    testing_support::ProxyEnvironment environment(system.port());
    ASSERT_TRUE(environment.inEffect());

    // The proxy boxes keep their text whichever option is chosen.
    const QString port = QString::number(named.port());
    // Both option sets carry the same host and port text and differ only in Access, so Access
    // alone decides where the credentials go.
    const core::ProxyOptions setup{2, "127.0.0.1", port}, byDefault{1, "127.0.0.1", port};
    const QString basic = "Basic " + QByteArray("me:pw").toBase64();
    auto prepare = [](InetControl &inet, const core::ProxyOptions &options) {
        core::Setup_Inet(inet, options, 5, "me", "pw");
    };
    auto fetch = [&](InetControl &inet, const core::ProxyOptions &options) {
        prepare(inet, options);
        return inet.OpenURL(Page);
    };
    struct Case {
        const char *what;
        std::function<void(InetControl &)> run;
        bool namedAsks;
        bool systemAsks;
    } cases[] = {
        {"Use Proxy Setup", [&](InetControl &inet) { EXPECT_EQ(fetch(inet, setup), named.page); },
         true, false},
        {"Use Proxy Default with credentials stored",
         [&](InetControl &inet) { EXPECT_EQ(fetch(inet, byDefault), QString()); }, false, true},
        {"Use Proxy Setup, then Use Proxy Default",
         [&](InetControl &inet) {
             EXPECT_EQ(fetch(inet, setup), named.page);
             // After the control has been set up for the named proxy, switching to the default
             // proxy must drop the credentials: the 407 goes unanswered and the text is empty.
             EXPECT_EQ(fetch(inet, byDefault), QString());
         },
         true, true},
        {"credentials put on the control under Use Proxy Default",
         [&](InetControl &inet) {
             // The credentials are put on the control after Setup_Inet, under the default proxy,
             // and must still not be sent.
             prepare(inet, byDefault);
             inet.UserName = "me";
             inet.Password = "pw";
             EXPECT_EQ(inet.OpenURL(Page), QString());
         },
         false, true},
        {"the system's proxy asks after a switch to Use Proxy Setup",
         [&](InetControl &inet) {
             // The request starts under the default proxy. The control is then switched to the
             // setup options while the system proxy holds its 407. The late challenge must still
             // get no credentials, and the body must be empty.
             prepare(inet, byDefault);
             inet.Execute(Page);
             prepare(inet, setup);
             QElapsedTimer clock;
             clock.start();
             while (inet.StillExecuting() && clock.elapsed() < 5000)
                 QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
             EXPECT_FALSE(inet.StillExecuting());
             EXPECT_EQ(inet.GetChunk(1024), QByteArray());
         },
         false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        named.clear();
        system.clear();
        InetControl inet;
        c.run(inet);
        // The named proxy must see exactly one Basic header when it is expected to. The system
        // proxy must be reached only in the cases that use it, and it never sees an authorization
        // header.
        EXPECT_EQ(named.authorizations(), c.namedAsks ? QStringList{basic} : QStringList());
        EXPECT_EQ(system.requests.isEmpty(), !c.systemAsks);
        EXPECT_EQ(system.authorizations(), QStringList());
    }
}
