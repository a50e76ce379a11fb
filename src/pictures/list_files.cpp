// Shared rules of the user's list files.
#include "pictures/list_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace pictures {

const char *const RefusedCharactersText =
    "A name or address may not hold a comma or a double quote.\r\nNothing was saved.";

bool Has_Refused_Characters(const QString &text) {
    return text.contains(',') || text.contains('"');
}

QByteArray List_File_Bytes(const QStringList &lines) {
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

bool Write_Whole_File(const QString &path, const QByteArray &bytes, QString *error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The flush makes a full disk show here: commit alone may still report success.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         file.flush() && file.commit();
    if (!written) {
        if (error) *error = file.errorString();
        file.cancelWriting();
    }
    return written;
}

QValidator::State FieldValidator::validate(QString &input, int &pos) const {
    for (qsizetype i = input.size() - 1; i >= 0; --i) {
        if (input[i] != ',' && input[i] != '"') continue;
        input.remove(i, 1);
        if (i < pos) --pos;
    }
    return Acceptable;
}

} // namespace pictures
