// Storm lists whose row numbers no integer holds: read without a fault, and named as usual.
#include "pictures/storm_track.h"

#include <gtest/gtest.h>

TEST(StormRows, HugeRowNumbersAreReadWithoutAFault) {
    const QString page = "x\n # Name\n"
                         "99999999999999999999 HUGE  \n"
                         "1e19 Tropical Storm EXPO  \n"
                         "1D400 Storm BEYOND  \n"
                         "-1e4 Storm BELOW  \n"
                         " 9 Hurricane NINE  \n"
                         "</pre>";
    const auto rows = pictures::Parse_Storm_Rows(page);
    ASSERT_TRUE(rows.has_value());
    // Numbers of 10 and up are trimmed; the others keep their blanks.
    EXPECT_EQ(*rows,
              QStringList({"99999999999999999999 HUGE", "1e19 Tropical Storm EXPO",
                           "1D400 Storm BEYOND", "-1e4 Storm BELOW  ", " 9 Hurricane NINE  "}));
    const char *names[] = {"HUGE", "EXPO", "BEYOND", "BELOW", "NINE"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pictures::GetStormName(rows->at(i).left(29)), names[i]) << i;
}
