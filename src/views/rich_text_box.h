// The text viewer's text box: plain text with CR LF line ends as the callers give it,
// scrollable, holding at most 32,767 characters; appending beyond that fails. Other windows'
// text boxes take their texts through the same limit.
#pragma once

#include <QPlainTextEdit>

namespace views {

class RichTextBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    static constexpr int MaxLength = 32767;
    // The fault raised by an append beyond MaxLength ("Out of memory").
    static constexpr int FullError = 7;

    explicit RichTextBox(QWidget *parent = nullptr);

    // The beginning of a text that fits in MaxLength characters, a line feed counting as
    // lineEndWidth of them and any other character (a CR too) as one. Every text box that
    // shows a downloaded text takes it through this, so that no page holds up the program
    // while one long line is laid out.
    static QString fitted(QString shown, int lineEndWidth = 1);

    // The whole text, line ends as CR LF. Setting keeps at most MaxLength characters.
    QString Text() const;
    void setText(const QString &text);
    // Replaces the selection (or inserts at the caret) and leaves the caret after the
    // piece, so successive pieces land at the end. Raises vb::Error(FullError), changing
    // nothing, when the text would grow beyond MaxLength.
    void setSelText(const QString &piece);
};

} // namespace views
