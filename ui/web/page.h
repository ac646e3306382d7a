#pragma once
// The page's one Form1: its view and the presenter that draws through it, made by
// calc_start. The page's entry points (main.cpp) act on it; the window suite's driver
// reads its state and starts a new one for each test.

#include <optional>

#include "ui/form1_presenter.h"
#include "ui/web/form1.h"

namespace ui::web {

struct Page {
    Form1 view;
    Form1Presenter presenter{view};
};

std::optional<Page>& ThePage();

}  // namespace ui::web

extern "C" void calc_start();
