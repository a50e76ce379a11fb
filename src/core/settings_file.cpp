// The settings file's format, writer and reader.
#include "core/settings_file.h"

#include "platform/legacy_text.h"
#include "version.h"

#include "platform/whole_file.h"

namespace core {

namespace {

// One value per line: a line break inside a value would shift every later line.
QString oneLine(QString value) {
    // Line breaks become blanks rather than being removed, so the words on either side stay apart;
    // a line feed left in would make the reader, which splits on line feeds, see two lines.
    value.replace('\r', ' ');
    value.replace('\n', ' ');
    return value;
}

} // namespace

QString versionCaption() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(nubicast::VersionMajor)
        .arg(nubicast::VersionMinor)
        .arg(nubicast::VersionRevision);
}

// The words are written in this case; flag() reads them back in any case, and also accepts a
// number.
QString flagText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString numberText(long long value) {
    return vb::Str(double(value));
}

// Casting to int32_t first makes a colour with the top bit set read as negative, e.g. 0x80000000
// is written as -2147483648 rather than 2147483648.
QString colourText(uint32_t colour) {
    return numberText(static_cast<int32_t>(colour));
}

// Lines are kept in one fixed order with no keys, so adding, dropping or moving a line shifts
// every later value when the file is read back.
QByteArray formatSettingsFile(const SettingsValues &v) {
    QStringList lines;
    // 1. Header and places.
    lines << "[ORVA INFO] " + v.versionCaption;
    // Each place takes two lines, its entry then its log flag; places past the tenth are left out,
    // so the file holds at most twenty place lines.
    for (int i = 0; i < v.places.size() && i < MaxSettingsPlaces; ++i)
        lines << oneLine(v.places[i].entry) << flagText(v.places[i].logIt);
    // 2. Interval.
    lines << "[INTERVAL]" << numberText(v.interval);
    // 3. Menu ticks and the animation interval.
    const MainMenuState &m = v.menu;
    lines << "[PARAMETERS]";
    // The thirteen menu ticks are written in this order, one "True"/"False" line each.
    for (bool tick :
         {m.Visual, m.Sound, m.AOT, m.CheckAlternate, m.MinWeat, m.AllWeat, m.DigWeat, m.Auto,
          m.Manual, m.TheAnimation0, m.TheAnimation1, m.IgnoreWarnings, m.IgnoreUV})
        lines << flagText(tick);
    lines << numberText(m.MiniTimer1Interval);
    // 4. Options, texts, log boxes, colours.
    lines << QString::number(v.whichOption1) << QString::number(v.whichOption2);
    lines << oneLine(v.text1_0) << oneLine(v.text1_1) << oneLine(v.text2);
    lines << numberText(v.check2) << numberText(v.check3) << numberText(v.check4);
    lines << flagText(m.DisScroll) << flagText(m.CkMail0) << numberText(v.check5);
    lines << colourText(v.label2_3) << colourText(v.label2_4);
    // 5. Sounds and units.
    lines << "[ALERT]" << oneLine(v.combo2) << oneLine(v.combo4);
    lines << flagText(m.TempD0) << flagText(v.tempD1);
    // Every line, the last one included, ends in CR LF; toLatin1 writes '?' for any character
    // outside Latin-1.
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

bool writeSettingsFile(const QString &path, const QByteArray &bytes, QString *error) {
    return platform::writeWholeFile(path, bytes, error);
}

bool settingsHeaderAccepted(const QString &header, const QString &caption) {
    // vb::Val reads the leading number of the last five characters: "[ORVA INFO] Version 1.8.4"
    // ends in "1.8.4", which reads as 1.8, and is accepted.
    if (vb::Val(vb::Right(header, 5)) >= 1.7) return true;
    return header == "[ORVA INFO] " + caption;
}

SettingsFileReader::SettingsFileReader(const QByteArray &bytes) {
    QString text = QString::fromLatin1(bytes);
    // Splitting on line feeds alone, then chopping a trailing carriage return, reads files with CR
    // LF or bare LF line ends.
    lines_ = text.split('\n');
    // A final line end opens no further line.
    if (!lines_.isEmpty() && lines_.last().isEmpty()) lines_.removeLast();
    for (QString &line : lines_)
        if (line.endsWith('\r')) line.chop(1);
}

std::optional<QString> SettingsFileReader::next() {
    if (atEnd()) return std::nullopt;
    return lines_[next_++];
}

double SettingsFileReader::number(const QString &line) {
    return vb::Val(line);
}

// Blanks are trimmed first: " -1" reads as true, and "yes" has no leading digits, so it reads as
// 0, which is false.
bool SettingsFileReader::flag(const QString &line) {
    const QString t = vb::Trim(line);
    if (t.compare("True", Qt::CaseInsensitive) == 0) return true;
    if (t.compare("False", Qt::CaseInsensitive) == 0) return false;
    return vb::Val(t) != 0;
}

} // namespace core
