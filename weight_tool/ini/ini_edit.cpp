#include "ini_edit.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace paxtrim {
namespace {

using KeyValues = std::vector<std::pair<std::string_view, std::string_view>>;

struct Edit {
  std::size_t begin, end;  // code units replaced
  std::string text;        // ASCII, encoded on output
};

bool EndsWithCr(std::string_view text) { return !text.empty() && text.back() == '\r'; }

// Whether the text starts with a line end that takes a CR before it in: an LF, or CRs and an LF.
bool TakesCr(std::string_view text) {
  const std::size_t i = text.find_first_not_of('\r');
  return i != std::string_view::npos && text[i] == '\n';
}

// CRs before an LF read as one line end: where an added line end would meet one of the file's
// across a lone CR, an LF keeps the two apart, so that no line is lost.
template <typename Scanner>
void KeepLineEndsApart(const Scanner& scan, std::vector<Edit>& edits) {
  for (std::size_t e = 0; e < edits.size(); ++e) {
    Edit& edit = edits[e];
    const bool afterEdit = e > 0 && edits[e - 1].end == edit.begin;
    if ((afterEdit ? EndsWithCr(edits[e - 1].text) : scan.CrBefore(edit.begin)) && TakesCr(edit.text))
      edit.text.insert(0, "\n");
    const bool beforeEdit = e + 1 < edits.size() && edits[e + 1].begin == edit.end;
    if (!beforeEdit && EndsWithCr(edit.text) && scan.TakesCrAt(edit.end)) edit.text += '\n';
  }
}

// The edits that carry out the writes, in text order.
template <typename Scanner>
std::vector<Edit> PlanEdits(const Scanner& scan, const std::vector<std::string_view>& sections,
                            const std::vector<KeyValues>& keys) {
  const std::vector<std::optional<SectionSpan>> spans = scan.FindSections(sections);
  const std::string eol(scan.Eol());
  std::vector<Edit> edits;
  bool endTouched = false;
  std::string added;
  for (std::size_t s = 0; s < sections.size(); ++s) {
    if (!spans[s]) continue;
    std::string lines;
    std::size_t insertAt = 0;
    std::vector<std::string_view> names;
    for (const auto& kv : keys[s]) names.push_back(kv.first);
    const auto found = scan.FindKeys(*spans[s], names, &insertAt);
    for (std::size_t k = 0; k < keys[s].size(); ++k) {
      const std::string line = std::string(keys[s][k].first) + "=" + std::string(keys[s][k].second);
      if (found[k])
        edits.push_back({found[k]->begin, found[k]->textEnd, line});
      else
        lines += line + eol;
    }
    if (lines.empty()) continue;
    const bool open = insertAt == scan.Size() && scan.EndsOpen();
    if (insertAt == scan.Size()) endTouched = true;
    // A lead byte alone at the end takes the first byte after it into its character.
    const std::string close = scan.EndsInLeadByte() ? eol + eol : eol;
    edits.push_back({insertAt, insertAt, (open ? close : "") + lines});
  }
  for (std::size_t s = 0; s < sections.size(); ++s) {
    if (spans[s]) continue;
    const bool first = added.empty();
    if (!first || endTouched || !scan.EndsWithBlankLine()) added += eol;
    if (first && scan.EndsOpen() && !endTouched) added += eol;
    added += "[" + std::string(sections[s]) + "]" + eol;
    for (const auto& [key, value] : keys[s]) added += std::string(key) + "=" + std::string(value) + eol;
  }
  if (!added.empty()) edits.push_back({scan.Size(), scan.Size(), added});
  std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
  KeepLineEndsApart(scan, edits);
  return edits;
}

}  // namespace

IniEdit::IniEdit(const IniText& original, const std::vector<IniWrite>& writes) : original_(original.Bytes()) {
  // The writes by section and key, each key once with its last value, in the order first written.
  std::vector<std::string_view> sections;
  std::vector<KeyValues> keys;
  for (const IniWrite& w : writes) {
    std::size_t s = 0;
    while (s < sections.size() && !SameAscii(sections[s], w.section)) ++s;
    if (s == sections.size()) sections.push_back(w.section), keys.emplace_back();
    auto k = std::find_if(keys[s].begin(), keys[s].end(), [&](const auto& kv) { return SameAscii(kv.first, w.key); });
    if (k == keys[s].end())
      keys[s].emplace_back(w.key, w.value);
    else
      k->second = w.value;
  }

  const std::vector<Edit> edits = original.Scanned([&](const auto& scan) { return PlanEdits(scan, sections, keys); });
  const std::size_t unit = original.UnitBytes();
  runs_.reserve(2 * edits.size() + 1);
  std::size_t done = 0;  // in bytes of the original
  for (const Edit& e : edits) {
    if (e.begin * unit > done) runs_.push_back({false, done, e.begin * unit - done});
    const std::size_t from = added_.size();
    AppendEncoded(added_, e.text, original.Encoding());
    runs_.push_back({true, from, added_.size() - from});
    done = std::max(done, e.end * unit);
  }
  if (done < original_->size()) runs_.push_back({false, done, original_->size() - done});
}

std::vector<std::string_view> IniEdit::Pieces() const {
  std::vector<std::string_view> pieces;
  pieces.reserve(runs_.size());
  const std::string_view original = *original_, added = added_;
  for (const Run& r : runs_) pieces.push_back((r.added ? added : original).substr(r.begin, r.size));
  return pieces;
}

std::string IniEdit::Text() const {
  std::string out;
  for (std::string_view p : Pieces()) out.append(p);
  return out;
}

}  // namespace paxtrim
