// The settings store over INI files in the format of QSettings, with user-only permissions,
// read and written by our own INI code rather than QSettings: Qt 6.4's QSettings::sync()
// reports success on a file cut short by a full disk, and keeps the values of a failed save
// to write them out at the next one. Every change replaces the file whole, so a write that
// fails leaves it as it was; a change rewrites only its own key (see IniDocument::text);
// nothing is kept in memory between calls but the batch in progress.
#include "platform/settings_store.h"

#include "platform/ini_document.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace platform {

namespace {
// Section and key names may hold blanks, parentheses and slashes; a slash would open a
// sub-group in QSettings, so it is escaped. Everything else the INI format escapes itself.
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

QString nameOf(const QString &section, const QString &key) {
    return escapeName(section) + "/" + escapeName(key);
}

// The store file of an application as it is on disk; no file is an empty store. False (and
// an empty document) when a file is there but cannot be read: writing over it would lose it.
bool load(const QString &appName, IniDocument &doc, QString *error) {
    doc = IniDocument();
    QFile file(SettingsStore::fileFor(appName));
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    doc = IniDocument::parse(file.readAll());
    return true;
}

IniDocument loaded(const QString &appName) {
    IniDocument doc;
    load(appName, doc, nullptr);
    return doc;
}

// Replaces the store file with the document, whole or not at all (the old file then stays
// as it was).
bool store(const QString &appName, const IniDocument &doc, QString *error) {
    // A folder that cannot be made shows as a file that cannot be written.
    const QString folder = SettingsStore::folder();
    QDir().mkpath(folder);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString file = SettingsStore::fileFor(appName);
    if (!writeWholeFile(file, doc.text(), error)) return false;
    protect(file);
    return true;
}

// A change of one key or section outside a batch: the file read, changed and written back.
// `apply` returns whether there is anything to write.
template <class Change> bool change(const QString &appName, QString *error, Change &&apply) {
    IniDocument doc;
    if (!load(appName, doc, error)) return false;
    if (!apply(doc)) return true;
    return store(appName, doc, error);
}

// The batch in progress, if any: its copy of the file with the changes made so far.
struct OpenBatch {
    QString appName;
    IniDocument doc;
    bool readable = true;
    QString readError;
    bool changed = false;
    int depth = 0;
};
OpenBatch &batch() {
    static OpenBatch open;
    return open;
}
OpenBatch *batchFor(const QString &appName) {
    return batch().depth > 0 && batch().appName == appName ? &batch() : nullptr;
}
} // namespace

SettingsStore::Batch::Batch(const QString &appName) : outermost_(batch().depth == 0) {
    OpenBatch &b = batch();
    ++b.depth;
    if (!outermost_) return;
    b.appName = appName;
    b.readable = load(appName, b.doc, &b.readError);
    b.changed = false;
}

SettingsStore::Batch::~Batch() {
    if (outermost_) {
        commit();
        batch().doc = IniDocument();
    }
    --batch().depth;
}

bool SettingsStore::Batch::commit(QString *error) {
    OpenBatch &b = batch();
    if (!outermost_ || !b.changed) return true;
    b.changed = false;
    bool written = b.readable;
    if (!written && error) *error = b.readError;
    if (written) written = store(b.appName, b.doc, error);
    // What could not be written is dropped: reads show the file as it is.
    if (!written) b.readable = load(b.appName, b.doc, &b.readError);
    return written;
}

QString SettingsStore::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/nubicast";
}

QString SettingsStore::fileFor(const QString &appName) {
    return folder() + "/" + appName + ".ini";
}

QString SettingsStore::GetSetting(const QString &appName, const QString &section,
                                  const QString &key, const QString &defaultValue) {
    const OpenBatch *open = batchFor(appName);
    const std::optional<QString> stored =
        (open ? open->doc : loaded(appName)).value(nameOf(section, key));
    return stored ? decodeValue(*stored) : defaultValue;
}

bool SettingsStore::SaveSetting(const QString &appName, const QString &section, const QString &key,
                                const QString &value, QString *error) {
    if (OpenBatch *open = batchFor(appName)) {
        open->doc.setValue(nameOf(section, key), encodeValue(value));
        open->changed = true;
        return true;
    }
    return change(appName, error, [&](IniDocument &doc) {
        doc.setValue(nameOf(section, key), encodeValue(value));
        return true;
    });
}

bool SettingsStore::DeleteSetting(const QString &appName, const QString &section,
                                  const QString &key, QString *error) {
    if (OpenBatch *open = batchFor(appName)) {
        open->changed |= open->doc.remove(nameOf(section, key));
        return true;
    }
    return change(appName, error,
                  [&](IniDocument &doc) { return doc.remove(nameOf(section, key)); });
}

bool SettingsStore::DeleteSection(const QString &appName, const QString &section, QString *error) {
    if (OpenBatch *open = batchFor(appName)) {
        open->changed |= open->doc.removeGroup(escapeName(section));
        return true;
    }
    return change(appName, error,
                  [&](IniDocument &doc) { return doc.removeGroup(escapeName(section)); });
}

QStringList SettingsStore::Keys(const QString &appName, const QString &section) {
    const OpenBatch *open = batchFor(appName);
    QStringList keys = (open ? open->doc : loaded(appName)).childKeys(escapeName(section));
    std::sort(keys.begin(), keys.end());
    for (QString &k : keys) {
        k.replace("%2F", "/");
        k.replace("%5C", "\\");
        k.replace("%25", "%");
    }
    return keys;
}

} // namespace platform
