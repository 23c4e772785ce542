// The host side of the panel services: a services table whose entries trace
// their calls, keep token variables current, place needles and draw the
// element tree. One host is active at a time (the entries take no context).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gauge_tree.h"
#include "colour.h"
#include "panel_services.h"
#include "record_layout.h"
#include "renderer.h"

namespace gaugehost {

struct TraceEntry {
  std::string service;
  std::vector<std::uintptr_t> args;
  std::int32_t result = 0;
  std::string note;  // what the host read, e.g. "302x302"
};

// A bitmap resource as a module carries it: a device-independent bitmap of 8 bits per pixel.
std::optional<imaging::IndexedImage> DecodeModuleBitmap(const std::uint8_t* dib, std::size_t size, std::string* error);

class BitmapSource {
 public:
  virtual ~BitmapSource() = default;
  virtual std::optional<imaging::IndexedImage> Load(std::uint32_t id, std::string* error) = 0;
};

class PanelHost {
 public:
  PanelHost(const ModuleImage& image, GaugeTree tree, BitmapSource& bitmaps);
  ~PanelHost();
  PanelHost(const PanelHost&) = delete;
  PanelHost& operator=(const PanelHost&) = delete;

  gauge::PanelServices* Services() { return &services_; }
  const GaugeTree& Tree() const { return tree_; }

  void SetValue(std::uint32_t token, double value) { values_[token] = value; }
  double Value(std::uint32_t token) const;

  // The gauge's own routines, each checked for a fault the services met.
  std::int32_t Install(std::uint32_t param);
  std::int32_t Initialize();
  std::int32_t Update();
  std::int32_t Generate(std::uint32_t phase);
  std::int32_t Draw();
  std::int32_t Kill();
  std::int32_t Query();

  // One tick of the panel cycle: update, generate, draw.
  void Tick();
  // Ticks until every needle has reached its value, at most `limit` ticks.
  int Settle(int limit);

  bool Installed() const { return installed_; }
  const Canvas& Frame() const { return canvas_; }
  const std::vector<TraceEntry>& Trace() const { return trace_; }
  void ClearTrace() { trace_.clear(); }
  // Current angle of a needle, once placed.
  std::optional<double> NeedleAngle(const gauge::ElementNeedle* needle) const;
  std::string TraceText(const TraceEntry& entry) const;

  // Called by the services table's entries.
  struct Impl;

 private:
  friend struct Impl;
  struct HostImage;
  struct NeedleState {
    bool placed = false;
    double angle = 0, target = 0;
  };

  std::int32_t Record(const char* service, std::vector<std::uintptr_t> args, std::string note = {});
  void Fault(const std::string& message);
  void CheckFault();
  bool IsRoot(const gauge::ElementHeader* root, const char* service);
  const imaging::IndexedImage* Bitmap(std::uint32_t id);

  ModuleImage image_;
  GaugeTree tree_;
  BitmapSource& bitmaps_;
  gauge::PanelServices services_{};
  std::map<std::uint32_t, double> values_;
  std::map<std::uint32_t, imaging::IndexedImage> bitmap_cache_;
  std::vector<std::unique_ptr<HostImage>> host_images_;
  std::map<const gauge::ElementNeedle*, NeedleState> needles_;
  std::vector<TraceEntry> trace_;
  std::string fault_;
  std::int32_t calls_ = 0;
  bool installed_ = false;
  Canvas canvas_;
};

}  // namespace gaugehost
