// Page-text cleaning and grid colours.
#include "core/site_grid.h"
#include "core/text_clean.h"
#include "observations/grid_colours.h"
#include "platform/colours.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace observations;
using namespace core;

TEST(TextCleaning, StripTags) {
    struct Case {
        const char *in;
        const char *out;
    } cases[] = {
        {"a<b>c<d", "ac<d"},
        {"x<b<c>d>y", "xd>y"},
        {"no tags at all", "no tags at all"},
        {"", ""},
        {"<html><body>72F</body></html>", "72F"},
        {"<>", ""},
        {"a>b", "a>b"},
        {"<<>>", ">"},
        {"abc<", "abc<"},       // a tag at the end without ">"
        {"x<y>z<w", "xz<w"},    // stripped up to the unclosed tag, the rest kept
        {"<a<b", "<a<b"},       // nested "<" without any ">"
        {"a<b>", "a"},          // a tag at the very end
        {"<a<b>c>d<e>", "c>d"}, // nested "<" ends at the first ">"
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        QString text = c.in;
        EXPECT_EQ(Strip_Tags(text), c.out);
        EXPECT_EQ(text, c.out); // stripped in place
    }
}

TEST(TextCleaning, CleanNwsTextMarksAndCutsTheTrailer) {
    const QString trailer(138, 'T');
    const QChar m(RemovalMark);
    struct Case {
        QString body;
        QString marked;
    } cases[] = {
        {"A\r\n\r\n\r\n\r\nB", QString("A") + m + m + m + m + "\r\n\r\nB"},
        {"NNNNN", QString(4, m) + "N"},
        {"x$$y", QString("x") + m + m + "y"},
        {"a<b>c", QString("a") + m + m + m + "c"},
        {"ab<cd", QString("ab") + m + m + m},
        {"\r\n\r\n", "\r\n\r\n"},
        {"\r\n\r\n\r\n", QString(2, m) + "\r\n\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        // A "<" without ">" marks through the trailer too, so give that case no trailer.
        const bool openTag = c.body.contains('<') && !c.body.contains('>');
        QString text = openTag ? c.body + trailer.left(0) : c.body + trailer;
        const QString result = Clean_NWS_Text(text);
        if (openTag) {
            EXPECT_EQ(text, c.marked);
            EXPECT_EQ(result, ""); // shorter than the trailer
        } else {
            EXPECT_EQ(text, c.marked + trailer);
            EXPECT_EQ(result, c.marked);
        }
    }
    QString twoHundred(200, 'x');
    EXPECT_EQ(Clean_NWS_Text(twoHundred).size(), 62);
    // Shorter than the trailer: an empty text, not a fault.
    for (int n : {0, 1, 137, 138}) {
        QString shortText(n, 'y');
        EXPECT_EQ(Clean_NWS_Text(shortText), "");
    }
    EXPECT_EQ(Drop_Removal_Marks(QString("a") + m + "b" + m), "ab");
}

TEST(GridColours, PaintEveryCellOfEveryRow) {
    SiteGrid grid;
    grid.setCell(0, Label2, "AUSTIN"); // one filled row, nine empty ones
    EXPECT_TRUE(Color_Grid_Back(grid, platform::ButtonText));
    EXPECT_TRUE(Color_Grid_Text(grid, 0x00FF00));
    int painted = 0;
    for (int row = 0; row < SiteGrid::Rows; ++row)
        for (int label = Label2; label <= Label10; ++label) {
            painted += grid.backColor(row, label) == platform::ButtonText &&
                       grid.foreColor(row, label) == 0x00FF00;
        }
    EXPECT_EQ(painted, 90);
    // The indicator is not a cell and keeps its colour.
    EXPECT_EQ(grid.warning(0), platform::ButtonFace);
}
