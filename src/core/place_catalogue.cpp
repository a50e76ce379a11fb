// The states-and-cities file and the city lists.
#include "core/place_catalogue.h"

#include <QFile>

namespace core {

namespace {

// A row of a list; beyond the list it reads as empty text.
QString row(const QStringList &list, qsizetype index) {
    return index >= 0 && index < list.size() ? list[index] : QString();
}

// Moves stateRow from a block's line to the first line of the next block, or leaves it on
// "[END]".
void Skip_State_Block(const QStringList &List4, qsizetype &stateRow) {
    while (true) {
        ++stateRow;
        const QString line = row(List4, stateRow);
        if (line.isEmpty()) {
            ++stateRow;
            return;
        }
        if (line == EndTag) return;
    }
}

// The rows that follow a block's first two lines, up to an empty row or "[END]".
QStringList blockRows(const QStringList &list, const QString &firstLine) {
    qsizetype n = list.indexOf(firstLine);
    if (n < 0) n = list.size();
    QStringList rows;
    for (qsizetype stateRow = n + 2; stateRow <= list.size() - 1; ++stateRow) {
        const QString &line = list[stateRow];
        if (line.isEmpty() || line == EndTag) break;
        rows << line;
    }
    return rows;
}

} // namespace

StatesFileStatus readStatesFile(const QString &path, QStringList &List4) {
    QFile file(path);
    if (!file.exists()) return StatesFileStatus::Missing;
    if (!file.open(QIODevice::ReadOnly)) return StatesFileStatus::Missing;
    auto readLine = [&file]() {
        QString line = QString::fromLatin1(file.readLine());
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        return line;
    };
    if (file.atEnd() || readLine() != StatesFileHeader) return StatesFileStatus::BadHeader;
    while (!file.atEnd()) {
        List4 << readLine();
        if (List4.last() == EndTag) return StatesFileStatus::Loaded;
    }
    List4 << EndTag;
    return StatesFileStatus::Loaded;
}

void Load_State_List(const QStringList &List4, QStringList &List1, QStringList &List5) {
    qsizetype stateRow = 0;
    for (qsizetype n = 0; n <= List4.size() - 1; ++n) {
        List1 << row(List4, stateRow);
        List5 << row(List4, stateRow + 1);
        Skip_State_Block(List4, stateRow);
        if (row(List4, stateRow) == EndTag) break;
    }
}

QStringList primaryCities(const QStringList &List4, const QString &state) {
    return blockRows(List4, state);
}

QStringList alternateCities(const QStringList &List8, const QString &state) {
    return blockRows(List8, "*" + state);
}

} // namespace core
