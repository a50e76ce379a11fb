// The settings store's INI text held in memory, in the INI format of QSettings: files that
// QSettings wrote read here as QSettings reads them, and what is written here reads back the
// same through QSettings.
#include "platform/ini_document.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>
#include <QVariant>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isSpace(char c) {
    return isBlank(c) || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The value of a digit in the base, or -1.
int digitValue(char16_t c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// ---- Lines --------------------------------------------------------------------------------

// One logical line of the text: [start, end), with the first unquoted "=" or -1.
struct Line {
    qsizetype start = 0, end = 0, equals = -1;
};

// Where the line whose text begins at `from` ends: at a line break or at an unquoted ";" (the
// rest is a comment); a quoted part or a backslash carries it over a line break. The first
// unquoted "=" goes to `equals`, or -1.
qsizetype lineEnd(const QByteArray &text, qsizetype from, qsizetype &equals) {
    const qsizetype size = text.size();
    qsizetype i = from;
    equals = -1;
    bool quoted = false;
    while (i < size) {
        const char c = text[i];
        if (!quoted && (c == '\n' || c == '\r' || c == ';')) break;
        ++i;
        if (c == '=') {
            if (!quoted && equals < 0) equals = i - 1;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && i < size) {
            const char next = text[i++];
            if (i < size &&
                ((next == '\n' && text[i] == '\r') || (next == '\r' && text[i] == '\n')))
                ++i;
        }
    }
    return i;
}

// The next line from pos on, passing over white space, blank lines and comment lines (";"
// first). False at the end of the text.
bool nextLine(const QByteArray &text, qsizetype &pos, Line &line) {
    const qsizetype size = text.size();
    qsizetype i = pos;
    for (;;) {
        while (i < size && isSpace(text[i]))
            ++i;
        if (i >= size || text[i] != ';') break;
        while (i < size && text[i] != '\n' && text[i] != '\r')
            ++i;
    }
    line.start = i;
    line.end = lineEnd(text, i, line.equals);
    pos = line.end;
    return line.end > line.start;
}

// ---- Keys ---------------------------------------------------------------------------------

// A key or section name as written: "%XX" and "%UXXXX" escapes, "\" standing for "/".
QString unescapedKey(const QByteArray &raw) {
    if (std::all_of(raw.begin(), raw.end(),
                    [](char c) { return c > 0 && c < 0x7F && c != '%' && c != '\\'; }))
        return QString::fromLatin1(raw);
    const QString text = QString::fromUtf8(raw);
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == '\\') {
            out += '/';
            ++i;
            continue;
        }
        if (c == '%' && i + 1 < text.size()) {
            const bool wide = text[i + 1] == 'U';
            const qsizetype digits = wide ? 4 : 2, first = i + (wide ? 2 : 1);
            char16_t code = 0;
            qsizetype d = 0;
            for (; d < digits && first + d < text.size(); ++d) {
                const int value = digitValue(text[first + d].unicode(), 16);
                if (value < 0) break;
                code = char16_t(code * 16 + value);
            }
            if (d == digits) {
                out += QChar(code);
                i = first + digits;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

QByteArray escapedKey(const QString &key) {
    QByteArray out;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        // A backslash last in the key would take the "=" after it: a last "/" is "%2F".
        if (c == '/' && i + 1 < key.size())
            out += '\\';
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '_' || c == '-' || c == '.')
            out += char(c);
        else if (c <= 0xFF)
            out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        else
            out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
    return out;
}

// The group a section line "[name]" opens; empty for "[General]".
QString sectionName(const QByteArray &line) {
    const qsizetype close = line.indexOf(']');
    const QByteArray inner = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed();
    if (inner.compare("general", Qt::CaseInsensitive) == 0) return {};
    if (inner.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(inner.mid(1));
    return unescapedKey(inner);
}

QByteArray sectionLine(const QString &group) {
    if (group.isEmpty()) return "[General]";
    const QByteArray name = escapedKey(group);
    return group.compare("general", Qt::CaseInsensitive) == 0 ? "[%" + name + "]"
                                                              : "[" + name + "]";
}

// ---- Values -------------------------------------------------------------------------------

// The written value without its quotes and escapes; unquoted commas make it a list.
struct Unescaped {
    QStringList items;
    QString text;
    bool list = false;
};

Unescaped unescapedValue(const QByteArray &raw) {
    static const char simple[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                     {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                     {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    Unescaped out;
    QString &current = out.text;
    const qsizetype size = raw.size();
    qsizetype i = 0;
    qsizetype kept = 0; // characters before this index are never cut as trailing blanks
    bool inQuotes = false, quoted = false, cutTrailing = true;
    auto skipBlanks = [&] {
        while (i < size && isBlank(raw[i]))
            ++i;
        kept = current.size();
    };
    auto cutBlanks = [&] {
        if (quoted) return;
        while (current.size() > kept && (current.back() == ' ' || current.back() == '\t'))
            current.chop(1);
    };
    skipBlanks();
    while (i < size) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= size) {
                cutTrailing = false;
                break;
            }
            const char e = raw[i++];
            const auto *code = std::find_if(std::begin(simple), std::end(simple),
                                            [e](const char(&pair)[2]) { return pair[0] == e; });
            if (code != std::end(simple)) {
                current += QChar(char16_t((*code)[1]));
            } else if (e == 'x' || (e >= '0' && e <= '7')) {
                const int base = e == 'x' ? 16 : 8;
                if (e == 'x' && i >= size) {
                    cutTrailing = false;
                    break;
                }
                if (e != 'x' || digitValue(raw[i], 16) >= 0) {
                    uint value = e == 'x' ? 0 : uint(e - '0');
                    for (; i < size && digitValue(raw[i], base) >= 0; ++i)
                        value = value * base + uint(digitValue(raw[i], base));
                    current += QChar(char16_t(value));
                }
            } else if (e == '\n' || e == '\r') {
                if (i < size && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e) ++i;
            } // any other escaped character is dropped
            kept = current.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) skipBlanks();
        } else if (c == ',' && !inQuotes) {
            cutBlanks();
            out.list = true;
            out.items << current;
            current.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < size && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
                ++j;
            current += QString::fromUtf8(raw.mid(i, j - i));
            i = j;
        }
    }
    if (cutTrailing) cutBlanks();
    if (out.list) out.items << current;
    return out;
}

// The number of blank-separated arguments inside "@Name(...)".
qsizetype argumentCount(const QString &typed) {
    const qsizetype open = typed.indexOf('(');
    return typed.mid(open + 1, typed.size() - open - 2).split(' ').size();
}

// A single value as QSettings gives it as text: "@@" stands for a leading "@", and typed
// values ("@ByteArray(...)", "@Variant(...)", ...) give their text, or none.
QString typedText(const QString &s) {
    if (!s.startsWith('@')) return s;
    if (s.endsWith(')')) {
        if (s.startsWith("@ByteArray("))
            return QString::fromUtf8(s.mid(11, s.size() - 12).toLatin1());
        if (s.startsWith("@Variant(") || s.startsWith("@DateTime(")) {
            const bool dateTime = s[1] == 'D';
            QByteArray bytes = s.mid(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant value;
            stream >> value;
            return value.toString();
        }
        if ((s.startsWith("@Rect(") && argumentCount(s) == 4) ||
            ((s.startsWith("@Size(") || s.startsWith("@Point(")) && argumentCount(s) == 2) ||
            s == "@Invalid()")
            return {};
    }
    return s.startsWith("@@") ? s.mid(1) : s;
}

// The text of a value as written in the file; a list has none.
QString valueText(const QByteArray &stored) {
    const Unescaped value = unescapedValue(stored);
    return value.list ? QString() : typedText(value.text);
}

// A text as it is written, read back as that same text before any "@" type is looked at:
// control characters and backslashes and quotes escaped, other characters in UTF-8, and
// quotes around it when it holds ";", "," or "=" or begins or ends with a blank.
QByteArray escapedText(const QString &s) {
    QByteArray out;
    bool needsQuotes = false, escapeHexDigit = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        // A digit after a numeric escape would be read as part of it.
        if (escapeHexDigit && digitValue(c, 16) >= 0) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        static const char controls[] = "\a\b\f\n\r\t\v";
        static const char letters[] = "abfnrtv";
        if (c == 0) {
            out += "\\0";
            escapeHexDigit = true;
        } else if (c < 0x20 && std::strchr(controls, char(c))) {
            out += '\\';
            out += letters[std::strchr(controls, char(c)) - controls];
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            out += "\\x" + QByteArray::number(c, 16);
            escapeHexDigit = true;
        } else if (c < 0x80) {
            out += char(c);
        } else {
            const bool pair =
                QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate();
            out += s.mid(i, pair ? 2 : 1).toUtf8();
            if (pair) ++i;
        }
    }
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' ')) out = '"' + out + '"';
    return out;
}

// A text as setValue writes it: a leading "@" doubled, so it is never read as a type.
QByteArray storedValue(const QString &value) {
    return escapedText(value.startsWith('@') ? '@' + value : value);
}

// Whether a value as it stands in the file ends there whatever is written after it. An open
// quote, or a backslash that takes the line break after it (one last in the file, or one
// before a lone carriage return, which the writer's line feed would join), carries the value
// on over the next line and takes in every key written after it.
bool endsOnItsOwn(const QByteArray &stored) {
    qsizetype equals;
    return lineEnd(stored + '\n', 0, equals) == stored.size();
}

// A value read from the file as it is written back: as it stood where it ends on its own,
// otherwise written afresh from what was read of it, a list item by item.
QByteArray writtenValue(const QByteArray &stored) {
    if (endsOnItsOwn(stored)) return stored;
    const Unescaped value = unescapedValue(stored);
    if (!value.list) return escapedText(value.text);
    QByteArray out = escapedText(value.items.first());
    for (qsizetype i = 1; i < value.items.size(); ++i)
        out += ", " + escapedText(value.items[i]);
    return out;
}

QString groupOf(const QString &name) {
    const qsizetype slash = name.indexOf('/');
    return slash < 0 ? QString() : name.left(slash);
}

QString keyOf(const QString &name) {
    return name.mid(name.indexOf('/') + 1);
}

// The section a name is written in: its group, or [General] for a name that is all group
// ("A/"), which would have no key in its group's section.
QString sectionOf(const QString &name) {
    const QString group = groupOf(name);
    return group.size() + 1 == name.size() ? QString() : group;
}

} // namespace

IniDocument IniDocument::parse(const QByteArray &input) {
    const QByteArray text = input.startsWith("\xEF\xBB\xBF") ? input.mid(3) : input;
    IniDocument doc;
    QHash<QString, qsizetype> index; // where each name read so far is
    index.reserve(text.count('\n') + 1);
    QString prefix;
    qsizetype pos = 0;
    Line line;
    while (nextLine(text, pos, line)) {
        if (text[line.start] == '[') {
            const QString group = sectionName(text.mid(line.start, line.end - line.start));
            prefix = group.isEmpty() ? QString() : group + '/';
            continue;
        }
        if (line.equals < 0) continue;
        const QByteArray key = text.mid(line.start, line.equals - line.start).trimmed();
        if (key.isEmpty()) continue;
        const QString name = prefix + unescapedKey(key);
        const QByteArray stored = text.mid(line.equals + 1, line.end - line.equals - 1);
        Entry entry{name, stored};
        if (const auto at = index.constFind(name); at != index.cend()) {
            doc.entries_[*at] = std::move(entry);
        } else {
            index.insert(name, doc.entries_.size());
            doc.entries_.append(std::move(entry));
        }
    }
    return doc;
}

QByteArray IniDocument::text() const {
    QStringList groups;
    QHash<QString, QList<qsizetype>> members;
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        const QString group = sectionOf(entries_[i].name);
        if (!members.contains(group)) groups << group;
        members[group] << i;
    }
    QByteArray out;
    for (const QString &group : groups) {
        if (!out.isEmpty()) out += '\n';
        out += sectionLine(group) + '\n';
        for (qsizetype i : members[group]) {
            const Entry &e = entries_[i];
            out += escapedKey(group.isEmpty() ? e.name : keyOf(e.name)) + '=' +
                   writtenValue(e.stored) + '\n';
        }
    }
    return out;
}

qsizetype IniDocument::find(const QString &name) const {
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return i;
    return -1;
}

std::optional<QString> IniDocument::value(const QString &name) const {
    const qsizetype at = find(name);
    if (at < 0) return std::nullopt;
    return valueText(entries_[at].stored);
}

void IniDocument::setValue(const QString &name, const QString &value) {
    const Entry entry{name, storedValue(value)};
    const qsizetype at = find(name);
    if (at < 0)
        entries_.append(entry);
    else
        entries_[at] = entry;
}

bool IniDocument::remove(const QString &name) {
    const qsizetype at = find(name);
    if (at < 0) return false;
    entries_.removeAt(at);
    return true;
}

bool IniDocument::removeGroup(const QString &group) {
    const QString prefix = group + '/';
    return entries_.removeIf(
               [&](const Entry &e) { return e.name == group || e.name.startsWith(prefix); }) > 0;
}

QStringList IniDocument::childKeys(const QString &group) const {
    QStringList keys;
    for (const Entry &e : entries_) {
        if (groupOf(e.name) != group) continue;
        const QString key = group.isEmpty() ? e.name : keyOf(e.name);
        if (!key.contains('/')) keys << key;
    }
    return keys;
}

QStringList IniDocument::allKeys() const {
    QStringList names;
    for (const Entry &e : entries_)
        names << e.name;
    return names;
}

} // namespace platform
