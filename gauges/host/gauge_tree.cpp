/*
 * Checks the records of a module image before they are used, and refuses bad ones with a
 * GaugeError. FindGauge gets the names from GaugeNames and passes the matching header to
 * CheckGauge, which descends from the root through AddElement and gathers the elements into a
 * GaugeTree. CheckMouseList is a separate check on a list its caller supplies. The tree points at
 * the module's own records rather than copying them, so it is usable only while they stay loaded.
 */
#include "gauge_tree.h"

#include <algorithm>
#include <cstddef>

namespace gaugehost {

namespace {

// The terminator counts towards the list limits: with 64, a list may hold 63 gauges and its null
// at index 63.
constexpr int kMaxGauges = 64;
constexpr std::size_t kMaxElements = 256;
constexpr int kMaxListEntries = 256;
constexpr std::uint32_t kMaxCalibrationPoints = 1024;

using namespace gauge;

// A null list passes at once. Otherwise each entry is followed before its key is read.
void CheckFailures(const ModuleImage& image, FailureEntry* list) {
  for (int i = 0; list != nullptr; ++i, ++list) {
    if (i == kMaxListEntries) throw GaugeError("failure list does not end");
    if (image.Follow(list, "failure list entry")->key == 0) return;
  }
}

// What the host follows of a needle: a refusal names the field and its byte in the record.
ElementNeedle* CheckNeedle(const ModuleImage& image, ElementHeader* element) {
  // The caller followed this address as an ElementHeader only, so it is followed again as the
  // larger needle record before the fields past the header are read.
  auto* needle = image.Follow(reinterpret_cast<ElementNeedle*>(element), "needle element");
  // Builds the error without throwing it; the throw stays visible at each check.
  const auto refuse = [&](const char* field, std::size_t offset, const std::string& problem) {
    return GaugeError("needle element " + ModuleImage::Hex(needle) + ": " + field + " (byte " + std::to_string(offset) +
                      ") " + problem);
  };
  const void* callback = reinterpret_cast<const void*>(needle->value_callback);
  if (!image.IsCode(callback))
    throw refuse("value callback", offsetof(ElementNeedle, value_callback),
                 "is not code of the module (" + ModuleImage::Hex(callback) + ")");
  const std::uint32_t count = needle->calibration_count;
  // The count is bounded before it is multiplied: 1024 points of 24 bytes make 24576, so the table
  // size below cannot overflow.
  if (count == 0 || count > kMaxCalibrationPoints)
    throw refuse("number of calibration points", offsetof(ElementNeedle, calibration_count),
                 "is " + std::to_string(count));
  const CalibrationPoint* table = needle->calibration;
  // The first point is tested alone, so that a wrong pointer and an overlong table get different
  // messages. Alignment is held to 4, not 8, because the 32-bit records are packed to 4.
  if (!image.IsData(table, sizeof *table) || reinterpret_cast<std::uintptr_t>(table) % 4 != 0)
    throw refuse("calibration table", offsetof(ElementNeedle, calibration),
                 "does not lie in the module's data (" + ModuleImage::Hex(table) + ")");
  if (!image.IsData(table, count * sizeof *table))
    throw refuse("calibration table", offsetof(ElementNeedle, calibration),
                 "of " + std::to_string(count) + " points runs past the module's data");
  return needle;
}

// Adds an element before its children and finishes one child's subtree before the next, which
// gives draw_order its sequence.
void AddElement(const ModuleImage& image, ElementHeader* element, GaugeTree& tree, int depth) {
  image.Follow(element, "element");
  // This also stops cycles: a child that points back to an ancestor is already in the list.
  if (std::find(tree.draw_order.begin(), tree.draw_order.end(), element) != tree.draw_order.end())
    throw GaugeError("element " + ModuleImage::Hex(element) + " appears twice in the element tree");
  if (tree.draw_order.size() == kMaxElements) throw GaugeError("element tree too large");
  tree.draw_order.push_back(element);
  if (element->kind == kStaticImage) {
    tree.images.push_back(image.Follow(reinterpret_cast<ElementStaticImage*>(element), "static image element"));
  } else if (element->kind == kNeedle) {
    tree.needles.push_back(CheckNeedle(image, element));
  } else {
    throw GaugeError("element " + ModuleImage::Hex(element) + " has unknown kind " + std::to_string(element->kind));
  }
  CheckFailures(image, element->failures);
  if (element->children == nullptr) return;
  // The root has depth 0. An element at depth 32 is accepted only with a null children pointer;
  // even an empty list is refused there.
  if (depth == 32) throw GaugeError("element tree too deep");
  for (int i = 0;; ++i) {
    if (i == kMaxListEntries) throw GaugeError("children list does not end");
    ElementHeader* child = *image.Follow(element->children + i, "children list");
    if (child == nullptr) break;
    AddElement(image, child, tree, depth + 1);
  }
}

}  // namespace

std::vector<std::string> GaugeNames(const ModuleImage& image, ModuleLinkage* linkage) {
  image.Follow(linkage, "Linkage");
  // The 19 in the message is kLinkageId, 0x13, in decimal.
  if (linkage->id != kLinkageId) throw GaugeError("Linkage has id " + std::to_string(linkage->id) + ", not 19");
  std::vector<std::string> names;
  for (int i = 0;; ++i) {
    if (i == kMaxGauges) throw GaugeError("gauge header list does not end");
    // The walk goes by address from the first slot, so it reads on past the two slots the record
    // declares when the list is longer.
    GaugeHeader* header = *image.Follow(&linkage->gauges[0] + i, "gauge header list");
    if (header == nullptr) return names;
    names.push_back(image.Text(image.Follow(header, "gauge header")->name, "gauge name"));
  }
}

GaugeTree FindGauge(const ModuleImage& image, ModuleLinkage* linkage, const std::string& name) {
  const std::vector<std::string> names = GaugeNames(image, linkage);
  // Names stand in the order of the header list, so index i serves both. If two gauges share a
  // name, the first is taken.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return CheckGauge(image, (&linkage->gauges[0])[i]);
  std::string known;
  for (const std::string& n : names) known += (known.empty() ? "" : ", ") + n;
  throw GaugeError("no gauge named \"" + name + "\" in the module (it holds: " + known + ")");
}

GaugeTree CheckGauge(const ModuleImage& image, GaugeHeader* header) {
  image.Follow(header, "gauge header");
  // Install and generate take an argument and so have another type, which is why they are checked
  // outside this array.
  const GaugeRoutine routines[] = {header->query, header->initialize, header->update, header->draw, header->kill};
  for (GaugeRoutine r : routines) image.Routine(reinterpret_cast<const void*>(r), "gauge routine");
  image.Routine(reinterpret_cast<const void*>(header->install), "gauge install routine");
  image.Routine(reinterpret_cast<const void*>(header->generate), "gauge generate routine");
  // Only the first entry of the element list is read, as the root.
  ElementHeader* root = *image.Follow(header->element_list, "element list");
  GaugeTree tree;
  tree.header = header;
  AddElement(image, root, tree, 0);
  // By now AddElement has followed a static image root as its full record, so the cast below needs
  // no further check. GaugeInstall relies on this kind when it reads the root's image.
  if (root->kind != kStaticImage) throw GaugeError("root element is not a static image");
  tree.root = reinterpret_cast<ElementStaticImage*>(root);
  return tree;
}

// Tracks how many areas are open. The kinds 1, 1, 3, 3, 0 take the count to 1, 2, 1, 0, and the
// end is accepted.
void CheckMouseList(const ModuleImage& image, MouseRect* list) {
  int open = 0;
  for (int i = 0;; ++i, ++list) {
    if (i == kMaxListEntries) throw GaugeError("mouse rectangle list does not end");
    switch (image.Follow(list, "mouse rectangle")->kind) {
      case kMouseEnd:
        if (open != 0) throw GaugeError("mouse rectangle list leaves an area open");
        return;
      case kMouseOpen:
        ++open;
        break;
      case kMouseClose:
        // Tested at each close, because a close followed by an open would also come to 0 at the
        // end.
        if (--open < 0) throw GaugeError("mouse rectangle list closes an area it did not open");
        break;
      default:
        break;  // other kinds are areas' actions
    }
  }
}

}  // namespace gaugehost
