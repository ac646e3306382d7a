// The engine's key traces clicked through the window: every case on a new window
// in the scientific view, which shows every key. After each key line T1 and the
// state show what the trace says, the message boxes the keys opened (answered with
// OK) are the trace's, and the window beeped exactly when the last key failed.

#include <QSignalSpy>
#include <QTest>
#include <string_view>
#include <vector>

#include "engine/keys.h"
#include "support/trace_file.h"
#include "tests/qt/window_test_support.h"
#include "ui/qt/qt_text.h"

using namespace windowtest;

namespace {

const std::vector<calc::TraceCase>& Traces() {
    static const std::vector<calc::TraceCase> traces = calc::ReadTraces(CALC_TRACE_DIR);
    return traces;
}

}  // namespace

class TraceWindowTest : public QObject {
    Q_OBJECT

private slots:
    void everyKeyShowsWhatTheTraceSays_data();
    void everyKeyShowsWhatTheTraceSays();
};

void TraceWindowTest::everyKeyShowsWhatTheTraceSays_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Traces().size(); ++i) {
        QTest::newRow(Traces()[i].name.c_str()) << static_cast<int>(i);
    }
}

void TraceWindowTest::everyKeyShowsWhatTheTraceSays() {
    QFETCH(int, index);
    const calc::TraceCase& trace = Traces()[static_cast<std::size_t>(index)];
    QCOMPARE(QString::fromStdString(trace.error), QString());

    const auto form = StartForm1();
    Choose(*form, "Sci");
    MessageBoxAnswerer answerer(*form);
    QSignalSpy beeped(form.get(), &ui::Form1::beeped);
    for (const calc::TraceStep& step : trace.steps) {
        const QString where = QStringLiteral("%1.trace:%2").arg(QString::fromStdString(trace.file)).arg(step.line);
        const qsizetype boxesBefore = answerer.summaries().size();
        for (std::size_t k = 0; k < step.keys.size(); ++k) {
            if (k + 1 == step.keys.size()) beeped.clear();
            const std::string_view caption = calc::Caption(step.keys[k]);
            ClickKeys(*form, {QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size()))});
        }
        const QString display = ui::ToQString(step.display);
        QVERIFY2(DisplayText(*form) == display, qPrintable(where + QStringLiteral(": T1 shows ") + DisplayText(*form)));
        QVERIFY2(ui::ToQString(form->state().Display) == display, qPrintable(where));
        QVERIFY2(beeped.count() == (step.failed ? 1 : 0), qPrintable(where + QStringLiteral(": the beep")));
        const QStringList boxes = answerer.summaries().mid(boxesBefore);
        const QStringList expectedBoxes = Summaries(step.messages);
        QVERIFY2(
            boxes == expectedBoxes,
            qPrintable(where +
                       QStringLiteral(": the boxes [%1], not [%2]").arg(boxes.join(u','), expectedBoxes.join(u','))));
        for (const auto& [name, expected] : step.members) {
            const QString shown = ui::ToQString(*calc::StateMember(form->state(), name));
            QVERIFY2(shown == ui::ToQString(expected),
                     qPrintable(where + QStringLiteral(": %1 is \"%2\"").arg(QString::fromStdString(name), shown)));
        }
    }
    QCOMPARE(answerer.unexpected(), QStringList());
}

QTEST_MAIN(TraceWindowTest)
#include "trace_window_test.moc"
