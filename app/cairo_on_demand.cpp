// kelno-batch draws with Cairo for its book only. Linked in, Cairo and the
// twenty libraries behind it (pixman, fontconfig, freetype, png, xcb, X11,
// ...) were mapped and relocated at every start of the tool, most of the
// start-up of a run over a few puzzles. The tool defines the Cairo functions
// the book calls instead, each handing on to Cairo's own, which load_cairo
// finds when the book is asked for; until then the library is not there.
#include "cairo_on_demand.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>

namespace {

// Every Cairo function the book calls. A call to one not listed here links
// Cairo into the tool again, which tests/batch/start_up_test.cpp reports.
#define KELNO_CAIRO_FUNCTIONS(X) \
    X(cairo_close_path) \
    X(cairo_create) \
    X(cairo_destroy) \
    X(cairo_fill) \
    X(cairo_font_options_create) \
    X(cairo_font_options_destroy) \
    X(cairo_font_options_set_hint_metrics) \
    X(cairo_font_options_set_hint_style) \
    X(cairo_image_surface_create) \
    X(cairo_image_surface_get_data) \
    X(cairo_image_surface_get_height) \
    X(cairo_image_surface_get_stride) \
    X(cairo_image_surface_get_width) \
    X(cairo_line_to) \
    X(cairo_move_to) \
    X(cairo_new_sub_path) \
    X(cairo_paint) \
    X(cairo_pdf_surface_create_for_stream) \
    X(cairo_pdf_surface_set_metadata) \
    X(cairo_pdf_surface_set_size) \
    X(cairo_rectangle) \
    X(cairo_scale) \
    X(cairo_select_font_face) \
    X(cairo_set_font_options) \
    X(cairo_set_font_size) \
    X(cairo_set_line_cap) \
    X(cairo_set_line_width) \
    X(cairo_set_source_rgb) \
    X(cairo_show_page) \
    X(cairo_show_text) \
    X(cairo_status) \
    X(cairo_status_to_string) \
    X(cairo_stroke) \
    X(cairo_surface_destroy) \
    X(cairo_surface_finish) \
    X(cairo_surface_flush) \
    X(cairo_surface_status) \
    X(cairo_surface_write_to_png) \
    X(cairo_text_extents) \
    X(cairo_translate)

// Cairo's own functions, found in the library.
struct Functions {
// The `::` names the function cairo.h declares, not the member being declared with the same name.
// Taking each type from the header keeps pointer and prototype in step: X(cairo_scale) gives a
// `void (*)(cairo_t*, double, double)`. decltype evaluates nothing, so no call is made here.
#define X(name) decltype(&::name) name;
    KELNO_CAIRO_FUNCTIONS(X)
#undef X
};

// Static storage starts every pointer as null, and load_cairo alone fills them, in one assignment
// without a lock. It therefore has to return success before any thread draws, and the table is
// only read from then on.
Functions cairo;

}  // namespace

namespace kelno::batch {

// The first failure ends the search, so the text names one missing thing even where several are. A
// second call would find the same functions again and add one more reference to the library.
std::string load_cairo() {
    // RTLD_NOW resolves the library's undefined functions here, so a broken installation is
    // reported before any drawing instead of part way into a PDF. RTLD_LOCAL keeps its symbols
    // from serving libraries loaded later. The handle is never closed on success, because the
    // pointers in `cairo` lead into the mapped library.
    void* const library = dlopen(cairo_library, RTLD_NOW | RTLD_LOCAL);
    // The message is copied into the returned string at once, since a later dl call may overwrite
    // dlerror's buffer.
    if (library == nullptr) return dlerror();
    Functions found;
// `#name` turns the identifier into the text dlsym looks up. Searching through the handle finds
// Cairo's function and not the definition of the same name below. The return leaves load_cairo
// itself, with a message such as "libcairo.so.2 has no cairo_fill".
#define X(name)                                                                      \
    found.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));         \
    if (found.name == nullptr) return std::string(cairo_library) + " has no " #name;
    // The pointers gather in a local first, so a return from the middle of the list leaves `cairo`
    // as it was, never half filled.
    KELNO_CAIRO_FUNCTIONS(X)
#undef X
    cairo = found;
    // main goes on to run_book only on this empty string.
    return {};
}

}  // namespace kelno::batch

extern "C" {
// C linkage and the header's signature let this definition satisfy the linker in place of the
// library's. Inside, `cairo.` selects the pointer, so the call does not recurse. None of these
// functions tests its pointer: load_cairo must have succeeded first. A new one needs its entry in
// the list as well, or the member it calls does not exist.
void cairo_close_path(cairo_t* cr) { cairo.cairo_close_path(cr); }
cairo_t* cairo_create(cairo_surface_t* target) { return cairo.cairo_create(target); }
void cairo_destroy(cairo_t* cr) { cairo.cairo_destroy(cr); }
void cairo_fill(cairo_t* cr) { cairo.cairo_fill(cr); }
cairo_font_options_t* cairo_font_options_create() { return cairo.cairo_font_options_create(); }
void cairo_font_options_destroy(cairo_font_options_t* options) { cairo.cairo_font_options_destroy(options); }
void cairo_font_options_set_hint_metrics(cairo_font_options_t* options, cairo_hint_metrics_t hint_metrics) {
    cairo.cairo_font_options_set_hint_metrics(options, hint_metrics);
}
void cairo_font_options_set_hint_style(cairo_font_options_t* options, cairo_hint_style_t hint_style) {
    cairo.cairo_font_options_set_hint_style(options, hint_style);
}
cairo_surface_t* cairo_image_surface_create(cairo_format_t format, int width, int height) {
    return cairo.cairo_image_surface_create(format, width, height);
}
unsigned char* cairo_image_surface_get_data(cairo_surface_t* surface) {
    return cairo.cairo_image_surface_get_data(surface);
}
int cairo_image_surface_get_height(cairo_surface_t* surface) {
    return cairo.cairo_image_surface_get_height(surface);
}
// Rows are this many bytes apart, which can exceed the pixels' own width: an 8-bit surface 5
// pixels wide has a stride of 8.
int cairo_image_surface_get_stride(cairo_surface_t* surface) {
    return cairo.cairo_image_surface_get_stride(surface);
}
int cairo_image_surface_get_width(cairo_surface_t* surface) {
    return cairo.cairo_image_surface_get_width(surface);
}
void cairo_line_to(cairo_t* cr, double x, double y) { cairo.cairo_line_to(cr, x, y); }
void cairo_move_to(cairo_t* cr, double x, double y) { cairo.cairo_move_to(cr, x, y); }
void cairo_new_sub_path(cairo_t* cr) { cairo.cairo_new_sub_path(cr); }
void cairo_paint(cairo_t* cr) { cairo.cairo_paint(cr); }
// Cairo calls `write_func` directly, with no forwarding in between, and may do so until the
// surface is finished, so `closure` has to live that long.
cairo_surface_t* cairo_pdf_surface_create_for_stream(cairo_write_func_t write_func, void* closure,
                                                     double width_in_points, double height_in_points) {
    return cairo.cairo_pdf_surface_create_for_stream(write_func, closure, width_in_points, height_in_points);
}
// Younger than Cairo's other PDF calls here: an older library under the same soname can lack it,
// and load_cairo then refuses that library as a whole.
void cairo_pdf_surface_set_metadata(cairo_surface_t* surface, cairo_pdf_metadata_t metadata, const char* utf8) {
    cairo.cairo_pdf_surface_set_metadata(surface, metadata, utf8);
}
void cairo_pdf_surface_set_size(cairo_surface_t* surface, double width_in_points, double height_in_points) {
    cairo.cairo_pdf_surface_set_size(surface, width_in_points, height_in_points);
}
void cairo_rectangle(cairo_t* cr, double x, double y, double width, double height) {
    cairo.cairo_rectangle(cr, x, y, width, height);
}
void cairo_scale(cairo_t* cr, double sx, double sy) { cairo.cairo_scale(cr, sx, sy); }
void cairo_select_font_face(cairo_t* cr, const char* family, cairo_font_slant_t slant,
                            cairo_font_weight_t weight) {
    cairo.cairo_select_font_face(cr, family, slant, weight);
}
void cairo_set_font_options(cairo_t* cr, const cairo_font_options_t* options) {
    cairo.cairo_set_font_options(cr, options);
}
void cairo_set_font_size(cairo_t* cr, double size) { cairo.cairo_set_font_size(cr, size); }
void cairo_set_line_cap(cairo_t* cr, cairo_line_cap_t line_cap) { cairo.cairo_set_line_cap(cr, line_cap); }
void cairo_set_line_width(cairo_t* cr, double width) { cairo.cairo_set_line_width(cr, width); }
void cairo_set_source_rgb(cairo_t* cr, double red, double green, double blue) {
    cairo.cairo_set_source_rgb(cr, red, green, blue);
}
void cairo_show_page(cairo_t* cr) { cairo.cairo_show_page(cr); }
void cairo_show_text(cairo_t* cr, const char* utf8) { cairo.cairo_show_text(cr, utf8); }
// The drawing calls return nothing. An error stays with the context, so one check after many calls
// still finds it.
cairo_status_t cairo_status(cairo_t* cr) { return cairo.cairo_status(cr); }
const char* cairo_status_to_string(cairo_status_t status) { return cairo.cairo_status_to_string(status); }
void cairo_stroke(cairo_t* cr) { cairo.cairo_stroke(cr); }
void cairo_surface_destroy(cairo_surface_t* surface) { cairo.cairo_surface_destroy(surface); }
// Finishing a PDF surface writes out what is still pending, through the stream function given at
// its creation.
void cairo_surface_finish(cairo_surface_t* surface) { cairo.cairo_surface_finish(surface); }
void cairo_surface_flush(cairo_surface_t* surface) { cairo.cairo_surface_flush(surface); }
cairo_status_t cairo_surface_status(cairo_surface_t* surface) { return cairo.cairo_surface_status(surface); }
cairo_status_t cairo_surface_write_to_png(cairo_surface_t* surface, const char* filename) {
    return cairo.cairo_surface_write_to_png(surface, filename);
}
void cairo_text_extents(cairo_t* cr, const char* utf8, cairo_text_extents_t* extents) {
    cairo.cairo_text_extents(cr, utf8, extents);
}
void cairo_translate(cairo_t* cr, double tx, double ty) { cairo.cairo_translate(cr, tx, ty); }
}
