// The condition picture of a grid row: a sky text mapped to one of twelve icon categories
// through the user's definitions and then the built-in list of known sky texts, with the
// night version from 19:00 to 05:59. The chosen picture goes into the current-icon holder
// that the tray reads.
#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>
#include <functional>

namespace displays {

// Icon numbers as the icon bank holds them: 0-11 day icons by category, 12 no report,
// 20-31 night icons (category + 20).
constexpr int NoReportIcon = 12;

// The icon number of a sky text (already trimmed) at an hour of the day (0-23).
int Condition_Icon_Number(const QString &sky, int hour, const QStringList &keyword,
                          const QList<int32_t> &number);

// Trims the row's sky cell in the grid itself, chooses its icon with the user's
// definitions and the clock, and puts the picture into the holder. Always True.
bool Pick_Condition_Icon(int row);

// The holder: the icon number last chosen and its picture.
int Current_Icon_Number();
QIcon Current_Icon();

// The clock the night offset reads; tests set a fixed time, nullptr is the system clock.
extern std::function<QTime()> ConditionClock;

} // namespace displays
