// Whole-file writes and whole-record appends that never leave a half-written file behind.
#include "platform/whole_file.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error) {
    QSaveFile file(path);
    // Unbuffered, and flushed and checked before the rename: a buffered write that fails only
    // when it is flushed (a full disk) must never be committed over the old file.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError &&
        file.commit())
        return true;
    if (error) *error = file.errorString();
    file.cancelWriting();
    return false;
}

bool appendWhole(const QString &path, const QByteArray &bytes, QString *error) {
    QFile file(path);
    // Unbuffered: nothing is left in a buffer to be written after the file is cut back.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        if (error) *error = file.errorString();
        return false;
    }
    const qint64 before = file.size();
    if (file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError)
        return true;
    if (error) *error = file.errorString();
    file.resize(before);
    file.close();
    return false;
}

} // namespace platform
