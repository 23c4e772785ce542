// Bitmap resource ids of boostdial (used by the .rc file too).
#pragma once

#define kFaceBitmap 4096
#define kNeedleBitmap 8192
