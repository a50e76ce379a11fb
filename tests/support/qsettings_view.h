// What QSettings itself reads of an INI text, to hold the settings store's own INI code
// against it.
#pragma once

#include <QFile>
#include <QMap>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

using IniValues = QMap<QString, QString>;

// Every key with its value as text, as QSettings reads the text.
inline IniValues qsettingsView(const QByteArray &text) {
    static int files = 0;
    static QTemporaryDir dir;
    // A new name each time: QSettings keeps what it read of a name for the whole run.
    const QString path = dir.path() + QString("/%1.ini").arg(++files);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {{"", "?"}};
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    IniValues values;
    // An empty name (a line "=x") is listed but has no value QSettings will look up.
    for (const QString &key : settings.allKeys())
        values[key] = key.isEmpty() ? QString() : settings.value(key).toString();
    return values;
}

} // namespace testing_support
