// Writes the window suite's hand-written figures and texts (tests/window/expected.h) as JSON for
// the page's tests (page_test.py), so that they have them from the one place the other tests
// read them from.
//   expected-json OUTPUT

#include <cstdio>
#include <string>
#include <string_view>

#include "tests/window/expected.h"
#include "tools/replay/json_text.h"

namespace {

using namespace windowsuite;

std::string Json(std::u16string_view text) {
    // The buffer starts at the bound for this text length; the writer returns the end of what it
    // wrote, and the resize cuts off the rest.
    std::string out(replay::JsonStringBound(text.size()), '\0');
    out.resize(static_cast<std::size_t>(replay::WriteJsonString(out.data(), text) - out.data()));
    return out;
}

// Each char is widened to one UTF-16 unit, which is right for ASCII alone; UTF-8 text would come
// out as separate wrong characters.
std::string Json(std::string_view ascii) { return Json(std::u16string(ascii.begin(), ascii.end())); }
std::string Json(int number) { return std::to_string(number); }
// A bare const char* would choose this overload over the string_view ones, because pointer to bool
// is a standard conversion. Pass literals as string views.
std::string Json(bool flag) { return flag ? "true" : "false"; }
std::string Json(const PixelRect& rect) {
    // A rectangle at 8, 16 that is 40 wide and 24 high becomes [8, 16, 40, 24]; the reader has to
    // know this order.
    return "[" + Json(rect.left) + ", " + Json(rect.top) + ", " + Json(rect.width) + ", " + Json(rect.height) + "]";
}
std::string Json(const Placed& placed) {
    // The dpi values are quoted because JSON object keys must be strings.
    return "{\"96\": " + Json(placed.at96) + ", \"144\": " + Json(placed.at144) + "}";
}

// A JSON array of each item as `write` gives it.
template <class Items, class Write>
std::string Array(const Items& items, Write write) {
    std::string out;
    // An empty `out` marks the first item, which gets the bracket; later ones get a comma. Items 1
    // and 2 build "[1", then "[1, 2", and the return adds "]". With no items `out` stays empty and
    // "[]" is returned.
    for (const auto& item : items) out += (out.empty() ? "[" : ", ") + write(item);
    return out.empty() ? "[]" : out + "]";
}
template <class Items>
std::string Texts(const Items& texts) {
    // Wrapped in a lambda because the overloaded name Json cannot be deduced as a template
    // argument, whereas Key or Outline can be passed directly.
    return Array(texts, [](const auto& text) { return Json(text); });
}

std::string Key(const ExpectedKey& key) {
    // The reader finds the values by these property names, so a rename here needs the same rename
    // there.
    return "{\"name\": " + Json(key.name) + ", \"caption\": " + Json(key.caption) + ", \"rect\": " + Json(key.rect) +
           ", \"focus_order\": " + Json(key.focusOrder) + ", \"function\": " + Json(key.function) +
           ", \"tool_tips\": " + Texts(key.toolTips) + ", \"names\": " + Texts(key.names) + "}";
}

std::string MenuEntry(const ExpectedMenuEntry& entry) {
    return "{\"name\": " + Json(entry.name) + ", \"at_start_up\": " + Json(entry.atStartUp) +
           ", \"captions\": " + Texts(entry.captions) + ", \"checked\": " + Json(entry.checked) +
           ", \"enabled\": " + Json(entry.enabled) + ", \"shortcut\": " + Json(entry.shortcut) + "}";
}

std::string FrameTexts(const ExpectedFrameTexts& texts) {
    return "{\"ok\": " + Texts(texts.ok) + ", \"cancel\": " + Texts(texts.cancel) +
           ", \"colour_title\": " + Texts(texts.colourTitle) + ", \"close\": " + Texts(texts.close) +
           ", \"exclamation\": " + Texts(texts.exclamation) + "}";
}

std::string Outline(const ExpectedOutline& outline) {
    return "{\"name\": " + Json(outline.name) + ", \"rect\": " + Json(outline.rect) + "}";
}

}  // namespace

int main(int argc, char** argv) {
    // The exit code is 2 for wrong usage, 1 when the file cannot be opened or fully written, and 0
    // otherwise.
    if (argc != 2) {
        std::fputs("usage: expected-json OUTPUT\n", stderr);
        return 2;
    }
    // The whole text is built in memory before the file is opened, so the output is written in one
    // call.
    const std::string out =
        "{\n\"dpis\": " + Array(kDpis, [](int dpi) { return Json(dpi); }) +
        ",\n\"language_tags\": " + Texts(kLanguageTags) + ",\n\"keys\": " + Array(kKeys, Key) +
        ",\n\"tool_tip_order\": " + Texts(kToolTipOrder) + ",\n\"display_names\": " + Texts(kDisplayNames) +
        ",\n\"display_standard\": " + Json(kDisplayStandard) +
        ",\n\"display_scientific\": " + Json(kDisplayScientific) + ",\n\"outlines\": " + Array(kOutlines, Outline) +
        ",\n\"client_height\": {\"96\": " + Json(kClientHeightAt96) + ", \"144\": " + Json(kClientHeightAt144) + "}" +
        ",\n\"menu_entries\": " + Array(kMenuEntries, MenuEntry) + ",\n\"div_messages\": " + Texts(kDivMessages) +
        ",\n\"operator_div_title\": " + Json(kOperatorDivTitle) + ",\n\"equals_div_title\": " + Json(kEqualsDivTitle) +
        ",\n\"equals_div_text\": " + Json(kEqualsDivText) + ",\n\"window_caption\": " + Json(kWindowCaption) +
        ",\n\"about_title\": " + Json(kAboutTitle) + ",\n\"about_text\": " + Json(kAboutText) +
        ",\n\"banner\": " + Json(kBanner) + ",\n\"frame_texts\": " + FrameTexts(kFrameTexts) + "\n}\n";
    // Binary mode keeps each newline a single byte on Windows too.
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file) return 1;
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose comes first so that the file is closed even after a short write. Its result counts as
    // well, since buffered bytes may fail to reach the disk only then.
    return std::fclose(file) == 0 && written ? 0 : 1;
}
