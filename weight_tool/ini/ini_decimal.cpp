/*
 * Reads one decimal number by scanning its grammar by hand, and converts it only once the whole
 * text has been accepted. The position moves forward through blanks, sign, digits, fraction and
 * exponent, and whatever is left must be empty or a comment.
 */
#include "ini_decimal.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace paxtrim {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

}  // namespace

std::optional<double> ParseIniDecimal(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  const std::size_t start = at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t whole = at;
  at = SkipDigits(text, at);
  // A digit on either side of the point is enough: "3." and ".5" pass, "." does not.
  bool digits = at > whole;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fraction = ++at;
    at = SkipDigits(text, at);
    digits = digits || at > fraction;
  }
  if (!digits) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t end = SkipDigits(text, exponent);
    // An exponent without digits is not taken in: "12e" stops before the e, which then fails as
    // trailing text.
    if (end > exponent) at = end;
  }
  const std::size_t numberEnd = at;
  while (at < text.size() && IsBlank(text[at])) ++at;
  const std::string_view rest = text.substr(at);
  if (!rest.empty() && rest[0] != ';' && rest.substr(0, 2) != "//") return std::nullopt;
  // strtod needs a terminating NUL, and sees only the scanned part, so its hexadecimal, nan and
  // inf forms cannot get in.
  const std::string number(text.substr(start, numberEnd - start));
  const double value = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace paxtrim
