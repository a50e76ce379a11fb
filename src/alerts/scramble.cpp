// Password scrambling.
#include "alerts/scramble.h"

namespace alerts {

QString Scramble_Password(QString &text) {
    for (QChar &c : text) {
        // Passwords are single-byte texts; a character beyond that range keeps its high byte.
        const ushort u = c.unicode();
        c = QChar(ushort((u & 0xFF00) | ((u & 0xFF) ^ 0xFF)));
    }
    return text;
}

QString Scrambled(const QString &text) {
    QString copy = text;
    return Scramble_Password(copy);
}

} // namespace alerts
