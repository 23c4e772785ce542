// The text encodings an INI file comes in: told by its byte-order mark, UTF-16 of either byte
// order, UTF-8, or single-byte text of any code page for a file without a mark.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace paxtrim {

enum class IniEncoding { kSingleByte, kUtf8, kUtf16Le, kUtf16Be };

IniEncoding DetectIniEncoding(std::string_view bytes);

inline bool IsUtf16(IniEncoding e) { return e == IniEncoding::kUtf16Le || e == IniEncoding::kUtf16Be; }

// The byte-order mark's length in code units of the decoded text.
std::size_t ByteOrderMarkUnits(IniEncoding encoding);

// False for a file that cannot be written back without damage: UTF-16 of odd length.
bool WholeUnits(std::string_view bytes, IniEncoding encoding);

// UTF-16 bytes in this machine's byte order, the mark kept. A last odd byte reads as a
// character of its own, one that is never a blank or a sign.
std::u16string DecodeUtf16(std::string_view bytes, IniEncoding encoding);

// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// ASCII text in the file's encoding, appended to out.
void AppendEncoded(std::string& out, std::string_view ascii, IniEncoding encoding);

}  // namespace paxtrim
