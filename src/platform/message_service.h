// Message boxes and the common colour and file dialogs behind one service, so that
// headless tests answer them instead of blocking.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace platform {

// Button sets, icons and results of a message box, with the original numbering.
namespace mb {
constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
              RetryCancel = 5;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int DefaultButton2 = 256; // the second button is the default
constexpr int OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
} // namespace mb

class MessageService {
  public:
    virtual ~MessageService() = default;
    // Shows a modal message box; returns the button pressed (mb::OK, mb::Yes, ...).
    virtual int MsgBox(const QString &prompt, int buttons, const QString &title) = 0;
    // The colour dialog: a colour in 0x00BBGGRR form, or nothing when cancelled.
    virtual std::optional<uint32_t> ShowColor(uint32_t initial) = 0;
    // File dialogs: a path, or an empty text when cancelled.
    virtual QString GetSaveFileName(const QString &title, const QString &fileName,
                                    const QString &filter) = 0;
    virtual QString GetOpenFileName(const QString &title, const QString &filter) = 0;

    static MessageService &instance();
    // Installs a service (the program installs the widget one; tests a scripted one).
    // The caller keeps ownership; nullptr goes back to the default.
    static void install(MessageService *service);
};

// Real dialogs on the desktop.
class WidgetMessageService : public MessageService {
  public:
    int MsgBox(const QString &prompt, int buttons, const QString &title) override;
    std::optional<uint32_t> ShowColor(uint32_t initial) override;
    QString GetSaveFileName(const QString &title, const QString &fileName,
                            const QString &filter) override;
    QString GetOpenFileName(const QString &title, const QString &filter) override;
};

// Records every request and answers from queues; with an empty queue a message box
// answers its first button (OK, Abort, Yes or Retry) and a dialog is cancelled.
class ScriptedMessageService : public MessageService {
  public:
    struct Shown {
        QString prompt;
        int buttons;
        QString title;
    };
    QList<Shown> shown;
    QList<int> answers;
    QList<std::optional<uint32_t>> colours;
    QStringList fileNames;

    int MsgBox(const QString &prompt, int buttons, const QString &title) override;
    std::optional<uint32_t> ShowColor(uint32_t initial) override;
    QString GetSaveFileName(const QString &title, const QString &fileName,
                            const QString &filter) override;
    QString GetOpenFileName(const QString &title, const QString &filter) override;
};

// Shorthand for MessageService::instance().MsgBox. Once the program is ending no box is
// shown: the answer is the one a box closed at once gives (Cancel or No where there is
// one).
int MsgBox(const QString &prompt, int buttons, const QString &title);

} // namespace platform
