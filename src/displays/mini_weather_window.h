// The Mini-Weather window Weather: the selected place in a small window that can stay on
// top, the owner of the tray icons, and the 500 ms alert indication cycle. Loaded at
// start-up and kept for the whole run; its close box only hides it until the main window
// unloads.
#pragma once

#include "displays/animated_picture.h"
#include "platform/form_label.h"
#include "platform/image_box.h"
#include "platform/timer_control.h"

#include <QPushButton>
#include <QWidget>
#include <array>
#include <cstdint>

namespace displays {

class Weather : public QWidget {
    Q_OBJECT
  public:
    // The loaded window, loading it (hidden) when it is not loaded; loaded() does not load.
    static Weather &instance();
    static Weather *loaded();
    // Unloads the window as a close would; while the main window is not closing the close
    // is refused and the window only hides. True when the window was unloaded.
    static bool Unload();

    Weather();
    // The load: run once by the default instance right after creating the window.
    void Form_Load();

    // The tip of the main tray icon; a tip longer than 63 characters is cut, the caller's
    // variable too.
    void Change_Tip(QString &tip);
    void Change_Tip(const QString &tip);
    // Tray icon 3 "EMail Alert Active" on and off; the main icon off.
    void Add_Alert_Icon();
    void Delete_Alert_Icon();
    void Delete_Tray_Icon();

    // Place & " - " & Conditions & " - " & Temp.
    QString Tip_Text() const;
    // Copies a grid row into Place, Conditions, Temp, DewPoint (the remarks) and Wind (the
    // bare wind text) and colours Temp.
    void Show_Row(int row);
    // Temp's text colour: blue below 60, red above 89, else the button-text colour.
    // In Celsius mode the same thresholds in Celsius: below 16, above 31.
    static uint32_t Temp_Colour(const QString &temp, bool celsius = false);

    // Event handlers, also run by other windows.
    void Command1_Click(int index);
    void Image1_Click(int index);
    void Label2_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    // Lets the alert cycle count again after it rested with nothing to show.
    void Wake_Alert_Cycle();

    // Controls.
    platform::FormLabel *Place;
    platform::FormLabel *Conditions;
    platform::FormLabel *Temp;
    platform::FormLabel *DewPoint; // shows the remarks column
    platform::FormLabel *Wind;
    platform::FormLabel *LastUp;
    std::array<platform::FormLabel *, 1> Label1{}; // element 0: the warning indicator
    platform::FormLabel *Label2;                   // "Warning!" while a warning is unacknowledged
    std::array<platform::ImageBox *, 3> Image1{};  // element 2: the new-mail picture
    platform::ImageBox *Image2;                    // the main tray icon's picture
    std::array<AnimatedPicture *, 2> Gif89a1{};    // 0 anemometer, 1 sunshine
    std::array<QPushButton *, 6> Command1{};       // 4 "<", 5 ">"
    platform::TimerControl *Timer1;                // condition animation pace, 25 ms
    platform::TimerControl *Timer2;                // alert indication cycle, 500 ms

    // The mail animation's frame (0-4) and cycle (0-6) counters.
    int16_t MailFrame = 0;
    int16_t MailCycle = 0;

  protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void buildControls();
    void Form_Activate();
    void Form_Paint();
    bool Form_QueryUnload();
    void Form_Unload();
    void Place_MouseUp(Qt::MouseButton button, const QPoint &pos);
    void Add_Main_Icon();
    QString Current_Tip() const;
    void alertMail();
    void alertSound();
    void alertTrayIcon();
    void alertFlash();
    // A tick now would change nothing: no mail to announce, no sound to play, no warning
    // icon to add, blink or take away, and no row to flash or caption to clear.
    bool alertCycleIdle() const;
};

} // namespace displays
