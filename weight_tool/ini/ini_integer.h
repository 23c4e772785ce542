// The integer forms Aircraft.cfg weights are read in: decimal with a sign, or hexadecimal after
// "0x", "$" or "x", each fitting 32 bits; blanks may lead the number but not follow it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace paxtrim {

// nullopt for anything else.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

}  // namespace paxtrim
