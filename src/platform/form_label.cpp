// The label control.
#include "platform/form_label.h"

#include "platform/colours.h"

#include <QMouseEvent>

namespace platform {

FormLabel::FormLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent) {}

void FormLabel::setCaption(const QString &caption) {
    // The text's width decides the fitted font size, so every caption change refits.
    setText(caption);
    fit();
}

void FormLabel::setBackColor(uint32_t colour) {
    // The first call counts as a change even if the value equals the default. The palette is
    // applied every time, but the signal fires only on an actual change.
    const bool changed = !backSet_ || back_ != colour;
    back_ = colour;
    backSet_ = true;
    applyColours();
    if (changed) emit backColorChanged(colour);
}

void FormLabel::setForeColor(uint32_t colour) {
    fore_ = colour;
    applyColours();
}

void FormLabel::applyColours() {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, platform::toQColor(fore_));
    // Until a back colour is set, the label keeps its inherited background and does not auto-fill.
    if (backSet_) {
        pal.setColor(QPalette::Window, platform::toQColor(back_));
        setAutoFillBackground(true);
    }
    setPalette(pal);
}

void FormLabel::setFitToWidth(bool on) {
    fit_ = on;
    // fit always starts from this saved font, so shrinking does not compound and a wider label
    // grows back. A font set later with setFont is replaced by this one at the next fit.
    baseFont_ = font();
    fit();
}

void FormLabel::fit() {
    if (!fit_) return;
    QFont f = baseFont_;
    const int room = contentsRect().width() - 2;
    // A point-sized font reports pixelSize -1, so the size in use is taken from QFontInfo.
    int px = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    f.setPixelSize(px);
    // The font shrinks one pixel at a time and stops at 8 px even if the text is still too wide.
    // Text 120 px wide at 14 px in a room of 100 goes down step by step until it fits.
    while (px > 8 && QFontMetrics(f).horizontalAdvance(text()) > room) {
        f.setPixelSize(--px);
    }
    setFont(f);
}

void FormLabel::mouseReleaseEvent(QMouseEvent *event) {
    QLabel::mouseReleaseEvent(event);
    // Only a release inside the label counts, so dragging off cancels the click. clicked is for
    // the left button only, while mouseUp reports any button with its global position.
    if (rect().contains(event->position().toPoint())) {
        if (event->button() == Qt::LeftButton) emit clicked();
        emit mouseUp(event->button(), event->globalPosition().toPoint());
    }
}

void FormLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    // A new width changes the room, so the label refits.
    fit();
}

} // namespace platform
