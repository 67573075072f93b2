// The report screen's type switch: ".TSV   .TXT" over "bg_seg.png" (94 x 34 points) with the knob
// "bg_seg_on.png" (44 x 36) over the chosen half. A tap or a drag of the knob chooses; a release beyond
// x = 48 chooses ".txt".
#pragma once

#include <QWidget>
#include <functional>

namespace vantro::ui {

class LoanFileTypeSwitch : public QWidget {
    Q_OBJECT

public:
    explicit LoanFileTypeSwitch(QWidget* parent = nullptr);

    bool fileTypeCSV() const { return m_csv; }
    // `setToCSV` / `setToTXT` without telling `onChange`.
    void setFileTypeCSV(bool csv, bool animated = false);
    double knobX() const { return m_knobX; }

    std::function<void(bool csv)> onChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_csv = false;
    double m_knobX = 47;
    bool m_fileTypeTouchOn = false;
};

} // namespace vantro::ui
