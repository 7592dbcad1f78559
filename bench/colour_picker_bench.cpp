// The colour picker's 50 ms tick on a real X server (the X11 screen reading, not a fake): one
// sample after a move (the pointer read, the one-pixel read and the label and swatch updates), and
// a tick with the pointer still (the pointer read only). Needs an X display: run it through
// bench/colour_picker.sh, which starts a private Xvfb.
#include "colour_picker/forms/form1.h"
#include "platform/linux/x11_screen_sampler.h"

#include <QApplication>
#include <QLabel>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// The real pointer is read every time, as a tick does, but reported moved by one pixel on every
// other read, so each tick samples; the pixels are read from the real screen.
class MovingPointer final : public qm::ScreenSampler
{
public:
    QPoint pointerPosition() const override
    {
        const QPoint real = m_screen.pointerPosition();
        m_odd = !m_odd;
        return real + QPoint(m_odd ? 1 : 0, 0);
    }
    std::optional<QRgb> pixelAt(QPoint point) const override { return m_screen.pixelAt(point); }

private:
    qm::X11ScreenSampler m_screen;
    mutable bool m_odd = false;
};

void BM_SampleAfterMove(benchmark::State& state)
{
    MovingPointer screen;
    qm::Form1 form(screen);
    form.Timer1().stop();
    form.show();
    QApplication::processEvents();
    for (auto _ : state)
        form.tick();
    benchmark::DoNotOptimize(form.LbDat(8)->text());
}
BENCHMARK(BM_SampleAfterMove)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_TickPointerStill(benchmark::State& state)
{
    qm::X11ScreenSampler screen;
    qm::Form1 form(screen);
    form.Timer1().stop();
    form.show();
    QApplication::processEvents();
    form.tick();
    for (auto _ : state)
        form.tick();
}
BENCHMARK(BM_TickPointerStill)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "bench_colour_picker: needs an X display (run bench/colour_picker.sh)\n");
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
