// An animated picture control: a sky scene stepping through its frames, either at a frame
// delay in milliseconds (larger is slower) on the clock that all animations share, or one
// frame per step() of its owner. It runs only while visible, so hidden animations cost
// nothing.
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
    // The shortest time between two ticks, in milliseconds (so a running animation wakes the
    // program at most two and a half times a second), and the most frames one tick moves on.
    static constexpr int MinTick = 400;
    static constexpr double MaxStep = 3.0;

    AnimatedPicture(art::Sky sky, QWidget *parent = nullptr);
    ~AnimatedPicture() override;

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
    bool running() const;
    // How often the shared animation clock wakes the program while this one runs, in
    // milliseconds (the shortest interval any running animation asks for); 0 at rest.
    int tickInterval() const;
    // Moves on by the frames that ms milliseconds take at the frame delay.
    void advance(int ms);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    void startStop();
    void setFrame(int frame);
    // Frames are drawn once and kept while the picture is shown.
    const QPixmap &frameImage();

    art::Sky sky_;
    bool night_ = false;
    bool exposed_ = false; // between a show event and a hide event
    int frameDelay_ = 0;
    int frame_ = 0;
    double phase_ = 0;
    QColor ground_;
    QVector<QPixmap> frames_;
    qreal cacheRatio_ = 0;
};

} // namespace displays
