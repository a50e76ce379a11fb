// The site grid model.
#include "core/site_grid.h"

#include "platform/legacy_text.h"

namespace core {

// Every cell starts with null text and CellData's default colours; each row starts with an empty
// tip and the default warning colour.
SiteGrid::SiteGrid(QObject *parent) : QObject(parent) {}

// Labels count from 2, not 0: row 9 with label 10 is valid, while row 10 or label 1 is not.
bool SiteGrid::valid(int row, int label) {
    return row >= 0 && row < Rows && label >= FirstCell && label <= LastCell;
}

// An address outside the grid is the runtime's subscript fault.
static void check(int row, int label) {
    // A bad address throws before any array is touched.
    if (!SiteGrid::valid(row, label)) throw vb::Error(vb::Error::SubscriptRange);
}

QString SiteGrid::cell(int row, int label) const {
    check(row, label);
    return rows_[row].cells[label - FirstCell].text;
}

void SiteGrid::setCell(int row, int label, const QString &text) {
    check(row, label);
    QString &t = rows_[row].cells[label - FirstCell].text;
    // Nullness is compared too, so turning an empty string into a null one, as clearRow writes,
    // still emits cellChanged.
    if (t == text && t.isNull() == text.isNull()) return;
    t = text;
    emit cellChanged(row, label);
}

QString SiteGrid::tip(int row) const {
    // Row-level values are checked with Label2, which is always a valid label, so only the row
    // index can fail.
    check(row, Label2);
    return rows_[row].tip;
}

void SiteGrid::setTip(int row, const QString &text) {
    check(row, Label2);
    if (rows_[row].tip == text) return;
    rows_[row].tip = text;
    emit tipChanged(row);
}

uint32_t SiteGrid::warning(int row) const {
    check(row, Label2);
    return rows_[row].warning;
}

void SiteGrid::setWarning(int row, uint32_t colour) {
    check(row, Label2);
    if (rows_[row].warning == colour) return;
    rows_[row].warning = colour;
    emit warningChanged(row);
}

uint32_t SiteGrid::foreColor(int row, int label) const {
    check(row, label);
    return rows_[row].cells[label - FirstCell].fore;
}

uint32_t SiteGrid::backColor(int row, int label) const {
    check(row, label);
    return rows_[row].cells[label - FirstCell].back;
}

void SiteGrid::setForeColor(int row, int label, uint32_t colour) {
    check(row, label);
    uint32_t &c = rows_[row].cells[label - FirstCell].fore;
    if (c == colour) return;
    c = colour;
    emit colourChanged(row, label);
}

void SiteGrid::setBackColor(int row, int label, uint32_t colour) {
    check(row, label);
    uint32_t &c = rows_[row].cells[label - FirstCell].back;
    if (c == colour) return;
    c = colour;
    emit colourChanged(row, label);
}

// Each cell goes through setCell, so one signal goes out per cell that actually changes; colours,
// the tip and the warning keep their values.
void SiteGrid::clearRow(int row) {
    for (int label = FirstCell; label <= LastCell; ++label)
        setCell(row, label, QString());
}

void SiteGrid::clearAll() {
    for (int row = 0; row < Rows; ++row)
        clearRow(row);
}

} // namespace core
