// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/expertroll.h"

#include "roller/rangeroll.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rulvane {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// One character of a UTF-8 text and the bytes it takes. A byte that starts
// no character is read as U+FFFD, which no number holds.
struct Character {
    char32_t code;
    std::size_t size;
};

Character decode(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    const std::size_t size = first < 0x80 ? 1 : (first & 0xE0) == 0xC0 ? 2 : (first & 0xF0) == 0xE0 ? 3
                             : (first & 0xF8) == 0xF0                  ? 4
                                                                       : 0;
    if (size == 0 || at + size > text.size())
        return {0xFFFD, 1};
    char32_t code = size == 1 ? first : first & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {0xFFFD, 1};
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    return {code, size};
}

// How many bytes from `at` on are of a kind.
template <typename Kind>
std::size_t runOf(std::string_view text, std::size_t at, Kind kind)
{
    std::size_t end = at;
    while (end < text.size() && kind(static_cast<unsigned char>(text[end])))
        ++end;
    return end - at;
}

// Unicode's white space: what desktops and web pages put around numbers.
bool isWhiteSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680
           || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F
           || c == 0x3000;
}

// Format characters that draw nothing (Unicode's category Cf, less the
// signs drawn before a number, such as the Arabic number sign): the
// direction marks, joiners and soft hyphens that a copy from a web page or
// a word processor brings along. Read and shown as nothing.
bool isInvisible(char32_t c)
{
    return c == 0xAD || c == 0x61C || c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2060 && c <= 0x2064) || (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF
           || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0x13430 && c <= 0x1343F) || (c >= 0x1BCA0 && c <= 0x1BCA3)
           || (c >= 0x1D173 && c <= 0x1D17A) || c == 0xE0001 || (c >= 0xE0020 && c <= 0xE007F);
}

// The zero of each run of ten decimal digits in Unicode 15.1: the digits
// that keyboards of other scripts and input methods type.
constexpr char32_t DigitZeros[] = {
    0x30,    0x660,   0x6F0,   0x7C0,   0x966,   0x9E6,   0xA66,   0xAE6,   0xB66,   0xBE6,   0xC66,   0xCE6,
    0xD66,   0xDE6,   0xE50,   0xED0,   0xF20,   0x1040,  0x1090,  0x17E0,  0x1810,  0x1946,  0x19D0,  0x1A80,
    0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,  0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,
    0xFF10,  0x104A0, 0x10D30, 0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0,
    0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x11F50, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8,
    0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E4F0, 0x1E950, 0x1FBF0,
};

// The value of a decimal digit of any script, or -1.
int digitValue(char32_t c)
{
    const auto *after = std::upper_bound(std::begin(DigitZeros), std::end(DigitZeros), c);
    if (after == std::begin(DigitZeros) || c - *(after - 1) > 9)
        return -1;
    return static_cast<int>(c - *(after - 1));
}

// The plain character that a sign, point or comma of another form stands
// for: the minus sign of typeset text, the full-width forms that input
// methods type with full-width digits, and the Arabic separators.
char plainForm(char32_t c)
{
    switch (c) {
    case 0x2212:
    case 0xFF0D:
        return '-';
    case 0xFF0B:
        return '+';
    case 0xFF0E:
    case 0x066B:
        return '.';
    case 0xFF0C:
    case 0x066C:
        return ',';
    default:
        return 0;
    }
}

// A text in the plain characters the reading knows: white space as spaces,
// digits as 0 to 9, the signs and separators above as +, -, point and
// comma, and nothing for what draws nothing. Every other character stays
// as it was.
std::string plainText(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // ASCII other than tabs and line breaks is plain already: taken in
        // one piece, as nearly every text is, however long.
        const std::size_t run = runOf(text, at, [](unsigned char b) { return b < 0x80 && (b < 0x09 || b > 0x0D); });
        if (run > 0) {
            plain.append(text.substr(at, run));
            at += run;
            continue;
        }
        const Character c = decode(text, at);
        if (isWhiteSpace(c.code))
            plain += ' ';
        else if (isInvisible(c.code))
            ;
        else if (const int digit = digitValue(c.code); digit >= 0)
            plain += static_cast<char>('0' + digit);
        else if (const char form = plainForm(c.code))
            plain += form;
        else
            plain += text.substr(at, c.size);
        at += c.size;
    }
    return plain;
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// Digits with an optional fraction: "12", "1.5", ".5", "4."
bool isUnsignedDecimal(std::string_view text)
{
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    return i == text.size() && digits > 0;
}

// The double nearest to a decimal of digits and a point, as from_chars
// gives it. Where the standard library has no from_chars for doubles (the
// browser's), the C library's strtod is as exact: a decimal point is
// always a point there, since that library has no locales of numbers.
std::from_chars_result decimalValue(std::string_view number, double &value)
{
#if defined(__cpp_lib_to_chars)
    return std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
#else
    const std::string text(number);
    char *end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    const char *stop = number.data() + (end - text.c_str());
    // Past the largest double, or so small that it is nothing: as from_chars,
    // out of range, and the value left as it was.
    if (errno == ERANGE && (std::isinf(read) || read == 0.0))
        return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc{}};
#endif
}

// Reads a text already in plain characters.
NumberReading readPlain(std::string_view text)
{
    std::string_view number = trimmed(text);
    if (number.empty())
        return {NumberReading::Status::Empty, 0.0};

    const bool negative = number.front() == '-';
    if (number.front() == '+' || number.front() == '-')
        number.remove_prefix(1);
    if (!isUnsignedDecimal(number))
        return {NumberReading::Status::NotANumber, 0.0};

    double value = 0.0;
    const auto [end, error] = decimalValue(number, value);
    if (error == std::errc::result_out_of_range) {
        // Too many digits for a double; a fraction too small for one is zero.
        if (number.find_first_of("123456789") < number.find('.'))
            return {NumberReading::Status::TooLarge, 0.0};
        value = 0.0;
    } else if (error != std::errc{} || end != number.data() + number.size()) {
        return {NumberReading::Status::NotANumber, 0.0};
    }
    return {NumberReading::Status::Ok, negative ? -value : value};
}

// Characters that look like a sign, a point or a digit and are none: what
// each is, and what it is taken for.
struct LookAlike {
    const char *text;
    char meant;
    const char *is;
    const char *isNot;
};
constexpr LookAlike LookAlikes[] = {
    {"\u2010", '-', "a hyphen", "a minus sign"},
    {"\u2011", '-', "a non-breaking hyphen", "a minus sign"},
    {"\u2012", '-', "a figure dash", "a minus sign"},
    {"\u2013", '-', "an en dash", "a minus sign"},
    {"\u2014", '-', "an em dash", "a minus sign"},
    {"\u2015", '-', "a horizontal bar", "a minus sign"},
    {"\uFE63", '-', "a small hyphen-minus", "a minus sign"},
    {"\u00B7", '.', "a middle dot", "a decimal point"},
    {"O", '0', "the letter O", "the digit zero"},
    {"o", '0', "the letter o", "the digit zero"},
    {"l", '1', "the letter l", "the digit one"},
    {"I", '1', "the letter I", "the digit one"},
    {"\u00B9", '1', "a superscript one", "the digit one"},
    {"\u00B2", '2', "a superscript two", "the digit two"},
    {"\u00B3", '3', "a superscript three", "the digit three"},
};

// The Roman numerals of their own, from Ⅰ to ↈ, each standing for a number
// as digits would.
constexpr LookAlike RomanNumeral{nullptr, '1', "a Roman numeral", "a number in digits"};

const LookAlike *lookAlikeOf(std::string_view character, char32_t code)
{
    if (code >= 0x2160 && code <= 0x2188)
        return &RomanNumeral;
    const auto *alike = std::find_if(std::begin(LookAlikes), std::end(LookAlikes),
                                     [&](const LookAlike &l) { return character == l.text; });
    return alike == std::end(LookAlikes) ? nullptr : alike;
}

struct Misleading {
    std::string_view character;
    const LookAlike *alike = nullptr;
};

// The first look-alike in a text that would be a number if each look-alike
// were what it looks like, or none.
Misleading misleadingCharacter(std::string_view text)
{
    std::string meant;
    Misleading first;
    for (std::size_t at = 0; at < text.size();) {
        const Character c = decode(text, at);
        const std::string_view character = text.substr(at, c.size);
        if (const LookAlike *alike = lookAlikeOf(character, c.code)) {
            meant += alike->meant;
            if (!first.alike)
                first = {character, alike};
        } else {
            meant += character;
        }
        at += c.size;
    }
    if (!first.alike || readPlain(plainText(meant)).status != NumberReading::Status::Ok)
        return {};
    return first;
}

// A box's text for a message: on one line, quoted, and cut short after 40
// characters when it is long. The cut falls between whole UTF-8
// characters, never inside one.
std::string quoted(std::string_view text)
{
    const std::string line = OneLine(text);
    constexpr std::size_t shown = 40;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < line.size(); at += decode(line, at).size) {
        if (characters++ == shown)
            return "\"" + line.substr(0, at) + "\u2026\"";
    }
    return "\"" + line + "\"";
}

// What each box is called in a message, and what to type into it.
struct BoxWords {
    const char *noun;
    const char *advice;
};
constexpr BoxWords DiceWords{"The number of dice", "Type how many dice to roll, such as 3."};
constexpr BoxWords SidesWords{"The number of sides", "Type how many sides each die has, such as 6 or 20."};
constexpr BoxWords ModifierWords{"The modifier", "Type a number to add or take away, such as +2 or -1."};

// A comma with exactly three digits after it, as thousands are set apart
// ("1,000"); it may as well be a decimal comma.
bool hasThousandsComma(std::string_view number)
{
    for (std::size_t i = number.find(','); i != std::string_view::npos; i = number.find(',', i + 1)) {
        const std::string_view after = number.substr(i + 1);
        const auto digits = std::find_if_not(after.begin(), after.end(), isDigit) - after.begin();
        if (digits == 3)
            return true;
    }
    return false;
}

// Thousands set apart by a space of any width or an apostrophe, as French
// and Swiss German write them: "1 000", "1'000'000". Only whole groups of
// three after a first group of up to three count: "3 4" is two numbers.
bool hasThousandsGaps(std::string_view number)
{
    if (!number.empty() && (number.front() == '+' || number.front() == '-'))
        number.remove_prefix(1);
    const auto digitsAt = [&](std::size_t at) {
        return std::find_if_not(number.begin() + at, number.end(), isDigit) - (number.begin() + at);
    };
    std::size_t at = digitsAt(0);
    if (at < 1 || at > 3)
        return false;
    std::size_t groups = 0;
    while (at < number.size()) {
        std::size_t gap = 0;
        for (const std::string_view separator : {" ", "'", "\u2019"}) {
            if (number.substr(at).starts_with(separator))
                gap = separator.size();
        }
        if (gap == 0 || digitsAt(at + gap) != 3)
            return false;
        at += gap + 3;
        ++groups;
    }
    return groups > 0;
}

// A comma where a decimal point would stand: before a digit, and after one
// or at the start of the number ("2,5", ",5"; not "a,1").
bool hasDecimalComma(std::string_view number)
{
    for (std::size_t i = 0; i + 1 < number.size(); ++i) {
        if (number[i] == ',' && isDigit(number[i + 1])
            && (i == 0 || isDigit(number[i - 1]) || (i == 1 && (number[0] == '+' || number[0] == '-'))))
            return true;
    }
    return false;
}

// Why a text that is not a number is none, where the reason may not be
// seen in the quote itself; otherwise what the box takes.
std::string notANumberAdvice(BoxWords box, std::string_view text)
{
    // Where the desktop writes decimals with a comma, users type one;
    // the program reads numbers one way everywhere.
    const std::string plain = plainText(text);
    const std::string_view number = trimmed(plain);
    if (hasThousandsComma(number))
        return "Write a whole number without a separator, such as 1000, or a decimal with a point, such as 2.5.";
    if (hasDecimalComma(number))
        return "Write a decimal with a point, such as 2.5.";
    if (hasThousandsGaps(number))
        return "Write a whole number without a separator, such as 1000.";
    if (const Misleading m = misleadingCharacter(text); m.alike)
        return "The \"" + std::string(m.character) + "\" in it is " + m.alike->is + ", not " + m.alike->isNot
               + ". " + box.advice;
    return box.advice;
}

std::optional<std::string> readingError(const BoxWords &box, std::string_view text, NumberReading::Status status)
{
    const std::string noun(box.noun);
    switch (status) {
    case NumberReading::Status::Ok:
        return std::nullopt;
    case NumberReading::Status::Empty:
        return noun + " is empty. " + box.advice;
    case NumberReading::Status::NotANumber:
        return noun + ", " + quoted(text) + ", is not a number. " + notANumberAdvice(box, text);
    case NumberReading::Status::TooLarge:
        return noun + ", " + quoted(text) + ", is too large to roll with. " + box.advice;
    }
    return std::nullopt;
}

} // namespace

NumberReading ReadNumber(std::string_view text)
{
    return readPlain(plainText(text));
}

std::string OneLine(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // Printable ASCII stays as it is, in one piece.
        const std::size_t run = runOf(text, at, [](unsigned char b) { return b >= 0x20 && b < 0x7F; });
        if (run > 0) {
            line.append(text.substr(at, run));
            at += run;
            continue;
        }
        const Character c = decode(text, at);
        const bool breaks = c.code < 0x20 || (c.code >= 0x7F && c.code < 0xA0) || c.code == 0x2028 || c.code == 0x2029;
        line += breaks ? std::string_view(" ") : text.substr(at, c.size);
        at += c.size;
    }
    return line;
}

namespace {

// Line breaking may part a dash from the digit after it, which it never
// does after a minus sign: a dash typed for one stays with its number.
bool isBreakingDash(char32_t c)
{
    return c >= 0x2010 && c <= 0x2015;
}

// A box's text as the echo shows it: the number as the user sees it in the
// box, on one line, with no white space around it and nothing of what
// draws nothing, and a dash kept with what follows it.
std::string echoed(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    std::size_t end = 0; // after the last character that is not white space
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t run = runOf(text, at, [](unsigned char b) { return b > 0x20 && b < 0x7F; });
        if (run > 0) {
            shown.append(text.substr(at, run));
            end = shown.size();
            at += run;
            continue;
        }
        const Character c = decode(text, at);
        at += c.size;
        if (isInvisible(c.code))
            continue;
        if (isWhiteSpace(c.code) || c.code < 0x20 || (c.code >= 0x7F && c.code < 0xA0)) {
            if (!shown.empty())
                shown += ' ';
            continue;
        }
        shown.append(text.substr(at - c.size, c.size));
        if (isBreakingDash(c.code))
            shown += "\u2060"; // word joiner
        end = shown.size();
    }
    shown.resize(end);
    return shown;
}

} // namespace

std::string EchoText(std::string_view dice, std::string_view sides, std::string_view modifier)
{
    return echoed(dice) + "d" + echoed(sides) + ", Modifier: " + echoed(modifier);
}

double ExpertTotal(double dice, double sides, double modifier, float r)
{
    double x = sides * dice;
    x = x + 1;
    x = x - dice;
    x = x * static_cast<double>(r);
    x = x + dice;
    x = x + modifier;
    return std::floor(x);
}

ExpertOutcome ExpertRoll(std::string_view dice, std::string_view sides, std::string_view modifier, float r)
{
    const NumberReading n = ReadNumber(dice);
    const NumberReading s = ReadNumber(sides);
    const NumberReading m = ReadNumber(modifier);
    for (const auto &[box, words, text, reading] :
         {std::tuple{ExpertBox::Dice, DiceWords, dice, n}, std::tuple{ExpertBox::Sides, SidesWords, sides, s},
          std::tuple{ExpertBox::Modifier, ModifierWords, modifier, m}}) {
        if (auto error = readingError(words, text, reading.status))
            return {std::nullopt, *error, box};
    }

    const double v = ExpertTotal(n.value, s.value, m.value, r);
    if (!std::isfinite(v))
        return {std::nullopt, "The total of " + quoted(dice) + " dice of " + quoted(sides) + " sides, with a modifier of "
                                  + quoted(modifier) + ", is too large to compute."};
    return {v < 0 ? std::string("0") : ResultText(v), {}};
}

} // namespace rulvane
