// The settings store over QSettings INI files, with user-only permissions.
#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace platform {

namespace {
// Section and key names may hold blanks, parentheses and slashes; a slash would open a
// sub-group in QSettings, so it is escaped. Everything else QSettings escapes itself.
QString escapeName(const QString &name) {
    QString out = name;
    out.replace('%', "%25");
    out.replace('/', "%2F");
    out.replace('\\', "%5C");
    return out;
}

// Texts are stored as percent-escaped Latin-1 bytes wherever a character could be altered
// by the file's encoding, so every value (scrambled passwords included) reads back as it
// was written. Plain printable ASCII stays readable.
QString encodeValue(const QString &value) {
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        ushort u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != '%') {
            out += c;
        } else if (u < 0x100) {
            out += QString::asprintf("%%%02X", u);
        } else {
            out += QString::asprintf("%%u%04X", u);
        }
    }
    return out;
}

QString decodeValue(const QString &stored) {
    if (!stored.contains('%')) return stored;
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        QChar c = stored[i];
        if (c == '%' && i + 2 < stored.size() + 0 && stored[i + 1] == 'u' &&
            i + 5 < stored.size()) {
            bool ok = false;
            ushort u = stored.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(u);
                i += 5;
                continue;
            }
        }
        if (c == '%' && i + 2 < stored.size()) {
            bool ok = false;
            ushort u = stored.mid(i + 1, 2).toUShort(&ok, 16);
            if (ok) {
                out += QChar(u);
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

void protect(const QString &file) {
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QSettings *open(const QString &appName) {
    QDir().mkpath(SettingsStore::folder());
    QFile::setPermissions(SettingsStore::folder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return new QSettings(SettingsStore::fileFor(appName), QSettings::IniFormat);
}

// The open file of the batch in progress, if any.
struct OpenBatch {
    QString appName;
    std::unique_ptr<QSettings> settings;
    int depth = 0;
};
OpenBatch &batch() {
    static OpenBatch open;
    return open;
}
QSettings *batchFor(const QString &appName) {
    return batch().depth > 0 && batch().appName == appName ? batch().settings.get() : nullptr;
}
} // namespace

SettingsStore::Batch::Batch(const QString &appName) {
    OpenBatch &b = batch();
    if (b.depth++ > 0) return;
    b.appName = appName;
    b.settings.reset(open(appName));
}

SettingsStore::Batch::~Batch() {
    OpenBatch &b = batch();
    if (--b.depth > 0) return;
    b.settings->sync();
    b.settings.reset();
    protect(fileFor(b.appName));
}

QString SettingsStore::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/nubicast";
}

QString SettingsStore::fileFor(const QString &appName) {
    return folder() + "/" + appName + ".ini";
}

QString SettingsStore::GetSetting(const QString &appName, const QString &section,
                                  const QString &key, const QString &defaultValue) {
    const QString name = escapeName(section) + "/" + escapeName(key);
    if (QSettings *open = batchFor(appName))
        return open->contains(name) ? decodeValue(open->value(name).toString()) : defaultValue;
    if (!QFile::exists(fileFor(appName))) return defaultValue;
    QSettings s(fileFor(appName), QSettings::IniFormat);
    if (!s.contains(name)) return defaultValue;
    return decodeValue(s.value(name).toString());
}

void SettingsStore::SaveSetting(const QString &appName, const QString &section, const QString &key,
                                const QString &value) {
    if (QSettings *open = batchFor(appName)) {
        open->setValue(escapeName(section) + "/" + escapeName(key), encodeValue(value));
        return;
    }
    std::unique_ptr<QSettings> s(open(appName));
    s->setValue(escapeName(section) + "/" + escapeName(key), encodeValue(value));
    s->sync();
    protect(fileFor(appName));
}

void SettingsStore::DeleteSetting(const QString &appName, const QString &section,
                                  const QString &key) {
    if (QSettings *open = batchFor(appName)) {
        open->remove(escapeName(section) + "/" + escapeName(key));
        return;
    }
    if (!QFile::exists(fileFor(appName))) return;
    std::unique_ptr<QSettings> s(open(appName));
    s->remove(escapeName(section) + "/" + escapeName(key));
    s->sync();
    protect(fileFor(appName));
}

void SettingsStore::DeleteSection(const QString &appName, const QString &section) {
    if (QSettings *open = batchFor(appName)) {
        open->remove(escapeName(section));
        return;
    }
    if (!QFile::exists(fileFor(appName))) return;
    std::unique_ptr<QSettings> s(open(appName));
    s->remove(escapeName(section));
    s->sync();
    protect(fileFor(appName));
}

QStringList SettingsStore::Keys(const QString &appName, const QString &section) {
    QStringList keys;
    if (QSettings *open = batchFor(appName)) {
        open->beginGroup(escapeName(section));
        keys = open->childKeys();
        open->endGroup();
    } else {
        if (!QFile::exists(fileFor(appName))) return {};
        QSettings s(fileFor(appName), QSettings::IniFormat);
        s.beginGroup(escapeName(section));
        keys = s.childKeys();
    }
    for (QString &k : keys) {
        k.replace("%2F", "/");
        k.replace("%5C", "\\");
        k.replace("%25", "%");
    }
    return keys;
}

} // namespace platform
