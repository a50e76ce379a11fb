// The forecast window and its two callers.
#include "info/forecast_window.h"

#include "art/sky_bodies.h"
#include "core/download.h"
#include "core/hosts.h"
#include "core/program.h"
#include "info/text_pages.h"
#include "platform/inet_control.h"
#include "platform/legacy_text.h"
#include "platform/message_service.h"
#include "platform/window_geometry.h"
#include "views/rich_text_box.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QUrl>

namespace info {

std::function<void(WForcast &)> WForcast::ShowModal = [](WForcast &w) { w.exec(); };

namespace {

core::Program &program() {
    return core::Program::instance();
}

constexpr int TextWidthTwips = 7215;
constexpr int PictureColumn = 20; // pixels beside the rise-and-set table

QString noForecast(const QString &cityName) {
    return "Sorry, No Forecast for " + cityName + " at this time.\r\n";
}

// The next place of a marker at or after a position, for positions that only grow: a
// place found stays good until the position passes it, so the text is read once.
class NextMarker {
  public:
    NextMarker(const QString &text, QLatin1String marker) : text_(text), marker_(marker) {}
    qsizetype from(qsizetype at) {
        if (found_ != Never && found_ < at) found_ = text_.indexOf(marker_, at);
        return found_;
    }

  private:
    static constexpr qsizetype Never = -1;
    const QString &text_;
    QLatin1String marker_;
    qsizetype found_ = -2; // not looked for yet
};

// The zone group of one pass that names the city, as PutTextIn writes it; an empty text
// when none names it; nothing when a group has no "$$" after it.
std::optional<QString> searchPass(const QString &product, const QString &zone, const QString &name,
                                  const QString &fullName) {
    NextMarker dollars(product, QLatin1String("$$"));
    NextMarker others[] = {{product, QLatin1String("NNNN")}, {product, QLatin1String(".<")}};
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = product.indexOf(zone, from);
        if (at < 0) return QString();
        qsizetype end = dollars.from(at);
        if (end < 0) return std::nullopt;
        for (NextMarker &marker : others) {
            const qsizetype other = marker.from(at);
            if (other >= 0 && other < end) end = other;
        }
        const QStringView segment = QStringView(product).mid(at, end - at);
        if (segment.contains(name)) return Zone_Forecast_Text(segment.toString(), fullName);
        from = qMax(end, at + 1);
    }
}

} // namespace

QString Zone_Forecast_Text(const QString &segment, const QString &cityName) {
    // 1-2. The heading, centred by blanks in front (never a negative count).
    const QString heading = "FORECAST FOR " + cityName + "\r\n\r\n";
    const double blanks = vb::Int(65 - double(heading.size()) / 2);
    QString out = QString(qsizetype(qMax(0.0, blanks)), ' ') + heading;
    // 4. From the first period line, else from the third character.
    const qsizetype period = segment.indexOf("\r\n.");
    qsizetype i = period >= 0 ? period + 2 : 2;
    // 5. Line feeds as CR LF; a full stop right after a line feed is dropped.
    bool afterLineFeed = false;
    for (; i < segment.size(); ++i) {
        const QChar c = segment[i];
        if (c == '\n') {
            out += QStringLiteral("\r\n");
            afterLineFeed = true;
            continue;
        }
        const bool skip = c == '.' && afterLineFeed;
        afterLineFeed = false;
        if (!skip) out += c;
    }
    // 6. No line ends at the end.
    while (out.endsWith("\r\n"))
        out.chop(2);
    return out;
}

QString Find_Zone_Forecast(const QString &product, const QString &cityName, const QString &zone) {
    // Pass 1 with the whole name.
    const auto first = searchPass(product, zone, cityName, cityName);
    if (!first) return QString();
    if (!first->isEmpty()) return *first;
    // Pass 2 with the first word, when that word has three letters or more.
    const qsizetype blank = cityName.indexOf(' ');
    if (blank >= 3) {
        const auto second = searchPass(product, zone, cityName.left(blank), cityName);
        if (!second) return QString();
        if (!second->isEmpty()) return *second;
    }
    return noForecast(cityName);
}

WForcast::WForcast(QWidget *owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setModal(true);
    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true);
    // The lines sit edge to edge, so the fitted height shows each of them.
    Text1->setFrameStyle(QFrame::NoFrame);
    Text1->document()->setDocumentMargin(1);
    Text1->setGeometry(0, 0, platform::toPixels(TextWidthTwips), 100);
    Text1->setStyleSheet("QPlainTextEdit { background-color: #FFFFC0; color: black; }");
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    Text1->setFont(font);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Text1->installEventFilter(this);
    Text1->viewport()->installEventFilter(this);
    for (int i = 0; i < art::SkyBodyCount; ++i) {
        ThePlanets[size_t(i)] = new QLabel(this);
        ThePlanets[size_t(i)]->hide();
    }
    resize(Text1->width(), 100);
    platform::centreWindow(*this);
}

void WForcast::setText(const QString &text) {
    text_ = text;
    // CR LF is one line break; a CR on its own shows nothing.
    QString shown = text;
    shown.remove('\r');
    // The box takes no more than a text box's limit of a long page; Text() keeps it whole.
    Text1->setPlainText(views::RichTextBox::fitted(shown));
    Text1->moveCursor(QTextCursor::End);
}

int WForcast::LineCount() const {
    const qreal width =
        Text1->width() - 2 * Text1->frameWidth() - 2 * Text1->document()->documentMargin();
    int lines = 0;
    const QStringList paragraphs = Text1->toPlainText().split('\n');
    for (const QString &paragraph : paragraphs) {
        QTextLayout layout(paragraph, Text1->font());
        layout.beginLayout();
        int count = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++count;
        }
        layout.endLayout();
        lines += qMax(1, count);
    }
    return lines;
}

void WForcast::Fit(int pixelsPerLine) {
    const int lines = LineCount();
    int boxHeight = lines * pixelsPerLine - 5;
    int windowHeight = platform::toPixels(lines * pixelsPerLine * platform::twipsPerPixel() - 70);
    // Never taller than the screen: the text box scrolls instead.
    if (const QScreen *screen = this->screen()) {
        const int most = screen->availableGeometry().height();
        windowHeight = qMin(windowHeight, most);
        boxHeight = qMin(boxHeight, most);
    }
    // A text that fits shows no scroll bar; a capped one scrolls.
    Text1->setVerticalScrollBarPolicy(
        boxHeight < lines * pixelsPerLine - 5 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const bool pictures = ThePlanets[0]->isVisibleTo(this);
    Text1->setFixedHeight(qMax(1, boxHeight));
    setFixedSize(Text1->width() + (pictures ? PictureColumn : 0), qMax(1, windowHeight));
    // Each body's picture beside its row of the table, below the heading line, centred on
    // the row where the text box draws it (the font's line height need not be the fit's),
    // and a pixel smaller than the row so that neighbours never touch.
    // A table that fits shows from its first line, whatever the caret did while the box was
    // smaller.
    if (pictures) Text1->verticalScrollBar()->setValue(0);
    for (int i = 0; pictures && i < art::SkyBodyCount; ++i) {
        int size = pixelsPerLine - 1;
        int top = (i + 1) * pixelsPerLine;
        const QTextBlock row = Text1->document()->findBlockByNumber(i + 1);
        if (row.isValid()) {
            const QRect line = Text1->cursorRect(QTextCursor(row));
            size = qMax(1, qMin(pixelsPerLine, line.height()) - 1);
            top = Text1->viewport()->mapTo(this, line.center()).y() - size / 2;
        }
        ThePlanets[size_t(i)]->setPixmap(art::Sky_Body_Picture(i, size));
        ThePlanets[size_t(i)]->setGeometry(Text1->width() + 2, top, size, size);
    }
    platform::centreWindow(*this);
}

void WForcast::PutText(const QString &TheText, const QString &CityName, const QString &Zone) {
    const QString text = Find_Zone_Forecast(TheText, CityName, Zone);
    if (text.isEmpty()) return; // abandoned: nothing written
    setText(text);
    Fit(13);
}

void WForcast::PutTextIn(const QString &TheText, const QString &CityName) {
    setText(Zone_Forecast_Text(TheText, CityName));
    Fit(13);
}

void WForcast::ShowPlanets(const QString &TheText) {
    if (TheText.isEmpty()) {
        setText("Some kind of Error occured\r\nPlease try again later." +
                QString("\r\n").repeated(8));
    } else {
        const long long marker = vb::InStr(TheText, "<tr><td><pre>");
        const long long start = marker + 15;
        const long long end = vb::InStr(start, TheText, "</pre></td>");
        // A missing end marker leaves the table empty.
        setText(end > 0 ? vb::Mid(TheText, start, end - start) : QString());
    }
    Text1->setStyleSheet("QPlainTextEdit { background-color: black; color: white; }");
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(12);
    Text1->setFont(fixed);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    for (QLabel *picture : ThePlanets)
        picture->show();
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    Fit(15);
}

bool WForcast::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString Rise_Set_Address(const QString &zipCode) {
    return "http://" + core::hosts().TextHost +
           "/weatherf/PLANETSF_qx01?partner=AccuWeather&zipcode=" +
           QString::fromLatin1(QUrl::toPercentEncoding(zipCode));
}

void Show_Zone_Forecast(int row, QWidget *owner) {
    core::Program &p = program();
    if (p.Inet1.StillExecuting()) {
        p.status.setPanel(1, "Connection Busy");
        return;
    }
    if (row < 0 || row > 9) return;
    const auto notAvailable = [] {
        platform::MsgBox("Forecast Not Available!", platform::mb::OKOnly, "Nubicast");
    };
    // The directory must hold a state's two letters before its final "/".
    const auto directory = Forecast_Directory(p.vars.SiteURL[size_t(row)]);
    if (!directory || directory->size() < 3) return notAvailable();
    const QString zone = directory->mid(directory->size() - 3, 2).toUpper() + "Z";
    const QString city = p.grid.cell(row, core::Label2);
    core::Setup_Inet(p.Inet1);
    const QPointer<QWidget> stays(owner);
    const QString reply = p.Inet1.OpenURL(*directory + "zone.html");
    // The request stopped because the program ends, or the owner went while it waited.
    if (p.Inet1.Cancelled() || (owner && !stays)) return;
    if (reply.toUpper().contains("NOT FOUND")) return notAvailable();
    p.status.setPanel(1, "Processing Text.... Please Wait");
    WForcast window(owner);
    window.PutText(reply, city, zone);
    p.status.setPanel(1, "Text Processing Complete");
    if (window.Text().isEmpty()) {
        window.setText("Sorry, City Forecast Not Available.");
        window.Fit(13);
    }
    WForcast::ShowModal(window);
}

void mnuSmPrS_Click(const QString &zipCode, QWidget *owner) {
    core::Program &p = program();
    if (zipCode.isEmpty()) {
        platform::MsgBox("Zip Code Required!", platform::mb::OKOnly, "Nubicast");
        return;
    }
    if (p.Inet1.StillExecuting()) {
        p.status.setPanel(1, "Connection Busy");
        return;
    }
    core::Setup_Inet(p.Inet1);
    const QPointer<QWidget> stays(owner);
    const QString reply = p.Inet1.OpenURL(Rise_Set_Address(zipCode));
    if (p.Inet1.Cancelled() || (owner && !stays)) return;
    if (reply.toUpper().contains("NOT FOUND")) {
        platform::MsgBox("Information Not Available At This Time!", platform::mb::OKOnly,
                         "Nubicast");
        return;
    }
    p.status.setPanel(1, "Processing .... Please Wait");
    WForcast window(owner);
    window.ShowPlanets(reply);
    p.status.setPanel(1, "Processing Complete");
    WForcast::ShowModal(window);
}

} // namespace info
