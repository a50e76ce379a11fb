// The settings file Orva.ini: one value per line in a fixed order, CR LF line ends,
// Latin-1 text. Formatting, whole-file writing and line-by-line reading; which control a
// line belongs to is the settings code's business.
#pragma once

#include "core/main_menu_state.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace core {

// One watch-list entry and its selection (the place is logged).
struct SettingsPlace {
    QString entry;
    bool logIt = false;
};

// Every value the file holds, in file order.
struct SettingsValues {
    QString versionCaption;      // "Version 1.8.4"
    QList<SettingsPlace> places; // at most 10 are written
    int interval = 0;            // Combo1 index
    MainMenuState menu;          // the flag lines and the animation interval
    int whichOption1 = 0;        // 0, 1 or 2
    int whichOption2 = 0;        // 0 to 3
    QString text1_0, text1_1, text2;
    int check2 = 0, check3 = 0, check4 = 0, check5 = 0;
    uint32_t label2_3 = 0, label2_4 = 0; // sample colours
    QString combo2, combo4;
    bool tempD1 = false;
};

// The most places the file keeps.
constexpr int MaxSettingsPlaces = 10;

// "Version " + major.minor.revision of the running program.
QString versionCaption();
// "True" or "False".
QString flagText(bool value);
// A number with the leading blank of a value that is not negative (" 3", "-1").
QString numberText(long long value);
// A colour value as the signed 32-bit number the file keeps.
QString colourText(uint32_t colour);

// The file's bytes for the values.
QByteArray formatSettingsFile(const SettingsValues &values);
// Replaces the file whole; on any failure the old file stays and the error text is set.
bool writeSettingsFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The first line decides whether the rest is read: a header whose last five characters
// read as at least 1.7, or exactly "[ORVA INFO] " + the running program's caption.
bool settingsHeaderAccepted(const QString &header, const QString &caption);

// Reads the file one whole line at a time, so a value holding commas or quotes reads back
// as written.
class SettingsFileReader {
  public:
    explicit SettingsFileReader(const QByteArray &bytes);
    bool atEnd() const { return next_ >= lines_.size(); }
    // The next line, or nothing past the end of the file.
    std::optional<QString> next();

    // Interpretations of a line: a text as written; a number read from its leading digits
    // (0 when there are none); a flag from "True"/"False" or a number.
    static double number(const QString &line);
    static bool flag(const QString &line);

  private:
    QStringList lines_;
    int next_ = 0;
};

} // namespace core
