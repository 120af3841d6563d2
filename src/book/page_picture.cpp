#include "book/page_picture.h"

#include <cmath>
#include <cstdint>

namespace kelno::book {

namespace {

constexpr double points_per_inch = 72;

}  // namespace

PagePicture::PagePicture(const Rect& area, double dpi)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                          static_cast<int>(std::ceil(area.width * dpi / points_per_inch)),
                                          static_cast<int>(std::ceil(area.height * dpi / points_per_inch)))),
      cr_(cairo_create(surface_)) {
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
    // Outlines as the PDF has them, not bent to this picture's pixels, so
    // that the picture shows what a viewer of the PDF sees.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
    cairo_scale(cr_, dpi / points_per_inch, dpi / points_per_inch);
    cairo_translate(cr_, -area.x, -area.y);
}

PagePicture::~PagePicture() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

int PagePicture::width() const { return cairo_image_surface_get_width(surface_); }

int PagePicture::height() const { return cairo_image_surface_get_height(surface_); }

// Black ink on white: every channel is the same, and green stands for all.
int PagePicture::grey(int x, int y) const {
    cairo_surface_flush(surface_);
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    const auto pixel = *reinterpret_cast<const std::uint32_t*>(row + 4 * x);
    return static_cast<int>((pixel >> 8) & 0xff);
}

bool PagePicture::write_png(const std::string& path) const {
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Rect page_area(const PageLayout& layout) { return {0, 0, layout.page_width(), layout.page_height()}; }

}  // namespace kelno::book
