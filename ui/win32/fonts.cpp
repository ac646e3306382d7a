/*
 * Picks one face for both fonts and makes them at a given DPI. ChooseFace() takes the first
 * candidate that is installed with the Arabic character set and has a glyph for every character of
 * TextCharacters(). ControlFonts owns the two handles, so they are valid only while it lives.
 */
#include "ui/win32/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/language.h"
#include "ui/win32/win32_text.h"

namespace ui::win32 {

namespace {

// In order of preference. Wine also finds the host's fonts, DejaVu Sans among them.
constexpr std::array<const wchar_t*, 4> kFaces{L"Microsoft Sans Serif", L"Tahoma", L"Segoe UI", L"DejaVu Sans"};

int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration: one match is enough.
    return 0;
}

bool DrawsEveryText(HDC dc, const wchar_t* face, const std::wstring& characters) {
    LOGFONTW wanted{};
    wanted.lfCharSet = ARABIC_CHARSET;
    SetFaceName(wanted, face);
    bool found = false;
    EnumFontFamiliesExW(dc, &wanted, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
    // CreateFontIndirectW would substitute another face for a missing one, and the glyph test
    // would then judge the wrong font.
    if (!found) return false;
    const HFONT font = CreateFontIndirectW(&wanted);
    const HGDIOBJ previous = SelectObject(dc, font);
    std::vector<WORD> glyphs(characters.size());
    // The flag makes GDI write 0xFFFF for each character the font lacks, so one such entry rejects
    // the face.
    const bool all = GetGlyphIndicesW(dc, characters.c_str(), static_cast<int>(glyphs.size()), glyphs.data(),
                                      GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR &&
                     std::ranges::find(glyphs, WORD{0xFFFF}) == glyphs.end();
    // A font must be out of the device context before it is deleted.
    SelectObject(dc, previous);
    DeleteObject(font);
    return all;
}

std::wstring ChooseFace() {
    const std::wstring characters = Wide(TextCharacters());
    const HDC dc = GetDC(nullptr);
    std::wstring face = kFaces.front();  // drawn by whatever face Windows puts in its place
    for (const wchar_t* candidate : kFaces) {
        if (DrawsEveryText(dc, candidate, characters)) {
            face = candidate;
            break;
        }
    }
    ReleaseDC(nullptr, dc);
    return face;
}

// Point sizes in hundredths, so that 8.25 pt stays exact.
HFONT MakeFont(const std::wstring& face, int hundredthsOfPoint, UINT dpi) {
    // The negative height asks for the character height without internal leading. MulDiv rounds to
    // the nearest pixel: 825 hundredths give 11 at 96 dpi and 17 (from 16.5) at 144.
    return CreateFontW(-MulDiv(hundredthsOfPoint, static_cast<int>(dpi), 72 * 100), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                       FALSE, ARABIC_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, face.c_str());
}

int Hundredths(double points) { return static_cast<int>(std::lround(points * 100)); }

}  // namespace

void SetFaceName(LOGFONTW& font, const wchar_t* face) {
    wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    // wcsncpy writes no zero when it cuts a long name.
    font.lfFaceName[LF_FACESIZE - 1] = L'\0';
}

ControlFonts::ControlFonts(UINT dpi) {
    const std::wstring face = ChooseFace();
    display_ = MakeFont(face, Hundredths(kDisplayPointSize), dpi);
    keys_ = MakeFont(face, Hundredths(kKeyPointSize), dpi);
}

ControlFonts::~ControlFonts() {
    DeleteObject(display_);
    DeleteObject(keys_);
}

}  // namespace ui::win32
