// Dial-up control over the connection manager, and the single running copy.
#include "core/auto_dial.h"
#include "core/program.h"
#include "platform/connection_manager.h"
#include "platform/single_instance.h"
#include "test_env.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QSysInfo>
#include <gtest/gtest.h>

struct DialUp : ::testing::Test {
    testing_support::TestEnv env;
    platform::FakeConnectionManager fake;
    void SetUp() override { platform::ConnectionManager::install(&fake); }
    void TearDown() override { platform::ConnectionManager::install(nullptr); }
};

TEST_F(DialUp, HangUpTakesDownEveryConnection) {
    EXPECT_FALSE(core::Is_Connected());
    EXPECT_FALSE(core::Hang_Up()); // none up
    fake.active = {"Mobile", "Modem"};
    EXPECT_TRUE(core::Is_Connected());
    EXPECT_TRUE(core::Hang_Up());
    EXPECT_TRUE(fake.active.isEmpty());
    EXPECT_FALSE(core::Is_Connected());
    fake.listable = false;
    EXPECT_FALSE(core::Hang_Up());
}

TEST_F(DialUp, DialWaitsThePauseThenReturns) {
    struct Case {
        const char *pause;
        int minMs;
        int maxMs;
    } cases[] = {{"1", 950, 3000}, {"", 0, 500}, {"abc", 0, 500}, {"-4", 0, 500}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pause);
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(core::Dial_Entry("Office ISP", c.pause));
        EXPECT_GE(clock.elapsed(), c.minMs);
        EXPECT_LT(clock.elapsed(), c.maxMs);
    }
    EXPECT_EQ(fake.activated.size(), 4);
    EXPECT_EQ(fake.activated.front(), "Office ISP");
}

// A pause with events flowing sleeps between events: it wakes a few times a second to look
// at its condition, not a hundred, and still ends at once when an event makes it true.
TEST_F(DialUp, PauseSleepsBetweenEventsAndEndsWhenDone) {
    int wakes = 0;
    QObject counter;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                     &counter, [&wakes] { ++wakes; });
    QElapsedTimer clock;
    clock.start();
    core::Pump_Wait(1.0);
    EXPECT_GE(clock.elapsed(), 990);
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_LE(wakes, 10) << "woken " << wakes << " times in one second";

    // An event that makes the condition true ends the wait within the event's own time.
    bool done = false;
    QTimer::singleShot(150, [&done] { done = true; });
    clock.restart();
    core::Pump_Wait(5.0, [&done] { return done; });
    EXPECT_TRUE(done);
    EXPECT_LT(clock.elapsed(), 600);

    // A close of the program ends it too.
    core::Program::instance().vars.NoCancel = -1;
    clock.restart();
    core::Pump_Wait(5.0);
    EXPECT_LT(clock.elapsed(), 300);
    core::Program::instance().vars.NoCancel = 0;
}

// A pause no timer holds ("1e19" seconds in the settings) waits like a very long one: it
// sleeps between looks and ends when its condition or the program's close ends it.
TEST_F(DialUp, PauseBeyondAnyTimerStillSleepsAndEnds) {
    for (double seconds : {1e19, 1.7976931348623157e308, 1e15}) {
        SCOPED_TRACE(seconds);
        int wakes = 0;
        QObject counter;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                         &counter, [&wakes] { ++wakes; });
        bool done = false;
        QTimer::singleShot(200, [&done] { done = true; });
        core::Pump_Wait(seconds, [&done] { return done; });
        EXPECT_TRUE(done);
        EXPECT_LE(wakes, 10) << "woken " << wakes << " times";
    }
}

TEST(ConnectionListing, OnlyDialUpKindsCount) {
    const QString listing = "Wired connection 1:802-3-ethernet\n"
                            "Home Wi\\:Fi:802-11-wireless\n"
                            "Mobile\\: Plan:gsm\n"
                            "DSL line:pppoe\n"
                            "Phone tethering:bluetooth\n"
                            "Old modem:cdma\n"
                            "Phone line:adsl\n"
                            "Work:vpn\n";
    // A phone's Bluetooth tethering is not dial-up: hanging up must leave it alone.
    EXPECT_EQ(platform::NmcliConnectionManager::dialUpNames(listing),
              QStringList({"Mobile: Plan", "DSL line", "Old modem", "Phone line"}));
    EXPECT_TRUE(platform::NmcliConnectionManager::dialUpNames("").isEmpty());
}

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds) {
    testing_support::TestEnv env;
    {
        platform::SingleInstance first;
        ASSERT_TRUE(first.acquire());
        platform::SingleInstance second;
        EXPECT_FALSE(second.acquire());
    }
    platform::SingleInstance again;
    EXPECT_TRUE(again.acquire());
}

TEST(SingleInstance, LockOfACopyThatDiedIsTakenOver) {
    testing_support::TestEnv env;
    QFile stale(platform::SingleInstance::lockPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("4000000\nnubicast\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    platform::SingleInstance copy;
    EXPECT_TRUE(copy.acquire());
}
