// Reading and writing the icon definitions file.
#include "displays/icon_defs.h"

#include "displays/display_state.h"
#include "platform/input_fields.h"
#include "platform/legacy_text.h"
#include "platform/program_folder.h"
#include "platform/whole_file.h"

#include <QFile>

namespace displays {

namespace {
const QString FileName = QStringLiteral("OVIcons.ovd");
const QString Header = QStringLiteral("[ICON DEFS]");
const QString End = QStringLiteral("[END]");

// A keyword line as the reader gets it back: a keyword holding a comma (which would end
// its field) goes in double quotes; a double quote inside those cannot be read back and
// is written as an apostrophe.
QByteArray keywordLine(const QString &keyword) {
    if (!keyword.contains(',')) return keyword.toLatin1();
    QString quoted = keyword;
    quoted.replace('"', '\'');
    return '"' + quoted.toLatin1() + '"';
}
} // namespace

DefinitionAdded Add_Icon_Definition(const QString &keyword, int32_t category) {
    if (keyword.contains(',') || keyword.contains('"')) return DefinitionAdded::Refused;
    DisplayState &s = DisplayState::instance();
    while (s.IconNumber.size() < s.IconKeyword.size())
        s.IconNumber.append(0);
    const qsizetype known = s.IconKeyword.indexOf(keyword);
    if (known >= 0 && !keyword.isEmpty()) {
        s.IconNumber[known] = category;
        return DefinitionAdded::Replaced;
    }
    // The first definition fills the empty element; later ones add an element.
    if (s.IconKeyword.isEmpty() || !s.IconKeyword.last().isEmpty()) {
        s.IconKeyword.append(QString());
        s.IconNumber.append(0);
    }
    s.IconKeyword.last() = keyword;
    s.IconNumber[s.IconKeyword.size() - 1] = category;
    return DefinitionAdded::Added;
}

void Load_Icon_Defs() {
    DisplayState &s = DisplayState::instance();
    Load_Icon_Defs(platform::ProgramFolder::file(FileName), s.IconKeyword, s.IconNumber);
}

bool Save_Icon_Defs() {
    const DisplayState &s = DisplayState::instance();
    platform::ProgramFolder::ensure();
    return Save_Icon_Defs(platform::ProgramFolder::file(FileName), s.IconKeyword, s.IconNumber);
}

void Load_Icon_Defs(const QString &path, QStringList &keyword, QList<int32_t> &number) {
    // 1. A missing or unreadable file changes nothing.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    platform::InputFields in(file.readAll());

    // 2. The first field must be the header.
    QString field;
    if (!in.next(field) || field != Header) return;

    // 3. Pairs until "[END]" or the end; a pair with an empty member, or a keyword whose
    //    category is missing at the end of the file, is skipped.
    QStringList words;
    QList<int32_t> numbers;
    while (!in.atEnd()) {
        QString word, category;
        in.next(word);
        if (word == End) break;
        const bool haveCategory = in.next(category);
        if (category == End) break;
        if (!haveCategory || word.isEmpty() || category.isEmpty()) continue;
        try {
            const int32_t n = vb::CLng(vb::Val(category));
            words.append(word);
            numbers.append(n);
        } catch (const vb::Error &) {
            // A category beyond the 32-bit range is no category: the pair is skipped.
        }
    }

    // 4. The arrays hold exactly the pairs read, from index 0; none read leaves them.
    if (words.isEmpty()) return;
    keyword = words;
    number = numbers;
}

bool Save_Icon_Defs(const QString &path, const QStringList &keyword, const QList<int32_t> &number) {
    // 1. No definitions: nothing is written.
    if (keyword.isEmpty() || keyword.first().isEmpty()) return true;

    // 2. Header, a keyword line and a category line per element, "[END]".
    QByteArray bytes = Header.toLatin1() + "\r\n";
    for (qsizetype i = 0; i < keyword.size(); ++i) {
        bytes += keywordLine(keyword[i]) + "\r\n";
        bytes += QByteArray::number(number.value(i, 0)) + "\r\n";
    }
    bytes += End.toLatin1() + "\r\n";

    return platform::writeWholeFile(path, bytes);
}

} // namespace displays
