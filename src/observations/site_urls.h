// The site address table: one report-page address and fetch flag per site-grid row, built
// from the watch list and the place catalogue.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace observations {

// What the addresses are built from (the options dialog's lists).
struct SiteSources {
    QStringList List3; // the watch list: "State - City" or "*State - City"
    QStringList List1; // state names
    QStringList List5; // each state's address line, parallel to List1
    QStringList List8; // the built-in alternate-site table
};

// The city as a portal page name: blanks and "-" become "_", every "'" goes, and so does
// the first ".".
QString Clean_Portal_City(const QString &city);

// Rebuilds the table: rows beyond the first ten entries are ignored; a row whose entry has
// no " -" or whose state is in neither list gets an empty address and SiteOK false.
// fahrenheit is TempD(0) "&Fahrenheit" ticked (portal pages "_f.html", else "_c.html").
void Build_Site_URLs(const SiteSources &sources, bool fahrenheit, std::array<QString, 10> &SiteURL,
                     std::array<bool, 10> &SiteOK);

} // namespace observations
