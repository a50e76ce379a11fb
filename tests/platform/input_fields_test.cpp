// Reading sequential files field by field: line ends and commas end fields, blanks around
// a field go, quotes keep commas, and the end of the data is found after trailing lines.
#include "platform/input_fields.h"
#include "qt_printers.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(InputFields, SplitsAsTheInputStatement) {
    struct Case {
        const char *what;
        QByteArray bytes;
        QStringList fields;
    } cases[] = {
        {"CR LF lines", "one\r\ntwo\r\n", {"one", "two"}},
        {"LF and lone CR lines", "one\ntwo\rthree", {"one", "two", "three"}},
        {"commas", "a,b , c\r\n", {"a", "b", "c"}},
        {"blanks and tabs around", "  a b \t\r\n", {"a b"}},
        {"quoted keeps commas and blanks", "\" x, y \",z\r\n", {" x, y ", "z"}},
        {"text after a closing quote dropped", "\"a\"bc,d\r\n", {"a", "d"}},
        {"empty line inside", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"trailing empty lines are the end", "a\r\n\r\n\r\n", {"a"}},
        {"Latin-1 bytes", "caf\xe9\r\n", {QString::fromLatin1("caf\xe9")}},
        {"nothing", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        platform::InputFields in(c.bytes);
        QStringList got;
        QString field;
        while (!in.atEnd() && in.next(field))
            got.append(field);
        EXPECT_EQ(got, c.fields);
        EXPECT_FALSE(in.next(field) && !field.isEmpty());
    }
}
