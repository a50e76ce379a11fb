// The site grid: ten rows of current conditions (place, sky, temperature, dew point,
// humidity, wind, pressure, remarks, UV) with each cell's colours, the row tip and the
// warning indicator. The main window binds to it; the parser and the refresh pass write it.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

namespace core {

// Cells are addressed by the number of their label array: 2 (place) to 10 (UV).
enum Cell : int {
    Label2 = 2,  // "CITY"
    Label3 = 3,  // "SKY/WX"
    Label4 = 4,  // "TEMP"
    Label5 = 5,  // "DEW"
    Label6 = 6,  // "RH"
    Label7 = 7,  // "WIND"
    Label8 = 8,  // "PRES"
    Label9 = 9,  // "REMARKS"
    Label10 = 10 // "UV"
};

class SiteGrid : public QObject {
    Q_OBJECT
  public:
    static constexpr int Rows = 10;
    static constexpr int FirstCell = Label2;
    static constexpr int LastCell = Label10;

    explicit SiteGrid(QObject *parent = nullptr);

    QString cell(int row, int label) const;
    void setCell(int row, int label, const QString &text);
    // The place cell's tool tip.
    QString tip(int row) const;
    void setTip(int row, const QString &text);
    // S_Warning's back colour.
    uint32_t warning(int row) const;
    void setWarning(int row, uint32_t colour);
    uint32_t foreColor(int row, int label) const;
    uint32_t backColor(int row, int label) const;
    void setForeColor(int row, int label, uint32_t colour);
    void setBackColor(int row, int label, uint32_t colour);

    // Empties Label2 to Label10 of one row (or all rows); selectors and indicators stay.
    void clearRow(int row);
    void clearAll();
    // True when the row and label address a cell.
    static bool valid(int row, int label);

  signals:
    void cellChanged(int row, int label);
    void tipChanged(int row);
    void warningChanged(int row);
    void colourChanged(int row, int label);

  private:
    struct CellData {
        QString text;
        uint32_t fore = 0x80000012;
        uint32_t back = 0x8000000F;
    };
    struct Row {
        std::array<CellData, LastCell - FirstCell + 1> cells;
        QString tip;
        uint32_t warning = 0x8000000F;
    };
    std::array<Row, Rows> rows_;
};

} // namespace core
