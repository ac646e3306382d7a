// A key on a long display: the digit "7" clicked, then "Back Space", each followed by
// the window's repaint of what changed, on Qt's offscreen platform, on displays of 30,
// 100,000 and 1,000,000 characters. The box holds at most 1024 of them, so the long
// displays should cost about what the short one does.
//
// Run: build/bin/long_display_bench (pin it to a core with taskset for steadier figures)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include "engine/keys.h"
#include "support/recording_messages.h"
#include "ui/qt/form1.h"

namespace {

void KeyOnDisplayOf(benchmark::State& run) {
    ui::Form1 form;
    form.show();
    // The digits go through the engine's keys on the window's own state: through
    // the window, each would be shown.
    auto& state = const_cast<calc::CalcState&>(form.state());
    calc::NoMessages messages;
    for (std::int64_t i = 1; i < run.range(0); ++i) calc::press(state, calc::Key::Digit9, messages);
    QWidget* client = form.centralWidget();
    auto* seven = form.findChild<QPushButton*>(QStringLiteral("Command4"));
    auto* backSpace = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    seven->click();
    client->repaint();
    for (auto _ : run) {
        seven->click();
        client->repaint();
        backSpace->click();
        client->repaint();
    }
    run.counters["display"] = double(form.state().Display.size());
}

BENCHMARK(KeyOnDisplayOf)->Arg(30)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
