/*
 * Plays the panel's part for one gauge. Each public call enters a routine of the module, which
 * calls back into the Impl functions through the services table, and these find their host through
 * `active`. Install loads the bitmaps, Update turns values into needle angles, Draw paints the
 * canvas from both, and Kill takes the images back. Callbacks log themselves in the trace and only
 * note a fault; the public call throws it once the module has returned.
 */
#include "panel_host.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "bmp_file.h"
#include "needle_motion.h"

namespace gaugehost {

std::optional<imaging::IndexedImage> DecodeModuleBitmap(const std::uint8_t* dib, std::size_t size, std::string* error) {
  auto decoded = imaging::DecodeDib(dib, size, error);
  if (!decoded) return std::nullopt;
  if (decoded->bits_per_pixel != 8) {
    *error = "bitmap is not 8 bits per pixel";
    return std::nullopt;
  }
  return decoded->indexed;
}

using namespace gauge;

namespace {
// The services are plain functions without a host argument, so this pointer tells them whom they
// serve. It is set before every call into the module, and hosts must not run at the same time on
// several threads.
PanelHost* active = nullptr;
}

// The image record the host hands out at element-list install: its second and
// third words are the width and height.
struct PanelHost::HostImage {
  std::uint32_t tag = 0x474d4921;
  PixelSize size{};
  const imaging::IndexedImage* bitmap = nullptr;
};

struct PanelHost::Impl {
  static std::uintptr_t A(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

  static std::int32_t GAUGE_CALL Query(ElementHeader* root) {
    // A wrong root is noted as a fault, but the call is still recorded and gets its result.
    active->IsRoot(root, "element-list query");
    return active->Record("element-list query", {A(root)});
  }

  static std::int32_t GAUGE_CALL Install(ElementHeader* root, std::uint32_t param) {
    PanelHost& h = *active;
    // Recorded before any check, so a refused call shows in the trace as well.
    const std::int32_t result = h.Record("element-list install", {A(root), param});
    if (!h.IsRoot(root, "element-list install")) return result;
    for (ElementHeader* e : h.tree_.draw_order) {
      // Needle bitmaps are fetched here too, although only static images get a record. Draw relies
      // on this when it uses the bitmaps without a null check.
      const imaging::IndexedImage* bitmap = h.Bitmap(e->bitmap_id);
      // Bitmap has already noted the fault. Leaving here skips setting installed_.
      if (bitmap == nullptr) return result;
      if (e->kind != kStaticImage) continue;
      auto record = std::make_unique<HostImage>();
      record->size = {std::uint32_t(bitmap->width), std::uint32_t(bitmap->height)};
      record->bitmap = bitmap;
      reinterpret_cast<ElementStaticImage*>(e)->image = record.get();
      // The records are held by pointer because the module keeps their addresses, which must not
      // change when the vector grows.
      h.host_images_.push_back(std::move(record));
    }
    // Forgets earlier angles, so the first update after an install places each needle afresh.
    h.needles_.clear();
    h.installed_ = true;
    return result;
  }

  static std::int32_t GAUGE_CALL Initialize(ElementHeader* root) {
    active->IsRoot(root, "element-list initialize");
    return active->Record("element-list initialize", {A(root)});
  }

  static std::int32_t GAUGE_CALL Update(ElementHeader* root) {
    PanelHost& h = *active;
    const std::int32_t result = h.Record("element-list update", {A(root)});
    if (!h.IsRoot(root, "element-list update") || !h.installed_) return result;
    for (ElementNeedle* n : h.tree_.needles) {
      // The callback gets its variable already filled with the current value of its token.
      n->source.value = h.Value(n->source.token);
      const double value = n->value_callback(&n->source);
      char note[64];
      // Seventeen significant digits are enough to read the same double back from the trace.
      std::snprintf(note, sizeof note, "%.17g", value);
      h.Record("value callback", {n->source.token}, note);
      // A needle seen for the first time gets a new state here, not yet placed.
      NeedleState& s = h.needles_[n];
      s.target = AngleForValue(n->calibration, n->calibration_count, n->header.x, n->header.y, value);
      // The first update puts the needle straight on its target; later ones are limited. With a
      // limit of 6, a needle at 30 whose target becomes 50 goes to 36, 42, 48 and then 50.
      s.angle = s.placed ? Step(s.angle, s.target, n->max_degrees_per_tick) : s.target;
      s.placed = true;
      n->host_value = value;
      n->host_angle = s.angle;
    }
    return result;
  }

  static std::int32_t GAUGE_CALL Generate(ElementHeader* root, std::uint32_t phase) {
    active->IsRoot(root, "element-list generate");
    return active->Record("element-list generate", {A(root), phase});
  }

  static std::int32_t GAUGE_CALL Draw(ElementHeader* root) {
    PanelHost& h = *active;
    const std::int32_t result = h.Record("element-list draw", {A(root)});
    if (!h.IsRoot(root, "element-list draw") || !h.installed_) return result;
    const imaging::IndexedImage& face = *h.Bitmap(root->bitmap_id);
    // The dial lies at the root's position, in a frame that reaches it; the
    // other positions are dial pixels and move with it.
    const int ox = std::max(0, root->x), oy = std::max(0, root->y);
    h.canvas_.Reset(ox + face.width, oy + face.height);
    for (ElementHeader* e : h.tree_.draw_order) {
      const imaging::IndexedImage& bitmap = *h.Bitmap(e->bitmap_id);
      const bool transparent = (e->draw_flags & kDrawTransparentBlack) != 0;
      if (e->kind == kStaticImage) {
        // The root's own position is already in the offset, so adding it again would shift the
        // dial twice.
        const bool is_root = e == root;
        DrawImage(h.canvas_, bitmap, ox + (is_root ? 0 : e->x), oy + (is_root ? 0 : e->y), transparent);
      } else if (auto angle = h.NeedleAngle(reinterpret_cast<ElementNeedle*>(e))) {
        // A needle that no update has placed has no angle and is left out of the frame.
        DrawNeedle(h.canvas_, bitmap, ox + e->x, oy + e->y, e->pivot_x, e->pivot_y, *angle, transparent);
      }
    }
    return result;
  }

  static std::int32_t GAUGE_CALL Kill(ElementHeader* root) {
    PanelHost& h = *active;
    const std::int32_t result = h.Record("element-list kill", {A(root)});
    if (!h.IsRoot(root, "element-list kill")) return result;
    // The module's pointers are cleared before the records they point to are destroyed.
    for (ElementStaticImage* image : h.tree_.images) image->image = nullptr;
    h.host_images_.clear();
    h.installed_ = false;
    return result;
  }

  static std::int32_t GAUGE_CALL MouseInstall(MouseRect* list, GaugeHeader* gauge, PixelSize* size) {
    PanelHost& h = *active;
    std::string note;
    const void* root_image = h.tree_.root->image;
    // Compares addresses, not numbers: the module must hand back the size inside the record it got
    // at install. The null test covers a call before install or after kill.
    const bool size_ok = root_image != nullptr && size == &static_cast<const HostImage*>(root_image)->size;
    if (size_ok) note = std::to_string(size->width) + "x" + std::to_string(size->height);
    const std::int32_t result = h.Record("mouse-list install", {A(list), A(gauge), A(size)}, note);
    if (!size_ok) h.Fault("mouse-list install was handed " + ModuleImage::Hex(size) + ", not the root image's size");
    // The error is turned into a fault here, so that no exception has to pass through the module's
    // own code.
    try {
      CheckMouseList(h.image_, list);
    } catch (const GaugeError& e) {
      h.Fault(e.what());
    }
    return result;
  }

  static std::int32_t GAUGE_CALL MouseRegister(MouseRect* list, GaugeHeader* gauge) {
    return active->Record("mouse-list register", {A(list), A(gauge)});
  }

  static std::int32_t GAUGE_CALL MouseUnregister(MouseRect* list, GaugeHeader* gauge) {
    return active->Record("mouse-list unregister", {A(list), A(gauge)});
  }

  // A token variable handed in must lie in the module: the host writes into it.
  static bool InModule(PanelHost& h, TokenVariable* variable, const char* service) {
    if (h.image_.Contains(variable, sizeof *variable)) return true;
    h.Fault(std::string(service) + " was handed " + ModuleImage::Hex(variable) + ", outside the module");
    return false;
  }

  static std::int32_t GAUGE_CALL VariableInitialize(TokenVariable* variable) {
    PanelHost& h = *active;
    // The token is left out of this trace entry, since it would have to be read from outside the
    // module.
    if (!InModule(h, variable, "variable initialize")) return h.Record("variable initialize", {A(variable)});
    // Marks the variable as initialized; VariableLookup tests for this value.
    variable->host_a = 1;
    return h.Record("variable initialize", {A(variable), variable->token});
  }

  static std::int32_t GAUGE_CALL VariableLookup(TokenVariable* variable) {
    PanelHost& h = *active;
    if (!InModule(h, variable, "variable lookup")) return h.Record("variable lookup", {A(variable)});
    // A lookup that comes too early is a fault, but the value is still delivered and the module
    // runs on.
    if (variable->host_a != 1)
      h.Fault("variable lookup of token " + std::to_string(variable->token) + " before variable initialize");
    variable->value = h.Value(variable->token);
    return h.Record("variable lookup", {A(variable), variable->token});
  }
};

PanelHost::PanelHost(const ModuleImage& image, GaugeTree tree, BitmapSource& bitmaps)
    : image_(image), tree_(std::move(tree)), bitmaps_(bitmaps) {
  services_.element_list_query = Impl::Query;
  services_.element_list_install = Impl::Install;
  services_.element_list_initialize = Impl::Initialize;
  services_.element_list_update = Impl::Update;
  services_.element_list_generate = Impl::Generate;
  services_.element_list_draw = Impl::Draw;
  services_.element_list_kill = Impl::Kill;
  services_.mouse_list_install = Impl::MouseInstall;
  services_.mouse_list_register = Impl::MouseRegister;
  services_.mouse_list_unregister = Impl::MouseUnregister;
  services_.variable_initialize = Impl::VariableInitialize;
  services_.variable_lookup = Impl::VariableLookup;
  active = this;
}

PanelHost::~PanelHost() {
  // A host made or called later may have taken the pointer over, and it must keep it.
  if (active == this) active = nullptr;
}

double PanelHost::Value(std::uint32_t token) const {
  auto it = values_.find(token);
  // A token that was never set reads as 0.
  return it == values_.end() ? 0.0 : it->second;
}

std::int32_t PanelHost::Record(const char* service, std::vector<std::uintptr_t> args, std::string note) {
  TraceEntry entry{service, std::move(args), 0, std::move(note)};
  // Each call's result is its own number, so a caller's hand-back can be told apart.
  entry.result = ++calls_;
  trace_.push_back(std::move(entry));
  return trace_.back().result;
}

void PanelHost::Fault(const std::string& message) {
  // Only the first fault is kept, as later ones may just follow from it.
  if (fault_.empty()) fault_ = message;
}

void PanelHost::CheckFault() {
  if (!fault_.empty()) {
    // Copied and cleared before the throw, so a caller who catches the error can go on without
    // meeting it again.
    const std::string message = fault_;
    fault_.clear();
    throw GaugeError(message);
  }
}

bool PanelHost::IsRoot(const ElementHeader* root, const char* service) {
  if (root == &tree_.root->header) return true;
  Fault(std::string(service) + " was handed " + ModuleImage::Hex(root) + ", not the gauge's root element");
  return false;
}

// Loads each bitmap once. A failed load is not stored, so the next request tries again and notes a
// fault again. Image records keep the returned addresses, so cached bitmaps must stay in place.
const imaging::IndexedImage* PanelHost::Bitmap(std::uint32_t id) {
  auto it = bitmap_cache_.find(id);
  if (it != bitmap_cache_.end()) return &it->second;
  std::string error;
  auto bitmap = bitmaps_.Load(id, &error);
  if (!bitmap) {
    Fault("bitmap " + std::to_string(id) + ": " + error);
    return nullptr;
  }
  return &bitmap_cache_.emplace(id, std::move(*bitmap)).first->second;
}

std::optional<double> PanelHost::NeedleAngle(const ElementNeedle* needle) const {
  auto it = needles_.find(needle);
  if (it == needles_.end() || !it->second.placed) return std::nullopt;
  return it->second.angle;
}

// Makes this host the active one, runs the module's routine and throws a noted fault only after it
// has returned. The result is handed back only when there was none.
#define HOST_CALL(call)    \
  do {                     \
    active = this;         \
    const auto r = (call); \
    CheckFault();          \
    return r;              \
  } while (0)

std::int32_t PanelHost::Install(std::uint32_t param) { HOST_CALL(tree_.header->install(param)); }
std::int32_t PanelHost::Initialize() { HOST_CALL(tree_.header->initialize()); }
std::int32_t PanelHost::Update() { HOST_CALL(tree_.header->update()); }
std::int32_t PanelHost::Generate(std::uint32_t phase) { HOST_CALL(tree_.header->generate(phase)); }
std::int32_t PanelHost::Draw() { HOST_CALL(tree_.header->draw()); }
std::int32_t PanelHost::Kill() { HOST_CALL(tree_.header->kill()); }
std::int32_t PanelHost::Query() { HOST_CALL(tree_.header->query()); }

void PanelHost::Tick() {
  // The angles are updated first, so the frame drawn last shows this tick's values.
  Update();
  Generate(0);
  Draw();
}

// Runs ticks until every needle stands on its target and returns how many that took, or the limit
// if they never all arrived. With no needles it stops after one tick.
int PanelHost::Settle(int limit) {
  for (int tick = 1; tick <= limit; ++tick) {
    Tick();
    bool still = true;
    // An exact comparison will do because Step lands on the target itself once it is within reach.
    for (const auto& [needle, state] : needles_) still = still && state.angle == state.target;
    if (still) return tick;
  }
  return limit;
}

std::string PanelHost::TraceText(const TraceEntry& entry) const {
  std::string text = entry.service + "(";
  for (std::size_t i = 0; i < entry.args.size(); ++i) {
    char arg[32];
    // Larger numbers are taken for addresses and printed in hex, while tokens and phases stay
    // decimal: 500 prints as 500, 65536 as 0x10000.
    const bool address = entry.args[i] > 0xffff;
    std::snprintf(arg, sizeof arg, address ? "0x%llx" : "%llu", static_cast<unsigned long long>(entry.args[i]));
    text += (i ? ", " : "") + std::string(arg);
  }
  text += ") -> " + std::to_string(entry.result);
  if (!entry.note.empty()) text += " [" + entry.note + "]";
  return text;
}

}  // namespace gaugehost
