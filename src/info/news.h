// The news check of the first update: the maker's news text when its five-character
// serial differs from the one last read.
#pragma once

#include <QString>

namespace info {

// Downloads the address as text through the main window's Inet1. Returns the text when
// its first five characters differ from the stored serial ("Internet", "ReadNews",
// default "00000"), "NOTOK" when they are the same, and an empty text when the download
// fails or the server answers with an error page. Stores nothing.
QString Fetch_News_If_New(const QString &address);

} // namespace info
