#include "ui/language.h"

#include "engine/calc_state.h"

namespace ui {

const std::u16string_view kPersianLangCaption = u"فارسي";

const std::array<Translation, 10> kMenuCaptions{{
    {"File", u"File", u"فايل"},
    {"ExitItem", u"Exit", u"خروج"},
    {"View", u"View", u"تنظيمات"},
    {"standard", u"Standard", u"استاندارد"},
    {"Sci", u"Scientific", u"پيشرفته"},
    {"Color", u"Color", u"رنگ قلم"},
    {"Fontitem", u"Font", u"نوع قلم"},
    {"Lang", u"English", kPersianLangCaption},
    {"Help", u"Help", u"راهنما"},
    {"Ab", u"About Qorvandel...", u"درباره برنامه"},
}};

const std::array<Translation, 23> kKeyToolTips{{
    {"Command1", u"", u"بازگشت"},    {"Command3", u"", u"پاک کردن"},    {"Command7", u"", u"تقسيم"},
    {"Command8", u"", u"توان"},      {"Command12", u"", u"ضرب"},        {"Command13", u"", u"جذر"},
    {"Command17", u"", u"تفريق"},    {"Command23", u"", u"جمع"},        {"Command20", u"", u"مثبت/منفي"},
    {"Command21", u"", u"مميز"},     {"Command22", u"", u"حاصل"},       {"Command18", u"", u"سينوس"},
    {"Command24", u"", u"کسينوس"},   {"Command25", u"", u"آرکتانژانت"}, {"Command26", u"", u"لگاريتم"},
    {"Command27", u"", u"جزءصحيح"},  {"Command28", u"", u"گرد شده"},    {"Command29", u"", u"مبناي 16"},
    {"Command30", u"", u"مبناي 8"},  {"Command31", u"", u"تانژانت"},    {"Command32", u"", u"قدر مطلق"},
    {"Command33", u"", u"عدد نپرن"}, {"Command34", u"", u"مبناي 10"},
}};

const Translation kDivMessage{"Div_message", calc::kDivMessageEnglish, u"تقسيم بر صفر اشتباه است"};

}  // namespace ui
