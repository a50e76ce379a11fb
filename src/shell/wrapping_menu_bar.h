// The main window's menu bar. The window is narrower than its row of menus, so, like the
// menu bars of the original windows, this one wraps: the menus that do not fit on the first
// row go on a second row below it, instead of behind an overflow button.
#pragma once

#include <QList>
#include <QMenuBar>

namespace shell {

class WrappingMenuBar : public QMenuBar {
    Q_OBJECT
  public:
    explicit WrappingMenuBar(QWidget *parent = nullptr);

    // The second row (empty and hidden while every menu fits on the first). Its items stand
    // for the menus hidden on the first row and open the same menus.
    QMenuBar *secondRow() const { return row2_; }
    // The height the second row adds at that width (0 when it is not needed).
    int extraHeight(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void actionEvent(QActionEvent *event) override;

  private:
    int rowHeight() const;
    // The menus of the bar, in order, whether shown on the first row or not.
    QList<QAction *> menuTitles() const;
    // How many of them fit on the first row at that width.
    qsizetype fitting(int width) const;
    int titleWidth(QAction *title) const;
    void relayout();

    QMenuBar *row2_;
    QList<QAction *> wrapped_; // first-row titles hidden, in order
    bool relaying_ = false;
};

} // namespace shell
