#include "ini_scanner.h"

namespace paxtrim {
namespace {

std::string ToBytes(std::string_view v) { return std::string(v); }
std::string ToBytes(std::u16string_view v) { return Utf16ToUtf8(v); }

}  // namespace

IniText::IniText(std::string bytes)
    : bytes_(std::make_shared<const std::string>(std::move(bytes))),
      encoding_(DetectIniEncoding(*bytes_)),
      start_(ByteOrderMarkUnits(encoding_)) {
  if (IsUtf16(encoding_)) units_ = DecodeUtf16(*bytes_, encoding_);
}

std::vector<std::optional<std::string>> IniText::ReadValues(std::string_view section,
                                                            const std::vector<std::string_view>& keys) const {
  std::vector<std::string_view> trimmed;
  trimmed.reserve(keys.size());
  for (std::string_view k : keys) trimmed.push_back(TrimAscii(k));
  return Scanned([&](const auto& scan) {
    using Scanner = std::decay_t<decltype(scan)>;
    std::vector<std::optional<std::string>> values(keys.size());
    const auto span = scan.FindSections({TrimAscii(section)}).front();
    if (!span) return values;
    const auto lines = scan.FindKeys(*span, trimmed, nullptr);
    for (std::size_t k = 0; k < lines.size(); ++k)
      if (lines[k])
        if (const auto value = Scanner::ValueOf(lines[k]->text)) values[k] = ToBytes(*value);
    return values;
  });
}

}  // namespace paxtrim
