// The picture control.
#include "platform/image_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

ImageBox::ImageBox(QWidget *parent) : QWidget(parent) {}

void ImageBox::setPicture(const QPixmap &picture, int index) {
    picture_ = picture;
    icon_ = QIcon();
    index_ = index;
    update();
}

void ImageBox::setPicture(const QIcon &icon, int index) {
    icon_ = icon;
    picture_ = QPixmap();
    index_ = index;
    update();
}

void ImageBox::clearPicture() {
    picture_ = QPixmap();
    icon_ = QIcon();
    index_ = -1;
    update();
}

void ImageBox::setGround(const QColor &colour) {
    ground_ = colour;
    // Qt may skip clearing behind the widget only when the ground is valid and fully opaque, since
    // paintEvent then fills the whole box; a translucent or invalid ground must let the parent
    // show through.
    setAttribute(Qt::WA_OpaquePaintEvent, colour.isValid() && colour.alpha() == 255);
    update();
}

void ImageBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The ground goes first so the picture is drawn over it.
    if (ground_.isValid()) painter.fillRect(rect(), ground_);
    if (!picture_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The pixmap is stretched to fill the box, without keeping its aspect ratio.
        painter.drawPixmap(rect(), picture_);
    } else if (!icon_.isNull()) {
        icon_.paint(&painter, rect());
    }
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event) {
    QWidget::mouseReleaseEvent(event);
    // A release outside the box, after the press was dragged off it, gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace platform
