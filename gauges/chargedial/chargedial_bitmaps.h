// Bitmap resource ids of chargedial (used by the .rc file too).
#pragma once

#define kFaceBitmap 4096
#define kNeedleBitmap 8192
