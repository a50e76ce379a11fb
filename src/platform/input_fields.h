// Reads a sequential text file field by field, as the original's Input # statement did:
// a line end or a comma ends a field, surrounding blanks are dropped, and a field in
// double quotes keeps its commas and blanks (the quotes themselves are dropped).
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

class InputFields {
  public:
    // Bytes as stored (Latin-1 text, CR LF or LF line ends).
    explicit InputFields(const QByteArray &bytes) : bytes_(bytes) {}

    // True once every field has been read (EOF).
    bool atEnd() const;
    // The next field; false at the end of the data (reading past the end).
    bool next(QString &field);

  private:
    void skipBlanks();
    void skipDelimiter();

    QByteArray bytes_;
    qsizetype pos_ = 0;
};

} // namespace platform
