// The tropical-storm track window Form8 ("Hurricanes & Cyclones"): an area and a season
// year, the season's track chart in a scrollable box, the season's storms under it, one
// storm's chart and track data on a double-click, and "Show Large View" into a picture
// viewer. The window has its own transfer control and status bar.
#pragma once

#include "platform/inet_control.h"

#include <QByteArray>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QGroupBox;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class QScrollBar;
class QStatusBar;

namespace pictures {

// The chart box: reports mouse presses with their button.
class ChartBox : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void(Qt::MouseButton, QPoint)> mouseDown;

  protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class Form8 : public QWidget {
    Q_OBJECT
  public:
    // The one window, loaded (and shown by its load) on first use.
    static Form8 &instance();
    static Form8 *loaded();
    static void Unload();

    Form8();
    ~Form8() override;

    void Form_Load();
    void FitToLargeScreen();
    void FillYearList(int area);
    void List1_Click();
    void List2_Click();
    void List3_DblClick();
    void Option1_Click(int Index);
    void Picture1_MouseDown(Qt::MouseButton button, QPoint globalPos);
    void HScroll1_Change();
    void VScroll1_Change();
    void mnuSLV_Click();
    void Inet1_StateChanged(int state);

    void RetrieveStorm(const QString &address);
    // True when the picture was written to the data folder under the file name.
    bool DownloadPicture(const QString &address, const QString &fileName);
    void RetrieveStormData(QString &address);
    bool ParseStormList(const QString &page);
    QString ShowTrackData(const QString &text);

    // The data box's text as the window keeps it (lines ended by CR LF).
    QString Text1Text() const;
    // Status panel 1.
    QString Panel1Text() const;
    // True while the chart box holds a chart.
    bool HasChart() const { return !chart_.isEmpty(); }
    // The enlarged layout is in use.
    bool Enlarged() const { return enlarged_; }

    // The four-digit year of today (tests fix it) and the screen's width in pixels (tests
    // give another screen).
    static std::function<int()> CurrentYear;
    static std::function<int()> ScreenWidthPixels;

    // Controls.
    std::array<QLabel *, 9> Label1{};
    QListWidget *List1; // areas
    QListWidget *List2; // years
    QGroupBox *Frame1;  // "Display"
    std::array<QRadioButton *, 2> Option1{};
    ChartBox *Picture1_0; // the chart viewport
    ChartBox *Picture1_1; // the chart box inside it
    QScrollBar *HScroll1;
    QScrollBar *VScroll1;
    QWidget *Picture2;     // the corner between the scroll bars
    QPlainTextEdit *Text1; // the data box over the viewport
    QPlainTextEdit *Text2; // the legend, never shown
    QListWidget *List3;    // the season's storms
    QWidget *Picture3;     // the busy box
    QProgressBar *Gif89a1; // its animation
    QStatusBar *StatusBar1;
    QLabel *Panel1;
    QMenu *mnuBlankForm8;
    QAction *mnuSLV;
    platform::InetControl Inet1;

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    void setText1(const QString &text);
    void setStatus(const QString &text);
    void setBusy(bool on);
    void designLayout();
    void fitScrollBars();
    QString fetchText(const QString &address);
    QString selectedYear() const;
    // Handlers that wait count themselves; the window goes only once none waits any more.
    void enter() { ++depth_; }
    void leave();

    QString label_; // the retrieval label the status names
    QString text1_;
    QByteArray chart_;
    bool enlarged_ = false;
    bool closing_ = false;
    bool retrieving_ = false; // RetrieveStorm is running
    int depth_ = 0;
};

// Deletes the files the storm window wrote into the data folder (and nothing else).
void Empty_Storm_Files();

} // namespace pictures
