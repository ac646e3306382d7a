// The window as start-up leaves it: its frame, place and size, every control's
// place, caption, state and font, and the order the focus runs through them.

#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "tests/win32/form1_test_support.h"
#include "ui/brand.h"
#include "ui/controls.h"
#include "ui/menus.h"
#include "ui/win32/win32_text.h"

using namespace win32test;

namespace {

// Half a pixel at 96 dpi: a few figures (5900, 5660) are not whole pixels.
constexpr int kHalfPixel = 7;

void ExpectPlacedAt(HWND control, const ui::TwipsRect& expected) {
    const ui::TwipsRect actual = ClientTwips(control);
    EXPECT_NEAR(actual.left, expected.left, kHalfPixel);
    EXPECT_NEAR(actual.top, expected.top, kHalfPixel);
    EXPECT_NEAR(actual.width, expected.width, kHalfPixel);
    EXPECT_NEAR(actual.height, expected.height, kHalfPixel);
}

// Whether the middle of a control lies inside its window's client area.
bool InSight(const StartedForm1& form, HWND control) {
    RECT client;
    GetClientRect(form.window(), &client);
    const ui::TwipsRect r = ClientTwips(control);
    const POINT middle{(r.left + r.width / 2) / 15, (r.top + r.height / 2) / 15};
    return IsChild(form.window(), control) && PtInRect(&client, middle);
}

// The width of the title bar's icon.
int SmallIconWidth(HWND window) {
    ICONINFO icon{};
    if (!GetIconInfo(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_SMALL, 0)), &icon)) return 0;
    BITMAP bitmap{};
    GetObjectW(icon.hbmColor ? icon.hbmColor : icon.hbmMask, sizeof bitmap, &bitmap);
    DeleteObject(icon.hbmColor);
    DeleteObject(icon.hbmMask);
    return bitmap.bmWidth;
}

// What a screen reader reads of a control: its name, and whether it is off the screen.
struct Heard {
    std::u16string name;
    bool offScreen;
};

Heard HeardOf(HWND control) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))))
        return {u"(no accessible object)", false};
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    accessible->get_accName(self, &name);
    VARIANT state{};
    accessible->get_accState(self, &state);
    Heard heard{name ? std::u16string(ui::win32::U16(name)) : u"",
                state.vt == VT_I4 && (state.lVal & STATE_SYSTEM_OFFSCREEN) != 0};
    SysFreeString(name);
    accessible->Release();
    return heard;
}

std::u16string AccessibleName(HWND control) { return HeardOf(control).name; }

LOGFONTW FontOf(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

}  // namespace

TEST(Form1Layout, FrameSizeAndPlace) {
    StartedForm1 form;
    const auto style = static_cast<DWORD>(GetWindowLongW(form.window(), GWL_STYLE));
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME) << "the border is fixed";
    EXPECT_EQ(WindowText(form.window()), ui::kWindowCaption);
    EXPECT_NE(GetClassLongPtrW(form.window(), GCLP_HICON), 0) << "the program's icon";
    EXPECT_NE(GetClassLongPtrW(form.window(), GCLP_HICONSM), 0) << "the program's icon";

    EXPECT_EQ(form.outerWidthTwips(), ui::kOuterWidthAfterStartUp);
    RECT client;
    GetClientRect(form.window(), &client);
    EXPECT_EQ(client.bottom * 15, ui::kClientHeight);
    POINT corner{0, 0};
    ClientToScreen(form.window(), &corner);
    EXPECT_EQ(corner.x * 15, ui::kClientLeftWhenCreated);
    EXPECT_EQ(corner.y * 15, ui::kClientTopWhenCreated);
}

TEST(Form1Layout, EveryControlInPlaceWithItsCaptionAndState) {
    StartedForm1 form;
    ExpectPlacedAt(form.t1(), ui::kDisplayRect);
    for (std::size_t row = 0; row < ui::kKeyControls.size(); ++row) {
        const ui::KeyControl& control = ui::kKeyControls[row];
        SCOPED_TRACE(std::string(control.name));
        const HWND key = form.key(row);
        ASSERT_NE(key, nullptr);
        ExpectPlacedAt(key, control.rect);
        EXPECT_EQ(WindowText(key), std::u16string(ui::win32::U16(ui::win32::Wide(ui::Caption(control)))));
        EXPECT_EQ(IsWindowEnabled(key) != FALSE, control.key.has_value()) << "only CE is disabled";
        EXPECT_TRUE(IsWindowVisible(key)) << "the scientific keys are out of sight, not hidden";
        EXPECT_EQ(form.toolTip(row), u"");
    }
}

TEST(Form1Layout, AScreenReaderHearsEachControlsNameInEachLanguageAndWhichKeysAreOffTheScreen) {
    StartedForm1 form;
    // The first question of a client hands the names to the accessibility layer.
    const std::u16string displayName = AccessibleName(form.t1());
    // Wine 8 makes the property service, but it keeps nothing and answers E_NOTIMPL
    // (and its own objects report no key off the screen): there, that the names
    // reached the service is all one can see.
    const HRESULT result = form.form().accessibilityResult();
    ASSERT_TRUE(result == S_OK || result == E_NOTIMPL) << "HRESULT 0x" << std::hex << result;
    if (result == E_NOTIMPL) GTEST_SKIP() << "the accessibility layer keeps no annotations to read back";

    struct Named {
        const char* caption;
        std::u16string_view english;
        std::u16string_view persian;
    };
    const Named named[] = {
        {"_", u"Subtract", u"تفريق"},
        {"+/-", u"Change sign", u"مثبت/منفي"},
        {"Back Space", u"Back Space", u"بازگشت"},
        {"Sqr", u"Square root", u"جذر"},
        {"CDec", u"Decimal", u"مبناي 10"},
        {"CE", u"Clear entry", u"پاک کردن ورودي"},
        {"7", u"7", u"7"},
    };
    EXPECT_EQ(displayName, u"Display");
    for (const Named& key : named) EXPECT_EQ(AccessibleName(form.keyWithCaption(key.caption)), key.english);
    form.choose(ui::MenuRef("Lang").index);
    for (const Named& key : named) EXPECT_EQ(AccessibleName(form.keyWithCaption(key.caption)), key.persian);
    EXPECT_EQ(AccessibleName(form.t1()), u"نمايشگر");

    // The keys beyond the standard view's edge are off the screen, and only there.
    EXPECT_TRUE(HeardOf(form.keyWithCaption("Sin")).offScreen);
    EXPECT_FALSE(HeardOf(form.keyWithCaption("7")).offScreen);
    form.choose(ui::MenuRef("Sci").index);
    EXPECT_FALSE(HeardOf(form.keyWithCaption("Sin")).offScreen);
    form.choose(ui::MenuRef("standard").index);
    EXPECT_TRUE(HeardOf(form.keyWithCaption("Sin")).offScreen);
}

TEST(Form1Layout, DisplayIsALockedRightAlignedLineThatKeepsItsSelection) {
    StartedForm1 form;
    const auto style = static_cast<DWORD>(GetWindowLongW(form.t1(), GWL_STYLE));
    EXPECT_TRUE(style & ES_READONLY);
    EXPECT_TRUE(style & ES_RIGHT);
    EXPECT_TRUE(style & ES_NOHIDESEL);
    EXPECT_FALSE(style & ES_MULTILINE);
    EXPECT_EQ(form.display(), u"");
    EXPECT_EQ(GetFocus(), form.t1()) << "the display takes the focus first";
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &thread));
    EXPECT_EQ(thread.hwndCaret, form.t1()) << "and shows its caret";
}

TEST(Form1Layout, FontsWithTheArabicCharacterSetAndPersianLetters) {
    StartedForm1 form;
    // 12 pt and 8.25 pt at 96 dpi.
    const LOGFONTW display = FontOf(form.t1());
    EXPECT_EQ(display.lfHeight, -16);
    EXPECT_EQ(display.lfCharSet, ARABIC_CHARSET);
    EXPECT_EQ(display.lfWeight, FW_NORMAL);
    const LOGFONTW keys = FontOf(form.key(0));
    EXPECT_EQ(keys.lfHeight, -11);
    EXPECT_EQ(keys.lfCharSet, ARABIC_CHARSET);

    // The face actually drawn has the letters of the Persian texts.
    const HDC dc = GetDC(form.window());
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(form.t1(), WM_GETFONT, 0, 0)));
    const wchar_t persian[] = L"\u067E\u06A9\u064A\u0698\u06AF";  // peh, keheh, yeh, jeh, gaf
    WORD glyphs[std::size(persian) - 1];
    GetGlyphIndicesW(dc, persian, static_cast<int>(std::size(glyphs)), glyphs, GGI_MARK_NONEXISTING_GLYPHS);
    wchar_t face[LF_FACESIZE];
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, previous);
    ReleaseDC(form.window(), dc);
    for (const WORD glyph : glyphs) EXPECT_NE(glyph, 0xFFFF) << "face " << face;
}

TEST(Form1Layout, TabRunsThroughTheKeysInSightInTheirFocusOrder) {
    for (const bool scientific : {false, true}) {
        SCOPED_TRACE(scientific ? "scientific view" : "standard view");
        StartedForm1 form;
        if (scientific) form.choose(ui::MenuRef("Sci").index);
        std::vector<std::size_t> rows;
        for (std::size_t row = 0; row < ui::kKeyControls.size(); ++row)
            if (ui::kKeyControls[row].key && InSight(form, form.key(row)))
                rows.push_back(row);  // a disabled key takes no focus
        std::ranges::sort(rows, {}, [](std::size_t row) { return ui::kKeyControls[row].focusOrder; });

        ASSERT_EQ(GetFocus(), form.t1());
        for (const std::size_t row : rows) {
            form.pressKey(VK_TAB);
            EXPECT_EQ(GetFocus(), form.key(row)) << ui::kKeyControls[row].name;
        }
        form.pressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), form.t1()) << "round to the display again";
    }
}

TEST(Form1Layout, NoKeyOutOfSightTakesTheFocusOrAPressInTheStandardView) {
    StartedForm1 form;
    // "2 +" with the mouse, which leaves the focus on "+", the last key in sight;
    // then Tab, Space and Enter: "Sin" lies beyond the window's edge and runs nothing.
    form.click("2");
    const HWND plus = form.keyWithCaption("+");
    SetFocus(plus);
    form.pressKey(VK_SPACE);
    form.pressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), form.t1());
    form.pressKey(VK_SPACE);
    form.pressKey(VK_RETURN);
    EXPECT_EQ(form.display(), u"2") << "not the sine of 2";

    // Wherever the focus is, Tab and Shift+Tab and the arrow keys keep it in sight.
    for (std::size_t row = 0; row < ui::kKeyControls.size(); ++row) {
        if (!InSight(form, form.key(row)) || !ui::kKeyControls[row].key) continue;
        for (const WPARAM move : {VK_TAB, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) {
            SetFocus(form.key(row));
            form.pressKey(move);
            EXPECT_TRUE(InSight(form, GetFocus())) << ui::kKeyControls[row].name << " then key " << move;
        }
        SetFocus(form.key(row));
        form.pressWithShift(VK_TAB);
        EXPECT_TRUE(InSight(form, GetFocus())) << ui::kKeyControls[row].name << " then Shift+Tab";
    }
    SetFocus(form.t1());
    form.pressWithShift(VK_TAB);
    EXPECT_TRUE(InSight(form, GetFocus())) << "Shift+Tab from the display";
}

TEST(Form1Layout, TheFocusLeavesAKeyThatTheStandardViewPutsOutOfSight) {
    StartedForm1 form;
    form.choose(ui::MenuRef("Sci").index);
    SetFocus(form.keyWithCaption("Sin"));
    EXPECT_TRUE(form.pressWithCtrl('S'));
    EXPECT_EQ(GetFocus(), form.t1());
    form.pressKey(VK_SPACE);
    form.pressKey(VK_RETURN);
    EXPECT_EQ(form.display(), u"");
}

TEST(Form1Layout, TheFocusComesBackWhereItWasAfterABoxAndAfterAMinimise) {
    StartedForm1 form;
    // A box takes the focus away while it is open, and gives it back to the key.
    SetFocus(form.keyWithCaption("5"));
    {
        MessageBoxAnswerer answerer(form.window());
        form.choose(ui::MenuRef("Ab").index);
        ASSERT_EQ(answerer.shown().size(), 1u);
    }
    EXPECT_EQ(GetFocus(), form.keyWithCaption("5"));

    // Later the focus is on another key when the window is minimised.
    SetFocus(form.keyWithCaption("7"));
    SendMessageW(form.window(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(IsIconic(form.window()));
    SendMessageW(form.window(), WM_SYSCOMMAND, SC_RESTORE, 0);
    SetForegroundWindow(form.window());
    ASSERT_FALSE(IsIconic(form.window()));
    EXPECT_EQ(GetFocus(), form.keyWithCaption("7"));
}

TEST(Form1Layout, AMoveToAScreenOfAnotherDpiSizesEverythingFromTwipsAgain) {
    StartedForm1 form;
    EXPECT_EQ(SmallIconWidth(form.window()), 16);
    constexpr UINT kDpi = 144;  // 10 twips a pixel
    RECT suggested;
    GetWindowRect(form.window(), &suggested);
    suggested.right = suggested.left + (suggested.right - suggested.left) * 3 / 2;
    suggested.bottom = suggested.top + (suggested.bottom - suggested.top) * 3 / 2;
    SendMessageW(form.window(), WM_DPICHANGED, MAKEWPARAM(kDpi, kDpi), reinterpret_cast<LPARAM>(&suggested));

    const auto twips = [](HWND control) {
        const ui::TwipsRect at96 = ClientTwips(control);  // 15 twips a pixel
        return ui::TwipsRect{at96.left * 10 / 15, at96.top * 10 / 15, at96.width * 10 / 15, at96.height * 10 / 15};
    };
    for (std::size_t row = 0; row < ui::kKeyControls.size(); ++row) {
        const ui::TwipsRect actual = twips(form.key(row));
        const ui::TwipsRect& expected = ui::kKeyControls[row].rect;
        EXPECT_NEAR(actual.left, expected.left, 5) << ui::kKeyControls[row].name;
        EXPECT_NEAR(actual.width, expected.width, 5) << ui::kKeyControls[row].name;
        EXPECT_NEAR(actual.height, expected.height, 5) << ui::kKeyControls[row].name;
    }
    EXPECT_NEAR(twips(form.t1()).width, ui::kDisplayRect.width, 5);
    RECT client;
    GetClientRect(form.window(), &client);
    EXPECT_EQ(client.bottom * 10, ui::kClientHeight);
    EXPECT_NEAR(form.outerWidthTwips() * 10 / 15, ui::kOuterWidthAfterStartUp, 10);
    EXPECT_EQ(FontOf(form.t1()).lfHeight, -24) << "12 pt at 144 dpi";
    EXPECT_EQ(SmallIconWidth(form.window()), 24) << "the title bar's icon drawn for 144 dpi";

    // A view chosen there takes that screen's pixels too.
    form.choose(ui::MenuRef("Sci").index);
    EXPECT_NEAR(form.outerWidthTwips() * 10 / 15, ui::kOuterWidthScientific, 10);
    EXPECT_NEAR(twips(form.t1()).width, ui::kDisplayWidthScientific, 5);
}
