// Form1Presenter against a recording view: the steps of start-up, of each menu
// command, of the language switch and of the banner, each in its order, and what a
// key does to the window. Every figure and text here is written out from the
// window's own description, not read from the tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/presenter/recording_view.h"
#include "ui/form1_presenter.h"

namespace {

using presentertest::Only;
using presentertest::RecordingView;
using Calls = std::vector<std::string>;

// The keys of the standard block, and of the scientific one, which the standard view cannot reach.
const Calls kStandardKeys = {"Command1",  "Command2",  "Command3",  "Command4",  "Command5",  "Command6",
                             "Command7",  "Command8",  "Command9",  "Command10", "Command11", "Command12",
                             "Command13", "Command14", "Command15", "Command16", "Command17", "Command23",
                             "Command19", "Command20", "Command21", "Command22"};
const Calls kFunctionKeys = {"Command18", "Command24", "Command31", "Command25", "Command26", "Command32",
                             "Command27", "Command28", "Command33", "Command29", "Command30", "Command34"};

// "reach NAME" for each key the view reaches, "out of reach NAME" for the others, sorted.
Calls ReachCalls(bool functionKeysReached) {
    Calls calls;
    for (const std::string& name : kStandardKeys) calls.push_back("reach " + name);
    for (const std::string& name : kFunctionKeys)
        calls.push_back((functionKeysReached ? "reach " : "out of reach ") + name);
    std::sort(calls.begin(), calls.end());
    return calls;
}

Calls Sorted(Calls calls) {
    std::sort(calls.begin(), calls.end());
    return calls;
}

// Every key's name in each language: a caption in letters leads it, the key's
// description after it in brackets, unless the description says the caption as a
// word already; "+" and the digits, whose captions are no words, keep the description.
const Calls kEnglishNames = {
    "name Command1 Back Space",
    "name Command2 CE (Clear entry)",
    "name Command3 Cel (Clear)",
    "name Command4 7",
    "name Command5 8",
    "name Command6 9",
    "name Command7 Divide",
    "name Command8 Power",
    "name Command9 4",
    "name Command10 5",
    "name Command11 6",
    "name Command12 Multiply",
    "name Command13 Sqr (Square root)",
    "name Command14 1",
    "name Command15 2",
    "name Command16 3",
    "name Command17 Subtract",
    "name Command23 Add",
    "name Command19 0",
    "name Command20 Change sign",
    "name Command21 Decimal point",
    "name Command22 Equals",
    "name Command18 Sin (Sine)",
    "name Command24 Cos (Cosine)",
    "name Command31 Tan (Tangent)",
    "name Command25 Arc tangent",
    "name Command26 Log (Natural logarithm)",
    "name Command32 Abs (Absolute value)",
    "name Command27 Int (Integer part)",
    "name Command28 Rond (Round)",
    "name Command33 Exp (Exponential)",
    "name Command29 Hex (Hexadecimal)",
    "name Command30 Oct (Octal)",
    "name Command34 CDec (Decimal)",
};
const Calls kPersianNames = {
    "name Command1 Back Space (بازگشت)",
    "name Command2 CE (پاک کردن ورودي)",
    "name Command3 Cel (پاک کردن)",
    "name Command4 7",
    "name Command5 8",
    "name Command6 9",
    "name Command7 تقسيم",
    "name Command8 توان",
    "name Command9 4",
    "name Command10 5",
    "name Command11 6",
    "name Command12 ضرب",
    "name Command13 Sqr (جذر)",
    "name Command14 1",
    "name Command15 2",
    "name Command16 3",
    "name Command17 تفريق",
    "name Command23 جمع",
    "name Command19 0",
    "name Command20 مثبت/منفي",
    "name Command21 مميز",
    "name Command22 حاصل",
    "name Command18 Sin (سينوس)",
    "name Command24 Cos (کسينوس)",
    "name Command31 Tan (تانژانت)",
    "name Command25 Arc (آرکتانژانت)",
    "name Command26 Log (لگاريتم)",
    "name Command32 Abs (قدر مطلق)",
    "name Command27 Int (جزءصحيح)",
    "name Command28 Rond (گرد شده)",
    "name Command33 Exp (عدد نپرن)",
    "name Command29 Hex (مبناي 16)",
    "name Command30 Oct (مبناي 8)",
    "name Command34 CDec (مبناي 10)",
};

class Presenter : public testing::Test {
protected:
    void SetUp() override {
        presenter.start();
        startUp = view.take();
    }

    void press(std::initializer_list<calc::Key> keys) {
        for (const calc::Key key : keys) presenter.pressKey(key);
    }

    RecordingView view;
    ui::Form1Presenter presenter{view};
    Calls startUp;
};

TEST_F(Presenter, StartUpSizesTheWindowChecksStandardDisablesFontAndEmptiesTheDisplay) {
    EXPECT_EQ(Only(startUp, {"outer", "display", "check", "uncheck", "enable", "disable"}),
              (Calls{"outer width 3345", "check standard", "display height 375", "disable Fontitem"}));
    const calc::CalcState& state = presenter.state();
    EXPECT_EQ(state.Display, u"");
    EXPECT_EQ(state.Div_message, u"Error!Number/0 Invalid!");
    EXPECT_EQ(state.Dot_state, u".");
    EXPECT_EQ(state.Op_value, u"");
    EXPECT_EQ(state.Op_pending, u"");
    EXPECT_EQ(state.First_value, calc::Currency{});
    EXPECT_EQ(state.Second_value, calc::Currency{});
    EXPECT_TRUE(Only(startUp, {"tool tip", "caption", "timer", "beep", "message"}).empty());
}

TEST_F(Presenter, StartUpLeavesTheFunctionKeysOutOfReachAndNamesEveryControlInEnglish) {
    EXPECT_EQ(Sorted(Only(startUp, {"reach", "out of reach"})), ReachCalls(false));
    Calls names = kEnglishNames;
    names.push_back("name T1 Display");
    EXPECT_EQ(Sorted(Only(startUp, {"name"})), Sorted(names));
}

struct MenuCase {
    const char* name;
    ui::MenuCommand command;
    Calls steps;  // the view's calls, reachability and focus aside
};

class MenuCommand : public Presenter, public testing::WithParamInterface<MenuCase> {};

TEST_P(MenuCommand, TakesItsStepsInOrderAndLeavesTheCalculationAlone) {
    press({calc::Key::Digit8, calc::Key::Add, calc::Key::Digit5});
    const calc::CalcState before = presenter.state();
    view.take();
    presenter.choose(GetParam().command);
    EXPECT_EQ(view.only({"outer", "display", "check", "uncheck", "enable", "disable", "message", "colour", "end",
                         "caption", "tool tip", "timer", "beep"}),
              GetParam().steps);
    EXPECT_EQ(presenter.state().Display, before.Display);
    EXPECT_EQ(presenter.state().First_value, before.First_value);
    EXPECT_EQ(presenter.state().Op_pending, before.Op_pending);
    EXPECT_EQ(presenter.state().Op_value, before.Op_value);
}

const MenuCase kMenuCases[] = {
    {"Standard",
     ui::MenuCommand::StandardView,
     {"outer width 3360", "check standard", "uncheck Sci", "display width 3015", "display height 375"}},
    {"Scientific",
     ui::MenuCommand::ScientificView,
     {"outer width 5985", "display width 5660", "check Sci", "uncheck standard"}},
    {"About",
     ui::MenuCommand::About,
     {"message About|قروندل _حساب ساده و دقيق _https://www.example.org|0|no language"}},
    {"Color", ui::MenuCommand::ChooseColor, {"colour dialog"}},
    {"Exit", ui::MenuCommand::Exit, {"end program"}},
    {"Font", ui::MenuCommand::None, {}},
};

INSTANTIATE_TEST_SUITE_P(EachCommand, MenuCommand, testing::ValuesIn(kMenuCases),
                         [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// Qt runs the commands that open a box after the click that chose them, by the menu table's rows.
TEST_F(Presenter, AnEntryOpensAModalBoxExactlyWhenItsRowSaysSo) {
    Calls opening;
    for (const ui::MenuEntry& entry : ui::kMenuEntries) {
        if (entry.opensModalBox) opening.emplace_back(entry.name);
        view.take();
        presenter.choose(entry.command);
        EXPECT_EQ(!view.only({"message", "colour dialog"}).empty(), entry.opensModalBox) << entry.name;
    }
    EXPECT_EQ(opening, (Calls{"Color", "Ab"}));
}

TEST_F(Presenter, EachViewReachesItsOwnKeys) {
    presenter.choose(ui::MenuCommand::ScientificView);
    EXPECT_EQ(Sorted(view.only({"reach", "out of reach"})), ReachCalls(true));
    view.calls.clear();
    presenter.choose(ui::MenuCommand::StandardView);
    EXPECT_EQ(Sorted(view.only({"reach", "out of reach"})), ReachCalls(false));
}

TEST_F(Presenter, TheStandardViewTakesTheFocusFromAFunctionKeyOnly) {
    view.focus = ui::KeyRef("Command10");  // "5"
    presenter.choose(ui::MenuCommand::StandardView);
    EXPECT_FALSE(view.displayFocused);
    presenter.choose(ui::MenuCommand::ScientificView);
    view.focus = ui::KeyRef("Command18");  // "Sin"
    presenter.choose(ui::MenuCommand::ScientificView);
    EXPECT_FALSE(view.displayFocused);
    presenter.choose(ui::MenuCommand::StandardView);
    EXPECT_TRUE(view.displayFocused);
}

TEST_F(Presenter, AKeyWritesTheDisplayOnlyWhenItChanges) {
    press({calc::Key::Digit1, calc::Key::Digit2});
    EXPECT_EQ(view.take(), (Calls{"display text 1", "display text 12"}));
    press({calc::Key::Point, calc::Key::Point});  // the second point is refused without a change
    EXPECT_EQ(view.take(), (Calls{"display text 12."}));
}

TEST_F(Presenter, AFailingKeyBeepsAndShowsWhatItsEarlierStepsWrote) {
    // Sqr stores the display's number, then fails on the square root of -4.
    press({calc::Key::Digit4, calc::Key::Sign});
    view.take();
    press({calc::Key::Sqr});
    EXPECT_EQ(view.only({"beep", "message"}), Calls{"beep"});
    EXPECT_EQ(presenter.state().Display, u"-4");
}

TEST_F(Presenter, ADivisionByZeroShowsTheMessageOfTheLanguageShown) {
    press({calc::Key::Digit8, calc::Key::Divide, calc::Key::Zero, calc::Key::Multiply});
    EXPECT_EQ(view.only({"message", "beep"}), Calls{"message Media Error|Error!Number/0 Invalid!|48|en"});
    view.take();
    presenter.choose(ui::MenuCommand::SwitchLanguage);
    press({calc::Key::Cel, calc::Key::Digit8, calc::Key::Divide, calc::Key::Zero, calc::Key::Multiply});
    EXPECT_EQ(view.only({"message", "beep"}), Calls{"message Media Error|تقسيم بر صفر اشتباه است|48|fa"});
}

TEST_F(Presenter, AColourConfirmedShowsFromTheNextChangeOfTheDisplay) {
    press({calc::Key::Digit7});
    view.colourToConfirm = ui::Rgb{255, 0, 0};
    view.take();
    presenter.choose(ui::MenuCommand::ChooseColor);
    EXPECT_EQ(view.take(), Calls{"colour dialog"});
    press({calc::Key::Digit7});
    EXPECT_EQ(view.take(), (Calls{"display text 77", "display colour ff0000"}));
    press({calc::Key::Point, calc::Key::Point});
    EXPECT_EQ(view.take(), (Calls{"display text 77.", "display colour ff0000"}));

    view.colourToConfirm.reset();  // a cancel keeps the colour
    presenter.choose(ui::MenuCommand::ChooseColor);
    EXPECT_EQ(view.take(), Calls{"colour dialog on a colour"});
    press({calc::Key::Digit1});
    EXPECT_EQ(view.take(), (Calls{"display text 77.1", "display colour ff0000"}));
}

const Calls kPersianCaptions = {
    "caption File fa فايل",          "caption ExitItem fa خروج", "caption View fa تنظيمات",
    "caption standard fa استاندارد", "caption Sci fa پيشرفته",   "caption Color fa رنگ قلم",
    "caption Fontitem fa نوع قلم",   "caption Lang fa فارسي",    "caption Help fa راهنما",
    "caption Ab fa درباره برنامه",
};
const Calls kEnglishCaptions = {
    "caption File en File",      "caption ExitItem en Exit",
    "caption View en View",      "caption standard en Standard",
    "caption Sci en Scientific", "caption Color en Color",
    "caption Fontitem en Font",  "caption Lang en English",
    "caption Help en Help",      "caption Ab en About Qorvandel...",
};
const Calls kPersianToolTips = {
    "tool tip Command1 fa بازگشت",    "tool tip Command3 fa پاک کردن",    "tool tip Command7 fa تقسيم",
    "tool tip Command8 fa توان",      "tool tip Command12 fa ضرب",        "tool tip Command13 fa جذر",
    "tool tip Command17 fa تفريق",    "tool tip Command23 fa جمع",        "tool tip Command20 fa مثبت/منفي",
    "tool tip Command21 fa مميز",     "tool tip Command22 fa حاصل",       "tool tip Command18 fa سينوس",
    "tool tip Command24 fa کسينوس",   "tool tip Command25 fa آرکتانژانت", "tool tip Command26 fa لگاريتم",
    "tool tip Command27 fa جزءصحيح",  "tool tip Command28 fa گرد شده",    "tool tip Command29 fa مبناي 16",
    "tool tip Command30 fa مبناي 8",  "tool tip Command31 fa تانژانت",    "tool tip Command32 fa قدر مطلق",
    "tool tip Command33 fa عدد نپرن", "tool tip Command34 fa مبناي 10",
};

TEST_F(Presenter, TheLanguageSwitchSetsTheCaptionsThenTheToolTipsInTheirOrder) {
    press({calc::Key::Digit8, calc::Key::Subtract});
    const calc::CalcState before = presenter.state();
    presenter.choose(ui::MenuCommand::SwitchLanguage);
    EXPECT_EQ(presenter.state().Div_message, u"تقسيم بر صفر اشتباه است");
    Calls expected = kPersianCaptions;
    expected.insert(expected.end(), kPersianToolTips.begin(), kPersianToolTips.end());
    EXPECT_EQ(view.only({"caption", "tool tip"}), expected);
    EXPECT_EQ(presenter.state().Display, before.Display);
    EXPECT_EQ(presenter.state().Op_pending, before.Op_pending);
    EXPECT_EQ(Sorted(view.only({"name Command"})), Sorted(kPersianNames));
    EXPECT_EQ(view.only({"name T1"}), Calls{"name T1 نمايشگر"});
    view.take();

    presenter.choose(ui::MenuCommand::SwitchLanguage);
    EXPECT_EQ(presenter.state().Div_message, u"Error!Number/0 Invalid!");
    const Calls back = view.only({"caption", "tool tip"});
    ASSERT_EQ(back.size(), 33u);
    EXPECT_EQ(Calls(back.begin(), back.begin() + 10), kEnglishCaptions);
    for (std::size_t i = 10; i < back.size(); ++i) EXPECT_TRUE(back[i].ends_with(" en ")) << "no tool tip: " << back[i];
    EXPECT_EQ(Sorted(view.only({"name Command"})), Sorted(kEnglishNames));
    EXPECT_EQ(view.only({"name T1"}), Calls{"name T1 Display"});
}

TEST_F(Presenter, TheBannerShowsOnAOrCapitalAAndShrinksToNothingThenStops) {
    press({calc::Key::Digit1, calc::Key::Digit2});
    view.take();
    for (const char16_t ignored : {u'b', u'1', u'\r'}) presenter.typeIntoDisplay(ignored);
    EXPECT_EQ(view.take(), Calls{});

    presenter.typeIntoDisplay(u'A');
    EXPECT_EQ(view.take(), (Calls{"timer on", "display text  Qorvandel Love You             "}));
    presenter.tickTimer1();
    EXPECT_EQ(view.take(), (Calls{"display text  Qorvandel Love You            "}));
    for (int tick = 2; tick <= 13; ++tick) presenter.tickTimer1();
    EXPECT_EQ(view.take().back(), "display text  Qorvandel Love You");
    for (int tick = 14; tick <= 31; ++tick) presenter.tickTimer1();
    EXPECT_EQ(view.take().back(), "display text  ");
    presenter.tickTimer1();
    EXPECT_EQ(view.take(), (Calls{"timer off", "display text "}));
    EXPECT_EQ(presenter.state().Op_pending, u"");
}

TEST_F(Presenter, ATickOnAnEmptyDisplayOnlyStopsTheClock) {
    presenter.typeIntoDisplay(u'a');
    press({calc::Key::Cel});
    view.take();
    presenter.tickTimer1();
    EXPECT_EQ(view.take(), Calls{"timer off"});
}

// What a face must draw: the Persian letters of the captions among them, each once.
TEST(TextCharacters, HoldEveryLetterOfEveryLanguageOnce) {
    const std::u16string characters = ui::TextCharacters();
    for (const char16_t letter : {u'p', u'7', u'.', u'\u067E', u'\u06A9', u'\u064A', u'\u0698', u'\u0622'})
        EXPECT_NE(characters.find(letter), std::u16string::npos) << static_cast<int>(letter);
    EXPECT_EQ(characters.find(u'\u06CC'), std::u16string::npos) << "the Persian yeh is never used";
    EXPECT_TRUE(std::ranges::is_sorted(characters));
    EXPECT_EQ(std::ranges::adjacent_find(characters), characters.end());
}

}  // namespace
