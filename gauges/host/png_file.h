/*
 * Saves a canvas as a PNG file; false means failure.
 */
#pragma once

#include <string>

#include "renderer.h"

namespace gaugehost {
bool WritePng(const std::string& path, const Canvas& canvas);
}
