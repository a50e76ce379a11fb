// Page-text cleaning.
#include "core/text_clean.h"

namespace core {

QString Strip_Tags(QString &text) {
    // One pass: what lies between tags is copied once, each tag skipped once.
    QString out;
    qsizetype from = 0;
    while (true) {
        const qsizetype a = text.indexOf('<', from);
        if (a < 0) break;
        const qsizetype b = text.indexOf('>', a);
        if (b < 0) break;
        if (out.isNull()) out.reserve(text.size());
        out.append(QStringView(text).mid(from, a - from));
        from = b + 1;
    }
    if (from == 0) return text; // no tag: the text stays as it is
    out.append(QStringView(text).mid(from));
    text = out;
    return text;
}

QString Clean_NWS_Text(QString &text) {
    const QChar mark(RemovalMark);
    // 1. tags, up to and including the next ">", or to the end
    for (qsizetype a = 0; a < text.size(); ++a) {
        if (text[a] != '<') continue;
        qsizetype b = text.indexOf('>', a);
        if (b < 0) b = text.size() - 1;
        for (qsizetype i = a; i <= b; ++i)
            text[i] = mark;
    }
    // 2. and 3. the bulletin's end markers
    for (const QString &marker : {QStringLiteral("NNNN"), QStringLiteral("$$")}) {
        qsizetype p = 0;
        while ((p = text.indexOf(marker, p)) >= 0)
            for (qsizetype i = 0; i < marker.size(); ++i)
                text[p + i] = mark;
    }
    // 4. runs of three or more line breaks keep their last two
    static const QString three = QStringLiteral("\r\n\r\n\r\n");
    qsizetype p = 0;
    while ((p = text.indexOf(three, p)) >= 0) {
        text[p] = mark;
        text[p + 1] = mark;
    }
    // 5. the bulletin's fixed trailer
    if (text.size() < 138) return QString();
    return text.left(text.size() - 138);
}

QString Drop_Removal_Marks(const QString &text) {
    QString out = text;
    out.remove(QChar(RemovalMark));
    return out;
}

} // namespace core
