// Bitmap resource ids of tankdial (used by the .rc file too).
#pragma once

#define kMainLabelBitmap 101
#define kFaceBitmap 102
#define kAuxLabelBitmap 103
#define kNeedleBitmap 104
