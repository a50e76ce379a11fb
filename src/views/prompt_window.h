// The prompt window Form3: a place's UV index with the category table, or, with one of
// its two button panels moved over the UV face, the modal update prompt whose answer the
// buttons leave in UpdateChoice.
#pragma once

#include "platform/form_label.h"

#include <QDialog>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <cstdint>

namespace views {

// The update prompt's answer: 0 nothing, 1 run the update program, 2 open the maker's
// web page. Set to 0 before every prompt; the prompt's buttons write it.
extern int16_t UpdateChoice;
namespace update_choice {
constexpr int16_t Nothing = 0, Smart = 1, Jump = 2;
}

class Form3 : public QDialog {
    Q_OBJECT
  public:
    // The loaded window, loading it (hidden, design layout) when it is not loaded.
    static Form3 &instance();
    static Form3 *loaded();
    static void Unload();

    Form3();
    // The load: centres the window on the screen.
    void Form_Load();

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    // "OK": unloads the window.
    void Command1_Click();
    // An update button: index 5 ("JUMP", two-button panel) answers 2, index 3 ("CANCEL",
    // two-button panel) answers 0, the three-button panel's indices 0 to 2 are the answers.
    void Command2_Click(int index);

    platform::FormLabel *Label1; // "UV Index for ..."
    platform::FormLabel *Label2; // the UV value
    QPushButton *Command1;       // "OK"
    QFrame *Picture1;            // the border around the category table
    QPlainTextEdit *Text1;       // the category table
    // Frame1(0): the three-button panel, Frame1(1): the two-button panel.
    std::array<QFrame *, 2> Frame1{};
    std::array<platform::FormLabel *, 2> Label3{};
    // Command2(0) "CANCEL", (1) "SMART", (2) "JUMP" on panel 0; (3) "CANCEL", (5) "JUMP" on
    // panel 1; (4) does not exist.
    std::array<QPushButton *, 6> Command2{};

  public slots:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent *event) override;
};

// The UV use: "UV Index for " + place + " Is:" over the value ("Not Available" when the
// value is empty), shown without waiting. Returns the shown window.
Form3 &Show_UV_Prompt(const QString &place, const QString &value);

// The update use: the two-button panel (JUMP, CANCEL) for a major release, else the
// three-button one (CANCEL, SMART, JUMP); shown modally with the caption "Nubicast
// Update". Returns UpdateChoice after the window has closed; the window is discarded, so
// the next use starts from the design layout.
int Show_Update_Prompt(bool major);

} // namespace views
