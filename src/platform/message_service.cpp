// The message-box service: real dialogs for the program, a scripted answerer for tests.
#include "platform/message_service.h"
#include "platform/program_end.h"

#include "platform/colours.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace platform {

namespace {
// A reference to one function-local pointer, so install() writes the same pointer that instance()
// reads.
MessageService *&installed() {
    static MessageService *service = nullptr;
    return service;
}

// The answer of a box closed without a choice: Cancel where there is one, else No, else
// the first button.
int closedAnswer(int buttons) {
    // Masking with 7 keeps only the button-set bits; icon and default-button bits are ignored. For
    // example, YesNo plus Question (36) gives 4, and so No.
    switch (buttons & 7) {
    case mb::OKCancel:
    case mb::YesNoCancel:
    case mb::RetryCancel:
        return mb::Cancel;
    case mb::YesNo:
        return mb::No;
    case mb::AbortRetryIgnore:
        return mb::Abort;
    default:
        return mb::OK;
    }
}

int firstButton(int buttons) {
    switch (buttons & 7) {
    case mb::AbortRetryIgnore:
        return mb::Abort;
    case mb::YesNoCancel:
    case mb::YesNo:
        return mb::Yes;
    case mb::RetryCancel:
        return mb::Retry;
    default:
        return mb::OK;
    }
}
} // namespace

MessageService &MessageService::instance() {
    if (installed()) return *installed();
    // Built on first use when nothing is installed. Installing nullptr later returns here.
    static WidgetMessageService widgets;
    return widgets;
}

void MessageService::install(MessageService *service) {
    installed() = service;
}

int WidgetMessageService::MsgBox(const QString &prompt, int buttons, const QString &title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(prompt);
    // Masking with 0x70 isolates the icon value, 16 to 64. Exclamation is shown with Qt's warning
    // icon.
    switch (buttons & 0x70) {
    case mb::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case mb::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case mb::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case mb::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    struct Btn {
        QMessageBox::StandardButton qt;
        int result;
    };
    // Buttons are listed in their on-screen order, so set[1] is the second button for
    // DefaultButton2.
    QList<Btn> set;
    switch (buttons & 7) {
    case mb::OKCancel:
        set = {{QMessageBox::Ok, mb::OK}, {QMessageBox::Cancel, mb::Cancel}};
        break;
    case mb::AbortRetryIgnore:
        set = {{QMessageBox::Abort, mb::Abort},
               {QMessageBox::Retry, mb::Retry},
               {QMessageBox::Ignore, mb::Ignore}};
        break;
    case mb::YesNoCancel:
        set = {{QMessageBox::Yes, mb::Yes},
               {QMessageBox::No, mb::No},
               {QMessageBox::Cancel, mb::Cancel}};
        break;
    case mb::YesNo:
        set = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}};
        break;
    case mb::RetryCancel:
        set = {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}};
        break;
    // Set values 0, 6 and 7 all fall here and show OK alone.
    default:
        set = {{QMessageBox::Ok, mb::OK}};
    }
    QMessageBox::StandardButtons all;
    for (const Btn &b : set)
        all |= b.qt;
    box.setStandardButtons(all);
    // DefaultButton2 is ignored when the set has only one button.
    if ((buttons & mb::DefaultButton2) && set.size() > 1) box.setDefaultButton(set[1].qt);
    int pressed = box.exec();
    for (const Btn &b : set)
        if (b.qt == pressed) return b.result;
    // Closed with Escape or the close box: Cancel where there is one, else the first.
    for (const Btn &b : set)
        if (b.result == mb::Cancel || b.result == mb::No) return b.result;
    // Only AbortRetryIgnore and OK-only reach this line, giving Abort or OK, as closedAnswer does.
    return set.first().result;
}

std::optional<uint32_t> WidgetMessageService::ShowColor(uint32_t initial) {
    QColor c = QColorDialog::getColor(toQColor(initial), QApplication::activeWindow());
    // An invalid colour from the dialog means it was cancelled.
    if (!c.isValid()) return std::nullopt;
    return fromQColor(c);
}

QString WidgetMessageService::GetSaveFileName(const QString &title, const QString &fileName,
                                              const QString &filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, fileName, filter);
}

QString WidgetMessageService::GetOpenFileName(const QString &title, const QString &filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), filter);
}

int MsgBox(const QString &prompt, int buttons, const QString &title) {
    // Once the program is ending, the installed service is never called, so nothing is shown or
    // recorded.
    if (ProgramEnd::Ending()) return closedAnswer(buttons);
    return MessageService::instance().MsgBox(prompt, buttons, title);
}

int ScriptedMessageService::MsgBox(const QString &prompt, int buttons, const QString &title) {
    // Every request is recorded, even when no answer is queued.
    shown.append({prompt, buttons, title});
    // Answers are consumed first-in, first-out, one per box.
    if (!answers.isEmpty()) return answers.takeFirst();
    return firstButton(buttons);
}

std::optional<uint32_t> ScriptedMessageService::ShowColor(uint32_t) {
    if (!colours.isEmpty()) return colours.takeFirst();
    return std::nullopt;
}

QString ScriptedMessageService::GetSaveFileName(const QString &, const QString &, const QString &) {
    // Both file dialogs draw from the same fileNames queue, so tests must queue their names in
    // call order.
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

QString ScriptedMessageService::GetOpenFileName(const QString &, const QString &) {
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

} // namespace platform
