// Names and addresses as users paste them into the list editors, with what each box keeps
// or the message that refuses the list at Exit.
#pragma once

#include "pictures/list_files.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace picture_tests {

struct PastedValue {
    const char *what;
    bool intoAddress; // pasted into the address box (else the name box)
    QString pasted;
    QString kept;    // what the box holds after the paste
    QString refusal; // the message at Exit; empty when the list is written
};

inline std::vector<PastedValue> pastedValues() {
    const QString tokyo = QString::fromUtf8("\xE6\x9D\xB1\xE4\xBA\xAC Radar");
    const QString dash = QString::fromUtf8("K\xC3\xB6ln \xE2\x80\x93 Nord");
    return {
        {"CR at the end", false, "Dallas\r", "Dallas", {}},
        {"LF at the end", false, "Austin\n", "Austin", {}},
        {"CR LF at the end", false, "Waco\r\n", "Waco", {}},
        {"CR LF inside", false, "Fort\r\nWorth", "FortWorth", {}},
        {"tab", false, "El\tPaso", "ElPaso", {}},
        {"other control characters",
         false,
         QString("\x01Tyler\x07") + QChar(0x7F) + QChar(0x85),
         "Tyler",
         {}},
        {"Latin-1 letters",
         false,
         QString::fromUtf8("Z\xC3\xBCrich"),
         QString::fromUtf8("Z\xC3\xBCrich"),
         {}},
        {"address with CR LF",
         true,
         "http://radar.test/crlf.gif\r\n",
         "http://radar.test/crlf.gif",
         {}},
        {"address with a tab inside",
         true,
         "http://radar.test/\ttab.gif",
         "http://radar.test/tab.gif",
         {}},
        // A comma or a double quote pasted is never dropped: that would make another address.
        {"address with commas", true, "http://maps.example.org/@40.7,-74.0,12z",
         "http://maps.example.org/@40.7,-74.0,12z", pictures::RefusedCharactersText},
        {"name with double quotes", false, "The \"Dome\" Cam", "The \"Dome\" Cam",
         pictures::RefusedCharactersText},
        {"name outside Latin-1", false, tokyo, tokyo, QString(pictures::NotLatin1Text).arg(tokyo)},
        {"name with a dash outside Latin-1", false, dash, dash,
         QString(pictures::NotLatin1Text).arg(dash)},
        {"address outside Latin-1", true, "http://radar.test/\xE2\x98\x82.gif",
         QString::fromUtf8("http://radar.test/\xE2\x98\x82.gif"),
         QString(pictures::NotLatin1Text)
             .arg(QString::fromUtf8("http://radar.test/\xE2\x98\x82.gif"))},
    };
}

// Pastes an address holding commas over the box's text: the box keeps it whole, and a comma
// or double quote typed after it changes nothing.
inline void pasteAddressWithCommas(QLineEdit *box, const QString &address) {
    QApplication::clipboard()->setText(address);
    box->selectAll();
    box->paste();
    EXPECT_EQ(box->text(), address);
    QTest::keyClicks(box, ",\"");
    EXPECT_EQ(box->text(), address);
}

} // namespace picture_tests
