// The main window's side of an update: what the update cycle and the refresh pass read of
// the options dialog and the small windows, and what they show there.
#include "alerts/alert_mail.h"
#include "alerts/warnings.h"
#include "core/program.h"
#include "displays/digital_weather_window.h"
#include "displays/mini_weather_window.h"
#include "info/news.h"
#include "info/version_check.h"
#include "observations/refresh_pass.h"
#include "observations/update_cycle.h"
#include "platform/legacy_text.h"
#include "platform/whole_file.h"
#include "shell/control_values.h"
#include "shell/main_window.h"
#include "shell/options_window.h"
#include "views/text_viewer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

namespace shell {

namespace {
// Answers the questions of both the update cycle and the refresh pass for one update, by reading
// the options dialog's controls and writing to the mini and digital windows at the moment each
// call is made.
class MainWindowUpdate : public observations::UpdateEnvironment,
                         public observations::RefreshEnvironment {
  public:
    explicit MainWindowUpdate(Form1 &main) : main_(main) {}

    // The dialog is looked up again on every call because it may be reloaded or removed while an
    // update waits. With no dialog, each getter answers false, 0 or an empty value, and the
    // actions below do nothing to it.
    Form2 *dialog() const { return main_.options(); }

    bool AlwaysConnected() const override { return dialog() && dialog()->Option4[0]->isChecked(); }
    bool DialUpMode() const override { return dialog() && dialog()->Option4[1]->isChecked(); }
    QString DialerName() const override { return dialog() ? dialog()->Text5->text() : QString(); }
    int ConnectWaitSeconds() const override { return dialog() ? dialog()->Slider1->value() : 0; }
    QString PauseText() const override { return dialog() ? dialog()->Text6->text() : QString(); }
    bool AutoDisconnect() const override {
        // Only a check value of exactly 1 counts as on, so any other state of the box reads as
        // off.
        return dialog() && checkValue(dialog()->Check1[0]) == 1;
    }
    bool ReadNews() const override { return dialog() && checkValue(dialog()->Check9) == 1; }
    bool AlertsActive() const override { return dialog() && checkValue(dialog()->Check10) == 1; }
    int StateCityCount() const override { return dialog() ? dialog()->List2->count() : 0; }

    void ShowUpdating() override {
        displays::Weather::instance().LastUp->setCaption(observations::update_text::Updating);
        displays::WethWind::instance().Label2[6]->setCaption(observations::update_text::Updating);
    }
    // The tray tip is read from the mini window and written back through it, so that window holds
    // the tip the update works on.
    QString TrayTip() const override { return displays::Weather::instance().Tip_Text(); }
    void Change_Tip(QString &tip) override { displays::Weather::instance().Change_Tip(tip); }
    QString Fetch_News() override { return info::Fetch_News_If_New(info::NewsFileURL()); }
    void ShowNews(const QString &caption, const QString &text) override {
        views::Form4 &viewer = views::Form4::instance();
        viewer.setCaption(caption);
        viewer.Text1->setText(text);
        viewer.show();
    }
    void Build_Site_URLs() override {
        if (dialog()) dialog()->Build_Site_URLs();
    }
    void Update_Sites() override {
        // The sites are updated with this same object as their environment, and the grid dump
        // follows only once that update has returned.
        observations::Update_Sites(*this);
        dumpGrid();
    }
    bool Auto_Version_Check() override {
        // The check runs, but the caller always receives false, whatever the check found.
        info::Auto_Version_Check();
        return false;
    }
    void Check_All_Mail() override { main_.Check_All_Mail(); }
    QString Process_Email_Alerts() override {
        return dialog() ? alerts::Process_Email_Alerts(dialog()->alertMailOptions()) : QString();
    }

    // The refresh pass.
    QStringList WatchList() const override {
        return dialog() ? dialog()->watchList() : QStringList();
    }
    bool EntrySelected(int index) const override {
        return dialog() && dialog()->watchSelected(index);
    }
    observations::LogOptions LogChoices() const override {
        // With no dialog, the log options stay at their defaults.
        observations::LogOptions log;
        if (dialog()) {
            log.On = checkValue(dialog()->Check2) == 1;
            log.SeparateFiles = checkValue(dialog()->Check3) == 1;
            log.ShortFormat = checkValue(dialog()->Check4) == 1;
        }
        return log;
    }
    // The row is narrowed to int16_t. Option1_Click ignores any row outside the grid's rows.
    void Option1_Click(int row) override { main_.Option1_Click(int16_t(row)); }
    // These are the same texts that Show_Selected_Row writes, but without its test for an empty
    // first place and without setting the arrow buttons or the indicator.
    void ShowInSmallWindows(int row) override {
        core::Program &p = core::Program::instance();
        displays::Weather &mini = displays::Weather::instance();
        mini.Show_Row(row);
        mini.Wind->setCaption("Wind: " + p.grid.cell(row, core::Label7));
        mini.LastUp->setCaption(p.status.panel(3));
        displays::WethWind::instance().Label2[6]->setCaption("Updated");
    }
    void SetCaption(const QString &caption) override { main_.setWindowTitle(caption); }
    void Display_Digital() override { main_.Display_Digital(); }

  private:
    // Test support: with NUBICAST_DUMP_GRID=<file> the grid's cells are written to the file
    // after each refresh pass, one row per line, cells separated by tabs.
    static void dumpGrid() {
        const QString path = qEnvironmentVariable("NUBICAST_DUMP_GRID");
        // An unset or empty variable turns the dump off.
        if (path.isEmpty()) return;
        const core::SiteGrid &grid = core::Program::instance().grid;
        QByteArray text;
        for (int row = 0; row < core::SiteGrid::Rows; ++row) {
            QStringList cells;
            // The cells run from Label2 through Label10 inclusive, in the order of their
            // enumerators.
            for (int label = core::Label2; label <= core::Label10; ++label)
                cells << grid.cell(row, label);
            // Every row ends with a newline, so the file has one line per grid row, empty rows
            // included.
            text += cells.join('\t').toUtf8() + "\n";
        }
        platform::writeWholeFile(path, text);
    }

    // The adapter holds only a reference to the main window, so it must not outlive that window.
    // Here it lives only for one RNow_Click.
    Form1 &main_;
};

// The mini window's warning indicator follows the selected row's after a warning check.
void followSelectedIndicator(uint32_t colour) {
    // loaded() is used so that a mini window that is not open is not created just to colour its
    // indicator.
    if (displays::Weather *mini = displays::Weather::loaded())
        mini->Label1[0]->setBackColor(colour);
}
} // namespace

void Form1::RNow_Click() {
    // The hook is installed before every update, so any warning check made during this update
    // recolours the mini window's indicator.
    alerts::MiniIndicatorFollows = followSelectedIndicator;
    // The environment lives on the stack for this one update, so each update reads the dialog and
    // the windows as they are when it runs.
    MainWindowUpdate env(*this);
    observations::RNow_Click(env);
    // Test support: NUBICAST_EXIT_AFTER_UPDATE ends the program once an update has run.
    if (qEnvironmentVariableIsSet("NUBICAST_EXIT_AFTER_UPDATE") &&
        core::Program::instance().vars.FirstUpdateDone && !observations::Update_Running())
        QTimer::singleShot(0, this, &Form1::Exit_Click);
}

} // namespace shell
