// A picture control: shows a picture scaled to its box (or nothing), remembers which bank
// picture it shows, and reports clicks.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace platform {

class ImageBox : public QWidget {
    Q_OBJECT
  public:
    explicit ImageBox(QWidget *parent = nullptr);

    // A picture and, for a picture of a bank (glyphs, icons), its index there.
    void setPicture(const QPixmap &picture, int index = -1);
    void setPicture(const QIcon &icon, int index = -1);
    // No picture at all: the box shows its ground only.
    void clearPicture();
    bool hasPicture() const { return !picture_.isNull() || !icon_.isNull(); }
    int pictureIndex() const { return index_; }
    // The ground painted where no picture is; an invalid colour leaves it transparent.
    void setGround(const QColor &colour);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    QPixmap picture_;
    QIcon icon_;
    int index_ = -1;
    QColor ground_;
};

} // namespace platform
