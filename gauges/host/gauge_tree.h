// Finds a gauge by name in a module's linkage and checks its records before
// anything of the module is called: every address inside the image, every
// list ended, the element tree finite.
#pragma once

#include <string>
#include <vector>

#include "gauge_records.h"
#include "module_image.h"

namespace gaugehost {

struct GaugeTree {
  gauge::GaugeHeader* header = nullptr;
  gauge::ElementStaticImage* root = nullptr;
  std::vector<gauge::ElementHeader*> draw_order;  // an element, then its children in list order
  std::vector<gauge::ElementNeedle*> needles;
  std::vector<gauge::ElementStaticImage*> images;
};

// The names of the gauges the module holds.
std::vector<std::string> GaugeNames(const ModuleImage& image, gauge::ModuleLinkage* linkage);
GaugeTree FindGauge(const ModuleImage& image, gauge::ModuleLinkage* linkage, const std::string& name);
GaugeTree CheckGauge(const ModuleImage& image, gauge::GaugeHeader* header);
// Checks a mouse rectangle list: inside the image, areas nested, ended by kind 0.
void CheckMouseList(const ModuleImage& image, gauge::MouseRect* list);

}  // namespace gaugehost
