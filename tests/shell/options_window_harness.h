// Shared set-up of the options dialog tests: an isolated program folder holding the
// shipped states-and-cities file, an optional settings file, and a loaded dialog.
#pragma once

#include "platform/message_service.h"
#include "shell/options_window.h"
#include "test_env.h"

#include <QFile>
#include <memory>

namespace testing_support {

inline QByteArray shippedStatesFile() {
    QFile f(QStringLiteral(NUBICAST_SHARE) + "/States_Cities.ovd");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline platform::ScriptedMessageService &messages() {
    return static_cast<platform::ScriptedMessageService &>(platform::MessageService::instance());
}

// A loaded dialog in a fresh program folder.
struct LoadedForm {
    TestEnv env;
    std::unique_ptr<shell::Form2> form;
    bool loaded = false;

    // orvaIni: the settings file's bytes, none when empty; states: the states file.
    explicit LoadedForm(const QByteArray &orvaIni = QByteArray(),
                        const QByteArray &states = shippedStatesFile()) {
        messages().shown.clear();
        messages().answers.clear();
        env.writeProgramFile("States_Cities.ovd", states);
        if (!orvaIni.isEmpty()) env.writeProgramFile("Orva.ini", orvaIni);
        reload();
    }
    // A new dialog over the folder as it is now (after a test added files to it).
    void reload() {
        form.reset();
        form = std::make_unique<shell::Form2>();
        loaded = form->Form_Load();
    }
    shell::Form2 &operator*() { return *form; }
    shell::Form2 *operator->() { return form.get(); }
};

// CR LF joined lines, as the program writes its files.
inline QByteArray crlf(const QStringList &lines) {
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

} // namespace testing_support
