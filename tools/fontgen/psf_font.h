#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fontgen {

// A console font in the PC Screen Font format, version 1: 256 or 512 glyphs
// eight pixels wide, one byte per row, with an optional table telling which
// Unicode characters each glyph shows.
class PsfFont {
  public:
    // Reads a gzip-compressed (or plain) font file. Throws std::runtime_error
    // naming the file when it cannot be read or is not such a font.
    static PsfFont load(const std::string& path);

    int heightPx() const { return heightPx_; }

    // The rows of the glyph that shows ch, or nothing when the font's
    // Unicode table does not list ch.
    std::optional<std::span<const std::uint8_t>> glyphOf(char32_t ch) const;

  private:
    int heightPx_ = 0;
    std::vector<std::uint8_t> rows_;           // glyph after glyph
    std::map<char32_t, std::size_t> glyphOf_;  // character -> glyph index
};

}  // namespace fontgen
