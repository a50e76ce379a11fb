// The store's INI text against QSettings itself: files QSettings reads read the same here,
// what is written here reads back through QSettings as it was set, keys left alone keep
// their written form, and no change of one key alters another, whatever the text read.
#include "platform/ini_document.h"
#include "qsettings_view.h"

#include <gtest/gtest.h>

#include <random>

using platform::IniDocument;
using testing_support::qsettingsView;

namespace {

using Values = testing_support::IniValues;

Values ownView(const IniDocument &doc) {
    Values values;
    for (const QString &name : doc.allKeys())
        values[name] = *doc.value(name);
    return values;
}

} // namespace

TEST(IniDocument, ReadsFilesAsQSettingsDoes) {
    const QByteArray files[] = {
        // as the store has always written it
        "[EMail]\nPass1=\\x1e%9B\nSite1=pop.example\n\n[Proxy]\nHost%20%28name%29=\"proxy, "
        "\\\"corp\\\";=[x]\"\n\n[Settings]\nAt=@@x\nEmpty=\nSite%200=\" 1\"\nText1%281%29=a\\\\b\n",
        // comments, and text after an unquoted ";"
        "[A]\n#c=1\n; d=2\nk=v ; comment\nq=\"a;b\"\n",
        // UTF-8 keys and values, and a byte that is no UTF-8
        "[A]\nk\xC3\xA9y=v\xC3\xA9\nbad=\xE9x\n",
        // lists, typed values and blanks
        "[A]\none=a,\ntwo=a, b\nthree=\"a, b\"\nlist1=@Invalid()\nat=@@x\nba=@ByteArray(xy)\n"
        "rect=@Rect(1 2 3 4)\nodd=@Rect(1 2)\nsp=  pad  \nqsp=\"  pad  \"\ntrail=a \\t\n",
        // escapes and continued lines
        "[A]\ncont=abc\\\ndef\nesc=\\x41\\101\\q\\n\nmid=a\"b\"c\nend=abc  \\\n",
        // [General], a repeated section and key, blanks in a section name, a missing "]"
        "[general]\nk=1\n[%General]\nk=2\n[A]\nk=3\n[A]\nj=4\nk=5\n[ B ]\nx=1\n[C\nx=2\n",
        // keys before any section, lines without "=", sub-groups
        "k=top\n[A]\n  spaced key  =  val  \nnoeq\n[A%2FB]\nx=1\n[A\\B]\ny=1\na\\b=2\n",
        // byte order mark, CR LF and CR line ends
        "\xEF\xBB\xBF[A]\r\nk=1\r\n\r\n[B]\rk=2\r",
        // a quoted value over two lines, key escapes
        "[A]\nk=\"multi\nline\"\nn=2\n%55x=1\n%U00E9=2\n%zz=3\n%=4\nk2=v=w\n\"q=k\"=3\n",
        // a last value left open: a quote, a backslash last in the file, a backslash before
        // a lone carriage return (old Mac line ends), a list with an open quote
        "[A]\nk=1\n[Proxy]\nHost=\"proxy.example, x",
        "[Place]\nName1=\"Portland, O\n",
        "[Proxy]\nHost=proxy.example\\",
        "[Proxy]\rHost=proxy\\\r\rPort=8080\r",
        "[A]\nlist=a, \"b;c\n",
        "[A]\nba=\"@ByteArray(x)",
        "[A]\nsp=  pad  \\",
        // nothing at all
        "",
        "\n\n; only a comment\n",
    };
    for (const QByteArray &text : files) {
        SCOPED_TRACE(text.toStdString());
        const IniDocument doc = IniDocument::parse(text);
        const Values expected = qsettingsView(text);
        EXPECT_EQ(ownView(doc), expected);
        // Written back unchanged, the file reads the same.
        EXPECT_EQ(qsettingsView(doc.text()), expected) << doc.text().toStdString();
    }
}

TEST(IniDocument, WritesWhatQSettingsReadsBack) {
    QString everyCharacter;
    for (char16_t c = 1; c < 0x180; ++c)
        everyCharacter += QChar(c);
    const QString values[] = {
        everyCharacter,
        "",
        "plain",
        "@at",
        "@@two",
        "@ByteArray(x)",
        "@Invalid()",
        " lead",
        "trail ",
        "\ttabs\t",
        "a,b",
        "a;b",
        "a=b",
        "\"quoted\"",
        "back\\slash\\",
        QString(QChar(1)) + "F",
        QString(QChar(0)) + "1",
        "multi\nline\r\n",
        QString::fromUtf8("München ☀ 😀"),
        "%41%u00E9 ; not a comment",
    };
    const QString names[] = {
        "Settings/Site 0", "Proxy/Host (name)", "Odd%2FSection/a%5Cb%2Fc%25d",
        "General/k",       "general/k",         "top",
        "A/sub/key",       "Wide/ké☀",          "Sounds/Sound 0",
    };
    IniDocument doc;
    QMap<QString, QString> set;
    int n = 0;
    for (const QString &name : names)
        for (const QString &value : values) {
            const QString key = name + QString::number(n++);
            doc.setValue(key, value);
            set[key] = value;
        }
    const QByteArray text = doc.text();
    EXPECT_EQ(qsettingsView(text), set);
    EXPECT_EQ(ownView(IniDocument::parse(text)), set);
}

// A change rewrites only its own line: keys read from the file keep their written form
// (here ones QSettings would give no text for), removed keys and groups go.
TEST(IniDocument, KeysLeftAloneKeepTheirWrittenForm) {
    IniDocument doc = IniDocument::parse("; a comment\n[A]\nlist=a, b\nk=1\nrect=@Rect(1 2 3 4)\n\n"
                                         "[B]\nx=1\ny=2\n[C]\nz=3\n");
    doc.setValue("A/k", "2");
    doc.setValue("A/new", "n");
    doc.setValue("D/k", "d");
    EXPECT_TRUE(doc.remove("B/x"));
    EXPECT_FALSE(doc.remove("B/x"));
    EXPECT_TRUE(doc.removeGroup("C"));
    EXPECT_FALSE(doc.removeGroup("C"));
    EXPECT_EQ(doc.text(), "[A]\nlist=a, b\nk=2\nrect=@Rect(1 2 3 4)\nnew=n\n\n[B]\ny=2\n\n"
                          "[D]\nk=d\n");
    EXPECT_EQ(doc.childKeys("A"), (QStringList{"list", "k", "rect", "new"}));
    EXPECT_EQ(doc.value("A/list"), QString());
    EXPECT_EQ(doc.value("C/z"), std::nullopt);
}

namespace {

// Texts made of what INI files are made of, hand-edited ones included: section lines, keys,
// "=", quotes, backslashes, every kind of line end, comments, list commas, typed values,
// escapes, and bytes that are no UTF-8.
QByteArray generatedText(std::mt19937 &random) {
    static const char *const pieces[] = {
        "[A]",         "[B]",      "[General]", "[%General]", "[A\\B]", "\n",    "\n",
        "\n",          "\r",       "\r\n",      "k",          "j",      "Site1", "x",
        "=",           "=",        "\"",        "\"",         "\\",     "\\",    " ",
        "\t",          ",",        ";",         "a",          "@",      "@@",    "@Rect(1 2 3 4)",
        "@ByteArray(", ")",        "%2F",       "%",          "%U00E9", "\\x4",  "\\0",
        "\xE9",        "\xC3\xA9", "1",         "#"};
    QByteArray text;
    const int count = int(random() % 40);
    for (int i = 0; i < count; ++i)
        text += pieces[random() % std::size(pieces)];
    return text;
}

// The keys QSettings gives a value of: it cannot look up a name with an empty part.
Values lookedUp(Values values) {
    values.removeIf([](const auto &entry) {
        const QString &name = entry.key();
        return name.isEmpty() || name.startsWith('/') || name.endsWith('/') || name.contains("//");
    });
    return values;
}

} // namespace

// Whatever the text read, a change of one key (set anew, added to a group that was read or to
// a new group, or removed) leaves every other key as it was read, here and through QSettings,
// and the changed key reads as it was set.
TEST(IniDocument, AChangeOfOneKeyLeavesEveryOtherKeyAsItWasRead) {
    std::mt19937 random(20261213);
    int heldAgainstQSettings = 0;
    const int texts = 4000;
    for (int n = 0; n < texts; ++n) {
        const QByteArray text = generatedText(random);
        SCOPED_TRACE(text.toStdString());
        IniDocument doc = IniDocument::parse(text);
        Values expected = ownView(doc);
        const QStringList names = doc.allKeys();
        const int change = int(random() % 4);
        QString name = change == 2 ? QString("A/new") : QString("Proxy/User");
        if (change < 2 && !names.isEmpty()) name = names[random() % names.size()];
        const QString value = n % 2 ? "jo" : "\"new\", \\ value;";
        if (change == 1) {
            doc.remove(name);
            expected.remove(name);
        } else {
            doc.setValue(name, value);
            expected[name] = value;
        }
        const QByteArray written = doc.text();
        SCOPED_TRACE(written.toStdString());
        ASSERT_EQ(ownView(IniDocument::parse(written)), expected);

        // Where the text reads the same through QSettings, it still does after the change.
        const Values read = lookedUp(qsettingsView(text));
        if (read != lookedUp(ownView(IniDocument::parse(text)))) continue;
        ++heldAgainstQSettings;
        ASSERT_EQ(lookedUp(qsettingsView(written)), lookedUp(expected));
    }
    EXPECT_GT(heldAgainstQSettings, texts * 3 / 4);
}

// Keys whose names end in "/" (written "a\ " or "a%2F" by hand) keep their name and value
// when the file is written again.
TEST(IniDocument, KeysEndingInASlashAreWrittenSoTheyReadBack) {
    const QByteArray texts[] = {"a\\ =1\n", "[S]\na%2F=1\nb=2\n", "[S]\nb\\\t=2\n", "%2F=3\n",
                                "[S]\n\\ =4\n"};
    for (const QByteArray &text : texts) {
        SCOPED_TRACE(text.toStdString());
        IniDocument doc = IniDocument::parse(text);
        Values expected = ownView(doc);
        ASSERT_EQ(expected.size(), text.count('='));
        doc.setValue("Proxy/User", "jo");
        expected["Proxy/User"] = "jo";
        EXPECT_EQ(ownView(IniDocument::parse(doc.text())), expected) << doc.text().toStdString();
    }
}
