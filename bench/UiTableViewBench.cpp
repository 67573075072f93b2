// The table view with long lists: opening one (a reload and the first frame) and scrolling it a
// screenful per frame. Offscreen, with the screens' fonts when the tests' font setup is given.
#include "Common/Tables/TableView.hpp"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

using namespace vantro::ui;

class Numbers : public TableViewDataSource {
public:
    explicit Numbers(int rows) : m_rows(rows) {}
    int numberOfRowsInSection(TableView&, int) override { return m_rows; }
    TableViewCell* cellForRowAtIndexPath(TableView&, IndexPath path) override {
        auto* cell = new TableViewCell();
        cell->setText(QStringLiteral("Row %1").arg(path.row));
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
        return cell;
    }

private:
    int m_rows;
};

// Arg: rows.
void OpenList(benchmark::State& state) {
    Numbers rows(static_cast<int>(state.range(0)));
    QPixmap frame(320, 416);
    for (auto _ : state) {
        TableView table(TableView::Style::Plain);
        table.resize(320, 416);
        table.setDataSource(&rows);
        table.reloadData();
        table.render(&frame);
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(OpenList)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// Arg: rows. One frame: the list moved by a screenful and drawn.
void ScrollFrame(benchmark::State& state) {
    Numbers rows(static_cast<int>(state.range(0)));
    TableView table(TableView::Style::Plain);
    table.resize(320, 416);
    table.setDataSource(&rows);
    table.reloadData();
    QPixmap frame(320, 416);
    const int bottom = table.rectForRowAtIndexPath({0, static_cast<int>(state.range(0)) - 1}).bottom() - 416;
    int offset = 0;
    for (auto _ : state) {
        offset = offset + 416 > bottom ? 0 : offset + 416;
        table.setContentOffset(offset);
        table.render(&frame);
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(ScrollFrame)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
