#pragma once
// The controls' fonts: "Microsoft Sans Serif" (MS Sans Serif's current name) with
// the Arabic character set, or a face that draws every text of every language
// where that one is missing.

#include <windows.h>

namespace ui::win32 {

// The face's name into `font`, cut to the 31 characters the record holds before its zero.
void SetFaceName(LOGFONTW& font, const wchar_t* face);

class ControlFonts {
public:
    explicit ControlFonts(UINT dpi);
    ~ControlFonts();
    ControlFonts(const ControlFonts&) = delete;
    ControlFonts& operator=(const ControlFonts&) = delete;

    HFONT display() const { return display_; }
    HFONT keys() const { return keys_; }

private:
    HFONT display_;
    HFONT keys_;
};

}  // namespace ui::win32
