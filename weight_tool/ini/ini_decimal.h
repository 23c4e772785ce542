// The aircraft's own figures in Aircraft.cfg, such as "empty_weight = 5210" or "-15.0 // feet":
// a decimal number, which a comment or blanks may follow.
#pragma once

#include <optional>
#include <string_view>

namespace paxtrim {

// nullopt for anything else, and for a number too large for a double.
std::optional<double> ParseIniDecimal(std::string_view text);

}  // namespace paxtrim
