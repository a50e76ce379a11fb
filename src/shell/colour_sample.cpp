// A colour sample.
#include "shell/colour_sample.h"

#include "platform/colours.h"

namespace shell {

ColourSample::ColourSample(uint32_t colour, QWidget *parent) : QFrame(parent), colour_(colour) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    // Passes through setBackColor so the palette is set the same way as later changes;
    // backColorChanged is emitted here too.
    setBackColor(colour);
}

void ColourSample::setBackColor(uint32_t colour) {
    colour_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, platform::toQColor(colour));
    setPalette(p);
    // Emitted on every call, including one that sets the colour it already had.
    emit backColorChanged(colour);
}

} // namespace shell
