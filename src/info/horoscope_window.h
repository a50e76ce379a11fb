// The horoscope window: a zodiac sign's picture, name and dates, and today's horoscope
// for that sign from the horoscope site under today's date; "Tell Me More" opens the
// site's horoscope section in the browser.
#pragma once

#include <QDate>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace info {

// One sign of the horoscope menu.
struct ZodiacSign {
    const char *name;  // the menu caption
    const char *code;  // the site's two-letter code
    const char *range; // two blanks and the dates
    int picture;       // Image2 element holding its picture
};
extern const std::array<ZodiacSign, 12> ZodiacSigns;

// The page reader: the horoscope text of a daily page, or the problem text.
QString Horoscope_Text(const QString &page, const QDate &today);
// "Saturday, June 19 1999".
QString Horoscope_Caption(const QDate &today);
QString Horoscope_Address(const QString &code);
QString Horoscope_Section_Address();

class Horoscope : public QWidget {
    Q_OBJECT
  public:
    static Horoscope &instance();
    static Horoscope *loaded();
    static void Unload();

    Horoscope();
    void Form_Load();
    void Command1_Click();

    QString TheSign;
    // The sign a window loaded next starts with (set by the menu before the load).
    static QString NextSign;
    QString SignCode() const { return code_; }

    QLabel *Label1;
    std::array<QLabel *, 13> Image2{};
    QPlainTextEdit *Text1;
    QPushButton *Command1;

    // Today's date (tests set another) and the browser (tests record it).
    static std::function<QDate()> Today;
    static std::function<void(const QString &)> OpenPage;

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    void setUpSign();
    void readPage(const QString &page);
    QString code_;
    bool loading_ = false;    // Form_Load is running (and may be waiting)
    bool requesting_ = false; // the page request on the shared control is this window's
    bool closing_ = false;    // closed during the load
};

// The menu "H&oroscope": shows the window for the sign of the item. A busy Inet1 refuses
// with a status text and leaves the running request alone.
void mnuHoro_Click(int index);

} // namespace info
