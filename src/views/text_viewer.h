// The text viewer Form4: the one window that shows a page of plain text (news, text
// products, logs) under a caller's title, with File menu commands to save it as a text
// file, print it and close the window.
#pragma once

#include "views/rich_text_box.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QMenu;

namespace views {

class Form4 : public QMainWindow {
    Q_OBJECT
  public:
    // The loaded window, loading it when it is not loaded; loaded() does not load.
    static Form4 &instance();
    static Form4 *loaded();
    // Closes and unloads the window (the text is gone).
    static void Unload();

    Form4();
    // The load: run once by the default instance right after creating the window.
    void Form_Load();

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    // Save As: asks for a file name (".txt" added unless it ends so) and writes the text.
    void mnuSave_Click();
    // Prints the text on the default printer.
    void mnuPrint_Click();
    void mnuExit_Click();

    // The printer the text goes to: the default printer unless a test records instead.
    // Returns false when there is no printer to print on.
    static std::function<bool(const QString &text, const QFont &font)> PrintText;

    // The name a chosen file name is saved under.
    static QString Text_File_Name(const QString &chosen);

    RichTextBox *Text1;
    QMenu *mnuFile;
    QAction *mnuSave;
    QAction *mnuPL1;
    QAction *mnuPrint;
    QAction *mnuPL2;
    QAction *mnuExit;

  protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    QString lastFileName_;
};

} // namespace views
