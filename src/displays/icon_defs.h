// The user's condition icon definitions and their file "OVIcons.ovd" in the program
// folder: "[ICON DEFS]", then a keyword line and a category line per definition, then
// "[END]", lines ended by CR LF.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace displays {

// What "Add Definition" did with a keyword.
enum class DefinitionAdded { Added, Replaced, Refused };

// Stores a definition in DisplayState's arrays: a keyword already defined takes the new
// category in its own element; a new one fills the empty element of "no definitions" or
// is appended. A keyword holding a comma or a double quote is refused (the file's reader
// would split it), and the arrays stay as they were. The file is not written here.
DefinitionAdded Add_Icon_Definition(const QString &keyword, int32_t category);

// Reads the file into DisplayState's IconKeyword and IconNumber.
void Load_Icon_Defs();
// Writes DisplayState's IconKeyword and IconNumber to the file; false when the file could not
// be written (it then keeps its earlier content).
bool Save_Icon_Defs();

// The same on a given file and arrays. Loading fills the arrays from index 0 with every
// pair that has both members, up to "[END]" or the end of the file; a missing file, a
// wrong first line or a file with no pair leaves them as they were.
void Load_Icon_Defs(const QString &path, QStringList &keyword, QList<int32_t> &number);
// Writes nothing when the first keyword is empty (no definitions); otherwise replaces the
// file whole, so a failed write keeps the old one and gives false.
bool Save_Icon_Defs(const QString &path, const QStringList &keyword, const QList<int32_t> &number);

} // namespace displays
