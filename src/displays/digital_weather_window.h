// The Digital-Weather window WethWind: the selected place's readings as segment-style
// glyph cells in one of four colours, its condition and wind animations, "<" and ">" to
// step through the places, and the mail and warning pictures that acknowledge alerts.
// Created once and kept; its close box only hides it until the main window unloads.
#pragma once

#include "displays/animated_picture.h"
#include "displays/digital_composer.h"
#include "platform/form_label.h"
#include "platform/image_box.h"
#include "platform/timer_control.h"

#include <QFrame>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace displays {

class WethWind : public QWidget {
    Q_OBJECT
  public:
    static constexpr int Cells = 32; // Image1 0-31 without 26; 22 is the mail picture
    static constexpr int MailCell = 22;

    // The loaded window, loading it (hidden) when it is not loaded; loaded() does not load.
    static WethWind &instance();
    static WethWind *loaded();
    // Unloads the window as a close would; refused (the window only hides) while the main
    // window is not closing. True when the window was unloaded.
    static bool Unload();

    WethWind();
    // The load: run once by the default instance right after creating the window.
    void Form_Load();

    // Static cells (degree, per cent, MPH, point, colon) in the current DigitColor set,
    // every reading cell unlit.
    void DigitColorChange();

    // A glyph bank picture (DigitColor * 29 + glyph) in a display cell. A cell or picture
    // outside the bank leaves the cell unchanged.
    void setCellPicture(int cell, int bankIndex);
    // No picture at all in a display cell.
    void clearCell(int cell);
    // The bank picture a cell shows, -1 for none.
    int cellPicture(int cell) const;

    // What the window shows, as data. Change it through cells() and then showModel(),
    // which repaints only the cells and controls whose content changed.
    const DigitalCells &model() const { return model_; }
    DigitalCells &cells() { return model_; }
    void showModel();

    // Event handlers, also run by other windows.
    void Command1_Click(int index);
    void Image1_Click(int index);
    void Image2_Click();
    void Timer1_Timer();

    // Controls.
    platform::FormLabel *Label1;                      // place name
    std::array<AnimatedPicture *, 14> Gif89a1{};      // condition animations 1-13
    AnimatedPicture *Gif89a2;                         // wind animation
    QFrame *Image6;                                   // frame around the condition animations
    std::array<platform::FormLabel *, 8> Label2{};    // captions; element 6 is the status line
    std::array<QFrame *, 7> Picture1{};               // the black boxes of the cells
    std::array<platform::ImageBox *, Cells> Image1{}; // display cells and the mail picture
    platform::ImageBox *Image2;                       // warning picture
    std::array<QPushButton *, 6> Command1{};          // 4 "<", 5 ">"
    // Wind speed / gust alternation, 2 s; enabled while the wind has a gust, held while
    // the window is hidden.
    platform::TimerControl *Timer1;

  protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    void buildControls();
    void buildBoxes();
    void Form_Activate();
    bool Form_QueryUnload();
    void Form_Unload();
    void Label1_MouseUp(Qt::MouseButton button, const QPoint &pos);
    void moveRow(int by);
    void showCell(int cell);
    void showAnimation();

    DigitalCells model_;
};

// Draws a text into display cells: the k-th character into the cell numbered by the k-th
// two-digit group of the cell list ("000102"); a character without a glyph leaves its
// cell as it is. The flag is set True.
void Pick_Graphic(const QString &text, const QString &cells, bool &flag);

// Redraws the window (loading it hidden when needed) from the site-grid row CurrentCity:
// place, condition animation, readings, wind and its animation's pace, pressure with its
// trend, and the clock. Blanks inside the row's pressure are removed in the grid itself.
void Display_Digital();

} // namespace displays
