// The picture viewer window.
#include "pictures/picture_viewer.h"

#include "core/program.h"
#include "pictures/picture_windows.h"
#include "pictures/wallpaper.h"
#include "platform/message_service.h"
#include "platform/printer_service.h"
#include "platform/program_folder.h"
#include "platform/window_geometry.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>
#include <QSaveFile>
#include <QScrollBar>

namespace pictures {

// The base QLabel handling runs first, then the mouseUp callback if one is set, with the button
// and the screen position. Form5 uses the callback to pop up its File menu on a right click.
void PictureArea::mouseReleaseEvent(QMouseEvent *event) {
    QLabel::mouseReleaseEvent(event);
    if (mouseUp) mouseUp(event->button(), event->globalPosition().toPoint());
}

// WA_DeleteOnClose makes closing delete the window, so Form_Unload runs from closeEvent and again
// from the destructor; unloaded_ makes the second run do nothing. The design size is fixed only
// until applyFit sets the fitted size.
Form5::Form5() : QWidget(nullptr) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(ViewerFit::DesignWidth, ViewerFit::DesignHeight);

    Picture1 = new PictureArea(this);
    Picture1->setGeometry(0, 0, ViewerFit::ViewWidth, ViewerFit::ViewHeight);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->mouseUp = [this](Qt::MouseButton b, QPoint at) { Picture1_MouseUp(b, at); };

    // The animation lies on the picture at (0, 0) and scrolls with it.
    TheAnimatorBox = new QLabel(Picture1);
    // Zero-sized until loadAnimation resizes it to the animation's own size. Because it is a child
    // of Picture1, scrolling Picture1 moves the animation with it.
    TheAnimatorBox->setGeometry(0, 0, 0, 0);
    // Clicks pass through the box to Picture1, so a right click on an animation still opens the
    // menu.
    TheAnimatorBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    TheAnimatorBox->hide();

    // Both bars stay hidden until applyFit decides whether the picture needs them.
    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setGeometry(0, 432, 633, ViewerFit::Bar);
    HScroll1->hide();
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setGeometry(620, 0, ViewerFit::Bar, 433);
    VScroll1->hide();
    for (QScrollBar *bar : {HScroll1, VScroll1}) {
        bar->setSingleStep(10);
        bar->setPageStep(100);
    }
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form5::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form5::VScroll1_Change);

    xfile = new QMenu("&File", this);
    nextra = xfile->addMenu("Print");
    const char *prints[] = {"Print 200%", "Print 175%", "Print 150%", "Print 125%",
                            "Print 100%", "Print 75%",  "Print 50%",  "Print 25%"};
    // Each action captures its own i, so the index matches the order of PrintFactor: 0 is 200% and
    // 7 is 25%.
    for (int i = 0; i < 8; ++i) {
        QAction *a = nextra->addAction(prints[i]);
        connect(a, &QAction::triggered, this, [this, i] { xfile1_Click(i); });
        xfile1.append(a);
    }
    const char *files[] = {"Save", "Set as Wallpaper", "Exit"};
    for (int i = 0; i < 3; ++i) {
        QAction *a = xfile->addAction(files[i]);
        connect(a, &QAction::triggered, this, [this, i] { xfiler_Click(i); });
        xfiler.append(a);
    }
}

Form5::~Form5() {
    Form_Unload();
}

bool Form5::setPictureData(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The format is taken before read(), from the content rather than from any file name.
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    // On failure the method returns before anything is changed, so the window keeps whatever it
    // showed before.
    if (image.isNull()) return false;
    setPicture(image);
    // Must come after setPicture, which clears bytes_ and format_; the other order would leave the
    // window with no bytes to save or animate.
    bytes_ = bytes;
    format_ = format;
    return true;
}

void Form5::setPicture(const QImage &image) {
    picture_ = QPixmap::fromImage(image);
    bytes_.clear();
    format_.clear();
    Picture1->setPixmap(picture_);
    Picture1->resize(picture_.size());
}

bool Form5::loadAnimation() {
    // 7a. The control is emptied, then (7c) given the picture to play.
    if (movie_) {
        movie_->stop();
        delete movie_;
        movie_ = nullptr;
    }
    TheAnimatorBox->clear();
    movieBuffer_.close();
    // The movie plays from bytes_, so it needs a successful setPictureData first. After setPicture
    // alone bytes_ is empty, the movie is invalid and the call returns false.
    movieBuffer_.setData(bytes_);
    movieBuffer_.open(QIODevice::ReadOnly);
    auto *movie = new QMovie(&movieBuffer_, QByteArray(), this);
    // The animation's own size, read from its header; playing starts at its first frame.
    QBuffer header;
    // A separate buffer reads the size, so movieBuffer_ keeps its position for the movie.
    header.setData(bytes_);
    header.open(QIODevice::ReadOnly);
    const QSize size = QImageReader(&header).size();
    // On failure the new movie is deleted and movie_ stays null. The box has already been cleared,
    // so no old animation is left behind.
    if (!movie->isValid() || !size.isValid()) {
        delete movie;
        return false;
    }
    movie_ = movie;
    movie_->setCacheMode(QMovie::CacheNone);
    TheAnimatorBox->setMovie(movie_);
    TheAnimatorBox->resize(size);
    return true;
}

void Form5::showAnimation() {
    if (!movie_) return;
    TheAnimatorBox->show();
    followVisibility();
}

void Form5::followVisibility() {
    // The animation runs only while it can be seen.
    if (!movie_) return;
    // Seen means the window is shown, not minimized, and the box itself is visible; any one of
    // these being false pauses the movie.
    const bool seen = isVisible() && !isMinimized() && TheAnimatorBox->isVisible();
    if (seen && movie_->state() != QMovie::Running) {
        // A paused movie resumes where it stopped; only a movie that is not running and not paused
        // starts again from its first frame.
        if (movie_->state() == QMovie::Paused)
            movie_->setPaused(false);
        else
            movie_->start();
    } else if (!seen && movie_->state() == QMovie::Running) {
        movie_->setPaused(true);
    }
}

void Form5::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    // Minimizing and restoring the window pause and resume the animation through this path.
    if (event->type() == QEvent::WindowStateChange) followVisibility();
}

// Setting each value to 0 fires the change slots, which moves Picture1 back to the origin.
// Negative maxima are clamped to 0 so a range is never inverted.
void Form5::applyFit(const ViewerFit &fit) {
    setFixedSize(fit.client);
    HScroll1->setGeometry(0, fit.hTop, fit.client.width(), ViewerFit::Bar);
    HScroll1->setRange(0, std::max(0, fit.hMax));
    HScroll1->setValue(0);
    HScroll1->setVisible(fit.hVisible);
    // With both bars shown, the vertical bar stops at the top of the horizontal one so the two do
    // not overlap.
    const int vHeight = fit.hVisible ? fit.hTop : fit.client.height();
    VScroll1->setGeometry(fit.vLeft, 0, ViewerFit::Bar, vHeight);
    VScroll1->setRange(0, std::max(0, fit.vMax));
    VScroll1->setValue(0);
    VScroll1->setVisible(fit.vVisible);
    WidthTwips = fit.widthTwips;
    HeightTwips = fit.heightTwips;
}

void Fit_Viewer(Form5 &window) {
    const QSize screen(platform::screenWidthTwips(), platform::screenHeightTwips());
    // show() must come before centreWindow, and followVisibility must come last, because isVisible
    // is true only after the window is shown.
    window.applyFit(Fit_Rule(window.pictureSize(), screen, platform::twipsPerPixel()));
    // 7. Centred and shown, not modal.
    window.show();
    platform::centreWindow(window);
    window.followVisibility();
}

void Form5::HScroll1_Change() {
    // The picture moves opposite to the bar: a value of 100 puts Picture1 at x = -100, showing its
    // columns from 100 onward.
    Picture1->move(-HScroll1->value(), Picture1->y());
}

void Form5::VScroll1_Change() {
    Picture1->move(Picture1->x(), -VScroll1->value());
}

void Form5::Picture1_MouseUp(Qt::MouseButton button, QPoint globalPos) {
    if (button == Qt::RightButton) xfile->popup(globalPos);
}

void Form5::xfile1_Click(int index) {
    // Indexes outside 0 to 7 and a window with no picture do nothing.
    if (index < 0 || index > 7 || !hasPicture()) return;
    platform::PrinterService &printer = platform::PrinterService::instance();
    if (!printer.available()) {
        platform::MsgBox("There is no printer to print the picture on.",
                         platform::mb::OKOnly | platform::mb::Exclamation, "Nubicast");
        return;
    }
    // An animation prints its first frame, the picture in Picture1.
    QImage image = picture();
    const double f = PrintFactor[index];
    // Index 4 is 100% and prints unscaled. Otherwise each side is scaled and kept at least 1
    // pixel: a 640 x 480 picture at index 6 (0.5) prints at 320 x 240.
    if (index == 4) {
        QCoreApplication::processEvents();
    } else {
        image = image.scaled(std::max(1, qRound(image.width() * f)),
                             std::max(1, qRound(image.height() * f)), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    }
    if (!printer.printImage(image))
        platform::MsgBox("The picture could not be printed.",
                         platform::mb::OKOnly | platform::mb::Exclamation, "Nubicast");
}

void Form5::xfiler_Click(int index) {
    switch (index) {
    case 0:
        Save_Picture_As();
        break;
    case 1:
        Set_Wallpaper(picture(), QString(), true);
        break;
    case 2:
        close();
        break;
    default:
        break;
    }
}

void Form5::Save_Picture_As() {
    using namespace platform;
    // 1. Nothing to save.
    if (!hasPicture()) return;
    // 3-5. The dialog starts in the program folder, bitmaps offered first; the window's own
    // format is offered too.
    QString filter = "Bmp Files (*.bmp);;All Files (*.*)";
    if (format_ == "gif")
        filter += ";;Gif Files (*.gif)";
    else if (format_ == "jpeg" || format_ == "jpg")
        filter += ";;Jpg Files (*.jpg)";
    const QString chosen =
        MessageService::instance().GetSaveFileName("Save As", ProgramFolder::path() + "/", filter);
    if (chosen.isEmpty()) return; // Cancel writes nothing.

    // 6. This window's own picture: its bytes as they came when the chosen name asks for
    // their format, else the picture encoded in the asked format.
    QByteArray asked = QFileInfo(chosen).suffix().toLower().toLatin1();
    if (asked == "jpg") asked = "jpeg";
    QByteArray own = format_ == "jpg" ? QByteArray("jpeg") : format_;
    QByteArray out;
    if (!asked.isEmpty() && asked == own) {
        out = bytes_;
    } else if (!asked.isEmpty() && QImageWriter::supportedImageFormats().contains(asked)) {
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        // A failed encoding clears out, which leads to the same message as an unsupported suffix.
        if (!picture().save(&buffer, asked.constData())) out.clear();
    }
    if (out.isEmpty()) {
        QString kinds = ".bmp";
        if (own == "gif") kinds += " or .gif";
        if (own == "jpeg") kinds += " or .jpg";
        MsgBox("The picture cannot be saved as \"" + QFileInfo(chosen).fileName() +
                   "\".\r\nPlease choose a name ending in " + kinds + ".",
               mb::OKOnly | mb::Exclamation, "Nubicast");
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit. cancelWriting
    // after any failed step leaves an existing file as it was.
    QSaveFile file(chosen);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.flush() ||
        !file.commit()) {
        file.cancelWriting();
        MsgBox("The picture could not be saved as:\r\n" + chosen, mb::OKOnly | mb::Exclamation,
               "Nubicast");
    }
}

void Form5::closeEvent(QCloseEvent *event) {
    event->accept();
    Form_Unload();
}

void Form5::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    if (movie_) movie_->stop();
    // 1. One viewer fewer, never below 0.
    if (Counted) {
        int16_t &count = core::Program::instance().vars.PicWindowCount;
        count = std::max<int16_t>(0, int16_t(count - 1));
        Counted = false;
    }
    // 2. Its slot in the table.
    clearPicWindowsSlot(Tag, this);
}

} // namespace pictures
