// The program folder: where the program keeps its settings file, lists, downloads,
// sounds and logs ($XDG_DATA_HOME/nubicast). Names are found without regard to case.
#pragma once

#include <QString>

namespace platform {

class ProgramFolder {
  public:
    // The folder itself, without a trailing slash.
    static QString path();
    // The path of a name inside the folder ("Orva.ini", "Sounds/Thunder.wav", "data"): each
    // part matches an existing entry whatever its case; parts that do not exist are kept
    // as given. Backslashes in the name are taken as separators.
    static QString file(const QString &relativeName);
    // Creates the folder (and a sub-folder, when named) when missing.
    static bool ensure(const QString &subFolder = QString());
    // The folder of the files shipped with the program (share/nubicast beside bin/).
    static QString shippedFolder();
    // Copies each shipped file into the program folder when it is missing there, and over
    // a copy that is still exactly one shipped earlier (recorded in the folder's
    // ".shipped" list); a copy the user changed is kept.
    static void copyShippedFiles();
    // Tests point the shipped folder elsewhere.
    static void setShippedFolderForTests(const QString &folder);
};

} // namespace platform
