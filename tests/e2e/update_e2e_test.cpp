// End to end: the whole program started as a user starts it, in its own home folder, with
// ten watched places over every source layout and the fixture server as its proxy. After
// its first update it writes its grid and the conditions log, and ends; the test reads
// them, and the server's request list, in Fahrenheit and in Celsius.
//
// The program runs on its own X server with a tray host: without a tray the program says
// so in a message box at start and waits for it to be answered.
//
// "update_e2e_test --seed ROOT PORT [celsius]" only writes the seeded folders (the program
// benchmark script uses it).
#include "core/settings_file.h"
#include "desktop.h"
#include "file_bytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString DataFolder = QStringLiteral(NUBICAST_E2E_DATA);

struct Place {
    const char *entry;
    const char *fahrenheit; // Label2 to Label10, tab-separated
    const char *celsius;
};

// The ten places, their rows after the first update in both units.
const Place Places[] = {
    {"New York - ALBANY", "ALBANY\tPTSUNNY\t72\t55\t55\tS12\t30.02R\t\tNR",
     "ALBANY\tPTSUNNY\t22\t12\t55\tS19\t1017R\t\tNR"},
    {"New York - BUFFALO", "BUFFALO\tCLOUDY\t31\tM\tM\tNW15G25\t30.11F\tWCI  19\t4",
     "BUFFALO\tCLOUDY\t-1\tM\tM\tNW24G40\t1020F\tWCI  19\t4"},
    // Not available in the roundup: found in the state's alternate observation file.
    {"New York - ELMIRA", "ELMIRA\tCLOUDY\t61\t50\t67\tW8\t30.05S\tAlt. Site Checked\tNR",
     "ELMIRA\tCLOUDY\t16\t10\t67\tW13\t1018S\tAlt. Site Checked\tNR"},
    {"Alaska - ANCHORAGE", "ANCHORAGE\tPARTLY CLOUDY\t28\tN/A\t74\tN8\t29.85R\tW/C 19   Vis 10\t5",
     "ANCHORAGE\tPARTLY CLOUDY\t-3\tN/A\t74\tN13\t1011R\tW/C 19   Vis 10\t5"},
    {"Hawaii - HONOLULU", "HONOLULU\tMOCLOUDY\t82\t68\t62\tNR\t30.01R\tVOG\tNA",
     "HONOLULU\tMOCLOUDY\t27\t20\t62\tNR\t1016R\tVOG\tNA"},
    // The portal serves each unit's own page.
    {"*Massachusetts - Boston", "BOSTON\tCLOUDY\t72\t 55\t 55\tNW12\tNR\t\tNA",
     "BOSTON\tCLOUDY\t22\t 13\t 55\tNW19\tNR\t\tNA"},
    {"Southern New England - PROVIDENCE", "PROVIDENCE\tPTCLOUDY\t70\t57\t60\tSW9\t30.00\t\tNA",
     "PROVIDENCE\tPTCLOUDY\t21\t13\t60\tSW14\t1015\t\tNA"},
    {"Europe - LONDON", "LONDON\tCLOUDY\t59\tNA\tNA\tNA\tNA\tNA\tNA",
     "LONDON\tCLOUDY\t15\tNA\tNA\tNA\tNA\tNA\tNA"},
    {"World - Madrid", "MADRID\tSUNNY\t87/75\tNA\tNA\tNA\tNA\tNA\tNA",
     "MADRID\tSUNNY\t31/24\tNA\tNA\tNA\tNA\tNA\tNA"},
    {"Texas - DALLAS", "DALLAS\tPTSUNNY\t72\t55\t55\tS12\t30.02R\t\t9",
     "DALLAS\tPTSUNNY\t22\t12\t55\tS19\t1017R\t\t9"},
};

using testing_support::readFile;
using testing_support::writeFile;

// The home, settings and program folders of a user who watches the ten places through the
// proxy on the port: the settings file written by the program's own writer, the settings
// store with the one-time announcement seen, and a states file with three more sources.
bool seed(const QString &root, quint16 port, bool celsius) {
    for (const char *sub : {"home", "config", "data", "runtime"})
        QDir().mkpath(root + "/" + sub);
    QFile::setPermissions(root + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString programFolder = root + "/data/nubicast";
    core::SettingsValues v;
    v.versionCaption = core::versionCaption();
    for (const Place &place : Places)
        v.places << core::SettingsPlace{place.entry, true};
    v.interval = 0; // every 60 minutes
    v.menu.Manual = true;
    v.menu.AllWeat = true;
    v.menu.CheckAlternate = true;
    v.menu.TempD0 = !celsius;
    v.tempD1 = celsius;
    v.whichOption1 = 2; // "Use Proxy Setup"
    v.text1_0 = "127.0.0.1";
    v.text1_1 = QString::number(port);
    v.text2 = "75067";
    v.check2 = 1; // "Log Checked Sites"
    v.check4 = 1; // "Use Short Format"
    v.combo2 = v.combo4 = "(none)";
    QByteArray states = readFile(QStringLiteral(NUBICAST_SHARE) + "/States_Cities.ovd");
    states.chop(states.size() - states.lastIndexOf("[END]"));
    states += readFile(DataFolder + "/extra_states.txt") + "[END]\r\n";
    return writeFile(programFolder + "/Orva.ini", core::formatSettingsFile(v)) &&
           writeFile(programFolder + "/States_Cities.ovd", states) &&
           writeFile(root + "/config/nubicast/Orvanta.ini", "[NubiAnnounce]\nYes=1\n");
}

// The fixture server program over the update's pages; it writes the addresses it was asked
// for when it ends.
class ServerProcess {
  public:
    explicit ServerProcess(const QString &countsFile) : counts_(countsFile) {
        process_.start(QStringLiteral(NUBICAST_FIXTURE_SERVER),
                       {DataFolder + "/update.map", countsFile});
        if (process_.waitForReadyRead(10000))
            port_ = quint16(process_.readLine().trimmed().toUInt());
    }
    ~ServerProcess() { stop(); }
    quint16 port() const { return port_; }
    // Ends the server; the addresses requested, in order.
    QStringList stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.closeWriteChannel();
            process_.waitForFinished(10000);
        }
        return QString::fromUtf8(readFile(counts_)).split('\n', Qt::SkipEmptyParts);
    }

  private:
    QString counts_;
    QProcess process_;
    quint16 port_ = 0;
};

class UpdateEndToEnd : public ::testing::TestWithParam<bool> {
  public:
    static void SetUpTestSuite() { desktop = std::make_unique<testing_support::Desktop>(); }
    static void TearDownTestSuite() { desktop.reset(); }
    static std::unique_ptr<testing_support::Desktop> desktop;
};
std::unique_ptr<testing_support::Desktop> UpdateEndToEnd::desktop;

} // namespace

TEST_P(UpdateEndToEnd, FirstUpdateFillsTheGridAndTheLog) {
    if (!desktop->missing().isEmpty()) GTEST_SKIP() << desktop->missing().toStdString();
    const bool celsius = GetParam();
    QTemporaryDir dir;
    const QString root = dir.path();
    ServerProcess server(root + "/requests.txt");
    ASSERT_NE(server.port(), 0);
    ASSERT_TRUE(seed(root, server.port(), celsius));

    // The program as a user starts it, with nothing of the test's environment but its
    // folders and its display.
    QProcessEnvironment environment;
    for (const char *name : {"PATH", "LANG"})
        if (qEnvironmentVariableIsSet(name)) environment.insert(name, qEnvironmentVariable(name));
    environment.insert("HOME", root + "/home");
    environment.insert("XDG_CONFIG_HOME", root + "/config");
    environment.insert("XDG_DATA_HOME", root + "/data");
    environment.insert("XDG_RUNTIME_DIR", root + "/runtime");
    environment.insert("DISPLAY", desktop->display());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    environment.insert("NUBICAST_DUMP_GRID", root + "/grid.txt");
    environment.insert("NUBICAST_EXIT_AFTER_UPDATE", "1");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(NUBICAST_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(5000));
    if (!program.waitForFinished(25000)) {
        program.kill();
        program.waitForFinished(2000);
        FAIL() << "the program did not end after its first update";
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);

    // Every row filled as its source's layout says.
    const QStringList rows = QString::fromUtf8(readFile(root + "/grid.txt")).split('\n');
    ASSERT_GE(rows.size(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(Places[i].entry);
        EXPECT_EQ(rows[i], celsius ? Places[i].celsius : Places[i].fahrenheit);
    }
    // One short log record per selected place, in the watch list's order.
    const QStringList records =
        QString::fromLatin1(readFile(root + "/data/nubicast/Log/OV_Log.txt"))
            .split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(records.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const QStringList fields = rows[i].split('\t');
        EXPECT_TRUE(records[i].startsWith("|" + QString(Places[i].entry) + "|")) << i;
        EXPECT_TRUE(records[i].endsWith("|" + fields.mid(1, 6).join('|') + "|" + fields[8] + "|" +
                                        fields[7] + "|"))
            << records[i].toStdString();
    }
    // Three rows on one roundup page: one request; rows of one address share the warnings
    // page; Hawaii rows and the other sources fetch none.
    const QStringList requests = server.stop();
    EXPECT_EQ(requests.count("http://roundup.nubicast.example/iwin/ny/hourly.html"), 1);
    EXPECT_EQ(requests.count("http://roundup.nubicast.example/iwin/ny/allwarnings.html"), 1);
    EXPECT_EQ(requests.count("http://altobs.nubicast.example/wxnet/fcst/fcstdir/OBS/NY.OBS"), 1);
    EXPECT_EQ(requests.count("http://uv.nubicast.example/iwin/us/ultraviolet.html"), 1);
    EXPECT_EQ(requests.filter("allwarnings.html").size(), 3);
    EXPECT_EQ(requests.size(), 14) << requests.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Units, UpdateEndToEnd, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Celsius" : "Fahrenheit"; });

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc >= 4 && QString(argv[1]) == "--seed") {
        const bool celsius = argc >= 5 && QString(argv[4]) == "celsius";
        return seed(QString::fromLocal8Bit(argv[2]), quint16(QString(argv[3]).toUInt()), celsius)
                   ? 0
                   : 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
