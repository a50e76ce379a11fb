// The small windows as a user sees them, filled with long sample readings: every caption
// fits its label. With NUBICAST_SHOT_DIR set, their pictures are saved there for a look.
#include "art/tray_art.h"
#include "core/program.h"
#include "displays/glyph_bank.h"
#include "platform/colours.h"
#include "small_windows_fixture.h"

#include <QDir>
#include <QPainter>

using displays::DisplayState;
using displays::Weather;
using displays::WethWind;
using platform::FormLabel;
using testing_support::SmallWindowsTest;

namespace {
// Labels whose caption is wider than the room they have.
QStringList clipped(const QWidget &window) {
    // A caption is counted as cut when its text is wider than the label's contents rect, or its
    // font is more than 2 pixels taller than that rect.
    QStringList out;
    for (const platform::FormLabel *label : window.findChildren<platform::FormLabel *>()) {
        // isVisibleTo the window skips labels hidden inside it, even before the window itself is
        // shown.
        if (!label->isVisibleTo(&window) || label->text().isEmpty()) continue;
        const int need = label->fontMetrics().horizontalAdvance(label->text());
        if (need > label->contentsRect().width() ||
            label->fontMetrics().height() > label->contentsRect().height() + 2)
            out.append(label->text());
    }
    return out;
}

void save(QWidget &window, const QString &name) {
    const QString dir = qEnvironmentVariable("NUBICAST_SHOT_DIR");
    // Without the variable nothing is written. mkpath creates the folder when it does not exist
    // yet.
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    window.grab().save(dir + "/" + name + ".png");
}

void draw(const QString &text, const QString &cells) {
    // The drawn flag is discarded; only the painted cells matter here.
    bool drawn = false;
    displays::Pick_Graphic(text, cells, drawn);
}

// A full reading in the digital window, as the composer would draw it.
void fillDigital(WethWind &d, bool gust) {
    d.Label1->setCaption("SALT LAKE CITY");
    for (int n = 1; n <= 13; ++n)
        d.Gif89a1[n]->setVisible(n == 7);
    draw(" 72", "000102");
    draw("-05", "050403");
    draw("100", "060708");
    // With a gust, the direction and speed cells hold " G " and the gust speed, as during the gust
    // phase of the alternation.
    draw(gust ? " G " : "NNW", "252423");
    draw(gust ? " 25" : "105", "111009");
    // The unit and trend pictures are set by index within the current DigitColor set, since draw
    // only writes characters.
    d.setCellPicture(21, core::Program::instance().vars.DigitColor * 29 + displays::glyph::KPH);
    // The pressure digits go into cells 12, 13, 15 and 16. The point cell 14 is not drawn.
    draw("30", "1213");
    draw("02", "1516");
    d.setCellPicture(17, core::Program::instance().vars.DigitColor * 29 + displays::glyph::Up);
    draw("12:35", "3130292827");
    d.Image1[22]->show();
    d.Image2->show();
}
} // namespace

using DisplayLook = SmallWindowsTest;

TEST_F(DisplayLook, MiniWeatherShowsLongReadingsUncut) {
    Weather &w = Weather::instance();
    w.Place->setCaption("DALLAS/FT WORTH");
    w.Conditions->setCaption("HEAVY THUNDERSTORM");
    w.Temp->setCaption("102");
    // The temperature colour comes from Temp_Colour, so the label shows the colour a reading of
    // 102 gets.
    w.Temp->setForeColor(Weather::Temp_Colour("102"));
    w.DewPoint->setCaption("HEAT INDEX 112 WIND CHILL");
    w.Wind->setCaption("Wind: NNW105G120");
    w.LastUp->setCaption("Updated 12:35 PM");
    w.Label1[0]->setBackColor(platform::Red);
    w.Label2->setCaption("Warning!");
    w.Image1[2]->setPicture(art::TrayArt::mailFrame(1), 1);
    w.Image1[2]->show();
    w.show();
    EXPECT_EQ(clipped(w), QStringList());
    save(w, "mini-weather");
}

TEST_F(DisplayLook, DigitalWeatherShowsEveryColourSetUncut) {
    for (int set = 0; set < 4; ++set) {
        SCOPED_TRACE(set);
        core::Program::instance().vars.DigitColor = set;
        WethWind &d = WethWind::instance();
        d.DigitColorChange();
        // Only set 1 is drawn in its gust phase, so both alternate texts are checked for clipping.
        fillDigital(d, set == 1);
        d.show();
        EXPECT_EQ(clipped(d), QStringList());
        save(d, QString("digital-weather-%1").arg(set));
    }
}

TEST_F(DisplayLook, PicturesAreDrawn) {
    // Every glyph and icon has something lit or painted on it.
    for (int index = 0; index < displays::glyph::Count; ++index) {
        SCOPED_TRACE(index);
        // Each glyph is rendered at 13 by 25 pixels. It passes when any pixel has a gray value
        // above 8, which means the picture is not all black. The loops stop at the first such
        // pixel.
        const QImage image = displays::GlyphBank::picture(index, QSize(13, 25)).toImage();
        bool lit = false;
        for (int y = 0; y < image.height() && !lit; ++y)
            for (int x = 0; x < image.width() && !lit; ++x)
                lit = qGray(image.pixel(x, y)) > 8;
        EXPECT_TRUE(lit);
    }
    // The sheet is a grid of 48-pixel squares, 16 per row.
    QImage sheet(16 * 48, 4 * 48, QImage::Format_ARGB32);
    sheet.fill(QColor(200, 206, 214));
    QPainter painter(&sheet);
    QList<QIcon> icons;
    for (int i = 0; i <= 12; ++i)
        icons.append(art::TrayArt::conditionIcon(i));
    for (int i = 20; i <= 31; ++i)
        icons.append(art::TrayArt::conditionIcon(i));
    for (int i = 0; i < 4; ++i)
        icons.append(art::TrayArt::mailFrame(i));
    icons << art::TrayArt::warningIcon(14) << art::TrayArt::warningIcon(15)
          << art::TrayArt::alertIcon() << art::TrayArt::mainIcon();
    // Each icon is painted twice, at 40 and at 16 pixels, with the small copy two sheet rows below
    // the large one.
    for (int i = 0; i < icons.size(); ++i) {
        // Each icon must give a real image at the 22-pixel tray size.
        EXPECT_FALSE(icons[i].pixmap(22, 22).toImage().isNull());
        icons[i].paint(&painter, QRect((i % 16) * 48 + 4, (i / 16) * 48 + 4, 40, 40));
        icons[i].paint(&painter, QRect((i % 16) * 48 + 4, (i / 16 + 2) * 48 + 4, 16, 16));
    }
    painter.end();
    const QString dir = qEnvironmentVariable("NUBICAST_SHOT_DIR");
    if (!dir.isEmpty()) sheet.save(dir + "/icons.png");
}
