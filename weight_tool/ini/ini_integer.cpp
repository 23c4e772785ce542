/*
 * Turns the text of a value into a 32-bit integer or nothing. After leading blanks a prefix
 * chooses hexadecimal, otherwise the text is a decimal number with an optional sign, and the whole
 * rest must be digits.
 */
#include "ini_integer.h"

#include "ini_scanner.h"

namespace paxtrim {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The reader has already trimmed the value, so blanks at its end were inside quotes.
std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
  while (!text.empty() && IsIniBlank(text.front())) text.remove_prefix(1);
  std::size_t hexStart = std::string_view::npos;
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    hexStart = 2;
  else if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X'))
    hexStart = 1;

  if (hexStart != std::string_view::npos) {
    if (text.size() == hexStart) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = hexStart; i < text.size(); ++i) {
      const int digit = HexDigit(text[i]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<std::uint64_t>(digit);
      // Checked at each digit, so the 64-bit value cannot overflow; leading zeros cost nothing,
      // and $00000000FF is 255.
      if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    // The 32 bits are taken as two's complement: $FFFFFFFF gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  }

  bool negative = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  // The negative range reaches one further, so -2147483648 is taken and 2147483648 is not.
  const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace paxtrim
