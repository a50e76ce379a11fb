// The options dialog's pages as a user sees them: every control inside its page and frame,
// at least as large as its content needs, and none covering another. With NUBICAST_SHOTS
// set to a folder, a picture of the dialog on each page is saved there for review.
#include "options_window_harness.h"

#include "shell/control_values.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

bool isControl(const QWidget *w) {
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLabel *>(w) ||
           qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QSlider *>(w) ||
           w->inherits("shell::ColourSample");
}

// The visible controls of a page, leaving out the parts of a control (a combo box's
// editor, a list's scroll bars).
QList<QWidget *> controlsOf(QWidget *page) {
    QList<QWidget *> controls;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!isControl(w) || !w->isVisibleTo(page)) continue;
        bool part = false;
        for (QWidget *up = w->parentWidget(); up && up != page; up = up->parentWidget())
            part = part || isControl(up);
        if (!part) controls << w;
    }
    return controls;
}

QRect on(QWidget *page, QWidget *w) {
    return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}

std::string nameOf(QWidget *w) {
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return b->text().toStdString();
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text().toStdString();
    return w->metaObject()->className();
}

} // namespace

TEST(Form2Layout, PagesHaveNoClippedOrOverlappingControls) {
    LoadedForm f;
    ASSERT_TRUE(f.loaded);
    f->addWatchEntry("Texas - DALLAS");
    f->addWatchEntry("*Texas - Austin");
    f->setWatchSelected(0, true);
    f->show();
    const QString shots = qEnvironmentVariable("NUBICAST_SHOTS");
    if (!shots.isEmpty()) QDir().mkpath(shots);
    for (int p = 0; p < f->SSTab1->count(); ++p) {
        SCOPED_TRACE(f->SSTab1->tabText(p).toStdString());
        f->SSTab1->setCurrentIndex(p);
        QCoreApplication::processEvents();
        QWidget *page = f->SSTab1->widget(p);
        const QList<QWidget *> controls = controlsOf(page);
        EXPECT_GT(controls.size(), 3);
        for (int i = 0; i < controls.size(); ++i) {
            QWidget *w = controls[i];
            SCOPED_TRACE(nameOf(w));
            const QRect r = on(page, w);
            EXPECT_TRUE(page->rect().contains(r));
            if (auto *frame = qobject_cast<QGroupBox *>(w->parentWidget())) {
                EXPECT_TRUE(frame->contentsRect().contains(w->geometry()));
            }
            EXPECT_GE(w->width(), w->minimumSizeHint().width());
            EXPECT_GE(w->height(), w->minimumSizeHint().height());
            for (int j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(r.intersects(on(page, controls[j]))) << "and " << nameOf(controls[j]);
        }
        if (!shots.isEmpty()) f->grab().save(QString("%1/options_%2.png").arg(shots).arg(p));
    }
    f->hide();
}

// The alert pages in the states their reactions give them: X shown beside "Every    X
// Cycles" inside its frame, the six alert kinds greyed under "General Weather Alert", and
// "Save && No Refresh" unavailable after a watch-list change.
TEST(Form2Layout, AlertPagesInTheirChangedStates) {
    LoadedForm f;
    ASSERT_TRUE(f.loaded);
    f->show();
    f->Command1_Click(3);
    f->Check10->click();
    f->Option7[2]->click();
    f->Check15[6]->click();
    f->List9->item(12)->setSelected(true);
    QCoreApplication::processEvents();

    EXPECT_FALSE(f->Command1[4]->isEnabled());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->Command1[1]->isEnabled());
    const QString shots = qEnvironmentVariable("NUBICAST_SHOTS");
    for (int p : {5, 6}) {
        SCOPED_TRACE(f->SSTab1->tabText(p).toStdString());
        f->SSTab1->setCurrentIndex(p);
        QCoreApplication::processEvents();
        QWidget *page = f->SSTab1->widget(p);
        const QList<QWidget *> controls = controlsOf(page);
        for (int i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(page->rect().contains(on(page, controls[i]))) << nameOf(controls[i]);
            for (int j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(on(page, controls[i]).intersects(on(page, controls[j])))
                    << nameOf(controls[i]) << " and " << nameOf(controls[j]);
        }
        if (!shots.isEmpty())
            f->grab().save(QString("%1/options_%2_changed.png").arg(shots).arg(p));
    }
    EXPECT_TRUE(f->Text9->isVisibleTo(f->SSTab1->widget(5)));
    EXPECT_TRUE(f->Text9->isEnabled());
    auto *cycle = qobject_cast<QGroupBox *>(f->Text9->parentWidget());
    ASSERT_TRUE(cycle);
    EXPECT_TRUE(cycle->contentsRect().contains(f->Text9->geometry()));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f->Check15[i]->checkState(), Qt::PartiallyChecked) << i;
        EXPECT_TRUE(f->Check15[i]->isEnabled()) << i;
    }
    EXPECT_EQ(f->Check15[6]->checkState(), Qt::Checked);
    f->hide();
}
