// Turns the console fonts into the glyph tables the program is built with:
//   medref_fontgen <8x14 font> <8x8 font> <output source>
// Each code page 437 code takes the font's glyph for its Unicode character,
// unless the glyph is one this system draws itself (see drawn_glyphs.h).
// Any code left without a glyph stops the build, naming the code.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "drawn_glyphs.h"
#include "psf_font.h"
#include "screen/glyph_code_page.h"
#include "screen/joined.h"

namespace fontgen {

namespace {

using GlyphTable = std::vector<GlyphRows>;

std::string hexCode(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

GlyphTable buildTable(const std::string& path, int heightPx) {
    const PsfFont font = PsfFont::load(path);
    if (font.heightPx() != heightPx) {
        throw std::runtime_error(path + " has glyphs " + std::to_string(font.heightPx()) +
                                 " rows tall, not " + std::to_string(heightPx));
    }
    GlyphTable table;
    std::string missing;
    for (int code = 0; code < 256; ++code) {
        const char32_t ch = medref::CodePage437Unicode[static_cast<std::size_t>(code)];
        if (auto drawn = drawnGlyph(static_cast<std::uint8_t>(code), heightPx)) {
            table.push_back(*drawn);
        } else if (code == 0) {
            table.emplace_back(static_cast<std::size_t>(heightPx), 0);  // code 0 shows blank
        } else if (auto glyph = font.glyphOf(ch)) {
            table.emplace_back(glyph->begin(), glyph->end());
        } else {
            table.emplace_back(static_cast<std::size_t>(heightPx), 0);
            missing += " 0x" + hexCode(static_cast<unsigned>(code), 2) + " (U+" +
                       hexCode(static_cast<unsigned>(ch), 4) + ")";
        }
    }
    if (!missing.empty()) {
        throw std::runtime_error(path + " has no glyph for code page 437 codes" + missing +
                                 ", and none is drawn for them");
    }
    return table;
}

std::string utf8(char32_t ch) {
    std::string out;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}

void writeTable(std::ostream& out, const char* name, const GlyphTable& table, int heightPx) {
    out << "const std::array<std::array<std::uint8_t, " << heightPx << ">, 256> " << name
        << " = {{\n";
    for (std::size_t code = 0; code < table.size(); ++code) {
        const auto hexByte = [](std::uint8_t bits) { return "0x" + hexCode(bits, 2); };
        out << "    {{" << medref::joined(table[code], ", ", hexByte);
        // The character goes in brackets so that a backslash never ends the
        // comment line and splices the next one into it.
        const char32_t ch = medref::CodePage437Unicode[code];
        out << "}},  // 0x" << hexCode(static_cast<unsigned>(code), 2) << " ["
            << (code == 0 ? std::string() : utf8(ch)) << "]\n";
    }
    out << "}};\n";
}

void writeSource(const std::string& outPath, const std::string& tallFont,
                 const std::string& shortFont, const GlyphTable& tall, const GlyphTable& small) {
    std::ostringstream text;
    text << "// Written by medref_fontgen from "
         << std::filesystem::path(tallFont).filename().string() << " and "
         << std::filesystem::path(shortFont).filename().string()
         << " at build time; not to be edited.\n"
         << "#include \"screen/glyph_tables.h\"\n\n"
         << "namespace medref::glyph_tables {\n\n";
    writeTable(text, "Glyphs8x14", tall, 14);
    text << "\n";
    writeTable(text, "Glyphs8x8", small, 8);
    text << "\n}  // namespace medref::glyph_tables\n";

    // Written beside the target and renamed over it, so that a build stopped
    // halfway never leaves a truncated table to be compiled.
    const std::string partial = outPath + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text.str();
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + partial);
        }
    }
    std::filesystem::rename(partial, outPath);
}

}  // namespace

}  // namespace fontgen

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <8x14 font.psf.gz> <8x8 font.psf.gz> <output.cpp>\n",
                     argv[0]);
        return 2;
    }
    try {
        const fontgen::GlyphTable tall = fontgen::buildTable(argv[1], 14);
        const fontgen::GlyphTable small = fontgen::buildTable(argv[2], 8);
        fontgen::writeSource(argv[3], argv[1], argv[2], tall, small);
    } catch (const std::exception& error) {
        std::fprintf(stderr,
                     "medref_fontgen: %s\n"
                     "medref_fontgen: the glyphs come from the console fonts of the Debian "
                     "package console-setup-linux; is it installed?\n",
                     error.what());
        return 1;
    }
    return 0;
}
