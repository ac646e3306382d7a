#pragma once
// The C++20 library parts that the calculator uses and that Emscripten 3.1.6's libc++ (13)
// does not have yet. cmake/emscripten.cmake includes this header before every C++ source of
// the web build; the other builds use their own standard library's.
//
// The number conversions follow the standard's own definition: std::to_chars with a
// precision writes what printf writes in the "C" locale, and std::from_chars reads what
// strtod reads there, without leading blanks, a "+" sign or a hexadecimal prefix. Emscripten's
// printf and strtod (musl's) are exact, and its locale is always "C".

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

// GoogleTest's own sources are C++14, and need none of it.
#if __cplusplus >= 202002L && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

// What the library lacks goes where the standard puts it, so the code calls it as with any other.
// NOLINTNEXTLINE(cert-dcl58-cpp)
namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

template <class T>
requires is_unbounded_array_v<T> unique_ptr<T> make_unique_for_overwrite(size_t size) {
    return unique_ptr<T>(new remove_extent_t<T>[size]);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    const char* const pattern = format == chars_format::fixed        ? "%.*f"
                                : format == chars_format::scientific ? "%.*e"
                                                                     : "%.*g";
    // snprintf writes a terminating NUL too, which is not part of the result.
    char small[64];
    const int length = snprintf(small, sizeof small, pattern, precision, value);
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    if (length < static_cast<int>(sizeof small)) {
        memcpy(first, small, static_cast<size_t>(length));
    } else {
        string large(static_cast<size_t>(length) + 1, '\0');
        snprintf(large.data(), large.size(), pattern, precision, value);
        memcpy(first, large.data(), static_cast<size_t>(length));
    }
    return {first + length, errc{}};
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
    const char* p = first;
    const auto at = [&](char c) { return p != last && (*p == c || *p == (c ^ 0x20)); };
    const auto digit = [&] { return p != last && *p >= '0' && *p <= '9'; };
    if (p != last && *p == '-') ++p;
    bool nonzero = false;
    bool special = false;
    // inf, infinity, nan and nan(chars), in either case.
    const auto word = [&](const char* w) {
        const char* q = p;
        for (; *w; ++w, ++q)
            if (q == last || (*q != *w && *q != (*w ^ 0x20))) return false;
        p = q;
        return true;
    };
    if (word("infinity") || word("inf")) {
        special = true;
    } else if (word("nan")) {
        special = true;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
            if (q != last && *q == ')') p = q + 1;
        }
    } else {
        bool any = false;
        for (; digit(); ++p) any = true, nonzero |= *p != '0';
        if (p != last && *p == '.') {
            ++p;
            for (; digit(); ++p) any = true, nonzero |= *p != '0';
        }
        if (!any) return {first, errc::invalid_argument};
        if (format != chars_format::fixed && at('e')) {
            const char* const mark = p++;
            if (p != last && (*p == '+' || *p == '-')) ++p;
            if (!digit()) {
                p = mark;  // "1e" reads as "1"
            } else {
                while (digit()) ++p;
            }
        } else if (format == chars_format::scientific) {
            return {first, errc::invalid_argument};
        }
    }
    const string text(first, p);
    errno = 0;
    const double read = strtod(text.c_str(), nullptr);
    if (!special && (isinf(read) || (read == 0 && nonzero))) return {p, errc::result_out_of_range};
    value = read;
    return {p, errc{}};
}

namespace ranges {

// Plain loops, constexpr as the tables' static_asserts need them; an insertion sort is
// enough for the small tables sorted here.
inline constexpr auto find =
    []<class Range, class T, class Projection = identity>(Range && range, const T& wanted, Projection projection = {}) {
    auto it = std::begin(range);
    for (; it != std::end(range); ++it)
        if (invoke(projection, *it) == wanted) break;
    return it;
};

inline constexpr auto count = []<class Range, class T, class Projection = identity>(const Range& range, const T& wanted,
                                                                                    Projection projection = {}) {
    ptrdiff_t n = 0;
    for (const auto& element : range)
        if (invoke(projection, element) == wanted) ++n;
    return n;
};

// all_of and none_of, of a range or of two iterators.
template <bool kWanted>
struct EveryElementIs {
    template <class Iterator, class Predicate>
    constexpr bool operator()(Iterator first, Iterator last, Predicate predicate) const {
        for (; first != last; ++first)
            if (static_cast<bool>(invoke(predicate, *first)) != kWanted) return false;
        return true;
    }
    template <class Range, class Predicate>
    constexpr bool operator()(const Range& range, Predicate predicate) const {
        return (*this)(std::begin(range), std::end(range), predicate);
    }
};
inline constexpr EveryElementIs<true> all_of;
inline constexpr EveryElementIs<false> none_of;

inline constexpr auto copy_if = []<class Range, class Out, class Predicate>(const Range& range, Out out,
                                                                            Predicate predicate) {
    for (const auto& element : range)
        if (invoke(predicate, element)) *out++ = element;
    return out;
};

inline constexpr auto sort = []<class Range, class Less = std::less<>, class Projection = identity>(
    Range && range, Less before = {}, Projection projection = {}) {
    const auto first = std::begin(range);
    const auto last = std::end(range);
    for (auto i = first; i != last; ++i)
        for (auto j = i; j != first && invoke(before, invoke(projection, *j), invoke(projection, *prev(j))); --j)
            iter_swap(j, prev(j));
    return last;
};

inline constexpr auto adjacent_find = []<class Range, class Equal = std::equal_to<>, class Projection = identity>(
    Range && range, Equal equal = {}, Projection projection = {}) {
    auto it = std::begin(range);
    const auto last = std::end(range);
    if (it == last) return last;
    for (auto next = std::next(it); next != last; ++it, ++next)
        if (invoke(equal, invoke(projection, *it), invoke(projection, *next))) return it;
    return last;
};

inline constexpr auto reverse = []<class Range>(Range&& range) {
    std::reverse(std::begin(range), std::end(range));
    return std::end(range);
};

inline constexpr auto is_sorted = []<class Range>(const Range& range) {
    return std::is_sorted(std::begin(range), std::end(range));
};

// What is kept of std::ranges::subrange: the two ends.
template <class Iterator>
struct Ends {
    Iterator first;
    Iterator last;
    constexpr Iterator begin() const { return first; }
    constexpr Iterator end() const { return last; }
};

inline constexpr auto unique = []<class Range>(Range&& range) {
    const auto last = std::unique(std::begin(range), std::end(range));
    return Ends<decltype(last)>{last, std::end(range)};
};

}  // namespace ranges

}  // namespace std

#endif
