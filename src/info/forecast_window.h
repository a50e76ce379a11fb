// The forecast window WForcast: a small frameless window fitted to its text, showing one
// place's local forecast cut from the zone forecast product, or the sun, moon and planets
// rise-and-set table; a click in the text or any key closes it.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QLabel;
class QPlainTextEdit;

namespace info {

// The heading and forecast as PutTextIn writes them.
QString Zone_Forecast_Text(const QString &segment, const QString &cityName);
// The zone forecast of a city as PutText finds it in the zone product: the PutTextIn text,
// the no-forecast text, or nothing when a zone group has no "$$" after it.
QString Find_Zone_Forecast(const QString &product, const QString &cityName, const QString &zone);

class WForcast : public QDialog {
    Q_OBJECT
  public:
    explicit WForcast(QWidget *owner = nullptr);

    void ShowPlanets(const QString &TheText);
    void PutText(const QString &TheText, const QString &CityName, const QString &Zone);
    void PutTextIn(const QString &TheText, const QString &CityName);

    // Text1 as stored (CR LF line ends), and setting it.
    QString Text() const { return text_; }
    void setText(const QString &text);
    // The lines of Text1 as the box shows them (wrapped lines counted).
    int LineCount() const;
    // Forecast fit (13 pixels a line) and planets fit (15).
    void Fit(int pixelsPerLine);

    QPlainTextEdit *Text1;
    std::array<QLabel *, 9> ThePlanets{};

    // Shows the window modal; tests look at it instead.
    static std::function<void(WForcast &)> ShowModal;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QString text_;
};

// "Local 3 Day Forcast" of the row's pop-up menu: the zone forecast of the row's place.
void Show_Zone_Forecast(int row, QWidget *owner);
// "Sun-Moon-Planets Rise/Set" for the options' zip code.
void mnuSmPrS_Click(const QString &zipCode, QWidget *owner);

// The rise-and-set page of a zip code.
QString Rise_Set_Address(const QString &zipCode);

} // namespace info
