// The picture viewer window Form5: one downloaded picture or animation, scroll bars when it
// is larger than the screen allows, and a right-click menu to print it at eight scales,
// save it, set it as the desktop wallpaper or close the window. Each window keeps its own
// picture's bytes, so it never depends on files another download may replace.
#pragma once

#include "pictures/viewer_fit.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QMovie;
class QScrollBar;

namespace pictures {

// The picture area: shows its picture at its own size and reports mouse-ups.
class PictureArea : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void(Qt::MouseButton, QPoint)> mouseUp;

  protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class Form5 : public QWidget {
    Q_OBJECT
  public:
    static constexpr double PrintFactor[8] = {2, 1.75, 1.5, 1.25, 1, .75, .5, .25};

    Form5();
    ~Form5() override;

    // Puts a picture given as its file's bytes into Picture1 (the first frame of an
    // animation); false, and the window unchanged, when the bytes are no picture.
    bool setPictureData(const QByteArray &bytes);
    // Puts a decoded picture into Picture1 (no file bytes: saving encodes it).
    void setPicture(const QImage &image);
    bool hasPicture() const { return !picture_.isNull(); }
    QImage picture() const { return picture_.toImage(); }
    QSize pictureSize() const { return picture_.size(); }
    // The picture's file bytes and their format ("gif", "jpeg", ...), empty when none.
    QByteArray pictureBytes() const { return bytes_; }
    QByteArray pictureFormat() const { return format_; }

    // Gives TheAnimatorBox the window's bytes to play (it takes the animation's size);
    // false when they are no animation. The box stays hidden until showAnimation().
    bool loadAnimation();
    void showAnimation();
    QMovie *movie() const { return movie_; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }
    QString Tag;
    // The outer size Fit_Viewer gave the window, in twips.
    int WidthTwips = 0;
    int HeightTwips = 0;
    // Counted in PicWindowCount (set when the window is opened).
    bool Counted = false;

    // Sizes, places and shows the window as the fit rule says for its picture.
    void applyFit(const ViewerFit &fit);
    // Runs the animation while the window can be seen, pauses it otherwise.
    void followVisibility();

    void HScroll1_Change();
    void VScroll1_Change();
    void Picture1_MouseUp(Qt::MouseButton button, QPoint globalPos);
    // Prints at the scale of xfile1(index): 0 "Print 200%" ... 7 "Print 25%".
    void xfile1_Click(int index);
    // 0 "Save", 1 "Set as Wallpaper", 2 "Exit".
    void xfiler_Click(int index);
    void Save_Picture_As();

    PictureArea *Picture1;
    QScrollBar *HScroll1;
    QScrollBar *VScroll1;
    QLabel *TheAnimatorBox;
    QMenu *xfile;  // "&File"
    QMenu *nextra; // "Print"
    QList<QAction *> xfile1;
    QList<QAction *> xfiler;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    void Form_Unload();

    QPixmap picture_;
    QByteArray bytes_;
    QByteArray format_;
    QBuffer movieBuffer_;
    QMovie *movie_ = nullptr;
    bool unloaded_ = false;
};

// Fit_Viewer: sizes the window to its picture, adds scroll bars beyond the 620 x 434
// viewport as the screen needs, centres and shows it.
void Fit_Viewer(Form5 &window);

} // namespace pictures
