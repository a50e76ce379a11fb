// The main window's text-product menus and the per-place pop-up menu ForUvWarn.
#include "alerts/warning_views.h"
#include "core/program.h"
#include "info/forecast_window.h"
#include "info/horoscope_window.h"
#include "info/log_viewer.h"
#include "info/text_pages.h"
#include "pictures/picture_road.h"
#include "shell/main_window.h"
#include "shell/menu_lookup.h"
#include "shell/options_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace shell {

namespace {

// Passes mouse-ups on the grid's place cells to Label2_MouseUp with their row.
class PlaceMouseUp : public QObject {
  public:
    // Parented to the form, so the form deletes it. The row is fixed when the filter is installed.
    PlaceMouseUp(Form1 *form, int row) : QObject(form), form_(form), row_(row) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // Maps Qt's buttons onto the codes Label2_MouseUp expects: 1 left, 2 right, 4 middle,
            // 0 for any other. Shift is always passed as 0.
            const int button = mouse->button() == Qt::LeftButton     ? 1
                               : mouse->button() == Qt::RightButton  ? 2
                               : mouse->button() == Qt::MiddleButton ? 4
                                                                     : 0;
            // The point is relative to the watched label, and Label2_MouseUp maps it to screen
            // coordinates through that same row's cell.
            const QPoint at = mouse->position().toPoint();
            form_->Label2_MouseUp(row_, button, 0, at.x(), at.y());
        }
        // Returns the base result, so the release still reaches the label.
        return QObject::eventFilter(watched, event);
    }

  private:
    Form1 *form_;
    int row_;
};

core::ProgramVars &vars() {
    return core::Program::instance().vars;
}

} // namespace

void Form1::buildInfoMenus() {
    // The per-place pop-up menu.
    ForUvWarn = new QMenu(this);
    // These items are in the order of StateInfo_Click's cases 0 to 7, and the two must stay in
    // step.
    static const char *items[8] = {"Local 3 Day Forcast", "State Forecast",     "Weather Warning",
                                   "Uv Forecast",         "UV US Map",          "Weather History",
                                   "Display City Log",    "Display General Log"};
    for (int i = 0; i < 8; ++i) {
        StateInfo[size_t(i)] = ForUvWarn->addAction(items[i]);
        connect(StateInfo[size_t(i)], &QAction::triggered, this, [this, i] { StateInfo_Click(i); });
    }
    // Only each row's first cell, the place name, gets the filter.
    for (int row = 0; row < int(cells.size()); ++row)
        cells[size_t(row)][0]->installEventFilter(new PlaceMouseUp(this, row));

    // "The Sky" under "&Maps && Pictures", and the day's history beside it.
    QMenu *maps = menuNamed(menuBar(), mnuHelp, "&Maps && Pictures");
    // Looked up by the same name that buildHelpMenus uses for its "Meteor Showers" item.
    mnuSky = submenuNamed(maps, "The Sky");
    TheSkyThisWeek = mnuSky->addAction("The Sky This Week", this, &Form1::TheSkyThisWeek_Click);
    TheSkyMonth = mnuSky->addAction("The Sky This Month", this, &Form1::TheSkyMonth_Click);
    mnuSmPrS = mnuSky->addAction("Sun-Moon-Planets Rise/Set", this, &Form1::mnuSmPrS_Click);
    HistoryItem = maps->addAction("&Today In History", this, &Form1::History_Click);

    mnuHoroscope = menuNamed(menuBar(), mnuHelp, "H&oroscope");
    // One item per zodiac sign, each passing its index to mnuHoro_Click.
    for (int i = 0; i < int(info::ZodiacSigns.size()); ++i) {
        mnuHoro[size_t(i)] = mnuHoroscope->addAction(info::ZodiacSigns[size_t(i)].name);
        connect(mnuHoro[size_t(i)], &QAction::triggered, this, [this, i] { mnuHoro_Click(i); });
    }
}

void Form1::Label2_MouseUp(int Index, int Button, int, int X, int Y) {
    // Every mouse-up clears PopupCity, so only a right-button release leaves a row chosen. It also
    // opens the menu at the click point.
    vars().PopupCity = -1;
    if (Button != 2) return;
    vars().PopupCity = int16_t(Index);
    ForUvWarn->popup(cells[size_t(Index)][0]->mapToGlobal(QPoint(X, Y)));
}

void Form1::PopUpPlaceMenu(const QPoint &pos) {
    // PopupCity is not set here, so StateInfo_Click works on whatever row it already holds.
    ForUvWarn->popup(pos);
}

void Form1::StateInfo_Click(int Index) {
    // The row comes from PopupCity. Items 4 and 5 do not use it.
    const int row = vars().PopupCity;
    switch (Index) {
    case 0:
        info::Show_Zone_Forecast(row, this);
        break;
    case 1:
        info::Show_State_Forecast(row);
        break;
    case 2:
        alerts::Show_State_Warnings(row);
        break;
    case 3:
        alerts::Show_UV_Index(row);
        break;
    case 4:
        pictures::roads().Show_Picture(info::UV_US_Map_Address(), "US UV Index");
        break;
    case 5:
        info::Show_Weather_Trivia();
        break;
    case 6:
    case 7:
        // Both log items make the same call, and Index tells Show_Log whether it is the city log
        // or the general log.
        info::Show_Log(row, Index);
        break;
    default:
        break;
    }
}

void Form1::TheSkyThisWeek_Click() {
    info::Show_Sky_Week();
}

void Form1::TheSkyMonth_Click() {
    info::Show_Sky_Month();
}

void Form1::History_Click() {
    info::History_Click();
}

void Form1::mnuSmPrS_Click() {
    // Passes the options dialog's Text2 text, or an empty string when no dialog is loaded.
    info::mnuSmPrS_Click(options() ? options()->Text2->text() : QString(), this);
}

void Form1::mnuHoro_Click(int Index) {
    info::mnuHoro_Click(Index);
}

} // namespace shell
