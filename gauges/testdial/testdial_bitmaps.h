// Bitmap resource ids of testdial (used by the .rc file too).
#pragma once

#define kFaceBitmap 201
#define kNeedleBitmap 202
#define kLabelBitmap 203
