// Random key sequences over every key of both views. After each key the engine's
// invariants must hold; a violation prints the keys that led to it and aborts, so
// libFuzzer keeps the input as a crash that replays the same sequence.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_state.h"
#include "engine/conversions.h"
#include "engine/keys.h"
#include "engine/step_failure.h"
#include "key_bytes.h"
#include "support/recording_messages.h"

namespace {

using namespace calc;

// What the keys write into each mark, and nothing else.
constexpr auto kPendingMarks = std::to_array<std::u16string_view>({u"", u"+", u"-", u"*", u"/", u"^", u"="});
// Adds "Sqr" to the pending marks, so a "Sqr" that turned up in Op_pending would be reported while
// the same text passes in Op_value.
constexpr auto kValueMarks = std::to_array<std::u16string_view>({u"", u"+", u"-", u"*", u"/", u"^", u"Sqr", u"="});
constexpr auto kDotMarks =
    std::to_array<std::u16string_view>({u".", u"Cel", u"", u"+", u"-", u"*", u"/", u"^", u"Sqr", u"="});

// Compares whole texts, so an empty mark passes because each table lists u"" as an entry. N is
// deduced, which lets tables of different lengths share this function.
template <std::size_t N>
bool OneOf(std::u16string_view value, const std::array<std::u16string_view, N>& allowed) {
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

bool SameMarks(const CalcState& a, const CalcState& b) {
    return a.Op_pending == b.Op_pending && a.Op_value == b.Op_value && a.Dot_state == b.Dot_state;
}

// A field added to CalcState has to be added here or to SameMarks as well, or a key could change
// it without being noticed.
bool SameExceptDisplay(const CalcState& a, const CalcState& b) {
    return SameMarks(a, b) && a.First_value == b.First_value && a.Second_value == b.Second_value &&
           a.Div_message == b.Div_message;
}

bool SameState(const CalcState& a, const CalcState& b) { return SameExceptDisplay(a, b) && a.Display == b.Display; }

// Lower-cases a copy so that "NaN", "INF" and "-Infinity" are all found. Hexadecimal results
// cannot match by accident, because A to F contain neither "n" nor "i".
bool MentionsNonFinite(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& c : lower) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return lower.find(u"nan") != std::u16string::npos || lower.find(u"inf") != std::u16string::npos;
}

// Written by DoubleToText: it reads back, and writing the value again gives the same text.
bool IsDoubleText(std::u16string_view text) {
    // Reading alone is not enough: "1.50" reads as a number but is written back as "1.5", so it is
    // refused. A text that is not one number throws in TextToDouble and ends as false.
    try {
        return DoubleToText(TextToDouble(text)) == text;
    } catch (const StepFailure&) {
        return false;
    }
}

// Needed beside IsDoubleText because a Currency can carry more than 15 digits: "123456789012.3456"
// has 16, and DoubleToText would shorten it to "123456789012.346".
bool IsCurrencyText(std::u16string_view text) {
    try {
        return CurrencyToText(TextToCurrency(text)) == text;
    } catch (const StepFailure&) {
        return false;
    }
}

// The operator keys and "=" write results of either kind.
bool IsNumberText(std::u16string_view text) { return IsDoubleText(text) || IsCurrencyText(text); }

// "Hex" and "Oct": the digits of a whole number, no prefix, no leading zeros.
bool IsWholeNumberDigits(std::u16string_view text, std::u16string_view digits) {
    // The empty test must come first, since an empty text has no foreign digit either and text[0]
    // needs a character. The length test lets "0" through while "0F" fails. A minus sign is not
    // among the digits, so a signed text fails too.
    return !text.empty() && text.find_first_not_of(digits) == std::u16string_view::npos &&
           (text.size() == 1 || text[0] != u'0');
}

constexpr std::u16string_view kDecimalDigits = u"0123456789";

// "CDec": plain decimal digits, never an exponent, no leading or trailing zeros, no "-0".
bool IsPlainDecimal(std::u16string_view text) {
    // Accepted before the sign is stripped, so "-0" does not pass here; it goes on as "0" and is
    // refused by the test for a text without a point.
    if (text == u"0") return true;
    if (text.starts_with(u'-')) text.remove_prefix(1);
    // Without a point find() gives npos, which min() turns into the text's length. The whole part
    // is then the entire text, and point == text.size() means that there is no fraction.
    const std::size_t point = std::min(text.find(u'.'), text.size());
    const std::u16string_view whole = text.substr(0, point);
    // Refuses ".5" and a lone "-", whose whole part is empty, and exponent forms such as "1E-05".
    if (whole.empty() || whole.find_first_not_of(kDecimalDigits) != std::u16string_view::npos) return false;
    if (whole.size() > 1 && whole[0] == u'0') return false;
    if (point == text.size()) return whole != u"0";
    const std::u16string_view fraction = text.substr(point + 1);
    // An empty fraction, as in "5.", is refused before back() is called, which needs a character.
    // A second point counts as a foreign character, and "-0.0" fails on its last zero.
    return !fraction.empty() && fraction.find_first_not_of(kDecimalDigits) == std::u16string_view::npos &&
           fraction.back() != u'0';
}

bool IsOperatorKey(Key key) { return KindOf(key) == KeyKind::Operator; }
bool IsFunctionKey(Key key) { return KindOf(key) == KeyKind::Function; }
bool CanFail(Key key) { return !NeverFails(key); }

std::string Narrow(std::u16string_view text) {
    constexpr std::size_t kShown = 120;  // long displays are digits typed; their start says enough
    std::string narrow;
    // Characters outside ASCII become "?", so two different texts can look the same in a report.
    for (char16_t c : text.substr(0, kShown)) narrow += c < 0x80 ? static_cast<char>(c) : '?';
    if (text.size() > kShown) narrow += "... (" + std::to_string(text.size()) + " characters)";
    return narrow;
}

// The temporary strings from Narrow live until the fprintf call ends, which keeps the c_str()
// pointers valid while it prints.
void PrintState(const char* label, const CalcState& s) {
    std::fprintf(stderr,
                 "%s: Display \"%s\", First_value %s, Second_value %s, Op_value \"%s\", Op_pending \"%s\", "
                 "Dot_state \"%s\"\n",
                 label, Narrow(s.Display).c_str(), Narrow(CurrencyToText(s.First_value)).c_str(),
                 Narrow(CurrencyToText(s.Second_value)).c_str(), Narrow(s.Op_value).c_str(),
                 Narrow(s.Op_pending).c_str(), Narrow(s.Dot_state).c_str());
}

// One key press: the state before and after it, and what it reported.
class PressCheck {
public:
    // keys must not be empty, because its last byte gives the key being checked. The states and
    // the messages are held by reference, so they must outlive this object and stay unchanged
    // until Run() returns.
    PressCheck(std::span<const std::uint8_t> keys, const CalcState& before, const CalcState& after, bool completed,
               const std::vector<ShownMessage>& shown)
        : keys_(keys),
          key_(fuzz::KeyFromByte(keys.back())),
          before_(before),
          after_(after),
          completed_(completed),
          shown_(shown) {}

    void Run() const {
        Expect(!MentionsNonFinite(after_.Display), "no NaN or infinity text in the display");
        Expect(OneOf(after_.Op_pending, kPendingMarks), "Op_pending holds an operator mark or \"\"");
        Expect(OneOf(after_.Op_value, kValueMarks), "Op_value holds a mark its keys write");
        Expect(OneOf(after_.Dot_state, kDotMarks), "Dot_state holds a mark its keys write");
        Expect(after_.Div_message == before_.Div_message, "no key changes Div_message");
        Expect(completed_ || CanFail(key_), "the entry keys other than +/- never fail");
        // First_value, Second_value and Display are left out for a failed operator key or "=",
        // since steps before the failing one may already have written them. A function key or +/-
        // is held to the stricter rule that the whole state is as before.
        if (!completed_) {
            Expect(SameMarks(before_, after_), "a failed key leaves Op_pending, Op_value and Dot_state alone");
            if (key_ == Key::Sign || IsFunctionKey(key_)) {
                Expect(SameState(before_, after_), "a failed function key or +/- changes nothing");
            }
        }
        if (IsFunctionKey(key_)) {
            Expect(SameExceptDisplay(before_, after_), "a function key changes nothing but the display");
            // Reads as an implication: if the display was empty, the whole state must be
            // unchanged. CheckDisplayText relies on the same case and skips the result's form
            // then.
            Expect(!before_.Display.empty() || SameState(before_, after_), "a function key ignores an empty display");
        }
        CheckDisplayText();
        CheckMessages();
    }

private:
    // Prints every key from the start, because the state before the last key depends on all
    // earlier ones. It does not return on a violation, so later checks can build on the ones that
    // passed.
    void Expect(bool holds, const char* rule) const {
        if (holds) return;
        std::fprintf(stderr, "\nviolated: %s\nkeys:", rule);
        for (std::uint8_t byte : keys_) {
            std::fprintf(stderr, " [%s]", std::string(Caption(fuzz::KeyFromByte(byte))).c_str());
        }
        std::fprintf(stderr, "\nthe last key %s\n", completed_ ? "completed" : "failed");
        PrintState("before", before_);
        PrintState("after", after_);
        for (const ShownMessage& m : shown_) {
            std::fprintf(stderr, "message \"%s\", title \"%s\", style %d\n", Narrow(m.text).c_str(),
                         Narrow(m.title).c_str(), static_cast<int>(m.style));
        }
        std::abort();
    }

    // A number that a key wrote is in the conversions' number text form.
    void CheckDisplayText() const {
        const std::u16string& display = after_.Display;
        const bool wrote = completed_ && !before_.Display.empty();  // past the keys' empty-display guard
        switch (KindOf(key_)) {
        case KeyKind::Entry:
            if (key_ == Key::Sign) Expect(!wrote || IsDoubleText(display), "+/- writes a number as DoubleToText does");
            break;
        case KeyKind::Operator:
            // A step may show its result and a later one fail, so this holds for failed keys too.
            Expect(display == before_.Display || IsNumberText(display), "an operator key writes a number text");
            break;
        case KeyKind::Equals:
            // Comes before the empty test so that a display that was already empty and stays empty
            // needs no message.
            if (display == before_.Display) break;
            if (display.empty()) {
                // The count is tested first, so shown_[0] is read only when there is a message.
                Expect(shown_.size() == 1 && shown_[0].text == u"Div to Zero",
                       "\"=\" empties the display only after \"Div to Zero\"");
            } else {
                Expect(IsNumberText(display), "\"=\" writes a number text");
            }
            break;
        case KeyKind::Function:
            if (wrote) CheckFunctionText();
            break;
        }
    }

    void CheckFunctionText() const {
        const std::u16string& display = after_.Display;
        switch (key_) {
        case Key::Hex:
            Expect(IsWholeNumberDigits(display, u"0123456789ABCDEF"), "Hex writes hexadecimal digits");
            break;
        case Key::Oct: Expect(IsWholeNumberDigits(display, u"01234567"), "Oct writes octal digits"); break;
        case Key::CDec: CheckDecimalText(); break;
        default: Expect(IsDoubleText(display), "the result is a number as DoubleToText writes it"); break;
        }
    }

    void CheckDecimalText() const {
        const std::u16string& display = after_.Display;
        // Checked before the text is read back, since TextToDouble also accepts exponent forms and
        // would not reveal a wrong form.
        Expect(IsPlainDecimal(display), "CDec writes plain decimal digits");
        double shown = 0;
        try {
            shown = TextToDouble(display);
        } catch (const StepFailure&) {
            Expect(false, "the text of CDec reads back");
        }
        // Down to 1E-13 all 15 digits that DoubleToText shows fit in 28 fraction digits.
        const double operand = LeadingNumber(before_.Display);
        // Both sides go through DoubleToText, so digits beyond the fifteenth do not matter. For an
        // operand of 1.23456789012345E-13 the last shown digit stands at 1E-27, within the 28
        // fraction digits.
        Expect(std::fabs(operand) < 1e-13 || DoubleToText(shown) == DoubleToText(operand),
               "CDec keeps the digits DoubleToText shows");
    }

    void CheckMessages() const {
        if (shown_.empty()) return;
        Expect(IsOperatorKey(key_) || key_ == Key::Equals, "only the operator keys and \"=\" show messages");
        Expect(shown_.size() == 1, "a key shows at most one message");
        const ShownMessage& m = shown_[0];
        Expect(m.style == MessageStyle::Exclamation, "the division messages have the exclamation icon");
        if (key_ == Key::Equals) {
            Expect(m.text == u"Div to Zero" && m.title == u"Error",
                   "\"=\" shows only \"Div to Zero\", titled \"Error\"");
        } else {
            // The text is compared with the state before the key; Run() has already established
            // that the key left Div_message unchanged.
            Expect(m.text == before_.Div_message && (m.title == u"Error" || m.title == u"Media Error"),
                   "an operator key shows Div_message, titled \"Error\" or \"Media Error\"");
        }
    }

    std::span<const std::uint8_t> keys_;  // every key so far, the checked one last
    Key key_;
    const CalcState& before_;
    const CalcState& after_;
    bool completed_;
    // The caller's list, cleared and refilled for the next key, so it describes this key press
    // only until then.
    const std::vector<ShownMessage>& shown_;
};

}  // namespace

// The state and the messages start anew for each input, so a run does not depend on earlier inputs
// and a saved input replays alone. An empty input presses no key.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    CalcState state;
    RecordingMessages messages;
    for (std::size_t i = 0; i < input.size(); ++i) {
        // Must be a copy taken before press(), which changes state in place; a reference would
        // make every comparison of before and after succeed.
        const CalcState before = state;
        // Without this, messages of earlier keys would count against the limit of one message for
        // each key.
        messages.shown.clear();
        // A failed key does not end the sequence: the next key continues from whatever the
        // completed steps left in state.
        const bool completed = press(state, fuzz::KeyFromByte(input[i]), messages);
        // first(i + 1) ends with the key just pressed: at i = 2 it holds three bytes and is never
        // empty, as the constructor requires.
        PressCheck(input.first(i + 1), before, state, completed, messages.shown).Run();
    }
    return 0;
}
