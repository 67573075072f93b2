// A page turned over another, as a page of a calendar is: an overlay that lifts the top picture from the
// bottom corner away to show the one below (up), or lays a new one down over the old (down).
//
//     auto* curl = new PageCurlView(before, after, PageCurlView::Direction::Up, screen);
//     curl->start(1000);   // deletes itself when done
#pragma once

#include <QImage>
#include <QVariantAnimation>
#include <QWidget>

namespace vantro::ui {

class PageCurlView : public QWidget {
    Q_OBJECT

public:
    enum class Direction { Up, Down };

    // `before` and `after`: the whole view as it was and as it is now.
    PageCurlView(QImage before, QImage after, Direction direction, QWidget* parent);

    void start(int milliseconds);
    // 0: `before` lies whole on top; 1: `after` alone.
    void setProgress(double progress);
    double progress() const { return m_progress; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_before;
    QImage m_after;
    Direction m_direction;
    double m_progress = 0;
    QVariantAnimation m_animation;
};

} // namespace vantro::ui
