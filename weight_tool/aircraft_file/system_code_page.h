// The ANSI code page the platform reads Aircraft.cfg in: the system's, asked at run time.
#pragma once

#include "ini_code_page.h"

namespace paxtrim {

// Of single bytes on a platform without ANSI code pages.
AnsiCodePage SystemCodePage();

}  // namespace paxtrim
