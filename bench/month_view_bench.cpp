// One repaint of the calendar control's month view (day grid with lunar days, festivals and the
// selected day, weekday header, solar-term bar and lunar title) into an image, as a property put
// of Big or a resize draws it.

#include "calendar_control/widget/month_model.h"
#include "calendar_control/widget/month_painter.h"
#include "calendar_control/widget/selvane_properties.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void paintMonth(benchmark::State& state, const QDateTime& value)
{
    const qm::selvane::MonthModel model;
    qm::selvane::SelvaneProperties properties;
    properties.value = value;
    QImage image(model.width(), qm::selvane::MonthModel::kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        qm::selvane::MonthPainter(model, properties).drawAll(painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// January 2004: 元旦, 小年 and 春节 in the grid, 小寒 and 大寒 in the bar.
void BM_MonthViewRepaint(benchmark::State& state)
{
    paintMonth(state, QDateTime(QDate(2004, 1, 22), QTime(0, 0)));
}
BENCHMARK(BM_MonthViewRepaint)->Unit(benchmark::kMicrosecond);

// The model alone: cells, lunar lines, title and bar texts without drawing.
void BM_MonthModelTexts(benchmark::State& state)
{
    const qm::selvane::MonthModel model;
    const QDateTime value(QDate(2004, 1, 22), QTime(0, 0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.dayCells(value));
        benchmark::DoNotOptimize(model.termBar(value));
        benchmark::DoNotOptimize(model.title(value));
    }
}
BENCHMARK(BM_MonthModelTexts)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
