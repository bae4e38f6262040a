/*
 * Turns a setting's value into text or a number, and a number into a 32-bit integer. TextForm and
 * NumberOf each visit the variant with one overload for each kind it can hold, so a new kind needs
 * an answer in both; the helpers before them format and parse the numbers. RoundToInt32 works on a
 * plain double, such as the one NumberOf gives. Failure comes back as an empty optional.
 */
#include "settings/ini_value.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace sorane {
namespace {

// Each char becomes one UTF-16 unit of the same value, which is right for ASCII only.
std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

template <typename Number>
std::u16string RenderNumber(Number number) {
  // Window positions are whole twips; they must come out as "-150", never "-150.0" or
  // "-1.5e+02", so that the integer read at the next start gets the whole value back.
  if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e18) {
    // The 1e18 bound keeps this cast inside long long, which ends near 9.2e18.
    return Widen(std::to_string(static_cast<long long>(number)));
  }
  char buffer[64];
  // The number keeps its own type here, so a float gets the shortest digits that read back as that
  // float: 0.1f gives "0.1", where the same value as a double would give "0.10000000149011612".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  return Widen(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

std::optional<double> ParseDecimal(const std::u16string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && (text[begin] == u' ' || text[begin] == u'\t')) ++begin;
  while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t')) --end;
  std::string ascii;
  for (size_t i = begin; i < end; ++i) {
    // Must come before the narrowing cast, which would turn U+0131 into the digit "1".
    if (text[i] > 0x7F) return std::nullopt;
    ascii += static_cast<char>(text[i]);
  }
  std::string_view digits = ascii;
  // from_chars takes a leading minus but not a plus.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  const std::string_view body =
      !digits.empty() && digits.front() == '-' ? digits.substr(1) : digits;
  // from_chars would also take "inf" and "nan", which are not numbers a user writes.
  if (body.empty() ||
      !(std::isdigit(static_cast<unsigned char>(body.front())) || body.front() == '.')) {
    return std::nullopt;
  }
  double number = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole text must be used up: "12px" stops at the p and "1,5" at the comma, so both give
  // nothing, as does "1e999", which is out of range.
  if (result.ec != std::errc{} || result.ptr != digits.data() + digits.size()) return std::nullopt;
  return number;
}

}  // namespace

std::optional<std::u16string> TextForm(const IniValue& value) {
  struct Visitor {
    std::optional<std::u16string> operator()(NoTextForm) const { return std::nullopt; }
    std::optional<std::u16string> operator()(std::int32_t n) const {
      return Widen(std::to_string(n));
    }
    std::optional<std::u16string> operator()(float n) const { return RenderNumber(n); }
    std::optional<std::u16string> operator()(double n) const { return RenderNumber(n); }
    std::optional<std::u16string> operator()(const std::u16string& s) const { return s; }
  };
  return std::visit(Visitor{}, value);
}

std::optional<double> NumberOf(const IniValue& value) {
  struct Visitor {
    std::optional<double> operator()(NoTextForm) const { return std::nullopt; }
    std::optional<double> operator()(std::int32_t n) const { return n; }
    std::optional<double> operator()(float n) const { return n; }
    std::optional<double> operator()(double n) const { return n; }
    std::optional<double> operator()(const std::u16string& s) const { return ParseDecimal(s); }
  };
  return std::visit(Visitor{}, value);
}

std::optional<std::int32_t> RoundToInt32(double number) {
  if (!std::isfinite(number)) return std::nullopt;
  double whole = std::floor(number);
  const double fraction = number - whole;
  // floor goes towards minus infinity, so the fraction is never negative. 2.5 gives 2, which is
  // even and stays; 3.5 gives 3, which is odd and becomes 4; -2.5 gives -3 and becomes -2.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  // Tested after rounding, because 2147483647.5 leaves the range only when it is rounded up to
  // 2147483648.
  if (whole < std::numeric_limits<std::int32_t>::min() ||
      whole > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(whole);
}

}  // namespace sorane
