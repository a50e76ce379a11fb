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

// Cuts a log into the viewer's pieces a character at a time, as Log_Fields cuts each line,
// and writes each piece followed by CR LF while the text stays within the limit.
class LogPieces {
  public:
    explicit LogPieces(qsizetype limit) : limit_(limit) {}

    // One byte of the file; false once a piece did not fit.
    bool feed(char byte) {
        const QChar c = QLatin1Char(byte);
        // The file's first line, when empty, counts only if more follows: a file holding
        // just one line end shows nothing.
        if (emptyFirstLine_) {
            emptyFirstLine_ = false;
            if (!endLine()) return false;
        }
        if (carriageReturn_) {
            carriageReturn_ = false;
            if (c == '\n') return lineEnd(); // CR LF ends a line as LF does
            if (!character('\r')) return false;
        }
        if (c == '\r') {
            carriageReturn_ = true;
            return true;
        }
        if (c == '\n') return lineEnd();
        return character(c);
    }
    // The end of the file: a last line without a line end counts when it holds anything.
    bool finish() {
        if (carriageReturn_) {
            carriageReturn_ = false;
            if (!character('\r')) return false;
        }
        return !lineHasText_ || endLine();
    }

    QString text;

  private:
    enum State { BeforeField, Quoted, AfterQuote, Unquoted };

    bool lineEnd() {
        if (firstLine_ && !lineHasText_) {
            emptyFirstLine_ = true;
            firstLine_ = false;
            return true;
        }
        return endLine();
    }
    bool endLine() {
        firstLine_ = false;
        lineHasText_ = false;
        return endField();
    }
    bool character(QChar c) {
        lineHasText_ = true;
        switch (state_) {
        case BeforeField:
            if (c == ' ') return true;
            if (c == '"') {
                state_ = Quoted;
                return true;
            }
            if (c == ',') return endField();
            state_ = Unquoted;
            return add(c);
        case Quoted:
            if (c == '"') {
                state_ = AfterQuote;
                return true;
            }
            return add(c);
        case AfterQuote: // passed over up to the next comma
            return c == ',' ? endField() : true;
        case Unquoted:
            return c == ',' ? endField() : add(c);
        }
        return true;
    }
    // A piece that has begun is written sooner or later, so it fails as soon as it is
    // too long.
    bool add(QChar c) {
        field_ += c;
        fieldLength_ += c == '\r' ? 2 : 1; // shown as a line end
        return used_ + fieldLength_ + 2 <= limit_;
    }
    bool endField() {
        if (used_ + fieldLength_ + 2 > limit_) return false;
        text += field_;
        text += QLatin1String("\r\n");
        used_ += fieldLength_ + 2;
        field_.clear();
        fieldLength_ = 0;
        state_ = BeforeField;
        return true;
    }

    const qsizetype limit_;
    qsizetype used_ = 0;
    QString field_;
    qsizetype fieldLength_ = 0;
    State state_ = BeforeField;
    bool carriageReturn_ = false;
    bool lineHasText_ = false;
    bool firstLine_ = true;
    bool emptyFirstLine_ = false;
};

} // namespace

LogText Read_Log_Text(QIODevice &file, qsizetype limit) {
    LogPieces pieces(limit);
    LogText result;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0) {
            result.tooBig = true;
            break;
        }
        if (got == 0) {
            result.tooBig = !pieces.finish();
            break;
        }
        qint64 i = 0;
        while (i < got && pieces.feed(buffer[i]))
            ++i;
        if (i < got) {
            result.tooBig = true;
            break;
        }
    }
    result.text = pieces.text;
    return result;
}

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
        const LogText log = Read_Log_Text(file, views::RichTextBox::MaxLength);
        file.close();
        if (!log.text.isEmpty()) viewer.Text1->setSelText(log.text);
        if (log.tooBig) throw vb::Error(views::RichTextBox::FullError);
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
