// What only the Win32 window has to show beyond the window suite (tests/window/):
// its frame, its outer widths (the frame included, as the program gives them), the
// display's edit-box styles and caret, the fonts and their face, a move to a screen
// of another DPI, what a screen reader hears, and the dialog manager's arrow keys.
// The figures are written here, in pixels.

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

#include "tests/win32/form1_test_support.h"
#include "tests/window/expected.h"
#include "ui/controls.h"
#include "ui/menus.h"
#include "ui/win32/win32_text.h"

using namespace win32test;

namespace {

// Outer widths 3345 (after start-up), 3360 ("Standard") and 5985 ("Scientific")
// twips; the client area 3090 high, its corner at (4095, 2895).
struct AtDpi {
    UINT dpi;
    int afterStartUp;
    int standard;
    int scientific;
    int clientHeight;
    LONG displayFontHeight;  // 12 pt
    LONG keyFontHeight;      // 8.25 pt
    int titleBarIconWidth;   // the 16-pixel icon, drawn for the DPI
};
constexpr AtDpi k96{96, 223, 224, 399, 206, -16, -11, 16};
constexpr AtDpi k144{144, 335, 336, 599, 309, -24, -17, 24};

int OuterWidth(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return r.right - r.left;
}

int ClientHeight(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return client.bottom;
}

// Whether the middle of a control lies inside its window's client area.
bool InSight(const StartedForm1& form, HWND control) {
    RECT client;
    GetClientRect(form.window(), &client);
    const RECT r = ClientPixels(control);
    const POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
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

// A control's client area as 32-bit pixels: as the screen shows it, or as the control
// paints it into a bitmap of its own.
std::vector<DWORD> Pixels(HWND control, bool painted) {
    RECT r;
    GetClientRect(control, &r);
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), r.right, -r.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HDC screen = GetDC(control);
    const HDC copy = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(copy, bitmap);
    if (painted)
        SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(copy), PRF_CLIENT | PRF_ERASEBKGND);
    else
        BitBlt(copy, 0, 0, r.right, r.bottom, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const DWORD*>(bits);
    std::vector<DWORD> pixels(first, first + static_cast<std::size_t>(r.right) * r.bottom);
    SelectObject(copy, previous);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(control, screen);
    return pixels;
}

// How many pixels of a key the screen shows otherwise than the key paints them, inside
// its two outermost pixels, which the neighbouring keys overlap (two at 144 dpi).
int StalePixels(HWND key) {
    RECT r;
    GetClientRect(key, &r);
    const std::vector<DWORD> shown = Pixels(key, false);
    const std::vector<DWORD> painted = Pixels(key, true);
    int stale = 0;
    for (int y = 2; y < r.bottom - 2; ++y)
        for (int x = 2; x < r.right - 2; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * r.right + x;
            stale += (shown[at] & 0xFFFFFF) != (painted[at] & 0xFFFFFF);
        }
    return stale;
}

LOGFONTW FontOf(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// The widths the views give, the client height and the fonts, at one DPI.
void ExpectSizes(const StartedForm1& form, const AtDpi& at) {
    SCOPED_TRACE(testing::Message() << at.dpi << " dpi");
    EXPECT_EQ(OuterWidth(form.window()), at.afterStartUp);
    EXPECT_EQ(ClientHeight(form.window()), at.clientHeight);
    EXPECT_EQ(FontOf(form.t1()).lfHeight, at.displayFontHeight);
    EXPECT_EQ(FontOf(form.key(0)).lfHeight, at.keyFontHeight);
    EXPECT_EQ(SmallIconWidth(form.window()), at.titleBarIconWidth);
    form.choose(ui::MenuRef("Sci").index);
    EXPECT_EQ(OuterWidth(form.window()), at.scientific);
    form.choose(ui::MenuRef("standard").index);
    EXPECT_EQ(OuterWidth(form.window()), at.standard);
    EXPECT_EQ(ClientHeight(form.window()), at.clientHeight);
}

}  // namespace

TEST(Form1Layout, FrameAndPlace) {
    StartedForm1 form;
    const auto style = static_cast<DWORD>(GetWindowLongW(form.window(), GWL_STYLE));
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME) << "the border is fixed";
    EXPECT_NE(GetClassLongPtrW(form.window(), GCLP_HICON), 0) << "the program's icon";
    EXPECT_NE(GetClassLongPtrW(form.window(), GCLP_HICONSM), 0) << "the program's icon";
    POINT corner{0, 0};
    ClientToScreen(form.window(), &corner);
    EXPECT_EQ(corner.x, 273);
    EXPECT_EQ(corner.y, 193);
}

TEST(Form1Layout, OuterWidthsClientHeightAndFonts) {
    StartedForm1 form;
    ExpectSizes(form, k96);
}

// Windows 7 and 8.1 lack the DPI functions of Windows 10: there the window takes the
// system's figures, at 96 dpi.
TEST(Form1Layout, WithoutTheDpiFunctionsOfWindows10TheSizesAreThoseOf96Dpi) {
    StartedForm1 form(RecordingSystem::DpiFunctionsOf::OlderWindows);
    ExpectSizes(form, k96);
    POINT corner{0, 0};
    ClientToScreen(form.window(), &corner);
    EXPECT_EQ(corner.x, 273);
    EXPECT_EQ(corner.y, 193);
}

TEST(Form1Layout, AScreenReaderHearsEachControlsNameInEachLanguageAndWhichKeysAreOffTheScreen) {
    StartedForm1 form;
    // Read back where the platform keeps the annotations; Wine 8's service keeps nothing
    // (E_NOTIMPL), and there the test reads what the window handed it.
    const auto heard = [&form](HWND control) { return AnnotationsOf(form.system(), control); };
    const auto AccessibleName = [&heard](HWND control) { return heard(control).name; };
    // The first question of a client hands the names to the accessibility layer.
    const std::u16string displayName = AccessibleName(form.t1());

    // The names as the window suite writes them, in each language the switch runs through.
    EXPECT_EQ(displayName, windowsuite::kDisplayNames[0]);
    for (std::size_t language = 0; language < windowsuite::kLanguages; ++language) {
        if (language > 0) form.choose(ui::MenuRef("Lang").index);
        for (const windowsuite::ExpectedKey& key : windowsuite::kKeys)
            EXPECT_EQ(AccessibleName(form.keyWithCaption(key.caption)), key.names[language])
                << key.name << ", language " << language;
        EXPECT_EQ(AccessibleName(form.t1()), windowsuite::kDisplayNames[language]);
    }

    // The twelve keys beyond the standard view's edge are off the screen, and only there.
    const auto offScreen = [&form, &heard] {
        int count = 0;
        for (std::size_t row = 0; row < ui::kKeyControls.size(); ++row) count += heard(form.key(row)).offScreen;
        return count;
    };
    EXPECT_TRUE(heard(form.keyWithCaption("Sin")).offScreen);
    EXPECT_FALSE(heard(form.keyWithCaption("7")).offScreen);
    EXPECT_EQ(offScreen(), 12);
    form.choose(ui::MenuRef("Sci").index);
    EXPECT_FALSE(heard(form.keyWithCaption("Sin")).offScreen);
    EXPECT_EQ(offScreen(), 0);
    form.choose(ui::MenuRef("standard").index);
    EXPECT_TRUE(heard(form.keyWithCaption("Sin")).offScreen);
    EXPECT_FALSE(heard(form.keyWithCaption("=")).offScreen);
    EXPECT_EQ(offScreen(), 12);
    EXPECT_EQ(form.system().annotationsMade(), 1) << "the annotations are made once";
}

// The arrow keys move the focus as in a dialog (Tab and Shift+Tab are the suite's):
// Right and Down to the next control in the focus order, Left and Up to the one
// before, past the greyed "CE", round within the controls in sight. In the standard
// view that is the display and the standard block; the scientific view adds its keys.
TEST(Form1Layout, TheArrowKeysMoveTheFocusAmongTheControlsInSight) {
    StartedForm1 form;
    const auto control = [&form](std::string_view caption) {
        return caption == "T1" ? form.t1() : form.keyWithCaption(caption);
    };
    const struct {
        bool scientific;
        const char* from;
        WPARAM arrow;
        const char* to;
    } moves[] = {
        {false, "7", VK_RIGHT, "8"},
        {false, "7", VK_DOWN, "8"},
        {false, "8", VK_LEFT, "7"},
        {false, "8", VK_UP, "7"},
        {false, "^", VK_RIGHT, "4"},
        {false, "Back Space", VK_RIGHT, "Cel"},
        {false, "Cel", VK_LEFT, "Back Space"},
        {false, "=", VK_DOWN, "+"},
        {false, "+", VK_RIGHT, "T1"},
        {false, "Back Space", VK_UP, "T1"},
        {true, "+", VK_RIGHT, "Sin"},
        {true, "Sin", VK_LEFT, "+"},
        {true, "Oct", VK_DOWN, "Tan"},
        {true, "CDec", VK_RIGHT, "T1"},
        {true, "Back Space", VK_LEFT, "T1"},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(testing::Message() << (move.scientific ? "scientific: " : "standard: ") << move.from << ", key "
                                        << move.arrow);
        form.choose(move.scientific ? ui::MenuRef("Sci").index : ui::MenuRef("standard").index);
        SetFocus(control(move.from));
        form.pressKey(move.arrow);
        EXPECT_EQ(GetFocus(), control(move.to));
        EXPECT_TRUE(InSight(form, GetFocus()));
    }
}

TEST(Form1Layout, DisplayIsALockedRightAlignedLineThatKeepsItsSelection) {
    StartedForm1 form;
    const auto style = static_cast<DWORD>(GetWindowLongW(form.t1(), GWL_STYLE));
    EXPECT_TRUE(style & ES_READONLY);
    EXPECT_TRUE(style & ES_RIGHT);
    EXPECT_TRUE(style & ES_NOHIDESEL);
    EXPECT_FALSE(style & ES_MULTILINE);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &thread));
    EXPECT_EQ(thread.hwndCaret, form.t1()) << "the display shows its caret";
}

TEST(Form1Layout, FontsWithTheArabicCharacterSetAndPersianLetters) {
    StartedForm1 form;
    const LOGFONTW display = FontOf(form.t1());
    EXPECT_EQ(display.lfCharSet, ARABIC_CHARSET);
    EXPECT_EQ(display.lfWeight, FW_NORMAL);
    EXPECT_EQ(FontOf(form.key(0)).lfCharSet, ARABIC_CHARSET);
    // The first face of the list that this system has and that draws every text: in the
    // tests' Wine prefix, Tahoma (Wine's own Microsoft Sans Serif lacks the Persian letters).
    EXPECT_STREQ(display.lfFaceName, L"Tahoma");
    EXPECT_STREQ(FontOf(form.key(0)).lfFaceName, L"Tahoma");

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

// A move to a screen of 144 dpi sizes the window, its fonts and the views' widths
// from twips again (the controls' places are the suite's).
TEST(Form1Layout, AMoveToAScreenOfAnotherDpiSizesEverythingFromTwipsAgain) {
    StartedForm1 form;
    RECT suggested;
    GetWindowRect(form.window(), &suggested);
    suggested.right = suggested.left + (suggested.right - suggested.left) * 3 / 2;
    suggested.bottom = suggested.top + (suggested.bottom - suggested.top) * 3 / 2;
    SendMessageW(form.window(), WM_DPICHANGED, MAKEWPARAM(k144.dpi, k144.dpi), reinterpret_cast<LPARAM>(&suggested));
    ExpectSizes(form, k144);
}

// After a move to another DPI every key in sight is drawn anew at its new size, as the
// message loop would paint it: what the screen shows of each is what the key paints,
// not its old image or the black of a surface not yet drawn.
TEST(Form1Layout, AMoveToAScreenOfAnotherDpiRepaintsEveryKey) {
    StartedForm1 form;
    RedrawWindow(form.window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT suggested;
    GetWindowRect(form.window(), &suggested);
    suggested.right = suggested.left + (suggested.right - suggested.left) * 3 / 2;
    suggested.bottom = suggested.top + (suggested.bottom - suggested.top) * 3 / 2;
    SendMessageW(form.window(), WM_DPICHANGED, MAKEWPARAM(k144.dpi, k144.dpi), reinterpret_cast<LPARAM>(&suggested));
    RedrawWindow(form.window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    for (std::size_t row = 0; row < ui::kKeyControls.size(); ++row) {
        if (!InSight(form, form.key(row))) continue;
        SCOPED_TRACE(ui::kKeyControls[row].name);
        EXPECT_EQ(StalePixels(form.key(row)), 0);
    }
}

// Each paint of the window's outlines gives its device context back, in either view.
TEST(Form1Layout, EveryPaintThatBeginsEnds) {
    StartedForm1 form;
    for (const std::size_t view : {ui::MenuRef("Sci").index, ui::MenuRef("standard").index}) {
        form.choose(view);
        RedrawWindow(form.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    EXPECT_GE(form.system().paintsBegun(), 2);
    EXPECT_EQ(form.system().paintsEnded(), form.system().paintsBegun());
}

TEST(Form1Layout, TheMenuBarKeepsTheClientHeightInEitherLanguage) {
    StartedForm1 form;
    for (int i = 0; i < 2; ++i) {
        form.choose(ui::MenuRef("Lang").index);
        EXPECT_EQ(ClientHeight(form.window()), k96.clientHeight);
    }
}
