// The window suite's driver for the web page, and the suite's main: the real page's
// elements, made by the page's own view and form1.js, acted on through the DOM as a user
// acts on them (clicks, key events on the focused element), in headless Chromium.
// Every event runs at once inside the test that causes it, and window_suite.js answers
// each box as it opens. 144 dpi is the page at a zoom of 1.5, as a browser shows it on
// such a screen.

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <stdexcept>

#include "tests/window/window_driver.h"
#include "ui/web/modal_boxes.h"
#include "ui/web/page.h"

// The boxes, answered by window_suite.js as they open, before they return.
EM_JS(void, ShowAnsweredMessageBox,
      (const char16_t* text, const char16_t* title, int exclamation, const char* tag, int rightToLeft), {
          Module.form1.showMessage(UTF16ToString(text), UTF16ToString(title), !!exclamation, UTF8ToString(tag),
                                   !!rightToLeft);
      });
// The choice is read from windowSuite.answer after the call, not from what chooseColour returns;
// Number() makes it fit the int result.
EM_JS(int, ChooseAnsweredColour, (int current), {
    Module.form1.chooseColour(current);
    return Number(Module.windowSuite.answer);
});

namespace ui::web {

// Defined in ui::web, so page code that calls this function gets the box that the suite answers.
// The pointers need to last only for the call, as the script copies the texts into its own strings
// at once.
void ShowMessageBox(const std::u16string& text, const std::u16string& title, bool exclamation, const std::string& tag,
                    bool rightToLeft) {
    ShowAnsweredMessageBox(text.c_str(), title.c_str(), exclamation, tag.c_str(), rightToLeft);
}

int ChooseColourBox(int current) { return ChooseAnsweredColour(current); }

}  // namespace ui::web

namespace windowsuite {
namespace {

using emscripten::val;

// The dpi at which the page has a zoom of 100%.
constexpr int kBaseDpi = 96;

val Document() { return val::global("document"); }
val Form1Js() { return val::module_property("form1"); }
val Suite() { return val::module_property("windowSuite"); }

val Element(std::string_view id) {
    val element = Document().call<val>("getElementById", std::string(id));
    // getElementById gives null for an unknown id; throwing here names the id, where a later call
    // on null would not.
    if (element.isNull()) throw std::invalid_argument("the page has no element " + std::string(id));
    return element;
}

// "rgb(r, g, b)" as getComputedStyle writes it.
Rgb ParseRgb(const std::string& css) {
    // Matches both the rgb and the rgba form and ignores any alpha. "rgb(255, 0, 128)" gives the
    // channels 255, 0 and 128.
    static const std::regex rgb(R"(rgba?\((\d+), (\d+), (\d+))");
    std::smatch parts;
    if (!std::regex_search(css, parts, rgb)) throw std::runtime_error("not a colour: " + css);
    const auto channel = [&](int i) { return static_cast<std::uint8_t>(std::stoi(parts[i].str())); };
    return {channel(1), channel(2), channel(3)};
}

Rgb ComputedColour(const val& element) {
    // The computed style includes colours that come from a style sheet or a parent, which the
    // element's own style attribute would miss.
    return ParseRgb(val::global("getComputedStyle")(element)["color"].as<std::string>());
}

std::string Hex(Rgb c) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex = "#";
    for (const std::uint8_t channel : {c.red, c.green, c.blue}) {
        // The high four bits give the first digit and the low four the second, so 255, 0, 128
        // becomes "#ff0080".
        hex += kDigits[channel >> 4];
        hex += kDigits[channel & 15];
    }
    return hex;
}

// The page, its form1 object and the suite's records are global, so the driver itself keeps just
// the dpi and a beep baseline. Starting another driver replaces the page under an earlier one, so
// use one at a time.
class WebDriver final : public WindowDriver {
public:
    // A new page as a reload makes it: the last one's window and boxes gone, then the start.
    WebDriver() {
        for (const char* leftOver : {"#Form1", "dialog", "main.ended"}) {
            // querySelectorAll returns a fixed list, so removing elements does not shift the
            // indexes still to come.
            val found = Document().call<val>("querySelectorAll", std::string(leftOver));
            for (int i = 0; i < found["length"].as<int>(); ++i) found[i].call<void>("remove");
        }
        Document()["documentElement"]["style"].set("zoom", std::string(""));
        // The last page's C++ side is destroyed before calc_start runs, and its flags and the
        // suite's records are reset, so that nothing from the last test is read as this one's.
        ui::web::ThePage().reset();
        Form1Js().set("ended", false);
        Form1Js().set("timer1Running", false);
        Suite().set("boxes", val::array());
        Suite().set("colourChoice", val::null());
        Suite().set("colourDialogs", 0);
        Suite().set("colourDialogsModal", true);
        // The beep counter runs on from page to page, so its present value becomes this driver's
        // zero. Taken before the start, it leaves beeps during start-up counted.
        beepsAtStart_ = Form1Js()["beeps"].as<int>();
        calc_start();
        Element("T1").call<void>("focus");  // as the page does once started
    }

    void click(std::string_view key) override { Element(key).call<void>("click"); }
    int beeps() const override { return Form1Js()["beeps"].as<int>() - beepsAtStart_; }
    std::u16string display() const override { return Element("T1")["value"].as<std::u16string>(); }
    bool displayEndInSight() const override {
        const val t1 = Element("T1");
        // With text 300 wide in a box 200 wide, the end is in sight once the box has scrolled by
        // 100.
        return t1["scrollLeft"].as<int>() + t1["clientWidth"].as<int>() >= t1["scrollWidth"].as<int>();
    }
    // The reference belongs to the current page and dangles once a new driver resets it.
    const calc::CalcState& state() const override { return ui::web::ThePage()->presenter.state(); }

    void type(char16_t character) override {
        // Key events go to the focused element, so the display is focused whatever had the focus
        // before.
        Element("T1").call<void>("focus");
        val init = val::object();
        init.set("key", std::u16string(1, character));
        Suite().call<bool>("keyDown", init);
    }
    void tickTimer1() override { Form1Js().call<void>("tick"); }
    bool timer1Running() const override { return Form1Js()["timer1Running"].as<bool>(); }

    void choose(std::string_view item) override {
        // The item's menu is opened through its title first, as a user has to, and then the item
        // is clicked.
        Element(item)
            .call<val>("closest", std::string(".menu"))
            .call<val>("querySelector", std::string(".menu-title"))
            .call<void>("click");
        Element(item).call<void>("click");
    }
    void pressCtrl(char letter) override {
        val init = val::object();
        // A key event carries both the character and the physical key: for 'C' these are "c" and
        // "KeyC".
        init.set("key", std::string(1, static_cast<char>(std::tolower(letter))));
        init.set("code", std::string("Key") + static_cast<char>(std::toupper(letter)));
        init.set("ctrlKey", true);
        Suite().call<bool>("keyDown", init);
    }
    std::u16string menuCaption(std::string_view entry) const override {
        val element = Element(entry);
        val text = element.call<val>("querySelector", std::string(".text"));
        // An entry with a .text part is read from that alone, which leaves out whatever else the
        // entry holds; without one, the whole text is the caption.
        return (text.isNull() ? element : text)["textContent"].as<std::u16string>();
    }
    bool menuChecked(std::string_view item) const override { return Attribute(item, "aria-checked") == "true"; }
    // A missing attribute reads as an empty string, so an entry without aria-disabled is enabled,
    // just as one without aria-checked is unchecked.
    bool menuEnabled(std::string_view entry) const override { return Attribute(entry, "aria-disabled") != "true"; }
    bool ended() const override { return Form1Js()["ended"].as<bool>(); }

    // The frame's caption: the page's title says the same, but a browser strips its leading space.
    std::u16string windowCaption() const override {
        return Document()
            .call<val>("querySelector", std::string("#Form1 .caption"))["textContent"]
            .as<std::u16string>();
    }
    std::u16string caption(std::string_view key) const override {
        return Element(key)["textContent"].as<std::u16string>();
    }
    bool enabled(std::string_view control) const override { return !Element(control)["disabled"].as<bool>(); }
    std::u16string toolTip(std::string_view key) const override { return Element(key)["title"].as<std::u16string>(); }
    // The label the page gives: the browser names a control by it before its text.
    std::optional<std::u16string> accessibleName(std::string_view control) const override {
        const val label = Element(control).call<val>("getAttribute", std::string("aria-label"));
        // A control without a label answers with an empty name, not nullopt.
        return label.isNull() ? std::u16string() : label.as<std::u16string>();
    }
    PixelRect geometry(std::string_view control) const override {
        // closest() gives null outside the client area, and null reads as false. The failure is
        // not fatal: the rectangle is still returned.
        if (!Element(control).call<val>("closest", std::string(".client")).as<bool>())
            ADD_FAILURE() << control << " is not in the client area";
        return Rect(Element(control));
    }
    PixelRect clientArea() const override {
        return Rect(Document().call<val>("querySelector", std::string("#Form1 .client")));
    }
    int dpi() const override { return dpi_; }
    void moveToDpi(int dpi) override {
        dpi_ = dpi;
        // The zoom is a whole percentage: 144 * 100 / 96 gives "150%", and 96 gives "100%".
        Document()["documentElement"]["style"].set("zoom", std::to_string(dpi * 100 / kBaseDpi) + "%");
    }

    std::vector<ShownBox> takeBoxes() override {
        std::vector<ShownBox> boxes;
        val shown = Suite()["boxes"];
        for (int i = 0; i < shown["length"].as<int>(); ++i) {
            const val box = shown[i];
            const int icon = box["icon"].as<int>();
            boxes.push_back({box["title"].as<std::u16string>(), box["text"].as<std::u16string>(),
                             icon == 0   ? BoxIcon::None
                             : icon == 1 ? BoxIcon::Exclamation
                                         : BoxIcon::Other,
                             box["okButtonOnly"].as<bool>(), box["modalToForm"].as<bool>()});
        }
        // Taking the boxes empties the list, so each box is reported once and the next call gives
        // those opened since.
        Suite().set("boxes", val::array());
        return boxes;
    }
    void answerColorDialogs(std::optional<Rgb> choice) override {
        // A colour is passed as "#rrggbb" text, and no choice as null.
        Suite().set("colourChoice", choice ? val(Hex(*choice)) : val::null());
    }
    int colorDialogsOpened() const override { return Suite()["colourDialogs"].as<int>(); }
    bool colorDialogsModalToForm() const override { return Suite()["colourDialogsModal"].as<bool>(); }
    Rgb displayColour() const override { return ComputedColour(Element("T1")); }
    Rgb windowTextColour() const override { return ComputedColour(Element("Form1")); }

    std::string focus() const override {
        const val focused = Document()["activeElement"];
        // With nothing focused, browsers report the body as the active element; it lies outside
        // #Form1 and so counts as no focus.
        if (focused.isNull() || !focused.call<val>("closest", std::string("#Form1")).as<bool>()) return "";
        return focused["id"].as<std::string>();
    }
    void setFocus(std::string_view control) override { Element(control).call<void>("focus"); }
    void tab(bool backwards) override { Suite().call<void>("tab", backwards); }
    void pressFocused(FocusedKey key) override {
        // The space bar's key value is a space character while its code is "Space"; for Enter and
        // Escape the two are the same word.
        const char* const name = key == FocusedKey::Space ? " " : key == FocusedKey::Enter ? "Enter" : "Escape";
        const char* const code = key == FocusedKey::Space ? "Space" : name;
        Suite().call<void>("pressFocused", std::string(name), std::string(code));
    }

private:
    static std::string Attribute(std::string_view id, const char* name) {
        const val value = Element(id).call<val>("getAttribute", std::string(name));
        return value.isNull() ? "" : value.as<std::string>();
    }
    static PixelRect Rect(const val& element) {
        // The script returns four numbers in the order of PixelRect's members: left, top, width,
        // height.
        const val r = Suite().call<val>("geometry", element);
        return {r[0].as<int>(), r[1].as<int>(), r[2].as<int>(), r[3].as<int>()};
    }

    int beepsAtStart_ = 0;
    int dpi_ = kBaseDpi;
};

}  // namespace

std::unique_ptr<WindowDriver> StartForm1() { return std::make_unique<WebDriver>(); }

}  // namespace windowsuite

// Leaves the result on the window object, where a script in the browser can read it. It is set
// after the last test, so its presence also means that the run is over.
EM_JS(void, SuiteFinished, (int result), { window.suiteResult = result; });

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    SuiteFinished(result);
    return result;
}
