/*
 * Marks the lead bytes of a code page and uses them to mask the second byte of each double-byte
 * character.
 */
#include "ini_code_page.h"

namespace paxtrim {

AnsiCodePage::AnsiCodePage(const std::vector<Range>& leadBytes) {
  // The counter is wider than a byte, so a range ending at 0xFF still ends the loop.
  for (const Range& r : leadBytes)
    for (unsigned b = r.first; b <= r.last; ++b) lead_.set(b);
}

std::string MaskSecondBytes(std::string_view bytes, const AnsiCodePage& codePage, bool* endsInLeadByte) {
  std::string masked(bytes);
  *endsInLeadByte = false;
  for (std::size_t i = 0; i < masked.size(); ++i) {
    if (!codePage.IsLeadByte(masked[i])) continue;
    if (i + 1 == masked.size())
      *endsInLeadByte = true;
    else if (masked[i + 1] != '\0')
      masked[++i] = '\x80';
  }
  return masked;
}

}  // namespace paxtrim
