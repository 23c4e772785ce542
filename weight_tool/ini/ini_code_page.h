// The ANSI code page a file without a byte-order mark is read in. The platform decodes such a
// file through it before it looks for brackets, "=" and line ends, so in a code page of double
// bytes (932, 936, 949, 950) a lead byte and the byte after it, whatever that is but NUL, are one
// character: never a bracket, a blank or a line end, even where the second byte is one in ASCII.
// A lead byte before a NUL or at the end of the file is a character alone.
#pragma once

#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace paxtrim {

class AnsiCodePage {
 public:
  struct Range {
    unsigned char first, last;
  };

  // A code page of single bytes, such as 1252.
  AnsiCodePage() = default;
  explicit AnsiCodePage(const std::vector<Range>& leadBytes);

  bool IsLeadByte(char byte) const { return lead_[static_cast<unsigned char>(byte)]; }
  bool DoubleBytes() const { return lead_.any(); }

 private:
  std::bitset<256> lead_;
};

// The bytes with the second byte of every character of two replaced by one that means nothing to
// the reading (none of NUL, blanks, line ends, brackets, quotes, "=" or letters), so that a reading
// of single bytes finds what the platform finds, at the same offsets. endsInLeadByte: whether the
// last byte is a lead byte alone, which a byte written after it would join.
std::string MaskSecondBytes(std::string_view bytes, const AnsiCodePage& codePage, bool* endsInLeadByte);

}  // namespace paxtrim
