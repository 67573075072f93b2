// One block of the schedule screen: up to 32 rows of 32 points (number, month, principal, interest,
// balance), banded every second row; with no rows, 12 empty rows and "Please fill out your loan
// information.".
#pragma once

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace vantro::ui {

class LoanScheduleView : public QWidget {
    Q_OBJECT

public:
    // Column widths: 32, 66, 74, 62 and 86 points.
    static constexpr int kColumns[5] = {32, 66, 74, 62, 86};
    static constexpr int kRowHeight = 32;

    explicit LoanScheduleView(QWidget* parent = nullptr);

    // The block's rows as texts (number, date, principal, interest, balance); empty for none.
    void setRows(std::int64_t block, std::vector<QStringList> rows, double textSize);
    std::int64_t block() const { return m_block; }
    const std::vector<QStringList>& rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int64_t m_block = -1;
    std::vector<QStringList> m_rows;
    double m_textSize = 13;
};

// The column headings over the schedule: "#", "Date", "Principal", "Interest", "Balance".
class LoanScheduleReportHeaderView : public QWidget {
    Q_OBJECT

public:
    explicit LoanScheduleReportHeaderView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vantro::ui
