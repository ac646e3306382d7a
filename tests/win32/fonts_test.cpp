// A face's name fills the font record up to its last character and nothing beyond it.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ui/win32/fonts.h"

TEST(Fonts, AFaceNameFillsTheRecordAndNothingBeyondIt) {
    for (const std::size_t length : {std::size_t{31}, std::size_t{40}}) {
        SCOPED_TRACE(length);
        struct {
            LOGFONTW font;
            std::array<wchar_t, 4> after;
        } probe{};
        probe.after.fill(L'x');
        const std::wstring face(length, L'F');
        ui::win32::SetFaceName(probe.font, face.c_str());
        EXPECT_EQ(std::wstring(probe.font.lfFaceName), std::wstring(31, L'F'));
        EXPECT_EQ(probe.after, (std::array<wchar_t, 4>{L'x', L'x', L'x', L'x'})) << "written past the record";
    }
}
