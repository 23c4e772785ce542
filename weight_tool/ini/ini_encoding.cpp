/*
 * Finds a file's encoding from its byte-order mark and converts between its bytes and text. UTF-16
 * goes in through DecodeUtf16 and on to UTF-8 through Utf16ToUtf8, while new ASCII text goes out
 * through AppendEncoded. The encoding found at the start must be passed to the later calls, as
 * none of them looks at the mark again.
 */
#include "ini_encoding.h"

namespace paxtrim {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The caller must pass no surrogate and nothing above 0x10FFFF. U+20AC takes the three-byte branch
// and becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

IniEncoding DetectIniEncoding(std::string_view b) {
  if (b.substr(0, kUtf8Bom.size()) == kUtf8Bom) return IniEncoding::kUtf8;
  if (b.size() >= 2 && b[0] == '\xFF' && b[1] == '\xFE') return IniEncoding::kUtf16Le;
  if (b.size() >= 2 && b[0] == '\xFE' && b[1] == '\xFF') return IniEncoding::kUtf16Be;
  return IniEncoding::kSingleByte;
}

// Counted in code units: three for UTF-8, but one for UTF-16, whose two-byte mark is a single
// unit.
std::size_t ByteOrderMarkUnits(IniEncoding encoding) {
  if (encoding == IniEncoding::kUtf8) return kUtf8Bom.size();
  return IsUtf16(encoding) ? 1 : 0;
}

bool WholeUnits(std::string_view bytes, IniEncoding encoding) { return !IsUtf16(encoding) || bytes.size() % 2 == 0; }

std::u16string DecodeUtf16(std::string_view b, IniEncoding encoding) {
  const int low = encoding == IniEncoding::kUtf16Le ? 0 : 1;
  // Rounded up, so an odd last byte still gets a unit, which the loop leaves at U+FFFD: three
  // bytes give two units.
  std::u16string units((b.size() + 1) / 2, u'\xFFFD');
  for (std::size_t i = 0; i < b.size() / 2; ++i)
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(b[2 * i + low]) |
                                     static_cast<unsigned char>(b[2 * i + 1 - low]) << 8);
  return units;
}

std::string Utf16ToUtf8(std::u16string_view v) {
  std::string out;
  out.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    std::uint32_t c = v[i];
    // A high surrogate joins the low one after it, and ++i consumes that second unit: D83D DE00
    // gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A surrogate without its partner becomes U+FFFD.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < v.size() && v[i + 1] >= 0xDC00 && v[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (v[++i] - 0xDC00);
    else if (c >= 0xD800 && c < 0xE000)
      c = 0xFFFD;
    AppendUtf8(out, c);
  }
  return out;
}

// Widening each character with a zero byte is right for ASCII only. No byte-order mark is added,
// so the result can go into the middle of a file.
void AppendEncoded(std::string& out, std::string_view ascii, IniEncoding encoding) {
  if (!IsUtf16(encoding)) {
    out.append(ascii);
    return;
  }
  const bool le = encoding == IniEncoding::kUtf16Le;
  for (const char c : ascii) {
    const char pair[2] = {le ? c : '\0', le ? '\0' : c};
    out.append(pair, 2);
  }
}

}  // namespace paxtrim
