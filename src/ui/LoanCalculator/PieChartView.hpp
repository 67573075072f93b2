// The loan pie on a screen: interest against principal (drawn by PieChartDrawing).
#pragma once

#include <QWidget>

namespace vantro {
struct LoanPie;
}

namespace vantro::ui {

class PieChartView : public QWidget {
    Q_OBJECT

public:
    explicit PieChartView(QWidget* parent = nullptr);

    double principal() const { return m_principal; }
    double interest() const { return m_interest; }
    void setPie(const LoanPie& pie);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_principal = 0;
    double m_interest = 0;
};

} // namespace vantro::ui
