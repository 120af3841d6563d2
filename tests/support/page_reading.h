// Reads the digits of the book's grids back from a picture of a page: a
// PGM that pdftoppm rendered from the PDF, or a picture drawn through
// Cairo's image surface. Each cell's ink is compared, at the cell's place on
// the page as the layout gives it, with the same cell of nine template
// pages drawn by the book's own code with that digit in every cell; a cell
// whose ink is far below every template's is empty.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "book/page_layout.h"
#include "book/page_picture.h"
#include "solver/grid_types.h"

namespace kelno::test {

struct GreyPage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // 0 black to 255 white, row by row
    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A binary PGM (P5, 8 bits) as pdftoppm -gray writes it; empty when the
// file is missing or not one.
GreyPage read_pgm(const std::string& path);
GreyPage grey_page(const book::PagePicture& picture);

// Page `page` (from 1) of a PDF rendered at `dpi` in grey.
GreyPage render_pdf_page(const std::string& pdf, int page, int dpi);

// The number of pages and the page size line ("612 x 792 pts (letter)")
// that pdfinfo gives.
struct PdfFacts {
    int pages = 0;
    std::string page_size;
};
PdfFacts pdf_facts(const std::string& pdf);

class DigitReader {
public:
    DigitReader(const book::PageLayout& layout, int dpi);

    // 0 for an empty cell, else the digit whose template is nearest.
    int read(const GreyPage& page, int slot, int x, int y) const;
    Grid read_grid(const GreyPage& page, int slot) const;

private:
    struct Box {
        int left, top, right, bottom;  // pixels, right and bottom excluded
    };
    Box box(int slot, int x, int y) const;
    double likeness(const GreyPage& page, const GreyPage& digit, const Box& b) const;

    book::PageLayout layout_;
    int dpi_;
    std::array<GreyPage, 9> templates_;  // digit d + 1 in every cell
};

}  // namespace kelno::test
