// The alert indication cycle, one tick at a time: the mail announcement's 21 ticks with one
// sound, its early end, the warning sound of the selected row, the warning tray icon
// steady or blinking and gone after acknowledgement, and the flashing of the selected row.
#include "alerts/new_mail.h"
#include "art/tray_art.h"
#include "platform/colours.h"
#include "platform/sound_service.h"
#include "small_windows_fixture.h"

#include <QTest>

using displays::DisplayState;
using displays::Weather;
using testing_support::SmallWindowsTest;

namespace {
struct AlertCycle : SmallWindowsTest {
    AlertCycle() { sounds().played.clear(); }
    static platform::RecordingSoundService &sounds() {
        return dynamic_cast<platform::RecordingSoundService &>(platform::SoundService::instance());
    }
    static QStringList soundNames() {
        QStringList names;
        for (const QString &path : sounds().played)
            names << path.section('/', -1);
        return names;
    }
    // The picture tray icon 2 shows: 14, 15, or 0 for none or another.
    static int warningPicture() {
        if (!tray().icons.contains(2)) return 0;
        const qint64 key = tray().icons[2].icon.cacheKey();
        if (key == art::TrayArt::warningIcon(14).cacheKey()) return 14;
        if (key == art::TrayArt::warningIcon(15).cacheKey()) return 15;
        return -1;
    }
};
} // namespace

TEST_F(AlertCycle, MailAnnouncementRunsTwentyOneTicksWithOneSound) {
    Weather &w = Weather::instance();
    main.watchCount = 2;
    // The mail check only raises the flags; nothing waits for the cycle.
    alerts::Announce_New_Mail();
    EXPECT_EQ(vars().NewMail, -1);
    EXPECT_EQ(vars().MailOnce, -1);
    EXPECT_TRUE(sounds().played.isEmpty());

    QList<qint64> frames;
    tray().calls.clear();
    for (int tick = 1; tick <= 21; ++tick) {
        w.Timer2_Timer();
        if (tick < 21) frames << tray().icons[1].icon.cacheKey();
    }
    // Frames 0, 1, 2, 3 five times over, then frame 0 once more with the end.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(frames[i], art::TrayArt::mailFrame(i % 4).cacheKey()) << "tick " << i + 1;
    EXPECT_EQ(tray().calls.count("tip 1 You Have Mail"), 21);
    EXPECT_EQ(tray().calls.count("icon 1"), 21);
    EXPECT_EQ(soundNames(), QStringList({"Chime.wav"}));
    EXPECT_EQ(vars().NewMail, 0);
    EXPECT_EQ(vars().MailOnce, 0);
    // The end gives the tray back to the selected row and leaves the still mail picture.
    EXPECT_EQ(main.option1Rows, QList<int>({0}));
    EXPECT_TRUE(w.Image1[2]->hasPicture());
    EXPECT_TRUE(core::Program::instance().status.mailPicture());

    // A later tick does nothing more.
    tray().calls.clear();
    w.Timer2_Timer();
    EXPECT_TRUE(tray().calls.isEmpty());
    EXPECT_EQ(sounds().played.size(), 1);
}

// With nothing to show the cycle rests instead of waking the program twice a second; new
// mail (or a warning) wakes it, and it rests again once the announcement is over.
TEST_F(AlertCycle, RestsWhileThereIsNothingToShowAndWakesForMail) {
    Weather &w = Weather::instance();
    main.watchCount = 2;
    ASSERT_TRUE(w.Timer2->Enabled());
    w.Timer2_Timer();
    EXPECT_TRUE(w.Timer2->Enabled());
    EXPECT_FALSE(w.Timer2->running());

    alerts::Announce_New_Mail();
    EXPECT_TRUE(w.Timer2->running());
    for (int tick = 1; tick <= 20; ++tick) {
        w.Timer2_Timer();
        EXPECT_TRUE(w.Timer2->running()) << "tick " << tick;
    }
    w.Timer2_Timer(); // the 21st: the announcement ends
    EXPECT_EQ(vars().NewMail, 0);
    EXPECT_FALSE(w.Timer2->running());

    // A blinking warning icon keeps it counting until the warning is acknowledged.
    main.visual = true;
    main.blink = true;
    vars().WarnPending[1] = -1;
    w.Wake_Alert_Cycle();
    w.Timer2_Timer();
    EXPECT_TRUE(w.Timer2->running());
    vars().WarnPending[1] = 0;
    vars().WarnSoundPending[1] = 0;
    w.Timer2_Timer(); // takes the warning icon away
    EXPECT_FALSE(w.Timer2->running());
}

// The cycle counts only while its next tick would change something on the screen or play
// a sound: a warning that nothing shows does not keep the program waking.
TEST_F(AlertCycle, RestsWhenItsNextTickWouldChangeNothing) {
    Weather &w = Weather::instance();
    main.watchCount = 3;
    struct Case {
        const char *name;
        bool visual, sound, blink, selected, red;
        int ticksCounting; // of six ticks after the wake-up, those that leave it counting
        int icon;          // the warning tray picture left shown, 0 for none
        int sounds;        // sounds played
    };
    const Case cases[] = {
        {"warned, nothing shown", false, false, false, false, false, 0, 0, 0},
        {"steady icon: set once", true, false, false, false, false, 0, 15, 0},
        {"blinking icon", true, false, true, false, false, 6, 14, 0},
        {"selected red row flashes", true, false, false, true, true, 6, 15, 0},
        {"selected but not red: no flash", true, false, false, true, false, 0, 15, 0},
        {"sound of the selected row: once", false, true, false, true, false, 0, 0, 1},
        {"sound of another row: none", false, true, false, false, false, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        main.visual = c.visual;
        main.sound = c.sound;
        main.blink = c.blink;
        vars().CurrentCity = c.selected ? 2 : 0;
        w.Label1[0]->setBackColor(c.red ? platform::Red : platform::ButtonFace);
        vars().WarnPending[2] = -1;
        vars().WarnSoundPending[2] = -1;
        w.Wake_Alert_Cycle();
        int counting = 0;
        for (int tick = 0; tick < 6; ++tick) {
            w.Timer2_Timer();
            if (w.Timer2->running()) ++counting;
        }
        EXPECT_EQ(counting, c.ticksCounting);
        EXPECT_EQ(warningPicture(), c.icon);
        EXPECT_EQ(sounds().played.size(), c.sounds);
        sounds().played.clear();
        // Acknowledged: whatever was shown goes, and the cycle rests.
        vars().WarnPending[2] = 0;
        vars().WarnSoundPending[2] = 0;
        w.Wake_Alert_Cycle();
        for (int tick = 0; tick < 3; ++tick)
            w.Timer2_Timer();
        EXPECT_FALSE(w.Timer2->running());
        EXPECT_FALSE(tray().icons.contains(2));
        EXPECT_EQ(w.Label2->Caption(), "");
    }
    // The selected warned row's indicator turning red wakes a resting cycle for its flash.
    main.visual = true;
    main.sound = false;
    vars().CurrentCity = 2;
    w.Label1[0]->setBackColor(platform::ButtonFace);
    vars().WarnPending[2] = -1;
    w.Wake_Alert_Cycle();
    w.Timer2_Timer();
    w.Timer2_Timer();
    ASSERT_FALSE(w.Timer2->running());
    w.Label1[0]->setBackColor(platform::Red);
    EXPECT_TRUE(w.Timer2->running());
    w.Timer2_Timer();
    EXPECT_EQ(w.Label2->Caption(), "Warning!");
}

TEST_F(AlertCycle, AcknowledgementEndsTheAnnouncementAtTheNextTick) {
    Weather &w = Weather::instance();
    alerts::Announce_New_Mail();
    for (int tick = 0; tick < 3; ++tick)
        w.Timer2_Timer();
    EXPECT_EQ(vars().NewMail, -1);
    w.MailCycle = 6; // as the mail and warning acknowledgements set it
    w.Timer2_Timer();
    EXPECT_EQ(vars().NewMail, 0);
    EXPECT_EQ(w.MailCycle, 0);
    EXPECT_EQ(main.option1Rows, QList<int>({0}));
    EXPECT_EQ(sounds().played.size(), 1);
}

// A click on the mail picture while the announcement plays takes the mail marks away for
// good: the next ticks end the announcement without bringing them back. A later
// announcement still plays in full.
TEST_F(AlertCycle, AcknowledgedMailAnnouncementStaysAcknowledged) {
    Weather &w = Weather::instance();
    displays::WethWind &digital = displays::WethWind::instance();
    core::StatusBarModel &status = core::Program::instance().status;
    alerts::Announce_New_Mail();
    for (int tick = 0; tick < 3; ++tick)
        w.Timer2_Timer();
    ASSERT_FALSE(w.Image1[2]->isHidden());
    ASSERT_TRUE(status.mailPicture());

    w.Image1_Click(2);
    for (int tick = 0; tick < 3; ++tick) {
        SCOPED_TRACE(tick);
        w.Timer2_Timer();
        EXPECT_TRUE(w.Image1[2]->isHidden());
        EXPECT_TRUE(digital.Image1[displays::WethWind::MailCell]->isHidden());
        EXPECT_FALSE(status.mailPicture());
        EXPECT_EQ(vars().NewMail, 0);
    }
    EXPECT_EQ(main.option1Rows, QList<int>({0}));
    EXPECT_EQ(sounds().played.size(), 1);

    main.option1Rows.clear();
    w.Image1_Click(2); // a click with no announcement playing
    alerts::Announce_New_Mail();
    for (int tick = 1; tick <= 20; ++tick)
        w.Timer2_Timer();
    EXPECT_EQ(vars().NewMail, -1) << "a new announcement runs its whole length";
    w.Timer2_Timer();
    EXPECT_EQ(vars().NewMail, 0);
    EXPECT_EQ(sounds().played.size(), 2);
    EXPECT_FALSE(w.Image1[2]->isHidden());
}

TEST_F(AlertCycle, WarningSoundPlaysOnlyForTheSelectedRowWhileSoundIsTicked) {
    Weather &w = Weather::instance();
    main.watchCount = 3;
    vars().WarnSoundPending[0] = -1;
    vars().WarnSoundPending[2] = -1;
    // "Sound" unticked: the sound stays pending.
    for (int tick = 0; tick < 3; ++tick)
        w.Timer2_Timer();
    EXPECT_TRUE(sounds().played.isEmpty());
    EXPECT_EQ(vars().WarnSoundPending[0], -1);

    main.sound = true;
    w.Timer2_Timer();
    w.Timer2_Timer();
    EXPECT_EQ(soundNames(), QStringList({"Siren.wav"}));
    EXPECT_EQ(vars().WarnSoundPending[0], 0);
    EXPECT_EQ(vars().WarnSoundPending[2], -1); // not the selected row
    vars().CurrentCity = 2;
    w.Timer2_Timer();
    EXPECT_EQ(soundNames(), QStringList({"Siren.wav", "Siren.wav"}));
}

TEST_F(AlertCycle, WarningIconSteadyOrBlinkingUntilAcknowledged) {
    Weather &w = Weather::instance();
    main.watchCount = 2;
    main.visual = true;
    vars().WarnPending[1] = -1;
    for (bool blink : {false, true}) {
        SCOPED_TRACE(blink);
        main.blink = blink;
        QList<int> shown;
        for (int tick = 0; tick < 4; ++tick) {
            w.Timer2_Timer();
            shown << warningPicture();
        }
        EXPECT_EQ(shown, blink ? QList<int>({14, 15, 14, 15}) : QList<int>({15, 15, 15, 15}));
        EXPECT_EQ(tray().icons[2].tip, "Weather Warning!");
    }
    // The warning tray icon's double-click acknowledges; the icon goes at the next tick.
    emit tray().doubleClicked(2);
    EXPECT_EQ(vars().WarnPending[1], 0);
    EXPECT_TRUE(tray().icons.contains(2));
    w.Timer2_Timer();
    EXPECT_FALSE(tray().icons.contains(2));
    EXPECT_FALSE(DisplayState::instance().WarnIconShown);

    // Without "Visual" a new warning shows no icon.
    main.visual = false;
    vars().WarnPending[0] = -1;
    w.Timer2_Timer();
    EXPECT_FALSE(tray().icons.contains(2));
}

// The steady warning icon lets the cycle rest; the tray's acknowledgement wakes it, so the
// icon goes on the cycle's own next tick instead of staying until the next update.
TEST_F(AlertCycle, TrayAcknowledgementWakesTheRestingCycle) {
    Weather &w = Weather::instance();
    main.watchCount = 2;
    main.visual = true;
    main.blink = false;
    vars().WarnPending[1] = -1;
    w.Wake_Alert_Cycle();
    w.Timer2_Timer();
    w.Timer2_Timer();
    ASSERT_EQ(warningPicture(), 15);
    ASSERT_FALSE(w.Timer2->running());

    emit tray().doubleClicked(2);
    EXPECT_EQ(vars().WarnPending[1], 0);
    EXPECT_TRUE(w.Timer2->running());
    EXPECT_TRUE(QTest::qWaitFor([] { return !tray().icons.contains(2); }, 5000));
    EXPECT_TRUE(tray().icons.contains(1));
    EXPECT_FALSE(DisplayState::instance().WarnIconShown);
}

TEST_F(AlertCycle, OnlyTheSelectedRedRowFlashes) {
    Weather &w = Weather::instance();
    displays::WethWind &digital = displays::WethWind::instance();
    main.watchCount = 3;
    main.visual = true;
    // Row 1 is warned but not selected: nothing flashes; row 0 is red but acknowledged.
    grid().setWarning(0, platform::Red);
    grid().setWarning(1, platform::Red);
    vars().WarnPending[1] = -1;
    w.Label1[0]->setBackColor(platform::Red);
    w.Timer2_Timer();
    w.Timer2_Timer();
    EXPECT_EQ(grid().warning(0), platform::Red);
    EXPECT_EQ(grid().warning(1), platform::Red);
    EXPECT_EQ(w.Label2->Caption(), "");

    // Selected: the indicator, the grid and the caption take turns; the digital window's
    // warning picture shows in the red phase.
    vars().CurrentCity = 1;
    QList<uint32_t> phases;
    QList<bool> digitalShown;
    for (int tick = 0; tick < 4; ++tick) {
        w.Timer2_Timer();
        phases << grid().warning(1);
        digitalShown << !digital.Image2->isHidden();
        EXPECT_EQ(w.Label1[0]->BackColor(), grid().warning(1));
        EXPECT_EQ(w.Label2->ForeColor(), grid().warning(1));
        EXPECT_EQ(w.Label2->Caption(), "Warning!");
    }
    EXPECT_EQ(phases, QList<uint32_t>({0x80, platform::Red, 0x80, platform::Red}));
    EXPECT_EQ(digitalShown, QList<bool>({false, true, false, true}));
    EXPECT_EQ(grid().warning(0), platform::Red);

    // Unticking "Visual" stops the flash and clears the caption at the next tick.
    main.visual = false;
    w.Timer2_Timer();
    EXPECT_EQ(w.Label2->Caption(), "");
    EXPECT_TRUE(digital.Image2->isHidden());
}
