// Program folder paths with case-blind name lookup and the first-run copy of shipped files.
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {
QString &shippedOverride() {
    static QString folder;
    return folder;
}

// The record of the shipped copies put into the folder, one "<sha256>  <name>" line each,
// so a later release can tell an untouched copy (replaced by its newer shipped one) from a
// file the user changed (kept).
const QString ShippedRecord = QStringLiteral(".shipped");

// Copies shipped by releases that kept no record: an untouched one is replaced like a
// recorded one.
bool earlierShippedCopy(const QString &name, const QByteArray &sum) {
    static const QList<std::pair<QString, QByteArray>> earlier = {
        {"nubicast.rtf", "2152ce3efabc838d13177a5c97adc1ce486328ba7672575750024a4c31fea37e"},
        {"nubicast.rtf", "489be080eef8c37f2e55edd6851f2852bdad9cdd161a662b0522192badfee0de"},
    };
    return earlier.contains({name, sum});
}

// The file's SHA-256 in hexadecimal; empty when it cannot be read.
QByteArray checksum(const QString &path) {
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!f.open(QIODevice::ReadOnly) || !hash.addData(&f)) return {};
    return hash.result().toHex();
}

QMap<QString, QByteArray> readRecord(const QString &path) {
    QMap<QString, QByteArray> record;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return record;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        const qsizetype gap = line.indexOf("  ");
        if (gap == 64) record.insert(QString::fromUtf8(line.mid(66)), line.left(64));
    }
    return record;
}

void writeRecord(const QString &path, const QMap<QString, QByteArray> &record) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return;
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        f.write(it.value() + "  " + it.key().toUtf8() + "\r\n");
    if (f.flush()) f.commit();
}

// Writes the shipped file over the folder's copy; the old copy stays when that fails.
bool replaceWith(const QString &source, const QString &target) {
    QFile in(source);
    QSaveFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
    if (out.write(in.readAll()) != in.size() || !out.flush()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

// Finds an entry of dir whose name equals part without regard to case.
QString matchEntry(const QString &dir, const QString &part) {
    if (QFileInfo::exists(dir + "/" + part)) return part;
    QDir d(dir);
    const QStringList entries = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &e : entries)
        if (e.compare(part, Qt::CaseInsensitive) == 0) return e;
    return part;
}
} // namespace

QString ProgramFolder::path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/nubicast";
}

QString ProgramFolder::file(const QString &relativeName) {
    QString name = relativeName;
    name.replace('\\', '/');
    const QStringList parts = name.split('/', Qt::SkipEmptyParts);
    QString current = path();
    for (const QString &part : parts)
        current += "/" + matchEntry(current, part);
    return current;
}

bool ProgramFolder::ensure(const QString &subFolder) {
    if (subFolder.isEmpty()) return QDir().mkpath(path());
    QString target = file(subFolder);
    QFileInfo info(target);
    if (info.exists()) return info.isDir();
    return QDir().mkpath(target);
}

QString ProgramFolder::shippedFolder() {
    if (!shippedOverride().isEmpty()) return shippedOverride();
    const QString appDir = QCoreApplication::applicationDirPath();
    return QDir::cleanPath(appDir + "/../share/nubicast");
}

void ProgramFolder::setShippedFolderForTests(const QString &folder) {
    shippedOverride() = folder;
}

void ProgramFolder::copyShippedFiles() {
    const QString from = shippedFolder();
    if (!QFileInfo(from).isDir()) return;
    ensure();
    const QString recordPath = file(ShippedRecord);
    const QMap<QString, QByteArray> recorded = readRecord(recordPath);
    QMap<QString, QByteArray> record = recorded;
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString rel = QDir(from).relativeFilePath(source);
        const QString target = file(rel);
        const QByteArray shipped = checksum(source);
        if (QFileInfo::exists(target)) {
            // A copy in the folder is replaced only when it is still exactly a copy this
            // program shipped before and this release ships another; anything else is the
            // user's own file and stays.
            const QByteArray current = checksum(target);
            if (current.isEmpty() || shipped.isEmpty()) continue;
            if (current == shipped) {
                record.insert(rel, shipped);
                continue;
            }
            const bool untouched =
                recorded.value(rel) == current || earlierShippedCopy(rel, current);
            if (!untouched || !replaceWith(source, target)) continue;
        } else {
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (!QFile::copy(source, target)) continue;
        }
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ReadOther);
        if (!shipped.isEmpty()) record.insert(rel, shipped);
    }
    if (record != recorded) writeRecord(recordPath, record);
}

} // namespace platform
