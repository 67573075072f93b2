// A row of the Days Until list: the entry's picture fitted into the image area, the title in bold
// 20-point type, and below it the count "D %+d" (orange ahead, grey from the day on) and the day in the
// locale's full date style.
#pragma once

#include "Common/Tables/TableView.hpp"
#include "DDay/DDayTable.hpp"

#include <QImage>

namespace vantro::ui {

class DDayTableCell : public TableViewCell {
    Q_OBJECT

public:
    static constexpr const char* kReuseIdentifier = "CellDDay";

    DDayTableCell(DDayRow row, QImage picture, QWidget* parent = nullptr);
    const DDayRow& row() const { return m_row; }
    QString accessibleText() const override;

protected:
    void paintContent(QPainter& painter, const QRectF& content) override;

private:
    DDayRow m_row;
    QImage m_picture;
};

} // namespace vantro::ui
