// The Weather Radar Editor (Form9): the user's working copy of the local radar list, the
// built-in pick list, and Exit, which writes the list file whole and reloads the menu.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace pictures {

class Form9 : public QWidget {
    Q_OBJECT
  public:
    // Shows the editor modeless; an open editor only comes forward.
    static void Show();
    static Form9 *loaded();
    // Closes an open editor without saving (the program's shutdown).
    static void Unload();

    Form9();
    void Form_Load();
    void Command1_Click(int Index);
    void Command2_Click();
    void Command3_Click(int Index);
    void List1_Click();
    void List2_Click(int Index);
    void List2_DblClick(int Index);
    void Option2_Click(int Index);

    // Controls.
    std::array<QLabel *, 4> Label1{};
    QListWidget *List1;                      // "Current Radar Sites:"
    std::array<QListWidget *, 4> List2{};    // 0 addresses, 1 kinds, 2 pick list, 3 its texts
    std::array<QToolButton *, 2> Command3{}; // move up, move down
    QPlainTextEdit *Text2;                   // the instructions
    std::array<QRadioButton *, 2> Option2{}; // "Instructions", "Radar List"
    QPushButton *Command2;                   // "Find Radars"
    std::array<QLineEdit *, 2> Text1{};      // name, address
    QGroupBox *Frame1;                       // "The Image Is:"
    std::array<QRadioButton *, 4> Option1{}; // "Normal", "Animated Gif", "Special", ...
    std::array<QPushButton *, 5> Command1{}; // Add, Delete, Cancel, Exit, Save Editing

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    QString chosenKind() const;
    void chooseKind(const QString &kind);
    void addFromBoxes(int limit);
    void swapRows(int a, int b);
    bool saveList();
};

// The instructions of the editor's help panel.
extern const char *const RadarEditorInstructions;

} // namespace pictures
