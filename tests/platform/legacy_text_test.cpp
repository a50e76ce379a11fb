// The original runtime's text and number rules, as tables of edge cases.
#include "platform/legacy_text.h"
#include "qt_printers.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

using namespace vb;

TEST(LegacyText, ValReadsTheLeadingNumber) {
    // Beyond the double range: too large reads as the largest double, too small as 0.
    const double most = std::numeric_limits<double>::max();
    // denorm_min is the smallest positive double; the "4.9e-324" row must read back as exactly
    // that value, while "1e-400" lies below it and reads as 0.
    const double least = std::numeric_limits<double>::denorm_min();
    // Each row pairs a text with the number Val reads from its start. Blanks, tabs and line feeds
    // inside the number are skipped ("1 2 3" is 123). The first character that cannot continue the
    // number ends it: "1.2.3" stops at the second point, "1,000" at the comma. E and D both start
    // an exponent, &H and &O read hex and octal ("&H1F" is 31), and text with no digits reads as
    // 0.
    struct Case {
        const char *text;
        double expected;
    } cases[] = {
        {"72", 72},        {"  72F", 72}, {"-5", -5},     {"+7", 7},     {"1 2 3", 123},
        {"30.12R", 30.12}, {".5", 0.5},   {"1.2.3", 1.2}, {"M", 0},      {"", 0},
        {"---", 0},        {"N/A", 0},    {"12\t3", 123}, {"4\n5", 45},  {"1E3", 1000},
        {"2D2", 200},      {"1E", 1},     {"&H1F", 31},   {"&O17", 15},  {"-", 0},
        {"- 3", -3},       {"12/10", 12}, {"1,000", 1},   {"3%", 3},     {"1E400", most},
        {"-1D400", -most}, {"1e-400", 0}, {"-1e-400", 0}, {"1D-999", 0}, {"4.9e-324", least},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so a decimal such as 30.12 need
        // not match bit for bit.
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.expected);
    }
    // HasLeadingNumber needs a digit after the optional blanks, sign and point: "-.5" counts, but
    // a lone "-" does not, though Val reads it as 0 without fault.
    EXPECT_TRUE(HasLeadingNumber(u" 5"));
    EXPECT_TRUE(HasLeadingNumber(u"-.5"));
    EXPECT_FALSE(HasLeadingNumber(u"VRB"));
    EXPECT_FALSE(HasLeadingNumber(u"-"));
    EXPECT_FALSE(HasLeadingNumber(u""));
}

TEST(LegacyText, RoundingFlooringAndOverflow) {
    // CInt rounds halves to the even neighbour (0.5 to 0, 1.5 to 2, -2.5 to -2), while Int floors
    // toward minus infinity (-0.5 to -1). The last two rows are the ends of the 16-bit range.
    struct Case {
        double value;
        int cint;
        double floor;
    } cases[] = {
        {0.5, 0, 0},   {1.5, 2, 1},           {2.5, 2, 2},
        {-0.5, 0, -1}, {-1.5, -2, -2},        {-2.5, -2, -3},
        {2.51, 3, 2},  {32767, 32767, 32767}, {-32768, -32768, -32768},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CInt(c.value), c.cint);
        EXPECT_DOUBLE_EQ(Int(c.value), c.floor);
    }
    // Each value rounds to a number outside -32768..32767 (32767.5 rounds to the even 32768,
    // -32768.6 to -32769), so CInt must throw Overflow; reaching ADD_FAILURE means it returned
    // instead.
    for (double bad : {32767.5, 32768.0, -32768.6, 1e10}) {
        SCOPED_TRACE(bad);
        try {
            CInt(bad);
            ADD_FAILURE() << "no overflow";
        } catch (const Error &e) {
            EXPECT_EQ(e.number(), Error::Overflow);
        }
    }
    // 32767.4 rounds down into range, so only the rounded result decides overflow.
    EXPECT_EQ(CInt(32767.4), 32767);
    // Int16 throws for 32768, one past the top, but takes -32768 exactly.
    EXPECT_THROW(Int16(32768), Error);
    EXPECT_EQ(Int16(-32768), -32768);
}

TEST(LegacyText, NumberToTextAndFormatPatterns) {
    // Str writes a blank where a minus sign would go and drops the zero before a point (0.5 gives
    // " .5"). It switches to E notation for large magnitudes such as 1e20.
    struct StrCase {
        double value;
        const char *str;
    } strs[] = {
        {5, " 5"},        {-5, "-5"},    {0, " 0"},
        {0.5, " .5"},     {-0.5, "-.5"}, {1.25, " 1.25"},
        {22, " 22"},      {-21, "-21"},  {11.50779, " 11.50779"},
        {1e20, " 1E+20"},
    };
    for (const StrCase &c : strs) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Str(c.value), QString::fromLatin1(c.str));
    }
    // A "#" place prints a digit only when needed, so 0.4 and 0 under "###" give no text, while
    // "0" places pad (7 under "00" is "07"). A point stays even with nothing after it ("30.",
    // "."). Halves round away from zero here (2.5 to 3, -5.5 to -6), unlike CInt, and 1.005 still
    // gives 1.01 although its double lies just below 1.005.
    struct FormatCase {
        double value;
        const char *pattern;
        const char *text;
    } formats[] = {
        {11.50779, "###", "12"},
        {2.5, "###", "3"},
        {3.5, "###", "4"},
        {0.4, "###", ""},
        {0, "###", ""},
        {-5.5, "###", "-6"},
        {1019.98, "####", "1020"},
        {30, "###.##", "30."},
        {29.9, "###.##", "29.9"},
        {0, "###.##", "."},
        {30.123, "###.##", "30.12"},
        {30.125, "###.##", "30.13"},
        {1.005, "###.##", "1.01"},
        {0.5, "###.##", ".5"},
        {1234.5, "###", "1235"},
        {7, "00", "07"},
        {0.25, "0.0", "0.3"},
    };
    for (const FormatCase &c : formats) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(Format(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.text));
    }
}

// Mid, Left, Right and InStr count from 1. A start past the end, or a count reaching beyond it,
// gives what remains or an empty string rather than a fault: Mid(s, 5, 10) is "EF".
TEST(LegacyText, OneBasedCutsAndTheirFaults) {
    const QString s = "ABCDEF";
    EXPECT_EQ(Mid(s, 2, 3), "BCD");
    EXPECT_EQ(Mid(s, 5, 10), "EF");
    EXPECT_EQ(Mid(s, 7, 1), "");
    EXPECT_EQ(Mid(s, 100), "");
    EXPECT_EQ(Mid(s, 3), "CDEF");
    EXPECT_EQ(Mid(s, 2, 0), "");
    EXPECT_EQ(Left(s, 10), "ABCDEF");
    EXPECT_EQ(Right(s, 2), "EF");
    // InStr gives the 1-based position of the first match at or after the start, 0 for none. An
    // empty search text matches at the start itself, but a start beyond the text gives 0.
    EXPECT_EQ(InStr(s, "CD"), 3);
    EXPECT_EQ(InStr(4, s, "CD"), 0);
    EXPECT_EQ(InStr(s, "X"), 0);
    EXPECT_EQ(InStr(s, ""), 1);
    EXPECT_EQ(InStr(3, s, ""), 3);
    EXPECT_EQ(InStr(10, s, "A"), 0);
    // InStrRev finds the last match: the second slash of "a/b/c", at 4.
    EXPECT_EQ(InStrRev("a/b/c", "/"), 4);
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Trim("\tx "), "\tx"); // only blanks count
    // The runtime's faults: a start before the first character, a negative count.
    for (auto fault : std::initializer_list<std::function<void()>>{
             [&] { Mid(s, 0, 1); }, [&] { Mid(s, 0); }, [&] { Mid(s, 1, -1); },
             [&] { Left(s, -1); }, [&] { Right(s, -1); }, [&] { InStr(0, s, "A"); }}) {
        // Each call must throw InvalidCall; reaching ADD_FAILURE means it returned.
        try {
            fault();
            ADD_FAILURE() << "no fault";
        } catch (const Error &e) {
            EXPECT_EQ(e.number(), Error::InvalidCall);
        }
    }
}

// Numbers read from outside text: the checked conversions give the value the throwing ones
// give, or nothing where those raise Overflow; none of them ever raises.
TEST(LegacyText, CheckedConversionsNeverRaise) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double max = std::numeric_limits<double>::max();
    // An empty optional marks a value whose throwing conversion raises. CInt and CLng round halves
    // to even, so 32767.5 fits CLng as 32768 but not CInt. TryWhole truncates toward zero, so
    // -32768.6 gives -32768. -2^63 fits a long long exactly but 2^63 does not, and NaN and the
    // infinities give nothing from all three.
    struct Case {
        double value;
        std::optional<int> cint;
        std::optional<long> clng;
        std::optional<long long> whole;
    } cases[] = {
        {2.5, 2, 2, 2},
        {-2.5, -2, -2, -2},
        {32767.4, 32767, 32767, 32767},
        {32767.5, std::nullopt, 32768, 32767},
        {-32768.5, -32768, -32768, -32768},
        {-32768.6, std::nullopt, -32769, -32768},
        {99999, std::nullopt, 99999, 99999},
        {2147483647.4, std::nullopt, 2147483647L, 2147483647LL},
        {2147483647.5, std::nullopt, std::nullopt, 2147483647LL},
        {-2147483648.0, std::nullopt, -2147483647L - 1, -2147483648LL},
        {1e19, std::nullopt, std::nullopt, std::nullopt},
        {-1e19, std::nullopt, std::nullopt, std::nullopt},
        {9223372036854775808.0, std::nullopt, std::nullopt, std::nullopt},
        {-9223372036854775808.0, std::nullopt, std::nullopt, std::numeric_limits<long long>::min()},
        {max, std::nullopt, std::nullopt, std::nullopt},
        {inf, std::nullopt, std::nullopt, std::nullopt},
        {-inf, std::nullopt, std::nullopt, std::nullopt},
        {nan, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        const auto cint = TryCInt(c.value);
        // ASSERT ends the case when presence differs, before an empty optional is dereferenced.
        ASSERT_EQ(cint.has_value(), c.cint.has_value());
        if (cint) {
            EXPECT_EQ(*cint, *c.cint);
        }
        const auto clng = TryCLng(c.value);
        ASSERT_EQ(clng.has_value(), c.clng.has_value());
        if (clng) {
            EXPECT_EQ(*clng, *c.clng);
        }
        EXPECT_EQ(TryWhole(c.value), c.whole);
        // The throwing forms agree with the checked ones.
        if (c.cint)
            EXPECT_EQ(CInt(c.value), *c.cint);
        else
            EXPECT_THROW(CInt(c.value), Error);
        if (c.clng)
            EXPECT_EQ(CLng(c.value), *c.clng);
        else
            EXPECT_THROW(CLng(c.value), Error);
    }
    // Texts as a server or a damaged file might send them.
    EXPECT_EQ(TryCInt(Val(u"1e19")), std::nullopt);
    // Val turns a too-large exponent into the largest double, so the overflow appears only in the
    // conversion.
    EXPECT_EQ(TryCLng(Val(u"1D400")), std::nullopt); // beyond a double: the largest one
    EXPECT_EQ(TryCInt(Val(u"&HFFFF")), std::nullopt);
    // Text without a number reads as 0, which converts without fault.
    EXPECT_EQ(TryCInt(Val(u"garbage")), std::optional<int16_t>(0));
}

TEST(LegacyText, CountedLoopPasses) {
    const long long most = std::numeric_limits<long long>::max();
    // As the rows show, ForCount is the whole part of the last value: 0 for anything below 1 and
    // for NaN, and held at the largest long long for values beyond it, infinity included.
    struct Case {
        double last;
        long long passes;
    } cases[] = {
        {0, 0},
        {-5, 0},
        {0.9, 0},
        {1, 1},
        {2.5, 2},
        {99999, 99999},
        {1e19, most},
        {1.7976931348623157e308, most},
        {-1e19, 0},
        {std::numeric_limits<double>::infinity(), most},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.last);
        EXPECT_EQ(ForCount(c.last), c.passes);
    }
}

TEST(LegacyText, ReplaceEveryOccurrence) {
    // Matches are taken left to right without overlap: "aaaa" holds two "aa", and "aaa" keeps its
    // final a. An empty search text changes nothing, and matching heeds case, so "xAx" stays.
    struct Case {
        const char *text, *find, *with, *expected;
    } cases[] = {
        {"a&nbsp;b&nbsp;", "&nbsp;", " ", "a b "},
        {"\r\n\r\n", "\r\n", "\n", "\n\n"},
        {"aaaa", "aa", "b", "bb"},
        {"aaa", "aa", "", "a"},
        {"abc", "x", "yy", "abc"},
        {"abc", "", "z", "abc"},
        {"", "a", "b", ""},
        {"abcabc", "abc", "", ""},
        {"xAx", "a", "b", "xAx"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Replace(QString::fromLatin1(c.text), QString::fromLatin1(c.find),
                          QString::fromLatin1(c.with)),
                  QString::fromLatin1(c.expected));
    }
    // Many matches of a different length (Qt's own replace takes another path there).
    const QString page = QString("ab\r\n").repeated(5000);
    // 5000 matches, each one character shorter after replacing, test a long text where the result
    // length differs from the input.
    EXPECT_EQ(Replace(page, "\r\n", "\n"), QString("ab\n").repeated(5000));
}
