#include "screen/render.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "screen/glyphs.h"
#include "screen/mode_facts.h"

namespace medref {

namespace {

void renderTextMode(const DisplayView& view, bool blinkVisible, Surface& out) {
    for (int row = 1; row <= view.cells.rows(); ++row) {
        for (int column = 1; column <= view.cells.columns(); ++column) {
            const Cell& cell = view.cells.at(row, column);
            const bool marked = view.inputMark && *view.inputMark == TextCell{row, column};
            std::uint8_t fg = cell.foreground;
            std::uint8_t bg = cell.background;
            if (cell.blink && !blinkVisible) {
                fg = bg;
            }
            if (marked) {
                fg = static_cast<std::uint8_t>(15 - fg);
                bg = static_cast<std::uint8_t>(15 - bg);
            }
            const auto glyph = glyph8x14(cell.code);
            for (int dy = 0; dy < 14; ++dy) {
                std::uint8_t* px = out.row((row - 1) * 14 + dy) + (column - 1) * 8;
                for (int dx = 0; dx < 8; ++dx) {
                    px[dx] = (glyph[dy] & (0x80 >> dx)) != 0 ? fg : bg;
                }
            }
        }
    }
}

}  // namespace

Surface renderStandardColours(const DisplayView& view, bool blinkVisible) {
    const ModeFacts& f = factsOf(view.mode);
    Surface out(f.widthPx, f.heightPx, 0);
    if (!f.graphics) {
        renderTextMode(view, blinkVisible, out);
        return out;
    }
    for (int y = 0; y < f.heightPx && y < view.surface.heightPx(); ++y) {
        const std::uint8_t* in = view.surface.row(y);
        std::uint8_t* px = out.row(y);
        for (int x = 0; x < f.widthPx && x < view.surface.widthPx(); ++x) {
            px[x] = standardColour(view.mode, in[x]);
        }
    }
    return out;
}

void writePng(const Surface& image, const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot start PNG output for " + path);
    }
    // libpng reports errors by longjmp; nothing here owns resources that the
    // jump would skip besides the struct destroyed below.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG output failed for " + path);
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.widthPx()),
                 static_cast<png_uint_32>(image.heightPx()), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
        palette[i].red = static_cast<png_byte>(StandardPalette[i] >> 16);
        palette[i].green = static_cast<png_byte>(StandardPalette[i] >> 8);
        palette[i].blue = static_cast<png_byte>(StandardPalette[i]);
    }
    png_set_PLTE(png, info, palette, 16);
    png_write_info(png, info);
    for (int y = 0; y < image.heightPx(); ++y) {
        png_write_row(png, image.row(y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The rows sit in the stream's buffer until now: a full disk shows here.
    if (std::fclose(file.release()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
    }
}

}  // namespace medref
