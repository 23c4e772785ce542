// UTF-8 text, as the weight tool keeps paths and messages, to and from Windows' UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace paxtrim {

std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

}  // namespace paxtrim
