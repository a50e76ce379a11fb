// The conditions log viewer: a place's log or the shared log in the text viewer, each
// comma-separated piece of a line on a line of its own.
#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

namespace info {

// Shows the log of grid row `row` (item 6) or the shared log (item 7) in the text viewer.
void Show_Log(int row, int item);

// The viewer caption of a log file name: "Dallas_Log.txt" -> "DALLAS LOG".
QString Log_Caption(const QString &fileName);
// The fields of one line as the data-file field reader takes them: split at commas,
// leading blanks skipped, a quoted field's quotes dropped.
QStringList Log_Fields(const QString &line);

// What the viewer shows of a log: each piece of each line (as Log_Fields cuts the lines,
// CR LF or LF ended) followed by CR LF, as long as the text stays within `limit`
// characters, a line end in a piece counting two. tooBig when a piece did not fit or the
// file could not be read; reading stops there, so a long log is never read whole.
struct LogText {
    QString text;
    bool tooBig = false;
};
LogText Read_Log_Text(QIODevice &file, qsizetype limit);

} // namespace info
