// A framed colour sample whose back colour is kept as a stored colour value (0x00BBGGRR,
// or a system colour with the top bit set).
#pragma once

#include <QFrame>
#include <cstdint>

namespace shell {

class ColourSample : public QFrame {
    Q_OBJECT
  public:
    explicit ColourSample(uint32_t colour, QWidget *parent = nullptr);
    uint32_t BackColor() const { return colour_; }
    void setBackColor(uint32_t colour);
    QSize sizeHint() const override { return {48, 20}; }

  signals:
    void backColorChanged(uint32_t colour);

  private:
    uint32_t colour_;
};

} // namespace shell
