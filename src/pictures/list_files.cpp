// Shared rules of the user's list files.
#include "pictures/list_files.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QFileInfo>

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
    return platform::writeWholeFile(path, bytes, error);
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
