// The buoy observations window Form11 ("Current Buoy Observations"): "Get Data" downloads the
// page of every station's latest report, lists the stations (known ones under their
// names), and a chosen entry shows its eight values; a search box finds entries by part of
// their text. The window has its own transfer control and keeps a copy of the last page.
#pragma once

#include "platform/inet_control.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace info {

class Form11 : public QWidget {
    Q_OBJECT
  public:
    static Form11 &instance();
    static Form11 *loaded();
    static void Unload();

    Form11();
    ~Form11() override;

    void Form_Load();
    // 0 "Get Data", 1 "Exit", 2 "Next".
    void Command1_Click(int Index);
    void Get_Buoy_Data();
    void List_Buoy_Reports();
    void Name_Known_Buoys();
    void List1_Click();
    void Text1_Change();
    void Text1_Click();
    void Text1_KeyPress(int KeyAscii);

    // The last page (kept for the run, across closing and reopening).
    static QString BuoyPage;
    // The known stations the window names (tests give others).
    static std::function<QStringList()> KnownStations;
    QStringList BuoyStations;
    bool SearchSelected = false;

    QListWidget *List1;
    QLineEdit *Text1;
    std::array<QPushButton *, 3> Command1{};
    std::array<QLabel *, 27> Label1{};
    QLabel *Label2; // the status
    QLabel *Image1;
    platform::InetControl Inet1;

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void showEntries(const QStringList &entries);
    void search(int from, bool reportNone);
    bool closing_ = false;
    int depth_ = 0;
};

// The menu "Worldwide Buoy Info": shows the window (not modal).
void BouyInfo_Click();

} // namespace info
