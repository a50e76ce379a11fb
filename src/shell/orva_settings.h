// Saving the options dialog and the main window's menu ticks to the settings file
// Orva.ini with its copy in the settings store (section "Settings"), and loading them back.
#pragma once

#include <QString>

namespace shell {

class Form2;

// Writes the whole file and the store's copy. A file that cannot be written keeps its old
// contents; the user is told in a critical message box titled "Nubicast" and false is
// returned.
bool Save_Settings(Form2 &form);

// Stores one key of section "Settings"; false when the store could not be written.
bool Save_Reg_Setting(const QString &key, const QString &value);

// Tells the user that the settings store's file could not be written, and why, as a settings
// file that cannot be written is reported: a critical message box titled "Nubicast".
void reportStoreNotSaved(const QString &error);

// Puts the dialog's lists and the menu model into their default state, fills the sound
// lists from the sounds folder, reads the file back into the same controls and builds
// the site address table. Reports nothing: a missing file or a rejected header leaves
// the defaults; a file that ends early leaves the later controls as they were.
void Load_Settings(Form2 &form);

} // namespace shell
