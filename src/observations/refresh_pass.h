// The refresh pass: after the downloads of an update, each watched place's report line is
// found in its page and parsed into its grid row, with the UV and warning checks, the
// alternate re-fetch and stations, and the conditions log; then the small windows follow.
#pragma once

#include "observations/conditions_log.h"

#include <QString>
#include <QStringList>

namespace observations {

// What the pass reads of the options dialog and writes to the windows.
class RefreshEnvironment {
  public:
    virtual ~RefreshEnvironment() = default;
    // The watch list (List3) and each entry's "log it" selection.
    virtual QStringList WatchList() const = 0;
    virtual bool EntrySelected(int index) const = 0;
    // "Log Checked Sites", "Use Separate Log Files", "Use Short Format".
    virtual LogOptions LogChoices() const = 0;
    // Switches row selector Option1(row) on, which runs Option1_Click.
    virtual void Option1_Click(int row) = 0;
    // The mini window shows the row; the digital window says "Updated".
    virtual void ShowInSmallWindows(int row) = 0;
    virtual void SetCaption(const QString &caption) = 0;
    virtual void Display_Digital() = 0;
};

// The two-letter source code of a report address ("AK", "HI", "W1", "W2", "CA", "UA", "NA").
QString Source_Code(const QString &url);
// Parses every watched row from SiteText into the grid.
void Update_Sites(RefreshEnvironment &env);

} // namespace observations
