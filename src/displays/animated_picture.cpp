// The animated picture control.
#include "displays/animated_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace displays {

AnimatedPicture::AnimatedPicture(art::Sky sky, QWidget *parent) : QWidget(parent), sky_(sky) {
    connect(&timer_, &QTimer::timeout, this, &AnimatedPicture::tick);
}

void AnimatedPicture::setSky(art::Sky sky, bool night) {
    if (sky == sky_ && night == night_) return;
    sky_ = sky;
    night_ = night;
    frames_.clear();
    update();
}

void AnimatedPicture::setFrameDelay(int ms) {
    frameDelay_ = std::max(0, ms);
    startStop();
}

void AnimatedPicture::step() {
    phase_ = double((frame_ + 1) % Frames) / Frames;
    setFrame((frame_ + 1) % Frames);
}

// Repaints only when the shown frame changes.
void AnimatedPicture::setFrame(int frame) {
    if (frame == frame_) return;
    frame_ = frame;
    update();
}

void AnimatedPicture::setGround(const QColor &colour) {
    ground_ = colour;
    setAttribute(Qt::WA_OpaquePaintEvent, colour.isValid() && colour.alpha() == 255);
    frames_.clear();
    update();
}

// The timer ticks no faster than every MinTick (200 ms), so a running animation wakes the
// program at most five times a second; a shorter delay moves up to three frames per tick instead
// (a faster pace, without steps so large that a turning picture seems to turn back).
// A longer delay ticks once per frame.
void AnimatedPicture::startStop() {
    if (frameDelay_ <= 0 || !isVisible()) {
        timer_.stop();
        return;
    }
    const int interval = std::max(frameDelay_, MinTick);
    perTick_ = std::min(MaxFramesPerTick, double(interval) / frameDelay_) / Frames;
    if (!timer_.isActive() || timer_.interval() != interval) timer_.start(interval);
}

void AnimatedPicture::tick() {
    phase_ = std::fmod(phase_ + perTick_, 1.0);
    setFrame(int(phase_ * Frames) % Frames);
}

const QPixmap &AnimatedPicture::frameImage() {
    const qreal ratio = devicePixelRatioF();
    if (frames_.size() != Frames || cacheRatio_ != ratio) {
        frames_.fill(QPixmap(), Frames);
        cacheRatio_ = ratio;
    }
    QPixmap &image = frames_[frame_];
    if (image.isNull()) {
        image = QPixmap(size() * ratio);
        image.setDevicePixelRatio(ratio);
        image.fill(ground_.isValid() ? ground_ : QColor(Qt::transparent));
        QPainter painter(&image);
        art::paintSky(painter, QRectF(rect()), sky_, night_, double(frame_) / Frames);
    }
    return image;
}

void AnimatedPicture::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, frameImage());
}

void AnimatedPicture::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    frames_.clear();
}

void AnimatedPicture::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    startStop();
}

void AnimatedPicture::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    timer_.stop();
    frames_.clear();
}

} // namespace displays
