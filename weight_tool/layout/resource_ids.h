// Numbers shared by the resource script, the window and its end-to-end tests.
#pragma once

#define IDI_PAXTRIM 1

#define IDB_BANNER 100
#define IDB_CABIN 101
#define IDB_SEAT_P1_UNCHECKED 110
#define IDB_SEAT_P1_CHECKED 111
#define IDB_SEAT_P2_UNCHECKED 112
#define IDB_SEAT_P2_CHECKED 113
#define IDB_SEAT_BOTTOM_UNCHECKED 114
#define IDB_SEAT_BOTTOM_CHECKED 115
#define IDB_SEAT_TOP_UNCHECKED 116
#define IDB_SEAT_TOP_CHECKED 117
#define IDB_SEAT_GRAYED 118
// The pictures are PNG files (RCDATA). Those drawn for the next scales of layout::kPictureDpis
// are the 100 % number plus 1000, 2000 and so on. The grayed picture, never shown, exists at
// 100 % only.
#define IDB_SET_STEP 1000

// Child window ids.
#define IDC_SLIDER_FIRST 1001 /* vbNose, vbRear, vblw, vbrw */
#define IDC_BUTTON2 1010
#define IDC_SEAT_FIRST 1101 /* p1..p12 */
#define IDC_ANZPGES 1201
#define IDC_ANZTOTALW 1202
#define IDC_BIG_LABEL_FIRST 1211   /* Label3, Label2, Label1, Label4 */
#define IDC_SMALL_LABEL_FIRST 1221 /* anzNose, anzRear, anzLwing, anzRwing */
#define IDC_BALANCE_FIRST 1231     /* anzWeight, anzCG, anzCGLateral, anzFuel */
#define IDC_CG_MARK 1241
#define IDC_EMPTY_CG_MARK 1242
#define IDC_GROUPBOX1 1301
#define IDC_GROUPBOX2 1302
#define IDC_GROUPBOX3 1303
