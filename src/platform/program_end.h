// The end of the program as every wait sees it: once the main window has closed, no wait
// goes on, no transfer starts and nothing more is reported. A wait in progress is woken
// by Begun, so it ends at once instead of at its deadline.
#pragma once

#include <QObject>

namespace platform {

class ProgramEnd : public QObject {
    Q_OBJECT
  public:
    static ProgramEnd &instance();
    // True from the main window's close until the process ends.
    static bool Ending();
    // Marks the end (once) and wakes every wait.
    static void Begin();
    // A new start (tests begin each case afresh).
    static void Reset();

  signals:
    void Begun();

  private:
    ProgramEnd() = default;
    bool ending_ = false;
};

} // namespace platform
