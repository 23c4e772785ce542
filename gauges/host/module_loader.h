// Loading a .gau with the Windows loader: its image range, its exports, its bitmaps.
#pragma once

#include <memory>
#include <string>

#include "gauge_records.h"
#include "module_image.h"
#include "panel_host.h"

namespace gaugehost {

class LoadedModule : public BitmapSource {
 public:
  // Throws GaugeError with a message fit for the user.
  explicit LoadedModule(const std::string& path);
  ~LoadedModule() override;
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  const ModuleImage& Image() const { return image_; }
  gauge::ModuleLinkage* Linkage() const { return linkage_; }
  gauge::ModuleImports* Imports() const { return imports_; }
  // Writes the services table into the module's ImportTable entry for it.
  void Connect(gauge::PanelServices* services);
  void CallModuleInit();
  void CallModuleDeinit();

  std::optional<imaging::IndexedImage> Load(std::uint32_t id, std::string* error) override;

 private:
  void* handle_ = nullptr;
  ModuleImage image_;
  gauge::ModuleLinkage* linkage_ = nullptr;
  gauge::ModuleImports* imports_ = nullptr;
};

}  // namespace gaugehost
