// Form1Presenter against a recording view: the steps of start-up, of each menu
// command, of the language switch and of the banner, each in its order, and what a
// key does to the window. The names, captions and texts are the window suite's
// (tests/window/expected.h), written out from the window's own description, not read
// from the tables; so are the figures here.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/presenter/recording_view.h"
#include "tests/window/expected.h"
#include "ui/form1_presenter.h"

namespace {

using presentertest::Only;
using presentertest::RecordingView;
using Calls = std::vector<std::string>;

using windowsuite::kKeys;

std::string U8(std::u16string_view text) { return calc::ToUtf8(text); }
std::string U8(std::string_view text) { return std::string(text); }
std::string Tag(std::size_t language) { return std::string(windowsuite::kLanguageTags[language]); }

// "reach NAME" for each key the view reaches, "out of reach NAME" for the others, sorted: the
// standard view cannot reach the scientific block.
Calls ReachCalls(bool functionKeysReached) {
    Calls calls;
    for (const windowsuite::ExpectedKey& key : kKeys)
        calls.push_back((key.function && !functionKeysReached ? "out of reach " : "reach ") + U8(key.name));
    std::sort(calls.begin(), calls.end());
    return calls;
}

// Takes a copy, so the caller's list keeps its order. A comparison through this checks which calls
// were made and how often, but not their order.
Calls Sorted(Calls calls) {
    std::sort(calls.begin(), calls.end());
    return calls;
}

// Every key's name in a language: a caption in letters leads it, the key's description
// after it in brackets, unless the description says the caption as a word already; "+"
// and the digits, whose captions are no words, keep the description.
Calls KeyNames(std::size_t language) {
    Calls calls;
    for (const windowsuite::ExpectedKey& key : kKeys)
        calls.push_back("name " + U8(key.name) + " " + U8(key.names[language]));
    return calls;
}

// What the language switch sets, in its order: the menu captions, then the tool tips.
Calls CaptionsThenToolTips(std::size_t language) {
    Calls calls;
    for (const windowsuite::ExpectedMenuEntry& entry : windowsuite::kMenuEntries)
        calls.push_back("caption " + U8(entry.name) + " " + Tag(language) + " " + U8(entry.captions[language]));
    for (const std::string_view name : windowsuite::kToolTipOrder)
        calls.push_back("tool tip " + U8(name) + " " + Tag(language) + " " +
                        U8(windowsuite::KeyNamed(name).toolTips[language]));
    return calls;
}

// A presenter that has been started, on a view whose record is empty again, so that a test sees
// only the calls it causes itself.
class Presenter : public testing::Test {
protected:
    void SetUp() override {
        // The calls of start() are moved to startUp. Left in the view, they would lead the first
        // list that a test takes.
        presenter.start();
        startUp = view.take();
    }

    // Presses the keys in turn without emptying the record between them, so the calls of the whole
    // sequence stand together until take().
    void press(std::initializer_list<calc::Key> keys) {
        for (const calc::Key key : keys) presenter.pressKey(key);
    }

    // Has to stay above presenter: members are built in the order of their declaration, and
    // presenter is built from this view.
    RecordingView view;
    ui::Form1Presenter presenter{view};
    Calls startUp;
};

TEST_F(Presenter, StartUpSizesTheWindowChecksStandardDisablesFontAndEmptiesTheDisplay) {
    EXPECT_EQ(Only(startUp, {"outer", "display", "check", "uncheck", "enable", "disable"}),
              (Calls{"outer width 3345", "check standard", "display height 375", "disable Fontitem"}));
    const calc::CalcState& state = presenter.state();
    EXPECT_EQ(state.Display, u"");
    EXPECT_EQ(state.Div_message, windowsuite::kDivMessages[0]);
    EXPECT_EQ(state.Dot_state, u".");
    EXPECT_EQ(state.Op_value, u"");
    EXPECT_EQ(state.Op_pending, u"");
    EXPECT_EQ(state.First_value, calc::Currency{});
    EXPECT_EQ(state.Second_value, calc::Currency{});
    EXPECT_TRUE(Only(startUp, {"tool tip", "caption", "timer", "beep", "message"}).empty());
}

TEST_F(Presenter, StartUpLeavesTheFunctionKeysOutOfReachAndShowsAndNamesEveryControlInEnglish) {
    EXPECT_EQ(Sorted(Only(startUp, {"reach", "out of reach"})), ReachCalls(false));
    Calls names = KeyNames(0);
    names.push_back("name T1 " + U8(windowsuite::kDisplayNames[0]));
    EXPECT_EQ(Sorted(Only(startUp, {"name"})), Sorted(names));
    // The language comes before the names that speak it.
    const Calls languageThenNames = Only(startUp, {"language", "name"});
    EXPECT_EQ(Only(languageThenNames, {"language"}), Calls{"language " + Tag(0)});
    EXPECT_EQ(languageThenNames.front(), "language " + Tag(0));
}

struct MenuCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from case to case.
    const char* name;
    ui::MenuCommand command;
    Calls steps;  // the view's calls, reachability and focus aside
};

// By its name: GoogleTest would print the vector's bytes, so the test's name would change from run to run.
void PrintTo(const MenuCase& row, std::ostream* out) { *out << row.name; }

// Presenter brings the fixture and WithParamInterface brings GetParam(), so the parameterised test
// starts from the same state as the plain ones.
class MenuCommand : public Presenter, public testing::WithParamInterface<MenuCase> {};

TEST_P(MenuCommand, TakesItsStepsInOrderAndLeavesTheCalculationAlone) {
    press({calc::Key::Digit8, calc::Key::Add, calc::Key::Digit5});
    const calc::CalcState before = presenter.state();
    view.take();
    presenter.choose(GetParam().command);
    EXPECT_EQ(view.only({"outer", "display", "check", "uncheck", "enable", "disable", "message", "colour", "end",
                         "language", "caption", "tool tip", "timer", "beep"}),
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
     {"message " + U8(windowsuite::kAboutTitle) + "|" + U8(windowsuite::kAboutText) + "|0|no language"}},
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
    // Each view reports all 34 keys, not just those that change, so without this the second
    // comparison would meet 68 lines.
    view.calls.clear();
    presenter.choose(ui::MenuCommand::StandardView);
    EXPECT_EQ(Sorted(view.only({"reach", "out of reach"})), ReachCalls(false));
}

// displayFocused is never set back to false by the view, so the one case that moves the focus has
// to come last. Before it, a standard key keeps the focus in the standard view, and a function key
// keeps it when Scientific is chosen again.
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
    // Two presses, one line: the first point makes "12." and the second leaves it so, and an
    // unchanged display is not written again.
    press({calc::Key::Point, calc::Key::Point});  // the second point is refused without a change
    EXPECT_EQ(view.take(), (Calls{"display text 12."}));
}

// Every front-end's box holds a display of up to 1024 characters whole, a longer one
// as an ellipsis and its last 1023 characters; the display itself stays whole.
TEST_F(Presenter, ALongDisplayIsHandedToTheViewAsItsEnd) {
    press({calc::Key::Digit1});
    for (int i = 0; i < 1023; ++i) press({calc::Key::Digit2});
    const std::string whole = "1" + std::string(1023, '2');
    EXPECT_EQ(view.take().back(), "display text " + whole);
    press({calc::Key::Digit3});
    EXPECT_EQ(view.take(), Calls{"display text \u2026" + std::string(1022, '2') + "3"});
    EXPECT_EQ(presenter.state().Display.size(), 1025u);
    press({calc::Key::BackSpace});
    EXPECT_EQ(view.take(), Calls{"display text " + whole});
}

TEST_F(Presenter, AFailingKeyBeepsAndShowsWhatItsEarlierStepsWrote) {
    // Sqr stores the display's number, then fails on the square root of -4.
    press({calc::Key::Digit4, calc::Key::Sign});
    // Drops the lines of the two keys that entered -4, so that the beep below can only come from
    // Sqr.
    view.take();
    press({calc::Key::Sqr});
    EXPECT_EQ(view.only({"beep", "message"}), Calls{"beep"});
    EXPECT_EQ(presenter.state().Display, u"-4");
}

struct DivisionCase {
    const char* name;
    std::vector<calc::Key> keys;  // after "C"
    std::u16string_view title;
    bool divMessage;  // the division message of the language shown, else the engine's own text of "="
};

// Each way a key reaches a division by zero, in each language.
TEST_F(Presenter, ADivisionByZeroShowsTheMessageOfTheLanguageShownOrTheEnginesOwnInNone) {
    using enum calc::Key;
    const DivisionCase cases[] = {
        {"8 / 0 *", {Digit8, Divide, Zero, Multiply}, windowsuite::kOperatorDivTitle, true},
        {"8 / 0 ^", {Digit8, Divide, Zero, Power}, windowsuite::kEqualsDivTitle, true},
        {"0 /", {Zero, Divide}, windowsuite::kEqualsDivTitle, true},
        {"8 / 0 =", {Digit8, Divide, Zero, Equals}, windowsuite::kEqualsDivTitle, false},
    };
    for (std::size_t language = 0; language < windowsuite::kLanguages; ++language) {
        if (language > 0) presenter.choose(ui::MenuCommand::SwitchLanguage);
        for (const DivisionCase& division : cases) {
            press({Cel});
            view.take();
            for (const calc::Key key : division.keys) presenter.pressKey(key);
            const std::string text =
                division.divMessage ? U8(windowsuite::kDivMessages[language]) : U8(windowsuite::kEqualsDivText);
            EXPECT_EQ(view.only({"message", "beep"}), Calls{"message " + U8(division.title) + "|" + text + "|48|" +
                                                            (division.divMessage ? Tag(language) : "no language")})
                << division.name << " in language " << language;
        }
    }
}

TEST_F(Presenter, AColourConfirmedShowsFromTheNextChangeOfTheDisplay) {
    press({calc::Key::Digit7});
    view.colourToConfirm = ui::Rgb{255, 0, 0};
    view.take();
    presenter.choose(ui::MenuCommand::ChooseColor);
    // The dialog is the only call: confirming a colour does not repaint the 7 that is already
    // shown. The line lacks "on a colour" because none had been chosen yet.
    EXPECT_EQ(view.take(), Calls{"colour dialog"});
    press({calc::Key::Digit7});
    EXPECT_EQ(view.take(), (Calls{"display text 77", "display colour ff0000"}));
    // The second point changes nothing, so it brings neither a text line nor a colour line; the
    // colour is sent after the text, once for each change.
    press({calc::Key::Point, calc::Key::Point});
    EXPECT_EQ(view.take(), (Calls{"display text 77.", "display colour ff0000"}));

    view.colourToConfirm.reset();  // a cancel keeps the colour
    presenter.choose(ui::MenuCommand::ChooseColor);
    // "on a colour" shows that the presenter handed the dialog the colour confirmed before.
    EXPECT_EQ(view.take(), Calls{"colour dialog on a colour"});
    press({calc::Key::Digit1});
    EXPECT_EQ(view.take(), (Calls{"display text 77.1", "display colour ff0000"}));
}

// Through every language and back to the first.
TEST_F(Presenter, TheLanguageSwitchShowsTheLanguageThenSetsTheCaptionsThenTheToolTipsInTheirOrder) {
    press({calc::Key::Digit8, calc::Key::Subtract});
    const calc::CalcState before = presenter.state();
    for (std::size_t step = 1; step <= windowsuite::kLanguages; ++step) {
        const std::size_t language = step % windowsuite::kLanguages;
        view.take();
        presenter.choose(ui::MenuCommand::SwitchLanguage);
        EXPECT_EQ(presenter.state().Div_message, windowsuite::kDivMessages[language]);
        Calls steps = CaptionsThenToolTips(language);
        steps.insert(steps.begin(), "language " + Tag(language));
        EXPECT_EQ(view.only({"language", "caption", "tool tip"}), steps) << "language " << language;
        EXPECT_EQ(view.only({"language", "name"}).front(), "language " + Tag(language));
        EXPECT_EQ(presenter.state().Display, before.Display);
        EXPECT_EQ(presenter.state().Op_pending, before.Op_pending);
        EXPECT_EQ(Sorted(view.only({"name Command"})), Sorted(KeyNames(language)));
        EXPECT_EQ(view.only({"name T1"}), Calls{"name T1 " + U8(windowsuite::kDisplayNames[language])});
    }
}

TEST_F(Presenter, TheBannerShowsOnAOrCapitalAAndShrinksToNothingThenStops) {
    press({calc::Key::Digit1, calc::Key::Digit2});
    view.take();
    for (const char16_t ignored : {u'b', u'1', u'\r'}) presenter.typeIntoDisplay(ignored);
    EXPECT_EQ(view.take(), Calls{});

    const std::string banner = U8(windowsuite::kBanner);
    presenter.typeIntoDisplay(u'A');
    EXPECT_EQ(view.take(), (Calls{"timer on", "display text " + banner}));
    for (std::size_t tick = 1; tick < banner.size(); ++tick) {
        presenter.tickTimer1();
        EXPECT_EQ(view.take(), Calls{"display text " + banner.substr(0, banner.size() - tick)}) << "tick " << tick;
    }
    presenter.tickTimer1();
    EXPECT_EQ(view.take(), (Calls{"timer off", "display text "}));
    EXPECT_EQ(presenter.state().Op_pending, u"");
}

TEST_F(Presenter, ATickOnAnEmptyDisplayOnlyStopsTheClock) {
    presenter.typeIntoDisplay(u'a');
    // Empties the display while the banner's clock still runs, so the next tick finds no character
    // to cut. It must then write no text.
    press({calc::Key::Cel});
    view.take();
    presenter.tickTimer1();
    EXPECT_EQ(view.take(), Calls{"timer off"});
}

// What a face must draw: the Persian letters of the captions among them, each once.
TEST(TextCharacters, HoldEveryLetterOfEveryLanguageOnce) {
    const std::u16string characters = ui::TextCharacters();
    // The escapes are peh, keheh, the Arabic yeh, zheh and alef with madda: letters that a face
    // made for Latin or plain Arabic text may lack.
    for (const char16_t letter : {u'p', u'7', u'.', u'\u067E', u'\u06A9', u'\u064A', u'\u0698', u'\u0622'})
        EXPECT_NE(characters.find(letter), std::u16string::npos) << static_cast<int>(letter);
    EXPECT_EQ(characters.find(u'\u06CC'), std::u16string::npos) << "the Persian yeh is never used";
    EXPECT_TRUE(std::ranges::is_sorted(characters));
    // Finds equal neighbours only, which is enough to rule out duplicates because the line before
    // checks that the characters are sorted.
    EXPECT_EQ(std::ranges::adjacent_find(characters), characters.end());
}

}  // namespace
