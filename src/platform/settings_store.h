// The per-user settings store: (application, section, key) -> text, kept as an INI file
// per application under $XDG_CONFIG_HOME/nubicast/, readable only by the user, and written
// whole or not at all.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

class SettingsStore {
  public:
    // Reads a stored text, or the default when the key is absent.
    static QString GetSetting(const QString &appName, const QString &section, const QString &key,
                              const QString &defaultValue = QString());
    // The changes below replace the store's file whole. Each returns false, with the reason
    // in error when given, when the file could not be written (a full disk, a folder that
    // cannot be written): the file then stays byte for byte as it was, and later reads and
    // writes know nothing of the change. Within a batch they only change the batch's copy
    // and return true; the batch's commit() tells whether they were stored.
    static bool SaveSetting(const QString &appName, const QString &section, const QString &key,
                            const QString &value, QString *error = nullptr);
    // Deletes one key; deleting a key that is not there does nothing.
    static bool DeleteSetting(const QString &appName, const QString &section, const QString &key,
                              QString *error = nullptr);
    // Deletes a whole section.
    static bool DeleteSection(const QString &appName, const QString &section,
                              QString *error = nullptr);
    static QStringList Keys(const QString &appName, const QString &section);
    // The folder that holds the store's files and the file of one application.
    static QString folder();
    static QString fileFor(const QString &appName);

    // While a batch of an application lives, its reads and writes go to one copy of its
    // file, written in one piece by commit() or when the (outermost) batch ends, instead of
    // once per key: all of the changes are stored or none.
    class Batch {
      public:
        explicit Batch(const QString &appName);
        ~Batch();
        // Writes the changes made so far. False, with the reason in error when given, when
        // the file could not be written: none of the changes is stored then, and the batch
        // reads the file as it is. A batch within another one writes nothing and returns
        // true: the outermost batch's commit tells.
        bool commit(QString *error = nullptr);
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

      private:
        bool outermost_;
    };
};

// The program's own application name in the store.
inline const QString AppName = QStringLiteral("Orvanta");

} // namespace platform
