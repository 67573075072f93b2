// The Days Until counter: "D%+d" on black flip-clock tiles, orange while the day lies ahead, grey from
// the day on. Transparent around the tiles and through the band that splits them.
#pragma once

#include <QWidget>

namespace vantro::ui {

class FlipNumberView : public QWidget {
    Q_OBJECT

public:
    explicit FlipNumberView(QWidget* parent = nullptr);

    long long dday() const { return m_dday; }
    void setDday(long long dday);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    long long m_dday = 0;
};

} // namespace vantro::ui
