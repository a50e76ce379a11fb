// Program folder paths with case-blind name lookup and the first-run copy of shipped files.
#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {
QString &shippedOverride() {
    static QString folder;
    return folder;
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
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString rel = QDir(from).relativeFilePath(source);
        const QString target = file(rel);
        if (QFileInfo::exists(target)) continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(source, target);
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
}

} // namespace platform
