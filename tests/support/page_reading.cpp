/*
 * Brings a page into memory as grey pixels, either through poppler's command-line tools or from a
 * picture already drawn, and recognises the digits in its cells. A DigitReader draws its nine
 * template pages once, when it is built; reading a cell then finds its pixel box, rules out an
 * empty cell by its ink and picks the template of the best correlation. The page must have been
 * rendered at the reader's dpi and with its layout, since the same box is used on page and
 * template. Failures in loading a page come back as an empty page, not as exceptions.
 */
#include "page_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "book/page_drawing.h"

namespace kelno::test {

namespace {

// The command's exit status is dropped, so one that fails or cannot start shows up only as missing
// output.
std::string command_output(const std::string& command) {
    std::string out;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char block[4096];
        for (std::size_t count; (count = std::fread(block, 1, sizeof block, pipe)) > 0;) out.append(block, count);
        ::pclose(pipe);
    }
    return out;
}

// Adds up darkness: a white pixel counts 0 and a black one 255, so a black area of 10 by 10 pixels
// gives 25500.
long ink_of(const GreyPage& page, int left, int top, int right, int bottom) {
    long ink = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) ink += 255 - page.at(x, y);
    return ink;
}

}  // namespace

GreyPage read_pgm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int most = 0;
    GreyPage page;
    in >> magic >> page.width >> page.height >> most;
    // A highest grey of 255 means one byte a pixel, which the raw read below relies on. A header
    // with a comment line in it fails the extraction and also gives an empty page.
    if (!in || magic != "P5" || most != 255) return {};
    // Just one whitespace byte parts the header from the pixels. Skipping more would swallow
    // pixels whose value happens to be that of a blank or a line feed.
    in.get();
    page.pixels.resize(static_cast<std::size_t>(page.width) * page.height);
    in.read(reinterpret_cast<char*>(page.pixels.data()), static_cast<std::streamsize>(page.pixels.size()));
    // A file shorter than its header promises sets the stream's fail state, so a half-filled page
    // is never returned.
    return in ? page : GreyPage{};
}

GreyPage grey_page(const book::PagePicture& picture) {
    GreyPage page{picture.width(), picture.height(), {}};
    page.pixels.reserve(static_cast<std::size_t>(page.width) * page.height);
    // Rows on the outside, to store the pixels in the order GreyPage::at looks them up.
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width; ++x) page.pixels.push_back(static_cast<unsigned char>(picture.grey(x, y)));
    return page;
}

GreyPage render_pdf_page(const std::string& pdf, int page, int dpi) {
    const std::string number = std::to_string(page);
    const std::string command = "pdftoppm -gray -r " + std::to_string(dpi) + " -f " + number + " -l " + number +
                                " -singlefile '" + pdf + "' rendered-page";
    // With -singlefile the output has no page number in its name, so each render in the current
    // directory replaces the last. Checking the status first keeps an earlier page from being read
    // in place of one that failed.
    if (std::system(command.c_str()) != 0) return {};
    return read_pgm("rendered-page.pgm");
}

PdfFacts pdf_facts(const std::string& pdf) {
    std::istringstream info(command_output("pdfinfo '" + pdf + "' 2>/dev/null"));
    PdfFacts facts;
    for (std::string line; std::getline(info, line);) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        // Skips the blanks that pad the value: "Pages:     12" gives "12". Without any output from
        // pdfinfo the loop does not run and the facts keep 0 pages and an empty size.
        const std::string value = line.substr(line.find_first_not_of(' ', colon + 1));
        if (line.starts_with("Pages:")) facts.pages = std::stoi(value);
        if (line.starts_with("Page size:")) facts.page_size = value;
    }
    return facts;
}

DigitReader::DigitReader(const book::PageLayout& layout, int dpi) : layout_(layout), dpi_(dpi) {
    for (int digit = 1; digit <= 9; ++digit) {
        const book::PagePicture picture(book::page_area(layout), dpi);
        Grid every{};
        for (auto& column : every) column.fill(static_cast<Int>(digit));
        // Fills each slot of the page, so that a cell in any slot has its template at the same
        // place.
        for (int slot = 0; slot < layout.per_page(); ++slot)
            book::draw_puzzle(picture.context(), layout, slot, slot + 1, every, book::Rating{});
        templates_[digit - 1] = grey_page(picture);
    }
}

DigitReader::Box DigitReader::box(int slot, int x, int y) const {
    const book::Rect square = layout_.digit_square(slot, x, y);
    // The layout measures in points, 72 to the inch. Left and top round up, right and bottom down,
    // to keep only pixels wholly inside the square: at 144 dpi an x of 10.3 and a width of 12 give
    // 21 to 44, the last excluded.
    const double scale = dpi_ / 72.0;
    return {static_cast<int>(std::ceil(square.x * scale)), static_cast<int>(std::ceil(square.y * scale)),
            static_cast<int>(std::floor((square.x + square.width) * scale)),
            static_cast<int>(std::floor((square.y + square.height) * scale))};
}

// The normalised correlation of the cell's ink with the template's, the
// template shifted up to a pixel each way to meet the other renderer's
// rounding. Correlation, not a difference of grey levels: poppler draws
// strokes darker than Cairo's image surface, and a darker 6 is nearer an 8
// in grey but still a 6 in shape.
double DigitReader::likeness(const GreyPage& page, const GreyPage& digit, const Box& b) const {
    double best = -1;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            double sum_a = 0, sum_b = 0, sum_aa = 0, sum_bb = 0, sum_ab = 0;
            for (int py = b.top; py < b.bottom; ++py) {
                for (int px = b.left; px < b.right; ++px) {
                    const double a = 255 - page.at(px, py);
                    // The shift reaches one pixel outside the box, so the box must lie at least
                    // that far inside the template page.
                    const double t = 255 - digit.at(px + dx, py + dy);
                    sum_a += a;
                    sum_b += t;
                    sum_aa += a * a;
                    sum_bb += t * t;
                    sum_ab += a * t;
                }
            }
            const double n = static_cast<double>(b.right - b.left) * (b.bottom - b.top);
            const double spread = std::sqrt((sum_aa - sum_a * sum_a / n) * (sum_bb - sum_b * sum_b / n));
            // The spread is zero when either patch is of one even grey; such a shift is passed
            // over to avoid dividing by zero. If all are, the result stays -1, the lowest a
            // correlation can be.
            if (spread > 0) best = std::max(best, (sum_ab - sum_a * sum_b / n) / spread);
        }
    }
    return best;
}

int DigitReader::read(const GreyPage& page, int slot, int x, int y) const {
    const Box b = box(slot, x, y);
    // Catches the empty page of a failed load as well as one rendered too small, before any pixel
    // is looked up.
    if (page.width < b.right || page.height < b.bottom) return -1;
    const long ink = ink_of(page, b.left, b.top, b.right, b.bottom);
    long least_ink = std::numeric_limits<long>::max();
    for (const GreyPage& digit : templates_) least_ink = std::min(least_ink, ink_of(digit, b.left, b.top, b.right, b.bottom));
    // Under a quarter of the lightest template's ink counts as empty: with a least ink of 8000, a
    // cell of 1999 reads as 0 and one of 2000 goes on to be matched.
    if (ink * 4 < least_ink) return 0;
    int best = -1;
    // Below anything likeness returns, so the first template is always taken; on a tie the lower
    // digit stays.
    double best_likeness = -2;
    for (int d = 0; d < 9; ++d) {
        const double found = likeness(page, templates_[d], b);
        if (found > best_likeness) {
            best_likeness = found;
            best = d + 1;
        }
    }
    return best;
}

Grid DigitReader::read_grid(const GreyPage& page, int slot) const {
    Grid grid{};
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) grid[x][y] = static_cast<Int>(read(page, slot, x, y));
    return grid;
}

}  // namespace kelno::test
