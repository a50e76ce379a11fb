// The per-user settings store: (application, section, key) -> text, kept as an INI file
// per application under $XDG_CONFIG_HOME/nubicast/, readable only by the user.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

class SettingsStore {
  public:
    // Reads a stored text, or the default when the key is absent.
    static QString GetSetting(const QString &appName, const QString &section, const QString &key,
                              const QString &defaultValue = QString());
    static void SaveSetting(const QString &appName, const QString &section, const QString &key,
                            const QString &value);
    // Deletes one key; deleting a key that is not there does nothing.
    static void DeleteSetting(const QString &appName, const QString &section, const QString &key);
    // Deletes a whole section.
    static void DeleteSection(const QString &appName, const QString &section);
    static QStringList Keys(const QString &appName, const QString &section);
    // The folder that holds the store's files and the file of one application.
    static QString folder();
    static QString fileFor(const QString &appName);

    // While a batch of an application lives, its reads and writes go to one open copy of
    // its file, written once when the (outermost) batch ends, instead of once per key.
    class Batch {
      public:
        explicit Batch(const QString &appName);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
    };
};

// The program's own application name in the store.
inline const QString AppName = QStringLiteral("Orvanta");

} // namespace platform
