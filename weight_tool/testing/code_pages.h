// The ANSI code pages of double bytes the tests read files in, by their lead bytes as the platform
// gives them (platform_reader_test holds them against it under Wine).
#pragma once

#include <vector>

#include "ini_code_page.h"

namespace paxtrim {

struct DoubleByteCodePage {
  unsigned number;
  std::vector<AnsiCodePage::Range> leadBytes;
};

inline const std::vector<DoubleByteCodePage>& DoubleByteCodePages() {
  static const std::vector<DoubleByteCodePage> pages = {
      {932, {{0x81, 0x9F}, {0xE0, 0xFC}}},  // Japanese, Shift-JIS
      {936, {{0x81, 0xFE}}},                // Simplified Chinese, GBK
      {949, {{0x81, 0xFE}}},                // Korean, Unified Hangul Code
      {950, {{0x81, 0xFE}}},                // Traditional Chinese, Big5
  };
  return pages;
}

inline AnsiCodePage CodePage(unsigned number) {
  for (const DoubleByteCodePage& page : DoubleByteCodePages())
    if (page.number == number) return AnsiCodePage(page.leadBytes);
  return {};
}

}  // namespace paxtrim
