// The steps of the picture road below its four operations: the status texts, the name a
// download is stored under, the files the road wrote, and the download into a new viewer.
#pragma once

#include <QString>
#include <QStringList>

namespace pictures {

namespace road_text {
inline const QString Busy = "Connection Busy";
inline const QString BusyWait = "Connection Busy, Please wait 30 seconds";
inline const QString CantRecover = "Can't recover map at this time.";
inline const QString NotRecovered = "Picture Could Not Be Recovered";
inline const QString NotAvailable = "Picture Not Available At This Time";
} // namespace road_text

// A picture must be taller than this many pixels to count as one (27: 405 twips).
constexpr int MinPictureHeight = 27;
// The longest name a download is stored under.
constexpr int MaxFileName = 100;

// The name a download is stored under in the data folder: only letters, digits, "." "-"
// and "_" of the name kept, at most MaxFileName characters (the extension kept); empty
// when nothing usable is left or the name is "." or "..".
QString Safe_File_Name(const QString &name);

// The name the web-mail reply is kept under in the data folder: never a download's name.
inline const QString ReservedDataFile = "mail.txt";
// How many numbered variants of a name are tried before a download is refused.
constexpr int MaxNameVariants = 99;

// The name a download is written under in the data folder: the safe name itself when no
// entry of the folder answers to it (without regard to case) or only a file the road wrote
// itself under exactly that name; otherwise the first free name with "-1", "-2", ... before
// the extension. Empty when no free name was found.
QString Road_File_Name(const QString &safeName);
// The same choice for any window that writes into the data folder: a name is usable when
// nothing answers to it or only one of `ownFiles` under exactly that name.
QString Data_File_Name(const QString &safeName, const QStringList &ownFiles);

// The files the road has written into the data folder since the last emptying.
QStringList Road_Files();
// Deletes the files the road wrote (and nothing else of the data folder).
void Empty_Road_Files();

// Downloads the address into the data folder and opens a viewer on it (steps 5 to 10 and
// the failure step of the road); the busy and limit tests have been passed.
void Download_And_Show(const QString &address, const QString &title, bool animated);

// The picture path cut from a page: the text from the fragment's first occurrence up to
// the next double quote. Sets *found false when the fragment is missing, and returns an
// empty path when no double quote follows.
QString Cut_Picture_Path(const QString &page, const QString &fragment, bool *found);

} // namespace pictures
