// The version check: the maker's published version against the running one, on demand
// with a message for every outcome or silently once per run, and the update prompt's
// action (start the update program or open the maker's web page).
#pragma once

#include <QString>

namespace info {

// The published version file, the update list handed to the update program, and the
// maker's web page for manual updates (the about window's link).
QString VersionFileURL();
QString UpdateListURL();
QString MakerWebPage();

// Downloads the address as text through Inet1; "ERROR" when the transfer fails or the
// server answers with an error status. Status panel 1 reads "Version Test Completed".
QString Fetch_Version_Info(const QString &address);

enum class VersionState { Unreachable, Current, Outdated };
struct VersionVerdict {
    VersionState state;
    bool major = false; // "MAJOR" in the reply, in any case: the two-button prompt
};
// Compares a version reply with the running version (major.minor.revision), each dotted
// part as a number. A reply that does not start with three dotted numbers, "ERROR" and a
// not-found page are unreachable; an older published version is current.
VersionVerdict Compare_Version(const QString &reply, int major, int minor, int revision);

// The Help menu's check: every outcome in a message box titled "Verify Version".
void OVVersion_Click();
// The first update's silent check: speaks only when the versions differ.
void Auto_Version_Check();

// Acts on the update prompt's answer: 1 starts the update program (and ends the program
// once it started), 2 opens the maker's web page, anything else does nothing.
void Act_On_Update_Choice(int choice);

} // namespace info
