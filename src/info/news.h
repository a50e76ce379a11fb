// The maker's news and the year's meteor showers: the Help menu's news, the first
// update's news check (only when its five-character serial differs from the one last
// read), and the meteor-shower list of the sky menu, all shown in the text viewer.
#pragma once

#include <QDate>
#include <QString>

namespace info {

// The news file and the meteor file of a year ("weather/meteorYY.txt").
QString NewsFileURL();
QString MeteorFileURL(int year);

// Downloads the address as text through the main window's Inet1. Returns the text when
// its first five characters differ from the stored serial ("Internet", "ReadNews",
// default "00000"), "NOTOK" when they are the same, and an empty text when the download
// fails or the server answers with an error page. Stores nothing.
QString Fetch_News_If_New(const QString &address);

// The news and the meteor file of the current year: the text, or "ERROR" when Inet1 is
// busy, the transfer fails or the server answers with an error status. Status panel 1
// reads "News Recovery Completed" or "Meteor Information Recovery Completed".
QString Fetch_News();
QString Fetch_Meteor_Info();

// The menus: the text in the viewer, or a message box saying it could not be had.
void LatestNews_Click();
void MoonCal_Click();

// The date the meteor menu takes its year from; tests set it.
extern QDate (*Today)();

} // namespace info
