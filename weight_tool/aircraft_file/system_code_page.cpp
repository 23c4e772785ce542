/*
 * Turns the system's ANSI code page, asked anew on each call, into lead-byte ranges.
 */
#include "system_code_page.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace paxtrim {

AnsiCodePage SystemCodePage() {
#ifdef _WIN32
  CPINFO info;
  if (!GetCPInfo(GetACP(), &info)) return {};
  std::vector<AnsiCodePage::Range> leadBytes;
  // Pairs of first and last byte, ended by zero.
  for (int i = 0; i + 1 < MAX_LEADBYTES && info.LeadByte[i] != 0; i += 2)
    leadBytes.push_back({info.LeadByte[i], info.LeadByte[i + 1]});
  return AnsiCodePage(leadBytes);
#else
  return {};
#endif
}

}  // namespace paxtrim
