#include "psf_font.h"

#include <zlib.h>

#include <stdexcept>

namespace fontgen {

namespace {

constexpr std::uint8_t Magic0 = 0x36;
constexpr std::uint8_t Magic1 = 0x04;
constexpr std::uint8_t Mode512 = 0x01;    // 512 glyphs instead of 256
constexpr std::uint8_t ModeTable = 0x02;  // a Unicode table follows the glyphs
constexpr std::uint8_t ModeSeq = 0x04;    // the table may hold character sequences
constexpr char16_t SequenceStart = 0xFFFE;
constexpr char16_t GlyphEnd = 0xFFFF;

std::vector<std::uint8_t> readWholeFile(const std::string& path) {
    // gzread passes an uncompressed file through unchanged, so both forms work.
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        throw std::runtime_error("cannot open console font " + path);
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[4096];
    int got = 0;
    while ((got = gzread(file, chunk, sizeof chunk)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    const bool failed = got < 0;
    gzclose(file);
    if (failed) {
        throw std::runtime_error("cannot decompress console font " + path);
    }
    return bytes;
}

}  // namespace

PsfFont PsfFont::load(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readWholeFile(path);
    if (bytes.size() < 4 || bytes[0] != Magic0 || bytes[1] != Magic1) {
        throw std::runtime_error(path + " is not a version 1 PC Screen Font");
    }
    const std::uint8_t mode = bytes[2];
    PsfFont font;
    font.heightPx_ = bytes[3];
    const std::size_t glyphCount = (mode & Mode512) != 0 ? 512 : 256;
    const std::size_t glyphBytes = glyphCount * static_cast<std::size_t>(font.heightPx_);
    if (font.heightPx_ == 0 || bytes.size() < 4 + glyphBytes) {
        throw std::runtime_error(path + " is cut short in its glyphs");
    }
    font.rows_.assign(bytes.begin() + 4, bytes.begin() + 4 + glyphBytes);
    if ((mode & (ModeTable | ModeSeq)) == 0) {
        throw std::runtime_error(path + " has no Unicode table to look glyphs up by");
    }

    // Each glyph lists its single characters, then, after 0xFFFE, any
    // character sequences, and ends with 0xFFFF. Sequences are skipped: a
    // code page 437 code stands for one character.
    std::size_t glyph = 0;
    bool inSequences = false;
    for (std::size_t at = 4 + glyphBytes; glyph < glyphCount; at += 2) {
        if (at + 1 >= bytes.size()) {
            throw std::runtime_error(path + " is cut short in its Unicode table");
        }
        const auto unit = static_cast<char16_t>(bytes[at] | (bytes[at + 1] << 8));
        if (unit == GlyphEnd) {
            ++glyph;
            inSequences = false;
        } else if (unit == SequenceStart) {
            inSequences = true;
        } else if (!inSequences) {
            // The first glyph to claim a character keeps it.
            font.glyphOf_.emplace(unit, glyph);
        }
    }
    return font;
}

std::optional<std::span<const std::uint8_t>> PsfFont::glyphOf(char32_t ch) const {
    const auto found = glyphOf_.find(ch);
    if (found == glyphOf_.end()) {
        return std::nullopt;
    }
    const auto height = static_cast<std::size_t>(heightPx_);
    return std::span<const std::uint8_t>(rows_).subspan(found->second * height, height);
}

}  // namespace fontgen
