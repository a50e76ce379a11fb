// The Web Site Editor (Form10): the user's working copy of the favourite web sites, and
// Exit, which writes the list file whole and then rebuilds the table and the menu.
#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pictures {

class Form10 : public QWidget {
    Q_OBJECT
  public:
    static void Show();
    static Form10 *loaded();
    // Closes an open editor without saving (the program's shutdown).
    static void Unload();

    Form10();
    void Form_Load();
    void List1_Click(int Index);
    void Command1_Click(int Index);

    std::array<QListWidget *, 2> List1{};    // 0 the names ("Web Site List"), 1 the addresses
    std::array<QLineEdit *, 2> Text1{};      // 0 "Site Name:", 1 "URL Address:"
    std::array<QPushButton *, 5> Command1{}; // Add, Save Editing, Delete, Cancel, Exit
    QLabel *Label2;                          // the instructions

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    bool boxesFilled();
    void exitSaving();
};

extern const char *const WebSiteInstructions;

} // namespace pictures
