// A label as the original windows had it: caption, back and fore colours kept as stored
// colour values, click and mouse-up events, and optionally a font that shrinks so a long
// caption fits its width instead of being cut.
#pragma once

#include <QLabel>
#include <cstdint>

namespace platform {

class FormLabel : public QLabel {
    Q_OBJECT
  public:
    explicit FormLabel(const QString &caption = QString(), QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);
    // Colours as 0x00BBGGRR values or system colours (0x80000012 button text, ...).
    uint32_t BackColor() const { return back_; }
    void setBackColor(uint32_t colour);
    uint32_t ForeColor() const { return fore_; }
    void setForeColor(uint32_t colour);
    // Shrinks the font (down to a floor) until the caption fits the label's width.
    void setFitToWidth(bool on);

  signals:
    void clicked();
    // The back colour took a new value.
    void backColorChanged(uint32_t colour);
    void mouseUp(Qt::MouseButton button, const QPoint &globalPos);

  protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void applyColours();
    void fit();

    uint32_t back_ = 0x8000000F;
    uint32_t fore_ = 0x80000012;
    bool backSet_ = false;
    bool fit_ = false;
    QFont baseFont_;
};

} // namespace platform
