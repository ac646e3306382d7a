// The engine's key traces clicked through the window, each case on a new window
// in the scientific view, where every key is in reach: the shared trace runner
// checks the display, the boxes and the state after every line, and whether the
// line failed.

#include <vector>

#include "support/trace_file.h"
#include "support/trace_runner.h"
#include "tests/window/suite_support.h"

namespace windowsuite {
namespace {

// A trace's keys clicked on the window's keys, found by caption in the suite's table.
class WindowTarget final : public calc::TraceTarget {
public:
    explicit WindowTarget(WindowDriver& form) : form_(form) {}

    bool press(calc::Key key) override {
        const ExpectedKey* control = KeyOfCaption(calc::Caption(key));
        if (!control) {
            ADD_FAILURE() << "the suite has no key reading " << calc::Caption(key);
            return false;
        }
        const int beeps = form_.beeps();
        form_.click(control->name);
        return form_.beeps() != beeps;
    }
    std::u16string display() const override { return form_.display(); }
    std::vector<calc::ShownMessage> takeMessages() override {
        std::vector<calc::ShownMessage> messages;
        for (const ShownBox& box : form_.takeBoxes()) {
            // A box of another kind than the two the engine asks for shows as style -1.
            auto style = static_cast<calc::MessageStyle>(-1);
            if (box.okButtonOnly && box.modalToForm && box.icon == BoxIcon::None) style = calc::MessageStyle::Plain;
            if (box.okButtonOnly && box.modalToForm && box.icon == BoxIcon::Exclamation)
                style = calc::MessageStyle::Exclamation;
            messages.push_back({box.text, box.title, style});
        }
        return messages;
    }
    const calc::CalcState& state() const override { return form_.state(); }

private:
    WindowDriver& form_;
};

const std::vector<calc::TraceCase>& Traces() {
    static const std::vector<calc::TraceCase> traces = calc::ReadTraces(CALC_TRACE_DIR);
    return traces;
}

class WindowTraces : public WindowTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(WindowTraces, ClickedOnTheKeys) {
    form_->choose("Sci");
    WindowTarget target(*form_);
    EXPECT_EQ(calc::RunTraceCase(Traces()[GetParam()], target), "");
}

INSTANTIATE_TEST_SUITE_P(Traces, WindowTraces, testing::Range<std::size_t>(0, Traces().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) { return Traces()[info.param].name; });

}  // namespace
}  // namespace windowsuite
