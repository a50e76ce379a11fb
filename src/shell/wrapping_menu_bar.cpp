// The main window's menu bar that wraps onto a second row.
#include "shell/wrapping_menu_bar.h"

#include <QActionEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionMenuItem>

namespace shell {

WrappingMenuBar::WrappingMenuBar(QWidget *parent) : QMenuBar(parent), row2_(new QMenuBar(this)) {
    // The second row is a child bar that stays hidden until relayout moves titles onto it.
    row2_->hide();
}

int WrappingMenuBar::rowHeight() const {
    return QMenuBar::sizeHint().height();
}

QList<QAction *> WrappingMenuBar::menuTitles() const {
    QList<QAction *> titles;
    // Wrapped titles count although relayout hid them, so fitting() always measures the full list.
    for (QAction *a : actions())
        if (a->menu() && (a->isVisible() || wrapped_.contains(a))) titles << a;
    return titles;
}

int WrappingMenuBar::titleWidth(QAction *title) const {
    // As the bar itself measures a title: the text with its mnemonic, through the style.
    QStyleOptionMenuItem option;
    initStyleOption(&option, title);
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, title->text());
    return style()->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, this).width() +
           style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, this);
}

qsizetype WrappingMenuBar::fitting(int width) const {
    // Margin and panel width are counted on both sides of the row.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, this) +
                             style()->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, this));
    const QList<QAction *> titles = menuTitles();
    int used = margins;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        used += titleWidth(titles[i]);
        // Returns the index of the first title that overflows, but at least 1. Example: width 100,
        // margins 10, titles 40 each: used is 50, 90, then 130 at i = 2, so two fit and the third
        // wraps.
        if (used > width) return std::max<qsizetype>(i, 1);
    }
    return titles.size();
}

int WrappingMenuBar::heightForWidth(int width) const {
    const bool twoRows = fitting(width) < menuTitles().size();
    return rowHeight() * (twoRows ? 2 : 1);
}

QSize WrappingMenuBar::sizeHint() const {
    const QSize one = QMenuBar::sizeHint();
    return {one.width(), heightForWidth(width())};
}

QSize WrappingMenuBar::minimumSizeHint() const {
    const QSize one = QMenuBar::minimumSizeHint();
    return {one.width(), heightForWidth(width())};
}

int WrappingMenuBar::extraHeight(int width) const {
    return heightForWidth(width) - rowHeight();
}

void WrappingMenuBar::resizeEvent(QResizeEvent *event) {
    QMenuBar::resizeEvent(event);
    relayout();
}

void WrappingMenuBar::actionEvent(QActionEvent *event) {
    QMenuBar::actionEvent(event);
    // Added and removed actions cause a relayout; changes, including the visibility changes
    // relayout makes itself, do not.
    if (event->type() != QEvent::ActionChanged) relayout();
}

void WrappingMenuBar::relayout() {
    // Keeps a nested call, from an event raised while the rows are rebuilt, from starting a second
    // rebuild.
    if (relaying_) return;
    relaying_ = true;
    const QList<QAction *> titles = menuTitles();
    const qsizetype first = fitting(width());
    QList<QAction *> wrapped = titles.mid(first);
    if (wrapped != wrapped_) {
        for (QAction *a : std::as_const(wrapped_))
            a->setVisible(true);
        for (QAction *a : row2_->actions())
            delete a;
        for (QAction *title : std::as_const(wrapped)) {
            title->setVisible(false);
            // A stand-in title: the menu stays the original's, so every handler and menu
            // item works the same from either row.
            QAction *standIn = row2_->addAction(title->text());
            QMenu *menu = title->menu();
            connect(standIn, &QAction::triggered, menu, [this, standIn, menu] {
                menu->popup(row2_->mapToGlobal(row2_->actionGeometry(standIn).bottomLeft()));
            });
        }
        wrapped_ = wrapped;
        updateGeometry();
    }
    row2_->setVisible(!wrapped_.isEmpty());
    // The second row sits directly below the first, inside this bar's area.
    row2_->setGeometry(0, rowHeight(), width(), rowHeight());
    relaying_ = false;
}

} // namespace shell
