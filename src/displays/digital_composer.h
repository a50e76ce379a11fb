// What the Digital-Weather window shows, as plain data: the glyph bank picture of each
// display cell, the place name, the chosen condition animation with its tool tip and the
// wind animation's frame delay; and the composer that fills it from a site-grid row.
// The window paints this model; tests read it without painting.
#pragma once

#include <QString>
#include <array>

namespace displays {

class DigitalCells {
  public:
    static constexpr int Count = 32; // cells 0-31; 26 does not exist, 22 is the mail picture
    static constexpr int MailCell = 22;
    static constexpr int None = -1;

    DigitalCells() { picture_.fill(None); }

    // True for a glyph cell (0-31 without 22 and 26).
    static bool isGlyphCell(int cell) {
        return cell >= 0 && cell < Count && cell != MailCell && cell != 26;
    }
    // The glyph bank picture (DigitColor * 29 + glyph) of a cell, None for no picture.
    int picture(int cell) const { return isGlyphCell(cell) ? picture_[cell] : None; }
    // Puts a bank picture into a glyph cell; other cells and pictures outside the bank
    // leave the model unchanged.
    void setPicture(int cell, int bankIndex);
    void clear(int cell);

    // The cells of a cell list ("000102") read back as characters: the character written
    // for a glyph ("7", "N", ":", " " for the unlit cell), and for the glyphs no character
    // writes: "v" arrow down, "s" small s, "o" degree, "%", "M" MPH, "K" KPH; "_" for a cell
    // with no picture.
    QString shown(const QString &cellList) const;
    // The colour set (0-3) of a cell's picture, -1 for none.
    int colourSet(int cell) const;

    QString place;        // Label1
    int animation = 12;   // the visible element of Gif89a1 (1-13)
    QString animationTip; // its tool tip
    int windDelay = 2000; // Gif89a2's frame delay

  private:
    std::array<int, Count> picture_{};
};

// The texts of the selected site-grid row that the composer reads.
struct DigitalRow {
    QString place, sky, temperature, dewPoint, humidity, wind, pressure, remarks;
};

// DigWindDir, DigWindSpeed and DigWindGust as Split_Wind makes them.
struct DigitalWind {
    QString DigWindDir;   // three characters
    QString DigWindSpeed; // right-aligned in three characters
    QString DigWindGust;  // right-aligned in three characters, empty without a gust
};

// Cuts a wind text ("NW15G25") into direction, speed and gust, each fitted to three
// cells. An unrecognised text gives direction " N ", speed "  0" and no gust.
DigitalWind Split_Wind(const QString &caption);
// The condition animation (1-13) of a sky text; 12 for no report or an unknown text.
int Sky_Animation(const QString &sky);
// The wind animation's frame delay for a speed text (2000 calm, down to 5 above 70).
int Wind_Frame_Delay(const QString &speed);
// A reading fitted to three cells ("-5" -> "-05", "7" -> "  7"); an empty or non-numeric
// reading gives three blanks.
QString Fit_Temperature(const QString &reading);
QString Fit_Humidity(const QString &reading);

// Draws a text into the cells of a cell list in a colour set; a character without a
// glyph leaves its cell unchanged. The flag is set True.
void Pick_Graphic(DigitalCells &cells, const QString &text, const QString &cellList, bool &flag,
                  int digitColor);
// The static cells (degree, per cent, MPH, point, colon) in a colour set and every reading
// cell unlit.
void Digit_Color_Change(DigitalCells &cells, int digitColor);
// Fills the model from a row (the whole display but the mail picture) and returns the
// wind texts it drew. An empty lastUpdate leaves the clock as it is.
DigitalWind Compose_Digital(DigitalCells &cells, const DigitalRow &row, bool celsius,
                            const QString &lastUpdate, int digitColor);

} // namespace displays
