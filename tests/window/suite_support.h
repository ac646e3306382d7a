#pragma once
// What the window suite's tests share: a started window for each test, keys
// clicked by caption, and texts that GoogleTest prints readably.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "support/utf8.h"
#include "tests/window/expected.h"
#include "tests/window/window_driver.h"

namespace windowsuite {

// UTF-8, so that a difference prints as text.
inline std::string U8(std::u16string_view text) { return calc::ToUtf8(text); }

// Every member, so that a comparison names the one that differs.
std::string StateText(const calc::CalcState& state);

class WindowTest : public testing::Test {
protected:
    // One click on each key, by its caption in the suite's table.
    void click(std::initializer_list<std::string_view> captions);
    std::string displayText() const { return U8(form_->display()); }

    std::unique_ptr<WindowDriver> form_ = StartForm1();
};

}  // namespace windowsuite
