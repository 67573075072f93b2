// The loan pie: interest against principal, with the share of each in percent.
#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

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

    // Draws the pie in `rect`; nothing unless the pie is drawn (LoanPie::drawn).
    static void draw(QPainter& painter, const QRectF& rect, const LoanPie& pie);
    static QColor interestColor();
    static QColor principalColor();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_principal = 0;
    double m_interest = 0;
};

} // namespace vantro::ui
