// What the user's list files (the local radars and the web sites) share: their values may
// hold no comma and no double quote, since they are read back as comma-separated fields, no
// line end or other control character, since each value is a line of its own, and only
// Latin-1 text, the file's single-byte code page; they are written whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QValidator>

namespace pictures {

// True when the text holds a comma or a double quote.
bool Has_Refused_Characters(const QString &text);
// The message shown when such a value would be written.
extern const char *const RefusedCharactersText;
// The messages for a value with a control character, and with text outside Latin-1 (%1:
// the value).
extern const char *const ControlCharactersText;
extern const char *const NotLatin1Text;

// True for the control characters: U+0000 to U+001F (the line ends and the tab among them)
// and U+007F to U+009F.
bool Is_Control_Character(QChar c);
// The message that refuses a value for the list file, or empty when it can be written as it
// stands: a comma or a double quote, a control character, text outside Latin-1.
QString Refused_Value_Text(const QString &text);

// The lines, each ended by CR LF, in the single-byte code page.
QByteArray List_File_Bytes(const QStringList &lines);

// Replaces the file with the bytes in one step: on any failure (no room, no right to
// write) the old file stays as it was and the error's text is given.
bool Write_Whole_File(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// A text box's filter: drops a typed comma or double quote, and every control character (a
// pasted line end), and keeps the other characters that come with them. A pasted text with
// a comma or a double quote is kept whole, for Exit to refuse with RefusedCharactersText:
// dropping them would silently make another address of it.
class FieldValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;

  private:
    // The box's text as last accepted, to tell what each change put in.
    mutable QString last_;
};

} // namespace pictures
