// An animated picture control: a sky scene stepping through its frames, either on its own
// timer (a frame delay in milliseconds, larger is slower) or one frame per step() of its
// owner. It runs only while visible, so hidden animations cost nothing, and its timer
// ticks at most five times a second whatever the delay.
#pragma once

#include "art/sky_painter.h"

#include <QPixmap>
#include <QTimer>
#include <QVector>
#include <QWidget>

namespace displays {

class AnimatedPicture : public QWidget {
    Q_OBJECT
  public:
    static constexpr int Frames = 24;
    // The shortest time between two ticks (at most five a second), and the most frames one
    // tick moves on.
    static constexpr int MinTick = 200;
    static constexpr double MaxFramesPerTick = 3.0;

    AnimatedPicture(art::Sky sky, QWidget *parent = nullptr);

    art::Sky sky() const { return sky_; }
    void setSky(art::Sky sky, bool night = false);
    // Frame delay of the self-running animation; 0 leaves the pace to step().
    int frameDelay() const { return frameDelay_; }
    void setFrameDelay(int ms);
    // Moves on by one frame.
    void step();
    int frame() const { return frame_; }
    // The ground painted behind the scene (opaque painting); invalid: transparent.
    void setGround(const QColor &colour);
    bool running() const { return timer_.isActive(); }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    void tick();
    void startStop();
    void setFrame(int frame);
    // Frames are drawn once and kept while the picture is shown.
    const QPixmap &frameImage();

    art::Sky sky_;
    bool night_ = false;
    int frameDelay_ = 0;
    int frame_ = 0;
    double phase_ = 0;
    double perTick_ = 0;
    QColor ground_;
    QTimer timer_;
    QVector<QPixmap> frames_;
    qreal cacheRatio_ = 0;
};

} // namespace displays
