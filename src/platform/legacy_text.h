// The text and number rules of the original runtime: leading-number reading, rounding,
// number-to-text, format patterns and 1-based string cuts with their faults.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace vb {

// A run-time fault of the original language. Procedures that had an error handler
// catch it; everything else lets it reach the caller's handler.
class Error : public std::runtime_error {
  public:
    enum Number { InvalidCall = 5, Overflow = 6, SubscriptRange = 9, DivisionByZero = 11 };
    explicit Error(int number);
    int number() const { return number_; }

  private:
    int number_;
};

constexpr int16_t True = -1;
constexpr int16_t False = 0;

// The leading number of a text: blanks, tabs and line feeds anywhere are skipped,
// reading stops at the first character that cannot continue a number, "&H"/"&O"
// prefixes read hex/octal, and a text without a number gives 0.
double Val(QStringView text);
// True when Val finds at least one digit at the start of the text (after blanks).
bool HasLeadingNumber(QStringView text);

// Round half to even into a 16-bit integer; outside -32768..32767 raises Overflow.
int16_t CInt(double value);
// Round half to even into a 32-bit integer; out of range raises Overflow.
int32_t CLng(double value);
// The same conversions without the fault, for numbers read from outside text: the
// rounded value, or nothing where CInt / CLng would raise Overflow (NaN included).
std::optional<int16_t> TryCInt(double value);
std::optional<int32_t> TryCLng(double value);
// The value truncated toward zero as a 64-bit integer, or nothing when it lies outside
// that range (NaN included).
std::optional<long long> TryWhole(double value);
// The passes of a counted loop "For n = 1 To last": none below 1 (or for NaN), and for a
// bound beyond the 64-bit range as many as a 64-bit count holds, so that the loop ends
// by its own test (the end of the text it walks) as it would have.
long long ForCount(double last);
// Checks a 16-bit integer expression's result, raising Overflow like the runtime.
int16_t Int16(long long value);
// Floor, as the runtime's Int.
double Int(double value);

// Number to text with a leading blank for values that are not negative (" 5", "-5",
// " .5", " 1.25").
QString Str(double value);
// Number to text without the leading blank (as CStr does).
QString CStr(double value);

// Format patterns made of '#', '0' and at most one '.', e.g. "###", "####", "###.##".
// Rounds half away from zero, gives no digits for an integer part of 0 under '#'.
QString Format(double value, QStringView pattern);

// 1-based string cuts. A start below 1 or a negative length raises InvalidCall; a start
// beyond the end gives "".
QString Mid(const QString &s, long long start);
QString Mid(const QString &s, long long start, long long length);
QString Left(const QString &s, long long length);
QString Right(const QString &s, long long length);
// 1-based search; 0 when not found. A start below 1 raises InvalidCall. An empty
// needle returns start when start <= Len(s)+... as the runtime does (start if within).
long long InStr(const QString &s, const QString &find);
long long InStr(long long start, const QString &s, const QString &find);
// Position of the last occurrence, 0 when none.
long long InStrRev(const QString &s, const QString &find);

// Remove leading / trailing blanks (only the blank character, as the runtime's Trim).
QString LTrim(const QString &s);
QString RTrim(const QString &s);
QString Trim(const QString &s);
inline QString UCase(const QString &s) {
    return s.toUpper();
}
inline QString LCase(const QString &s) {
    return s.toLower();
}
inline long long Len(const QString &s) {
    return s.size();
}
// Replace every occurrence, as the runtime's Replace with default arguments.
QString Replace(const QString &s, const QString &find, const QString &with);
inline QString Chr(int code) {
    return QString(QChar(code));
}

} // namespace vb
