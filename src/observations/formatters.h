// Cell formatters and unit conversions used after a field is cut out of a report:
// wind from degrees and knots, humidity from temperature and dew point, pressure between
// inches and millibars, wind speed to km/h, and blank trimming.
#pragma once

#include <QString>

namespace core {
class SiteGrid;
}

namespace observations {

using core::SiteGrid;

// Writes Label7(row) from a decoded wind text "<degrees> AT <knots>" (e.g. "230 AT 12").
void Format_Wind(QString &text, int row, SiteGrid &grid);
// The relative humidity of a row from its Label4 and Label5, as a whole number text;
// "NA" when either cell holds no number ("---", "M", ""). In Fahrenheit mode both are first
// converted to whole Celsius degrees. A value out of the 16-bit range raises the runtime's
// overflow.
void Calc_Humidity(QString &target, const SiteGrid &grid, int row, bool celsius);
QString Calc_Humidity(const QString &temperature, const QString &dewPoint, bool celsius);
// Inches of mercury to millibars, keeping a trailing S, R or F ("30.12R" -> "1020R").
void Format_Pressure(QString &caption);
// Millibars to inches of mercury with two decimals ("1020" -> "30.12").
void Format_Decimal(QString &caption);
// A wind text in mph to km/h ("SW12G20" -> "SW19G32"); other shapes stay unchanged.
void Convert_Speed(QString &caption);
// Removes leading, then trailing blanks.
void Strip_Spaces(QString &caption);
// Removes every blank.
void Remove_Spaces(QString &caption);
// Removes leading, then trailing blanks from the variable and returns it.
QString Trim_Blanks(QString &text);

// A Fahrenheit reading as whole Celsius degrees: Int((CInt(Val(t)) - 32) * 5 / 9) as
// text without a leading blank. Raises the runtime's overflow beyond the 16-bit range.
QString Fahrenheit_To_Celsius(const QString &fahrenheit);

} // namespace observations
