// Shared rules of the user's list files.
#include "pictures/list_files.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QFileInfo>

namespace pictures {

const char *const RefusedCharactersText =
    "A name or address may not hold a comma or a double quote.\r\nNothing was saved.";

const char *const ControlCharactersText =
    "A name or address may not hold a line end, a tab or another control character.\r\nNothing "
    "was saved.";

const char *const NotLatin1Text =
    "A name or address may only hold letters and signs of the Western European (Latin-1) "
    "character set:\r\n%1\r\nNothing was saved.";

bool Has_Refused_Characters(const QString &text) {
    return text.contains(',') || text.contains('"');
}

bool Is_Control_Character(QChar c) {
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

QString Refused_Value_Text(const QString &text) {
    if (Has_Refused_Characters(text)) return RefusedCharactersText;
    for (QChar c : text)
        if (Is_Control_Character(c)) return ControlCharactersText;
    for (QChar c : text)
        if (c.unicode() > 0xFF) return QString(NotLatin1Text).arg(text);
    return QString();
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
    // The text that took the place of the last accepted one: what lies between their common
    // start and their common end.
    qsizetype start = 0;
    while (start < input.size() && start < last_.size() && input[start] == last_[start])
        ++start;
    qsizetype end = input.size();
    qsizetype lastEnd = last_.size();
    while (end > start && lastEnd > start && input[end - 1] == last_[lastEnd - 1]) {
        --end;
        --lastEnd;
    }
    // A typed comma or double quote is dropped. A longer text (a paste, an address set from
    // a list) keeps them, so that Exit refuses it with its message and it is never stored
    // changed. Control characters are dropped from any text.
    const bool typed = end - start <= 1;
    for (qsizetype i = input.size() - 1; i >= 0; --i) {
        const bool refused = typed && i >= start && i < end && (input[i] == ',' || input[i] == '"');
        if (!refused && !Is_Control_Character(input[i])) continue;
        input.remove(i, 1);
        if (i < pos) --pos;
    }
    last_ = input;
    return Acceptable;
}

} // namespace pictures
