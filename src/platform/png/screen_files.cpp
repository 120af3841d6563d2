/*
 * Saves the screen as a PNG, by way of libpng's simplified API, and as plain text rows, turning a
 * failed write into a PlatformError.
 */
#include "platform/png/screen_files.h"

#include <fstream>
#include <vector>

#include <png.h>

#include "platform/palette.h"
#include "platform/platform_error.h"

namespace kelno {

void write_screenshot(const Framebuffer& screen, const std::string& path) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(Framebuffer::width * Framebuffer::height * 3);
    for (std::uint8_t colour : screen.pixels()) {
        // Pixels are palette numbers from 0 to 15, since set_pixel keeps only the low four bits.
        const Rgb& c = ega_palette[colour];
        rgb.insert(rgb.end(), {c.red, c.green, c.blue});
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = Framebuffer::width;
    image.height = Framebuffer::height;
    image.format = PNG_FORMAT_RGB;
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    // Copied before the image is freed, and thrown only afterwards, so a failed write frees it
    // too.
    const std::string message = image.message;
    png_image_free(&image);
    if (!written) throw PlatformError(error_code::file_access, "cannot write " + path + ": " + message);
}

void write_screen_text(const Framebuffer& screen, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    for (int row = 1; row <= Framebuffer::rows; ++row) out << screen.text_row(row) << '\n';
    // Closing flushes the buffer, so the test below also sees a failure at the last write.
    out.close();
    if (!out) throw PlatformError(error_code::file_access, "cannot write " + path);
}

}  // namespace kelno
