// The store's INI text against QSettings itself: files QSettings reads read the same here,
// what is written here reads back through QSettings as it was set, and keys left alone keep
// their written form.
#include "platform/ini_document.h"

#include <QFile>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::IniDocument;

namespace {

using Values = QMap<QString, QString>;

// Every key with its value as text, as QSettings reads the file.
Values qsettingsView(const QByteArray &text) {
    static int files = 0;
    static QTemporaryDir dir;
    // A new name each time: QSettings keeps what it read of a name for the whole run.
    const QString path = dir.path() + QString("/%1.ini").arg(++files);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    Values values;
    for (const QString &key : settings.allKeys())
        values[key] = settings.value(key).toString();
    return values;
}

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
