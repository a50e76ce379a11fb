// The states-and-cities file States_Cities.ovd and the place lists drawn from it and from
// the built-in alternate-site table: the state names with their report-page addresses,
// and each state's primary and alternate cities.
#pragma once

#include <QString>
#include <QStringList>

namespace core {

// The file's first line.
inline const QString StatesFileHeader = QStringLiteral("[US States/Cities]");
// The line that ends the file's data (and the alternate-site table).
inline const QString EndTag = QStringLiteral("[END]");

enum class StatesFileStatus { Loaded, Missing, BadHeader };

// Reads the lines after the header up to and including "[END]" into List4. A file that
// ends without "[END]" is read to its end and "[END]" is added, so every reader of List4
// finds its end.
StatesFileStatus readStatesFile(const QString &path, QStringList &List4);

// Fills the state names (List1) and their address lines (List5) from List4's blocks.
void Load_State_List(const QStringList &List4, QStringList &List1, QStringList &List5);

// The primary cities of a state from List4 (List2) and its alternate cities from the
// built-in table (List7). A state without a block gives an empty list.
QStringList primaryCities(const QStringList &List4, const QString &state);
QStringList alternateCities(const QStringList &List8, const QString &state);

} // namespace core
