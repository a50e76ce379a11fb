// Choosing the condition picture of a row.
#include "displays/condition_icons.h"

#include "art/tray_art.h"
#include "core/program.h"
#include "displays/display_state.h"
#include "platform/legacy_text.h"

#include <QHash>

namespace displays {

std::function<QTime()> ConditionClock;

namespace {
// The built-in sky texts and their categories; the comparison is exact on the upper-cased
// text. "SNOW  RAIN" has two blanks.
const QHash<QString, int> &builtIn() {
    static const QHash<QString, int> table = [] {
        const struct {
            int category;
            QStringList skies;
        } groups[] = {
            {0, {"SUNNY", "CLEAR", "FAIR", "FINE"}},
            {1,
             {"PTCLOUDY", "MOSUNNY", "PTSUNNY", "PARTLYCLDY", "MOSTLYCLEAR", "PTCLDY",
              "PARTLY CLOUDY"}},
            {2, {"CLOUDY"}},
            {5, {"FOG", "HAZE", "SMOKE"}},
            {4, {"DRIZZLE", "DRZL/FOG", "RAIN/FOG", "FREEZING FOG", "ICECRYSTALS/FOG"}},
            {8, {"LGT RAIN", "SHOWER", "SHOWERS", "LIGHT RAIN"}},
            {3, {"HVY RAIN", "RAIN"}},
            {6, {"SNOW", "SNOW/FOG", "BLOWING SNOW", "BLOWINGSNOW", "SNOW/FREEZINGFO"}},
            {9, {"LGT SNOW", "FLURRIES"}},
            {7, {"TSTORMS", "TSTM", "TSHWR", "HEAVY THUNDERSTORM"}},
            {11, {"OVERCAST", "MOSTLY CLOUDY", "MOCLDY", "MOSTLYCLDY", "MOCLOUDY"}},
            {10, {"SNOW  RAIN", "SNOWSHWR"}},
        };
        QHash<QString, int> t;
        for (const auto &g : groups)
            for (const QString &sky : g.skies)
                t.insert(sky, g.category);
        return t;
    }();
    return table;
}

struct Holder {
    int number = NoReportIcon;
    QIcon icon;
};
Holder &holder() {
    static Holder h;
    return h;
}
} // namespace

int Condition_Icon_Number(const QString &sky, int hour, const QStringList &keyword,
                          const QList<int32_t> &number) {
    // 2. Nothing to show.
    if (sky.isEmpty()) return NoReportIcon;
    // 3. Night from 19:00 up to 05:59.
    const int offset = (hour >= 19 || hour < 6) ? 20 : 0;
    // 4. The user's definitions first: whole text, letter case counting.
    for (qsizetype i = 0; i < keyword.size(); ++i) {
        if (keyword[i].isEmpty() || keyword[i] != sky) continue;
        const int category = number.value(i, -1);
        return category >= 0 && category <= 11 ? category + offset : NoReportIcon;
    }
    // 5. The built-in list on the upper-cased text; anything else is no report.
    const auto it = builtIn().constFind(vb::UCase(sky));
    return it == builtIn().constEnd() ? NoReportIcon : *it + offset;
}

bool Pick_Condition_Icon(int row) {
    core::SiteGrid &grid = core::Program::instance().grid;
    // 1. The caption loses its blanks around it in the grid itself.
    const QString sky = vb::Trim(grid.cell(row, core::Label3));
    if (sky != grid.cell(row, core::Label3)) grid.setCell(row, core::Label3, sky);
    const QTime now = ConditionClock ? ConditionClock() : QTime::currentTime();
    const DisplayState &s = DisplayState::instance();
    // 6. The holder takes the chosen picture.
    Holder &h = holder();
    h.number = Condition_Icon_Number(sky, now.hour(), s.IconKeyword, s.IconNumber);
    h.icon = art::TrayArt::conditionIcon(h.number);
    return true;
}

int Current_Icon_Number() {
    return holder().number;
}

QIcon Current_Icon() {
    return holder().icon.isNull() ? art::TrayArt::conditionIcon(holder().number) : holder().icon;
}

} // namespace displays
