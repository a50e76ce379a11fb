// The field reader of sequential text files.
#include "platform/input_fields.h"

namespace platform {

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}
} // namespace

bool InputFields::atEnd() const {
    // A trailing line end (or a last empty line) holds no further field.
    qsizetype p = pos_;
    while (p < bytes_.size() && (isBlank(bytes_[p]) || isLineEnd(bytes_[p])))
        ++p;
    return p >= bytes_.size();
}

void InputFields::skipBlanks() {
    while (pos_ < bytes_.size() && isBlank(bytes_[pos_]))
        ++pos_;
}

// Moves past the comma or line end that ends a field (CR LF counts as one).
void InputFields::skipDelimiter() {
    if (pos_ >= bytes_.size()) return;
    const char c = bytes_[pos_];
    if (c == ',' || c == '\n') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    }
}

bool InputFields::next(QString &field) {
    if (pos_ >= bytes_.size()) return false;
    skipBlanks();
    QByteArray raw;
    if (pos_ < bytes_.size() && bytes_[pos_] == '"') {
        // Quoted: up to the closing quote; anything after it up to the delimiter is dropped.
        const qsizetype close = bytes_.indexOf('"', pos_ + 1);
        const qsizetype end = close < 0 ? bytes_.size() : close;
        raw = bytes_.mid(pos_ + 1, end - pos_ - 1);
        pos_ = close < 0 ? bytes_.size() : close + 1;
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_]))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_]))
            ++pos_;
        raw = bytes_.mid(start, pos_ - start);
        while (!raw.isEmpty() && isBlank(raw.back()))
            raw.chop(1);
    }
    skipDelimiter();
    field = QString::fromLatin1(raw);
    return true;
}

} // namespace platform
