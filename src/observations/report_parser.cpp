// The report parser: seven source layouts, the not-available test and the fault recovery.
#include "observations/report_parser.h"

#include "core/site_grid.h"
#include "observations/formatters.h"
#include "platform/legacy_text.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace observations {

namespace {

constexpr int NoOrdinal = 0;
constexpr int LastOrdinal = 7;
constexpr int NoCell = 0;
constexpr int Rest = -1; // a take of the whole remaining line
constexpr double KnotsToMph = 1.150779;

// What a cell read from the line must hold.
enum class Kind { Number, Wind, Pressure };

// The texts that stand for a reading the source does not have.
bool notAvailableText(const QString &t) {
    static const QStringList texts{"", "M", "N/A", "NA", "NR", "--", "---"};
    return texts.contains(t);
}

bool holds(Kind kind, const QString &text) {
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d+(\\.\\d+)?$"));
    // Compass letters (or VRB), speed and gust, or CALM; the portal page writes them in
    // mixed case ("Calm").
    static const QRegularExpression wind(
        QStringLiteral("^(CALM|(VRB|[NSEW]{1,3})|(VRB|[NSEW]{1,3})? ?\\d{1,3}(G\\d{1,3})?)$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pressure(QStringLiteral("^\\d{0,4}(\\.\\d{0,2})?[RFS]?$"));
    if (!Clean_Cell_Text(text)) return false;
    const QString t = vb::Trim(text);
    if (notAvailableText(t)) return true;
    switch (kind) {
    case Kind::Number:
        return number.match(t).hasMatch();
    case Kind::Wind:
        return wind.match(t).hasMatch();
    case Kind::Pressure:
        return pressure.match(t).hasMatch();
    }
    return false;
}

// Thrown by the fault handler to start the parse again on the next occurrence of the place.
struct Restart {};
// Thrown when the parse ends early (the report is not available).
struct Finished {};

// One call of the parser: the page, the line being consumed and the working state that a
// re-parse keeps (re-parse made, field ordinal and cell, the work values).
class SiteLineParse {
  public:
    SiteLineParse(const QString &page, int pos, const QString &code, const QString &name, int row,
                  QString line, const ParseOptions &options, SiteGrid &grid)
        : page_(page), pos_(pos), code_(code), name_(name), row_(row), line_(std::move(line)),
          options_(options), grid_(grid) {}

    void run();

  private:
    void parseOnce();
    bool reportNotAvailable() const;
    void notAvailable();
    void notAvailableRow();
    void restoreRow();

    void layoutNA();
    void layoutAK();
    void layoutHI();
    void layoutCA();
    void layoutW1();
    void layoutW2();
    void layoutUA();
    void skyRewrite();
    void caGust();
    void caPressure();
    void caCloudCode();
    std::optional<QString> w2Reading(int16_t &work);
    void w2ToFahrenheit(int16_t &work);
    void uaTimeMarker();
    void uaSky();
    void uaReadings();
    QString uaTextBefore(const QString &mark);

    // Steps: each runs on its own; a run-time fault in one goes to the fault handler and
    // parsing goes on with the next step.
    template <typename F> void step(F &&work);
    void onFault();
    bool nextLine();
    void expect(int label, Kind kind);
    bool rowHolds() const;
    void field(int ordinal, int cell);
    void fixedField(int cut, int ordinal, int cell, int take);
    void cut(int n);
    void cutToRemarks(int n);
    QString take(int n) const;
    QString cell(int label) const { return grid_.cell(row_, label); }
    void put(int label, const QString &text) { grid_.setCell(row_, label, text); }
    template <typename F> void edit(int label, F &&change);
    void trim(int label);
    void celsiusTemp(int label);
    void celsiusSpeed(int label);
    void celsiusPressure(int label);

    const QString &page_;
    const long long pos_;
    const QString code_;
    const QString name_;
    const int row_;
    QString line_;
    const ParseOptions options_;
    SiteGrid &grid_;

    QStringList found_; // Label3 to Label10 as the call found them
    bool reparsed_ = false;
    bool suspect_ = false; // a field read from the line does not hold what its column should
    int ordinal_ = NoOrdinal;
    int fieldCell_ = NoCell;
    long long j_ = 0;
    long long k_ = 0;
    QString sky_;
    int16_t t1_ = 0;
    int16_t t2_ = 0;
};

// ---- control flow --------------------------------------------------------------------

void SiteLineParse::run() {
    static const QStringList codes{"UA", "W1", "W2", "NA", "AK", "HI", "CA"};
    if (!codes.contains(code_)) return; // an unknown source leaves the row as it was
    reparsed_ = false;
    for (int label = core::Label3; label <= core::Label10; ++label)
        found_ << cell(label);
    while (true) {
        try {
            parseOnce();
            // A line whose fields hold fragments of other columns, tags or control bytes is
            // a fault too: the place's next line once, else the row has no report.
            if (!suspect_ && rowHolds()) return;
            if (!reparsed_ && nextLine()) continue;
            notAvailableRow();
            return;
        } catch (const Restart &) {
            continue; // at most once: the handler sets reparsed_ first
        } catch (const Finished &) {
            return;
        }
    }
}

void SiteLineParse::parseOnce() {
    suspect_ = false;
    if (reportNotAvailable()) notAvailable();
    if (code_ == "UA")
        layoutUA();
    else if (code_ == "W1")
        layoutW1();
    else if (code_ == "W2")
        layoutW2();
    else if (code_ == "NA")
        layoutNA();
    else if (code_ == "AK")
        layoutAK();
    else if (code_ == "HI")
        layoutHI();
    else if (code_ == "CA")
        layoutCA();
}

bool SiteLineParse::reportNotAvailable() const {
    return vb::InStr(line_, "NOT AVBL") > 0 || vb::InStr(line_, "NOT AVAILABLE") > 0;
}

// Keep Last holds a row that shows something; otherwise the row becomes not available.
// After a re-parse the row holds what the first line left in it, which was no report: the
// row the call found is the one kept (or not).
void SiteLineParse::notAvailable() {
    if (reparsed_) restoreRow();
    if (options_.KeepLast && !cell(core::Label3).isEmpty()) throw Finished{};
    notAvailableRow();
    throw Finished{};
}

void SiteLineParse::restoreRow() {
    for (int label = core::Label3; label <= core::Label10; ++label)
        put(label, found_[label - core::Label3]);
}

void SiteLineParse::notAvailableRow() {
    put(core::Label3, "NOT AVBL");
    for (int label = core::Label4; label <= core::Label10; ++label)
        put(label, QString());
}

template <typename F> void SiteLineParse::step(F &&work) {
    try {
        work();
    } catch (const vb::Error &) {
        onFault();
    }
}

// The first fault outside the last field re-parses the place's next line in the page; any
// other fault empties the cell of the field being parsed.
void SiteLineParse::onFault() {
    if (ordinal_ != LastOrdinal && !reparsed_ && nextLine()) throw Restart{};
    if (fieldCell_ != NoCell) put(fieldCell_, QString());
}

// Takes the place's next occurrence in the page as the line, up to the carriage return after
// it, and marks the re-parse made. No further occurrence: the row has no report.
// An occurrence without a line end after it: false, the line stays.
bool SiteLineParse::nextLine() {
    const long long start = pos_ + 2;
    const long long p = start >= 1 ? vb::InStr(start, page_, name_) : 0;
    if (p == 0) {
        notAvailableRow();
        throw Finished{};
    }
    const long long c = vb::InStr(p, page_, vb::Chr(13));
    if (c == 0) return false;
    line_ = vb::UCase(vb::Mid(page_, p, c - p));
    reparsed_ = true;
    return true;
}

// A field as taken from its columns, before any conversion could hide what it held.
void SiteLineParse::expect(int label, Kind kind) {
    if (!holds(kind, cell(label))) suspect_ = true;
}

// Every cell is clean text; the readings hold a number, a wind or a pressure, or one of the
// not-available texts ("87/75" for the two world temperatures).
bool SiteLineParse::rowHolds() const {
    for (int label = core::Label3; label <= core::Label10; ++label)
        if (!Clean_Cell_Text(cell(label))) return false;
    if (code_ == "W2") {
        for (const QString &t : cell(core::Label4).split('/'))
            if (!holds(Kind::Number, t)) return false;
    } else if (!holds(Kind::Number, cell(core::Label4))) {
        return false;
    }
    return holds(Kind::Number, cell(core::Label5)) && holds(Kind::Number, cell(core::Label6)) &&
           holds(Kind::Wind, cell(core::Label7)) && holds(Kind::Pressure, cell(core::Label8));
}

// ---- steps ---------------------------------------------------------------------------

void SiteLineParse::field(int ordinal, int label) {
    ordinal_ = ordinal;
    fieldCell_ = label;
}

// One row of a fixed-column table: the cut, then the field, then the take into its cell.
void SiteLineParse::fixedField(int n, int ordinal, int label, int length) {
    if (n > 0) step([&] { cut(n); });
    field(ordinal, label);
    step([&] { put(label, length == Rest ? line_ : take(length)); });
}

// Drops the first n characters; a line holding fewer faults and stays as it was.
void SiteLineParse::cut(int n) {
    line_ = vb::Right(line_, vb::Len(line_) - n);
}

// The cut before the remarks: a line that ends sooner simply has no remarks.
void SiteLineParse::cutToRemarks(int n) {
    line_ = vb::Mid(line_, n + 1);
}

QString SiteLineParse::take(int n) const {
    return vb::Left(line_, n);
}

template <typename F> void SiteLineParse::edit(int label, F &&change) {
    step([&] {
        QString text = cell(label);
        change(text);
        put(label, text);
    });
}

void SiteLineParse::trim(int label) {
    edit(label, [](QString &text) { Strip_Spaces(text); });
}

// Fahrenheit to whole Celsius degrees. A cell without a number ("M", "N/A", "---") is left
// as it reads. The conversion is one step: a fault leaves no half-converted value behind.
void SiteLineParse::celsiusTemp(int label) {
    if (!options_.Celsius) return;
    edit(label, [](QString &text) {
        Strip_Spaces(text);
        if (vb::HasLeadingNumber(text)) text = Fahrenheit_To_Celsius(text);
    });
}

void SiteLineParse::celsiusSpeed(int label) {
    if (options_.Celsius) edit(label, [](QString &text) { Convert_Speed(text); });
}

void SiteLineParse::celsiusPressure(int label) {
    if (options_.Celsius) edit(label, [](QString &text) { Format_Pressure(text); });
}

// ---- national, Alaska and Hawaii roundups ----------------------------------------------

void SiteLineParse::layoutNA() {
    for (int added = 0; added < 15 && vb::Mid(line_, 15, 1) != " "; ++added)
        line_.prepend(' ');
    fixedField(15, 1, core::Label3, 9);
    trim(core::Label3);
    fixedField(9, 2, core::Label4, 5);
    expect(core::Label4, Kind::Number);
    trim(core::Label4);
    celsiusTemp(core::Label4);
    fixedField(5, 3, core::Label5, 5);
    expect(core::Label5, Kind::Number);
    trim(core::Label5);
    celsiusTemp(core::Label5);
    fixedField(5, 4, core::Label6, 4);
    expect(core::Label6, Kind::Number);
    trim(core::Label6);
    fixedField(4, 5, core::Label7, 9);
    expect(core::Label7, Kind::Wind);
    trim(core::Label7);
    celsiusSpeed(core::Label7);
    fixedField(9, 6, core::Label8, 8);
    expect(core::Label8, Kind::Pressure);
    celsiusPressure(core::Label8);
    trim(core::Label8);
    cutToRemarks(8);
    fixedField(0, 7, core::Label9, Rest);
    trim(core::Label9);
}

void SiteLineParse::layoutAK() {
    fixedField(16, 1, core::Label3, 18);
    trim(core::Label3);
    fixedField(17, 2, core::Label4, 4);
    expect(core::Label4, Kind::Number);
    trim(core::Label4);
    celsiusTemp(core::Label4);
    step([&] { cut(4); });
    field(3, core::Label5);
    step([&] { put(core::Label5, "N/A"); });
    fixedField(0, 4, core::Label6, 5);
    expect(core::Label6, Kind::Number);
    trim(core::Label6);
    fixedField(5, 5, core::Label7, 10);
    expect(core::Label7, Kind::Wind);
    trim(core::Label7);
    celsiusSpeed(core::Label7);
    fixedField(10, 6, core::Label8, 9);
    expect(core::Label8, Kind::Pressure);
    celsiusPressure(core::Label8);
    trim(core::Label8);
    // Remarks: wind chill and visibility. A field that ends inside the wind chill keeps it
    // and shows no visibility.
    cutToRemarks(9);
    field(7, core::Label9);
    line_ = vb::LTrim(line_);
    step([&] { put(core::Label9, "W/C " + take(3)); });
    line_ = vb::Mid(line_, 4);
    step([&] { put(core::Label9, cell(core::Label9) + "  Vis" + line_); });
    trim(core::Label9);
}

// The Hawaii fields come as sky, remarks, temperature, dew point, humidity, wind,
// pressure; the wind column is dropped unread.
void SiteLineParse::layoutHI() {
    fixedField(18, 1, core::Label3, 14);
    trim(core::Label3);
    step([&] { skyRewrite(); });
    fixedField(14, 2, core::Label9, 16);
    trim(core::Label9);
    fixedField(16, 3, core::Label4, 4);
    expect(core::Label4, Kind::Number);
    trim(core::Label4);
    celsiusTemp(core::Label4);
    fixedField(4, 4, core::Label5, 3);
    expect(core::Label5, Kind::Number);
    trim(core::Label5);
    celsiusTemp(core::Label5);
    fixedField(3, 5, core::Label6, 3);
    expect(core::Label6, Kind::Number);
    trim(core::Label6);
    step([&] { cut(3); });
    field(6, core::Label7);
    step([&] { put(core::Label7, "NR"); });
    fixedField(8, 7, core::Label8, Rest);
    expect(core::Label8, Kind::Pressure);
    celsiusPressure(core::Label8);
    trim(core::Label8);
}

// MOSTLY CLOUDY gives MOCLOUDY, PARTLY SUNNY gives PTSUNNY.
void SiteLineParse::skyRewrite() {
    const QString sky = cell(core::Label3);
    const QString first = vb::Left(sky, 6);
    if (first == "MOSTLY")
        put(core::Label3, "MO" + vb::Right(sky, vb::Len(sky) - 7));
    else if (first == "PARTLY")
        put(core::Label3, "PT" + vb::Right(sky, vb::Len(sky) - 7));
}

// ---- decoded observations and the world sources ----------------------------------------

void SiteLineParse::layoutCA() {
    if (vb::Len(line_) > 97) line_ = vb::Left(line_, 97);
    fixedField(16, NoOrdinal, core::Label4, 5);
    expect(core::Label4, Kind::Number);
    trim(core::Label4);
    celsiusTemp(core::Label4);
    fixedField(4, NoOrdinal, core::Label5, 4);
    expect(core::Label5, Kind::Number);
    trim(core::Label5);
    celsiusTemp(core::Label5);
    field(NoOrdinal, core::Label6);
    edit(core::Label6, [&](QString &text) { Calc_Humidity(text, grid_, row_, options_.Celsius); });
    step([&] { cut(8); });
    field(NoOrdinal, core::Label7);
    step([&] {
        QString wind = take(12);
        Format_Wind(wind, row_, grid_);
    });
    step([&] { caGust(); });
    celsiusSpeed(core::Label7);
    fixedField(21, NoOrdinal, core::Label8, 8);
    expect(core::Label8, Kind::Pressure);
    trim(core::Label8);
    step([&] { caPressure(); });
    fixedField(16, NoOrdinal, core::Label3, 5);
    trim(core::Label3);
    step([&] { caCloudCode(); });
    step([&] { put(core::Label9, QString()); });
    step([&] { put(core::Label10, "NA"); });
}

// The gust in knots, three characters after the wind, appended in mph.
void SiteLineParse::caGust() {
    const double gust = vb::Val(vb::Mid(line_, 13, 3));
    if (gust > 0)
        put(core::Label7, cell(core::Label7) + "G" + vb::Format(gust * KnotsToMph, u"###"));
}

// Millibars: inches with two decimals in Fahrenheit mode, whole millibars in Celsius mode.
void SiteLineParse::caPressure() {
    QString pressure = cell(core::Label8);
    if (!options_.Celsius)
        Format_Decimal(pressure);
    else if (pressure.contains('.'))
        pressure = vb::Left(pressure, vb::Len(pressure) - 2);
    put(core::Label8, pressure);
}

void SiteLineParse::caCloudCode() {
    const QString code = cell(core::Label3);
    if (code == "CLR")
        put(core::Label3, "CLEAR");
    else if (code == "SCT" || code == "FEW")
        put(core::Label3, "PTCLOUDY");
    else if (code == "OVC")
        put(core::Label3, "CLOUDY");
    else if (code == "BKN")
        put(core::Label3, "MOCLOUDY");
    else
        put(core::Label3, "NOREPORT");
}

void SiteLineParse::layoutW1() {
    fixedField(17, NoOrdinal, core::Label3, 10);
    trim(core::Label3);
    fixedField(16, NoOrdinal, core::Label4, 4);
    expect(core::Label4, Kind::Number);
    trim(core::Label4);
    celsiusTemp(core::Label4);
    for (int label = core::Label5; label <= core::Label10; ++label)
        step([&] { put(label, "NA"); });
}

// Two temperatures in degrees Celsius, shown as "high/low" in the units mode.
void SiteLineParse::layoutW2() {
    step([&] { cut(26); });
    field(NoOrdinal, core::Label4);
    std::optional<QString> first;
    std::optional<QString> second;
    step([&] { first = w2Reading(t1_); });
    step([&] { cut(4); });
    step([&] { second = w2Reading(t2_); });
    step([&] { cut(4); });
    if (!options_.Celsius) {
        step([&] { w2ToFahrenheit(t1_); });
        step([&] { w2ToFahrenheit(t2_); });
    }
    step([&] {
        QString both = first.value_or(vb::Str(t1_)) + " /" + second.value_or(vb::Str(t2_));
        Strip_Spaces(both);
        Remove_Spaces(both);
        put(core::Label4, both);
    });
    fixedField(0, NoOrdinal, core::Label3, 30);
    trim(core::Label3);
    for (int label = core::Label5; label <= core::Label10; ++label)
        step([&] { put(label, "NA"); });
}

// Reads one temperature into the work value. A field without a number is not a reading of
// 0 degrees: its own text is returned to stand in the cell as it reads.
std::optional<QString> SiteLineParse::w2Reading(int16_t &work) {
    const QString text = take(4);
    if (!holds(Kind::Number, text)) suspect_ = true;
    if (!vb::HasLeadingNumber(text)) return vb::Trim(text);
    work = vb::CInt(vb::Val(text));
    return std::nullopt;
}

void SiteLineParse::w2ToFahrenheit(int16_t &work) {
    work = vb::Int16(static_cast<long long>(vb::Int(vb::Int16(work * 9) / 5.0 + 32)));
}

// ---- web weather portal page ----------------------------------------------------------

void SiteLineParse::layoutUA() {
    step([&] {
        for (int label = core::Label3; label <= core::Label9; ++label)
            put(label, QString());
        put(core::Label10, "NA");
    });
    field(NoOrdinal, core::Label3);
    uaTimeMarker();
    step([&] { k_ = vb::InStr(j_, line_, "Hi&"); });
    uaSky();
    step([&] { j_ = vb::InStr(1, line_, "Today"); });
    if (j_ == 0) notAvailable();
    step([&] { j_ = vb::InStr(j_, line_, "&nbsp;"); });
    if (j_ == 0) notAvailable();
    uaReadings();
    step([&] { put(core::Label8, "NR"); });
    step([&] { put(core::Label10, "NA"); });
}

// j_ = the first time-zone marker after "Today" (GMT, EST, EDT, or six line feeds).
void SiteLineParse::uaTimeMarker() {
    const QString markers[] = {"GMT", "EST", "EDT", QString(6, QChar(10))};
    bool first = true;
    for (const QString &marker : markers) {
        if (!first && j_ != 0) return;
        first = false;
        step([&] { j_ = vb::InStr(1, line_, "Today"); });
        step([&] { j_ = vb::InStr(j_, line_, marker); });
    }
}

// The sky: the letters between the time marker and "Hi&", less the first word when there
// are several (PARTLY CLOUDY gives CLOUDY).
void SiteLineParse::uaSky() {
    step([&] { sky_ = vb::UCase(vb::Mid(line_, j_ + 3, k_ - (j_ + 3))); });
    step([&] {
        for (QChar &c : sky_)
            if (c < QChar('A') || c > QChar('Z')) c = ' ';
    });
    step([&] {
        QString sky = sky_;
        Strip_Spaces(sky);
        const long long blank = vb::InStr(sky, " ");
        put(core::Label3, blank > 0 ? vb::Mid(sky, blank + 1) : sky);
    });
}

// Temperature after "&nbsp;", then humidity, wind and dew point after their markers.
void SiteLineParse::uaReadings() {
    field(NoOrdinal, core::Label4);
    step([&] { line_ = vb::Mid(line_, j_ + 6); });
    step([&] { put(core::Label4, uaTextBefore("&")); });
    field(NoOrdinal, core::Label6);
    if (vb::InStr(line_, "Humidity:") > 0) {
        step([&] { line_ = vb::Mid(line_, vb::InStr(line_, "Humidity:") + 9); });
        step([&] { put(core::Label6, uaTextBefore("%")); });
    }
    field(NoOrdinal, core::Label7);
    if (vb::InStr(line_, "Wind:") > 0) {
        step([&] { line_ = vb::Mid(line_, vb::InStr(line_, "Wind:") + 5); });
        step([&] {
            QString wind = vb::Replace(uaTextBefore("&"), "/", " ");
            Remove_Spaces(wind);
            put(core::Label7, wind);
        });
    }
    field(NoOrdinal, core::Label5);
    if (vb::InStr(line_, "Dewpoint:") > 0) {
        step([&] { line_ = vb::Mid(line_, vb::InStr(line_, "Dewpoint:") + 9); });
        step([&] { put(core::Label5, uaTextBefore("&")); });
    }
}

// The text before the first mark; a missing mark makes a negative count, a fault.
QString SiteLineParse::uaTextBefore(const QString &mark) {
    return vb::Left(line_, vb::InStr(line_, mark) - 1);
}

} // namespace

bool Clean_Cell_Text(const QString &text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 32 || (u >= 127 && u < 160) || u == 0xFFFD || u == '<' || u == '>') return false;
    }
    return true;
}

void Parse_Site_Line(const QString &TheString, int pos, const QString &code, const QString &name,
                     int row, QString line, const ParseOptions &options, SiteGrid &grid) {
    if (!SiteGrid::valid(row, core::Label3)) return;
    SiteLineParse(TheString, pos, code, name, row, std::move(line), options, grid).run();
}

} // namespace observations
