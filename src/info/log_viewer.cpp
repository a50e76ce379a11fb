// The conditions log viewer.
#include "info/log_viewer.h"

#include "core/program.h"
#include "observations/conditions_log.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/program_folder.h"
#include "views/text_viewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace info {

namespace {

// The file of that name in the log folder whatever its case, or an empty text.
QString findLog(const QString &name) {
    const QDir folder(platform::ProgramFolder::file("log"));
    if (!folder.exists()) return QString();
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
    return QString();
}

} // namespace

QString Log_Caption(const QString &fileName) {
    QString caption = fileName.left(qMax<qsizetype>(0, fileName.size() - 4));
    if (caption.size() >= 4) caption[caption.size() - 4] = ' ';
    return caption.toUpper();
}

QStringList Log_Fields(const QString &line) {
    QStringList fields;
    qsizetype i = 0;
    const qsizetype n = line.size();
    for (;;) {
        while (i < n && line[i] == ' ')
            ++i;
        QString field;
        if (i < n && line[i] == '"') {
            const qsizetype close = line.indexOf('"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            field = line.mid(i + 1, end - i - 1);
            // Whatever stands between the closing quote and the next comma is passed over.
            const qsizetype comma = line.indexOf(',', end);
            fields.append(field);
            if (comma < 0) break;
            i = comma + 1;
            continue;
        }
        const qsizetype comma = line.indexOf(',', i);
        fields.append(line.mid(i, (comma < 0 ? n : comma) - i));
        if (comma < 0) break;
        i = comma + 1;
    }
    return fields;
}

void Show_Log(int row, int item) {
    core::Program &p = core::Program::instance();
    // 2-3. The file, whatever the case of its name on disk.
    const QString wanted =
        item == 7 ? QString(observations::SharedLogName)
                  : observations::Log_File_Name(p.grid.cell(qBound(0, row, 9), core::Label2));
    const QString path = findLog(wanted);
    if (path.isEmpty()) {
        platform::MsgBox("The Log File Doesn't Exist!",
                         platform::mb::OKOnly | platform::mb::Exclamation, "Nubicast Log");
        return;
    }
    // 4-5. An empty viewer under the log's name.
    views::Form4 &viewer = views::Form4::instance();
    viewer.Text1->setText(QString());
    viewer.setCaption(Log_Caption(QFileInfo(path).fileName()));
    // 6-7. Each piece of each line on its own line; the box's capacity ends the reading.
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) throw vb::Error(53);
        QString text = QString::fromLatin1(file.readAll());
        file.close();
        text.replace("\r\n", "\n");
        if (text.endsWith('\n')) text.chop(1);
        if (!text.isEmpty()) {
            const QStringList lines = text.split('\n');
            for (const QString &line : lines)
                for (const QString &field : Log_Fields(line))
                    viewer.Text1->setSelText(field + "\r\n");
        }
    } catch (const vb::Error &) {
        platform::MsgBox("This file is longer than 32K which is the upper limit\r\nof a text file "
                         "that Nubicast can display.",
                         platform::mb::OKOnly | platform::mb::Critical,
                         "Log File Too Big, Nubicast");
    }
    // 8.
    viewer.show();
    viewer.raise();
}

} // namespace info
