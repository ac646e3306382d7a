#pragma once
// The maker's texts: the window caption and the About message. Neither follows
// the language switch.

#include <string_view>

namespace ui {

inline constexpr std::u16string_view kWindowCaption = u" قروندل - ماشين حساب";
// Name, slogan and web address, each part after the first preceded by " _".
inline constexpr std::u16string_view kAboutText = u"قروندل _حساب ساده و دقيق _https://www.example.org";
inline constexpr std::u16string_view kAboutTitle = u"About";

// The application id, given by the build (CALC_APP_ID): it names the menu entry,
// the icons and the software-centre description.
inline constexpr std::string_view kAppId = CALC_APP_ID;

}  // namespace ui
