// The key traces clicked on the window's keys: the display after every key, the
// message boxes the keys open (answered, their text, title and icon checked), the
// keys that fail, and the keyboard's ways of pressing a key.

#include <gtest/gtest.h>

#include "support/trace_file.h"
#include "support/utf8.h"
#include "tests/win32/form1_test_support.h"
#include "ui/menus.h"

using namespace win32test;

namespace {

class Form1Trace : public testing::TestWithParam<calc::TraceCase> {};

TEST_P(Form1Trace, ClickedOnTheKeys) {
    const calc::TraceCase& trace = GetParam();
    ASSERT_EQ(trace.error, "");
    StartedForm1 form;
    form.choose(ui::MenuRef("Sci").index);  // every key within reach
    for (const calc::TraceStep& step : trace.steps) {
        SCOPED_TRACE(testing::Message() << trace.file << ".trace:" << step.line);
        MessageBoxAnswerer answerer(form.window());
        const int beepsBefore = form.form().beeps();
        for (const calc::Key key : step.keys) form.click(calc::Caption(key));
        EXPECT_EQ(calc::ToUtf8(form.display()), calc::ToUtf8(step.display));
        EXPECT_EQ(form.form().beeps() - beepsBefore, step.failed ? 1 : 0) << "a failed key beeps";
        EXPECT_EQ(answerer.messages(), step.messages);
        for (const ShownBox& box : answerer.shown()) EXPECT_TRUE(box.modalToForm);
        for (const auto& [name, expected] : step.members)
            EXPECT_EQ(calc::ToUtf8(*calc::StateMember(form.form().state(), name)), calc::ToUtf8(expected)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Traces, Form1Trace, testing::ValuesIn(calc::ReadTraces(CALC_TRACE_DIR)),
                         [](const testing::TestParamInfo<calc::TraceCase>& info) { return info.param.name; });

TEST(Form1Keys, EnterAndSpacePressTheFocusedKey) {
    StartedForm1 form;
    SetFocus(form.keyWithCaption("7"));
    form.pressKey(VK_RETURN);
    EXPECT_EQ(form.display(), u"7");
    form.pressKey(VK_SPACE);
    EXPECT_EQ(form.display(), u"77");
    // Enter on the display presses nothing.
    SetFocus(form.t1());
    form.pressKey(VK_RETURN);
    EXPECT_EQ(form.display(), u"77");
}

TEST(Form1Keys, CeDoesNothing) {
    StartedForm1 form;
    form.click("1");
    form.click("CE");
    SendMessageW(form.window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(form.keyWithCaption("CE")), BN_CLICKED),
                 reinterpret_cast<LPARAM>(form.keyWithCaption("CE")));
    EXPECT_EQ(form.display(), u"1");
    EXPECT_EQ(form.form().beeps(), 0);
}

}  // namespace
