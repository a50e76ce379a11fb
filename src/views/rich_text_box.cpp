// The text viewer's text box.
#include "views/rich_text_box.h"

#include "platform/legacy_text.h"

#include <QTextCursor>

namespace views {

namespace {
// CR LF and lone CR become line feeds for the display.
QString toDisplay(const QString &text) {
    return vb::Replace(vb::Replace(text, QStringLiteral("\r\n"), QStringLiteral("\n")),
                       QStringLiteral("\r"), QStringLiteral("\n"));
}

bool isLineEnd(QChar c) {
    return c == '\n' || c == QChar::ParagraphSeparator;
}

// The length as stored, a line end counting as CR LF.
qsizetype storedLength(const QString &shown) {
    qsizetype n = shown.size();
    for (QChar c : shown)
        if (isLineEnd(c)) ++n;
    return n;
}
} // namespace

RichTextBox::RichTextBox(QWidget *parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // lines wrap at the width
}

QString RichTextBox::Text() const {
    QString text = toPlainText();
    text.replace('\n', "\r\n");
    return text;
}

QString RichTextBox::fitted(QString shown, int lineEndWidth) {
    qsizetype stored = 0, keep = 0;
    for (; keep < shown.size(); ++keep) {
        const int width = isLineEnd(shown[keep]) ? lineEndWidth : 1;
        if (stored + width > MaxLength) break;
        stored += width;
    }
    shown.truncate(keep);
    return shown;
}

void RichTextBox::setText(const QString &text) {
    // As stored, a line end counts as CR LF.
    setPlainText(fitted(toDisplay(text), 2));
    moveCursor(QTextCursor::Start);
}

void RichTextBox::setSelText(const QString &piece) {
    const QString shown = toDisplay(piece);
    const qsizetype after = storedLength(toPlainText()) -
                            storedLength(textCursor().selectedText()) + storedLength(shown);
    if (after > MaxLength) throw vb::Error(FullError);
    insertPlainText(shown);
}

} // namespace views
