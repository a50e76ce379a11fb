// The floor under the program's idle figures: a bare window that repaints one small picture
// at the pace of the program's animations and does nothing else. What it costs on a machine
// is what any window animated at that pace costs there, whatever draws it.
#include "displays/animated_picture.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {
class Floor : public QWidget {
  public:
    Floor() {
        setFixedSize(232, 106);
        for (int i = 0; i < Count; ++i) {
            frames_[i] = QPixmap(40, 40);
            frames_[i].fill(QColor::fromHsv(i * 360 / Count, 160, 220));
        }
        connect(&tick_, &QTimer::timeout, this, [this] {
            frame_ = (frame_ + 1) % Count;
            update(Spot);
        });
        tick_.start(displays::AnimatedPicture::MinTick);
    }

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.drawPixmap(Spot.topLeft(), frames_[frame_]);
    }

  private:
    static constexpr int Count = 24;
    static constexpr QRect Spot{30, 30, 40, 40};
    QPixmap frames_[Count];
    int frame_ = 0;
    QTimer tick_;
};
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    Floor window;
    window.show();
    return app.exec();
}
