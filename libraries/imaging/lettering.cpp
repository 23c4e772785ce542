/*
 * Puts fonts from fixed files on a Cairo context and places text by its ink. UseFont loads a face
 * through FreeType on first use and keeps it in a table for later calls. MoveToCentre measures
 * with the font then set, so UseFont comes first. ReleaseFonts empties the table and shuts
 * FreeType down.
 */
#include "lettering.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>

namespace imaging {
namespace {

struct FontFile {
  const char* path;
  const char* package;
};

// By Face.
// clang-format off
constexpr FontFile kFontFiles[] = {
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", "fonts-dejavu-extra"},
};
// clang-format on
constexpr int kFaces = sizeof kFontFiles / sizeof kFontFiles[0];

FT_Library g_library = nullptr;
cairo_font_face_t* g_faces[kFaces] = {};
const cairo_user_data_key_t kFaceKey{};

void DoneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

cairo_font_face_t* LoadFace(Face which) {
  const int i = static_cast<int>(which);
  if (g_faces[i]) return g_faces[i];
  if (!g_library && FT_Init_FreeType(&g_library) != 0) {
    std::fprintf(stderr, "lettering: FreeType does not start\n");
    std::exit(1);
  }
  FT_Face face = nullptr;
  if (FT_New_Face(g_library, kFontFiles[i].path, 0, &face) != 0) {
    std::fprintf(stderr, "lettering: cannot load the font file %s (Debian package %s)\n", kFontFiles[i].path,
                 kFontFiles[i].package);
    std::exit(1);
  }
  g_faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
  // Cairo does not own the FreeType face; DoneFace frees it once the last reference to the Cairo
  // face is gone.
  cairo_font_face_set_user_data(g_faces[i], &kFaceKey, face, DoneFace);
  return g_faces[i];
}

void UnhintedGlyphs(cairo_t* cr) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace

void UseFont(cairo_t* cr, Face face, double size) {
  cairo_set_font_face(cr, LoadFace(face));
  cairo_set_font_size(cr, size);
  UnhintedGlyphs(cr);
}

// With width 20, x_bearing 2 and cx 50 the text starts at 38, so its ink runs from 40 to 60.
void MoveToCentre(cairo_t* cr, const char* text, double cx, double cy) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
}

// Call it when no Cairo object is left in use. Cairo's caches may still hold the faces, so they
// are reset before FreeType closes; otherwise DoneFace could run on a face already freed with the
// library.
void ReleaseFonts() {
  for (cairo_font_face_t*& face : g_faces) {
    if (face) cairo_font_face_destroy(face);
    face = nullptr;
  }
  cairo_debug_reset_static_data();
  if (g_library) FT_Done_FreeType(g_library);
  g_library = nullptr;
}

}  // namespace imaging
