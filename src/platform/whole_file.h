// Whole-file writes and whole-record appends that never leave a half-written file behind.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Replaces the file with the bytes. The new file takes the old one's place only after every
// byte has reached the disk; otherwise the old file stays as it was, false is returned and
// error (when given) holds the reason.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Appends the bytes to the file (created when absent), all of them or none: on a failed
// write the file is cut back to the size it had before.
bool appendWhole(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace platform
