// Lossless reading and editing of an INI text such as Aircraft.cfg: every byte of every
// line that is not written stays as it was.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace paxtrim {

class IniFile {
 public:
  explicit IniFile(std::string text = {});

  // Trimmed, one pair of surrounding quotes removed, at most 2047 characters.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t defaultValue) const;
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int64_t value);

  std::string Text() const;

  static constexpr std::size_t kMaxValueLength = 2047;

 private:
  struct Line {
    std::string_view text;  // without its line end
    std::string_view eol;   // empty only on a last line without one
  };
  struct Section {
    std::string_view name;  // trimmed, as in the header
    std::size_t header;     // index in lines_, or npos for an added section
    std::size_t end;        // one past its last line in lines_
    std::size_t insertAfter;
    std::vector<Line> added;
  };

  Section* FindSection(std::string_view name) const;
  const Line* FindKey(const Section& section, std::string_view key) const;
  bool EndsWithBlankLine() const;  // an empty text counts as one
  std::string_view Store(std::string text);

  std::string source_;
  std::string_view bom_;
  std::string_view eol_;
  std::vector<Line> lines_;
  std::deque<Section> sections_;  // deque: Section addresses stay valid as sections are added
  // Sections looked up so far, by lower-case name: a save asks for two names 32 times.
  mutable std::unordered_map<std::string, Section*> foundSections_;
  std::deque<std::string> written_;
};

// The integer forms Aircraft.cfg values are read in; nullopt for anything else.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

}  // namespace paxtrim
