// A page of the book, or a part of one, drawn on Cairo's image surface by
// the same layout and drawing code as the PDF: for pictures of a page and
// for tests that compare a rendered PDF with what the drawing gives.
#pragma once

#include <cairo.h>

#include <string>

#include "book/page_layout.h"

namespace kelno::book {

class PagePicture {
public:
    // White, `area` of the page (in points) at `dpi` pixels an inch.
    PagePicture(const Rect& area, double dpi);
    ~PagePicture();
    PagePicture(const PagePicture&) = delete;
    PagePicture& operator=(const PagePicture&) = delete;

    // Draws in page points.
    cairo_t* context() const { return cr_; }
    int width() const;
    int height() const;
    // 0 black to 255 white, at pixel (x, y) of the picture.
    int grey(int x, int y) const;
    bool write_png(const std::string& path) const;

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// The whole page of `layout`.
Rect page_area(const PageLayout& layout);

}  // namespace kelno::book
