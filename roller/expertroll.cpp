// SPDX-FileCopyrightText: 2026 the Rulvane developers
// SPDX-License-Identifier: MIT

#include "roller/expertroll.h"

#include "roller/rangeroll.h"

#include <charconv>
#include <cmath>

namespace rulvane {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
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

// A box's text for a message: quoted, and cut short after 40 characters
// when it is long. The cut falls between whole UTF-8 characters, never
// inside one.
std::string quoted(std::string_view text)
{
    constexpr std::size_t shown = 40;
    std::size_t characters = 0;
    std::size_t cut = 0;
    for (; cut < text.size(); ++cut) {
        const bool starts = (static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80;
        if (starts && characters++ == shown)
            return "\"" + std::string(text.substr(0, cut)) + "\u2026\"";
    }
    return "\"" + std::string(text) + "\"";
}

// What each box is called in a message, and what to type into it.
struct BoxWords {
    const char *noun;
    const char *advice;
};
constexpr BoxWords DiceWords{"The number of dice", "Type how many dice to roll, such as 3."};
constexpr BoxWords SidesWords{"The number of sides", "Type how many sides each die has, such as 6 or 20."};
constexpr BoxWords ModifierWords{"The modifier", "Type a number to add or take away, such as +2 or -1."};

// A comma where a decimal point would stand: before a digit, and after one
// or at the start of the number ("2,5", ",5"; not "a,1").
bool hasDecimalComma(std::string_view text)
{
    const std::string_view number = trimmed(text);
    for (std::size_t i = 0; i + 1 < number.size(); ++i) {
        if (number[i] == ',' && isDigit(number[i + 1])
            && (i == 0 || isDigit(number[i - 1]) || (i == 1 && (number[0] == '+' || number[0] == '-'))))
            return true;
    }
    return false;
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
        // Where the desktop writes decimals with a comma, users type one;
        // the program reads numbers one way everywhere.
        if (hasDecimalComma(text))
            return noun + ", " + quoted(text) + ", is not a number. Write a decimal with a point, such as 2.5.";
        return noun + ", " + quoted(text) + ", is not a number. " + box.advice;
    case NumberReading::Status::TooLarge:
        return noun + ", " + quoted(text) + ", is too large to roll with. " + box.advice;
    }
    return std::nullopt;
}

} // namespace

NumberReading ReadNumber(std::string_view text)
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
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::fixed);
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

std::string EchoText(std::string_view dice, std::string_view sides, std::string_view modifier)
{
    std::string echo(dice);
    echo += "d";
    echo += sides;
    echo += ", Modifier: ";
    echo += modifier;
    return echo;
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
