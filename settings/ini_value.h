#pragma once
// A value handed to IniFile for writing: a number of one of the kinds the windows hold
// (whole numbers, single-precision twips, doubles), a text, or something with no text form.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace sorane {

// A value that cannot be rendered as text; SetValue refuses it, Value writes it as "".
struct NoTextForm {
  bool operator==(const NoTextForm&) const = default;
};

using IniValue = std::variant<NoTextForm, std::int32_t, float, double, std::u16string>;

// The text written to the file: numbers in plain decimal (a whole number without a decimal
// point, a negative one with a leading minus), a text unchanged; nothing for NoTextForm.
std::optional<std::u16string> TextForm(const IniValue& value);

// The number a value stands for: a number itself, or a text that reads as a decimal number
// (blanks around it allowed, an optional sign, digits with an optional fraction and
// exponent). Anything else is not numeric.
std::optional<double> NumberOf(const IniValue& value);

// Rounds to the nearest whole number, halves to the even neighbour; nothing when the
// result does not fit a signed 32-bit integer.
std::optional<std::int32_t> RoundToInt32(double number);

}  // namespace sorane
