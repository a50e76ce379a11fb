// The original runtime's text and number rules, built once for the whole program.
#include "platform/legacy_text.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace vb {

namespace {
// Maps an error number to its message text. Numbers with no case here share the generic text, so
// an Error built with any other number still carries a message.
const char *errorText(int number) {
    switch (number) {
    case Error::InvalidCall:
        return "Invalid procedure call or argument";
    case Error::Overflow:
        return "Overflow";
    case Error::SubscriptRange:
        return "Subscript out of range";
    case Error::DivisionByZero:
        return "Division by zero";
    }
    return "Application-defined or object-defined error";
}

// The characters Val passes over anywhere in its input, even between digits.
bool skippable(QChar c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Collects the characters Val reads, dropping blanks, and reports how far a number goes.
struct NumberScan {
    QString digits; // the number's text in C locale form
    bool anyDigit = false;
};

// Each call to next() skips blanks and leaves i on the character it returns, and each ++i then
// consumes that character. Because blanks are skipped between digits too, "  1 2.5x" collects
// "12.5".
NumberScan scanNumber(QStringView text) {
    NumberScan scan;
    int i = 0;
    const int n = text.size();
    auto next = [&]() -> QChar {
        while (i < n && skippable(text[i]))
            ++i;
        return i < n ? text[i] : QChar();
    };
    QChar c = next();
    if (c == '&') {
        // &H hex, &O octal
        ++i;
        QChar kind = next().toUpper();
        // Any letter other than H or O after '&' gives base 0 and an empty scan, so Val returns 0.
        int base = kind == 'H' ? 16 : (kind == 'O' ? 8 : 0);
        if (base == 0) return scan;
        ++i;
        long long v = 0;
        while (true) {
            QChar d = next();
            int digit = -1;
            if (d.isDigit())
                digit = d.digitValue();
            else if (base == 16 && d.toUpper() >= 'A' && d.toUpper() <= 'F')
                digit = d.toUpper().unicode() - 'A' + 10;
            if (digit < 0 || digit >= base) break;
            v = v * base + digit;
            scan.anyDigit = true;
            ++i;
            // Stops adding digits once the value passes 32 bits, which keeps v from overflowing
            // long long on a long run of hex digits.
            if (v > 0xFFFFFFFFLL) break;
        }
        scan.digits = QString::number(v);
        return scan;
    }
    if (c == '+' || c == '-') {
        scan.digits += c;
        ++i;
    }
    bool seenPoint = false;
    while (true) {
        c = next();
        // The decimal part accepts only ASCII digits. The second '.' ends the number, so "1.2.3"
        // reads as "1.2".
        if (c.isDigit() && c.unicode() < 128) {
            scan.digits += c;
            scan.anyDigit = true;
            ++i;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            scan.digits += c;
            ++i;
        } else {
            break;
        }
    }
    if (scan.anyDigit) {
        c = next();
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
            int save = i;
            QString exp = "e";
            ++i;
            QChar s = next();
            if (s == '+' || s == '-') {
                exp += s;
                ++i;
            }
            bool expDigit = false;
            while (true) {
                QChar d = next();
                if (!(d.isDigit() && d.unicode() < 128)) break;
                exp += d;
                expDigit = true;
                ++i;
            }
            // An exponent marker with no digits after it, as in "5E" or "5E+", is dropped, and i
            // goes back to the marker.
            if (expDigit)
                scan.digits += exp;
            else
                i = save;
        }
    }
    return scan;
}

double roundHalfEven(double v) {
    // Under the default rounding mode, ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v);
}

// Shortest text of up to 15 significant digits, as the runtime prints a Double.
QString plainNumber(double value) {
    // Returns "0" straight away, so both 0 and -0 print as "0".
    if (value == 0) return "0";
    char buf[64];
    // %G switches to exponent form once the exponent is below -4 or at least 15. For example, 1e20
    // gives "1E+20" and 0.5 gives "0.5".
    std::snprintf(buf, sizeof buf, "%.15G", value);
    QString s = QString::fromLatin1(buf);
    if (s.contains('E')) {
        // mantissa E+exponent, as "1E+20"
        int e = s.indexOf('E');
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        if (mant.contains('.')) {
            while (mant.endsWith('0'))
                mant.chop(1);
            if (mant.endsWith('.')) mant.chop(1);
        }
        QChar sign = exp[0];
        QString digits = exp.mid(1);
        // Leading exponent zeros are stripped while more than two digits remain, so "1E-005"
        // becomes "1E-05" while "1E-05" stays.
        while (digits.size() > 2 && digits.startsWith('0'))
            digits.remove(0, 1);
        return mant + "E" + sign + digits;
    }
    if (s.contains('.')) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.')) s.chop(1);
    }
    // The runtime leaves out the zero before the decimal point.
    if (s.startsWith("0."))
        s.remove(0, 1);
    else if (s.startsWith("-0."))
        s.remove(1, 1);
    return s;
}
} // namespace

Error::Error(int number) : std::runtime_error(errorText(number)), number_(number) {}

double Val(QStringView text) {
    NumberScan scan = scanNumber(text);
    if (!scan.anyDigit) return 0;
    bool ok = false;
    double v = scan.digits.toDouble(&ok);
    if (!ok) {
        // An exponent beyond the double range: a number too large is the largest double, one
        // too small for any double is 0.
        if (!std::isinf(v)) return 0;
        return scan.digits.startsWith('-') ? -std::numeric_limits<double>::max()
                                           : std::numeric_limits<double>::max();
    }
    return v;
}

bool HasLeadingNumber(QStringView text) {
    return scanNumber(text).anyDigit;
}

std::optional<int16_t> TryCInt(double value) {
    const double r = roundHalfEven(value);
    // The test is written negated so that NaN, which fails both comparisons, also gives nullopt.
    // For example, 32767.5 rounds to 32768 and is refused.
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> TryCLng(double value) {
    const double r = roundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
    return static_cast<int32_t>(r);
}

std::optional<long long> TryWhole(double value) {
    const double t = std::trunc(value);
    // 2^63 is exact as a double; every double below it converts.
    constexpr double Limit = 9223372036854775808.0;
    // The upper bound is strict because 2^63 itself does not fit in long long.
    if (!(t >= -Limit && t < Limit)) return std::nullopt;
    return static_cast<long long>(t);
}

long long ForCount(double last) {
    // NaN fails the >= test and gives 0. For example, 3.7 gives 3 passes, and 1e30 saturates to
    // the largest long long.
    if (!(last >= 1)) return 0;
    return TryWhole(std::floor(last)).value_or(std::numeric_limits<long long>::max());
}

int16_t CInt(double value) {
    if (const auto r = TryCInt(value)) return *r;
    throw Error(Error::Overflow);
}

int32_t CLng(double value) {
    if (const auto r = TryCLng(value)) return *r;
    throw Error(Error::Overflow);
}

int16_t Int16(long long value) {
    if (value < -32768 || value > 32767) throw Error(Error::Overflow);
    return static_cast<int16_t>(value);
}

double Int(double value) {
    return std::floor(value);
}

QString Str(double value) {
    QString s = plainNumber(value);
    return value < 0 ? s : " " + s;
}

QString CStr(double value) {
    return plainNumber(value);
}

// Trace of 0.256 with "#.##": decimals is 2, scaled is 25.6, rounded is 26. The text "26" is
// padded to "026", which splits into ip "0" and fp "26". Stripping the zero leaves ip empty, so
// the result is ".26".
QString Format(double value, QStringView pattern) {
    int point = pattern.indexOf('.');
    QStringView intPart = point < 0 ? pattern : pattern.left(point);
    QStringView fracPart = point < 0 ? QStringView() : pattern.mid(point + 1);
    const int decimals = fracPart.size();
    int minFrac = 0;
    for (int i = 0; i < fracPart.size(); ++i)
        if (fracPart[i] == '0') minFrac = i + 1;
    int minInt = 0;
    for (int i = 0; i < intPart.size(); ++i)
        if (intPart[i] == '0') {
            // minInt counts from the first '0' to the end of the integer part, so "#00" keeps at
            // least two integer digits.
            minInt = intPart.size() - i;
            break;
        }

    const bool negative = value < 0;
    double scaled = std::fabs(value) * std::pow(10.0, decimals);
    // half away from zero, guarding against binary representation just below .5
    double rounded = std::floor(scaled + 0.5 + 1e-9 * std::max(1.0, scaled) * 1e-6);
    char buf[400];
    // The buffer is sized to hold the widest %.0f text a double can produce (about 309 digits).
    std::snprintf(buf, sizeof buf, "%.0f", rounded);
    QString all = QString::fromLatin1(buf);
    // Pads until there is at least one digit before the fraction, so the left and right cuts below
    // never come up short.
    while (all.size() <= decimals)
        all.prepend('0');
    QString ip = all.left(all.size() - decimals);
    QString fp = all.right(decimals);
    while (ip.startsWith('0'))
        ip.remove(0, 1);
    while (ip.size() < minInt)
        ip.prepend('0');
    while (fp.size() > minFrac && fp.endsWith('0'))
        fp.chop(1);
    QString out = ip;
    if (point >= 0) out += '.' + fp;
    // A negative value that rounds to zero is printed without a minus sign.
    bool allZero = rounded == 0;
    if (negative && !allZero) out.prepend('-');
    return out;
}

QString Mid(const QString &s, long long start) {
    if (start < 1) throw Error(Error::InvalidCall);
    // A start just past the end, such as 4 on "abc", gives an empty text and no fault.
    if (start > s.size()) return QString();
    return s.mid(start - 1);
}

QString Mid(const QString &s, long long start, long long length) {
    if (start < 1 || length < 0) throw Error(Error::InvalidCall);
    if (start > s.size()) return QString();
    // The length is clamped to the characters left, so Mid("abc", 2, 99) gives "bc".
    return s.mid(start - 1, std::min<long long>(length, s.size() - start + 1));
}

QString Left(const QString &s, long long length) {
    if (length < 0) throw Error(Error::InvalidCall);
    // The length is clamped to the text's size before it is narrowed to Qt's size type.
    return s.left(std::min<long long>(length, s.size()));
}

QString Right(const QString &s, long long length) {
    if (length < 0) throw Error(Error::InvalidCall);
    return s.right(std::min<long long>(length, s.size()));
}

long long InStr(const QString &s, const QString &find) {
    return InStr(1, s, find);
}

long long InStr(long long start, const QString &s, const QString &find) {
    if (start < 1) throw Error(Error::InvalidCall);
    if (start > s.size()) return find.isEmpty() && start == 1 ? 0 : 0;
    // An empty needle gives back the start position itself once the start lies within the text.
    if (find.isEmpty()) return start;
    // The search is 0-based in Qt, hence start - 1. For example, InStr(3, "abcabc", "bc") finds
    // index 4 and returns 5.
    qsizetype p = s.indexOf(find, start - 1);
    return p < 0 ? 0 : p + 1;
}

long long InStrRev(const QString &s, const QString &find) {
    // An empty needle gives the text's length.
    if (find.isEmpty()) return s.size();
    qsizetype p = s.lastIndexOf(find);
    return p < 0 ? 0 : p + 1;
}

QString LTrim(const QString &s) {
    qsizetype i = 0;
    // Only the space character is trimmed; tabs stay.
    while (i < s.size() && s[i] == ' ')
        ++i;
    return s.mid(i);
}

QString RTrim(const QString &s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == ' ')
        --n;
    return s.left(n);
}

QString Trim(const QString &s) {
    return RTrim(LTrim(s));
}

QString Replace(const QString &s, const QString &find, const QString &with) {
    if (find.isEmpty()) return s;
    // One pass: Qt's own replace moves the text again every thousand matches when the
    // lengths differ, which grows faster than the page.
    QString out;
    qsizetype from = 0;
    for (qsizetype at = s.indexOf(find); at >= 0; at = s.indexOf(find, from)) {
        // Reserves only once a first match exists, so texts with no match never allocate.
        if (out.isEmpty()) out.reserve(s.size());
        out.append(QStringView(s).mid(from, at - from)).append(with);
        from = at + find.size();
    }
    // Because find is not empty, from stays 0 only when nothing matched. The input is then
    // returned unchanged.
    if (from == 0) return s;
    return out.append(QStringView(s).mid(from));
}

} // namespace vb
