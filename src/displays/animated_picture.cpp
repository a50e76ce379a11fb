// The animated picture control.
#include "displays/animated_picture.h"

#include <QCoreApplication>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace displays {

// One timer for every running animation: a window with a condition and a wind animation
// wakes once per tick and repaints both in one pass. It ticks at the shortest interval
// that a running animation asks for and stops when none runs.
class AnimationClock : public QObject {
  public:
    static AnimationClock &instance() {
        if (!slot()) slot() = new AnimationClock(QCoreApplication::instance());
        return *slot();
    }
    // The clock when one exists (none before the first animation or after the application).
    static AnimationClock *existing() { return slot(); }

    void setRunning(AnimatedPicture *picture, bool on) {
        const bool was = running_.contains(picture);
        if (on && !was) running_.append(picture);
        if (!on && was) running_.removeAll(picture);
        retime();
    }
    bool isRunning(const AnimatedPicture *picture) const {
        return running_.contains(const_cast<AnimatedPicture *>(picture));
    }
    int interval() const { return timer_.isActive() ? timer_.interval() : 0; }
    void retime() {
        int interval = 0;
        for (const AnimatedPicture *p : running_) {
            const int wanted = std::max(p->frameDelay(), AnimatedPicture::MinTick);
            interval = interval == 0 ? wanted : std::min(interval, wanted);
        }
        if (interval == 0)
            timer_.stop();
        else if (!timer_.isActive() || timer_.interval() != interval)
            timer_.start(interval);
    }

  private:
    static QPointer<AnimationClock> &slot() {
        static QPointer<AnimationClock> clock;
        return clock;
    }
    explicit AnimationClock(QObject *parent) : QObject(parent) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            const QList<AnimatedPicture *> now = running_;
            for (AnimatedPicture *p : now)
                p->advance(timer_.interval());
        });
    }

    QTimer timer_;
    QList<AnimatedPicture *> running_;
};

AnimatedPicture::AnimatedPicture(art::Sky sky, QWidget *parent) : QWidget(parent), sky_(sky) {}

AnimatedPicture::~AnimatedPicture() {
    if (AnimationClock *clock = AnimationClock::existing()) clock->setRunning(this, false);
}

bool AnimatedPicture::running() const {
    const AnimationClock *clock = AnimationClock::existing();
    return clock && clock->isRunning(this);
}

int AnimatedPicture::tickInterval() const {
    return running() ? AnimationClock::existing()->interval() : 0;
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

// The clock ticks once per frame of the fastest running animation, so a frame that lasts
// 2 s wakes the program every 2 s. It ticks no faster than MinTick: a shorter delay moves
// more than one frame per tick (at most MaxStep, so a turning wheel never seems to run
// backwards), which keeps the pace of the delay while the program wakes a few times a
// second at most.
void AnimatedPicture::startStop() {
    AnimationClock::instance().setRunning(this, frameDelay_ > 0 && isVisible() && exposed_);
}

void AnimatedPicture::advance(int ms) {
    if (frameDelay_ <= 0) return;
    phase_ = std::fmod(phase_ + std::min(MaxStep, double(ms) / frameDelay_) / Frames, 1.0);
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

// A minimised window hides its pictures but leaves them "visible": the hide event alone
// says that nothing of the picture can be seen until the window comes back.
void AnimatedPicture::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    exposed_ = true;
    startStop();
}

void AnimatedPicture::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    exposed_ = false;
    startStop();
    frames_.clear();
}

} // namespace displays
