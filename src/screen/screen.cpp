#include "screen/screen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>

#include "screen/fatal_error.h"
#include "screen/fill.h"
#include "screen/glyphs.h"

namespace medref {

namespace {

constexpr int LastScrollRow = 24;  // rows 1 to 24 scroll; row 25 never moves

// For each glyph row byte, eight bytes of 0xFF where the glyph has a pixel
// (bit 7 the leftmost pixel, at the lowest address).
constexpr std::array<std::uint64_t, 256> makeGlyphRowMasks() {
    std::array<std::uint64_t, 256> masks{};
    for (int bits = 0; bits < 256; ++bits) {
        std::uint64_t mask = 0;
        for (int dx = 0; dx < 8; ++dx) {
            if ((bits & (0x80 >> dx)) != 0) {
                mask |= std::uint64_t{0xFF} << (8 * dx);
            }
        }
        masks[static_cast<std::size_t>(bits)] = mask;
    }
    return masks;
}
constexpr std::array<std::uint64_t, 256> GlyphRowMasks = makeGlyphRowMasks();
static_assert(std::endian::native == std::endian::little, "glyph row masks assume little-endian");

}  // namespace

std::int64_t holdTicks(int seconds) {
    const std::int64_t scaled = static_cast<std::int64_t>(seconds) * TickRateNumerator;
    std::int64_t ticks = scaled / TickRateDenominator;
    const std::int64_t remainder = scaled % TickRateDenominator;
    constexpr std::int64_t Half = TickRateDenominator / 2;
    if (remainder > Half || (remainder == Half && ticks % 2 != 0)) {
        ++ticks;
    }
    return ticks;
}

Screen::Screen(Backend& backend, ScreenObserver* observer, const NotesSource* notes)
    : backend_(backend), observer_(observer), notes_(notes), surface_(640, 350), cells_(80, 25) {}

const ModeFacts& Screen::facts() const {
    return factsOf(mode_.value_or(ScreenMode::Text));
}

DisplayView Screen::view() const {
    return DisplayView{mode_.value_or(ScreenMode::Text), surface_, cells_, inputMark_, caption_};
}

void Screen::present() {
    backend_.present(view());
}

// What a clear or a scroll leaves in a cell: in graphics modes no text and
// no colour (the pixels hold the picture); in text mode a blank in the
// colours the text is printed in.
Cell Screen::blankCell() const {
    if (mode_ && facts().graphics) {
        return Cell{
            .code = ' ', .foreground = 0, .background = 0, .blink = false, .hasText = false};
    }
    return Cell{.code = ' ',
                .foreground = static_cast<std::uint8_t>(textColour_),
                .background = static_cast<std::uint8_t>(textBackground_),
                .blink = textBlink_,
                .hasText = false};
}

void Screen::requireGraphics(FatalPosition position) const {
    if (!mode_ || !facts().graphics) {
        throw FatalError{5, position};
    }
}

void Screen::setMode(int mode) {
    if (mode != 0 && mode != 1 && mode != 9) {
        throw FatalError{5, FatalPosition::AtSetMode};
    }
    const auto wanted = static_cast<ScreenMode>(mode);
    const ModeFacts& f = factsOf(wanted);
    if (mode_ != wanted) {
        mode_ = wanted;
        surface_.reshape(f.widthPx, f.heightPx, 0);
        if (!f.graphics) {
            textColour_ = 7;
            textBackground_ = 0;
            textBlink_ = false;
        }
        cells_.resize(f.columns, f.rows, blankCell());
        cursor_ = {.row = 1, .column = 1};
        scrollPending_ = false;
        inputMark_.reset();
        if (observer_ != nullptr) {
            observer_->onModeChange(wanted);
        }
    }
    if (f.graphics) {
        textColour_ = f.highestColour;
        pen_.colour = static_cast<std::uint8_t>(f.highestColour);
        pen_.x = f.widthPx / 2;
        pen_.y = f.heightPx / 2;
    }
}

void Screen::clear() {
    const ModeFacts& f = facts();
    if (mode_ && f.graphics) {
        surface_.fill(0);
        pen_.x = f.widthPx / 2;
        pen_.y = f.heightPx / 2;
    }
    cells_.fill(blankCell());
    cursor_ = {.row = 1, .column = 1};
    scrollPending_ = false;
}

void Screen::setTextColour(int foreground, int background) {
    if (mode_ == ScreenMode::Graphics16) {
        textColour_ = foreground & 15;
    } else if (mode_ == ScreenMode::Graphics4) {
        textColour_ = foreground & 3;
    } else {
        if (foreground < 0 || foreground > 31 || background < 0 || background > 15) {
            throw FatalError{5, FatalPosition::AtSetTextColour};
        }
        textColour_ = foreground & 15;
        textBlink_ = foreground >= 16;
        textBackground_ = background & 7;
    }
}

void Screen::placeCursor(int row, int column) {
    const ModeFacts& f = facts();
    if (row < 1 || row > f.rows || column < 1 || column > f.columns) {
        throw FatalError{5, FatalPosition::AtPlaceCursor};
    }
    cursor_ = {.row = row, .column = column};
    scrollPending_ = false;
}

void Screen::printText(std::string_view text) {
    if (breakLatch_) {
        typeAhead_.clear();
        throw ProgramEnd{EndKind::UserBreak};
    }
    printPastBreak(text);
}

void Screen::printPastBreak(std::string_view text) {
    const int n = static_cast<int>(text.size());
    const int columns = facts().columns;
    if (cursor_.column + n - 1 > columns && n <= columns) {
        endLine();
    }
    for (int i = 0; i < n;) {
        // The characters that leave the cursor on its own row can neither
        // wrap nor scroll: they go in as one run.
        const int run = scrollPending_ ? 0 : std::min(n - i, columns - cursor_.column);
        if (run > 0) {
            writeRun(text.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(run)));
            i += run;
            continue;
        }
        writeCharacter(static_cast<std::uint8_t>(text[i]));
        ++i;
        advanceCursor(i < n);
    }
}

// Characters from the cursor on, all on its row and short of its last column.
void Screen::writeRun(std::string_view codes) {
    cells_.put(cursor_.row, cursor_.column, codes, printedCell(' '));
    if (mode_ && facts().graphics) {
        for (std::size_t i = 0; i < codes.size(); ++i) {
            paintGlyph({.row = cursor_.row, .column = cursor_.column + static_cast<int>(i)},
                       static_cast<std::uint8_t>(codes[i]));
        }
    }
    cursor_.column += static_cast<int>(codes.size());
}

Cell Screen::printedCell(std::uint8_t code) const {
    if (!mode_ || !facts().graphics) {
        return Cell{.code = code,
                    .foreground = static_cast<std::uint8_t>(textColour_),
                    .background = static_cast<std::uint8_t>(textBackground_),
                    .blink = textBlink_,
                    .hasText = true};
    }
    return Cell{.code = code,
                .foreground = standardColour(*mode_, static_cast<std::uint8_t>(textColour_)),
                .background = 0,
                .blink = false,
                .hasText = true};
}

void Screen::writeCharacter(std::uint8_t code) {
    if (scrollPending_) {
        scrollUp();
        scrollPending_ = false;
    }
    cells_.at(cursor_.row, cursor_.column) = printedCell(code);
    if (mode_ && facts().graphics) {
        paintGlyph(cursor_, code);
    }
}

void Screen::paintGlyph(TextCell cell, std::uint8_t code) {
    const ModeFacts& f = facts();
    const auto colour = static_cast<std::uint8_t>(textColour_);
    // The whole cell is painted: glyph pixels in the text colour, the rest 0,
    // whatever was there before. Each glyph row becomes one 8-byte store.
    const std::uint64_t colourBytes = 0x0101010101010101ULL * colour;
    const int x0 = (cell.column - 1) * f.cellWidthPx;
    const int y0 = (cell.row - 1) * f.cellHeightPx;
    const std::uint8_t* glyph =
        f.cellHeightPx == 14 ? glyph8x14(code).data() : glyph8x8(code).data();
    for (int dy = 0; dy < f.cellHeightPx; ++dy) {
        const std::uint64_t row = GlyphRowMasks[glyph[dy]] & colourBytes;
        std::memcpy(surface_.row(y0 + dy) + x0, &row, sizeof row);
    }
}

void Screen::advanceCursor(bool moreFollows) {
    ++cursor_.column;
    if (cursor_.column <= facts().columns) {
        return;
    }
    cursor_.column = 1;
    ++cursor_.row;
    if (cursor_.row <= LastScrollRow) {
        return;
    }
    // Past the last column of row 24 or 25: the scrolling area ends at row 24.
    pendingFromRow_ = cursor_.row - 1;
    cursor_.row = LastScrollRow;
    if (moreFollows) {
        scrollUp();
    } else {
        scrollPending_ = true;
    }
}

void Screen::endLine() {
    if (scrollPending_) {
        scrollPending_ = false;
        scrollUp();
        cursor_ = {.row = LastScrollRow, .column = 1};
        return;
    }
    if (cursor_.row < LastScrollRow) {
        cursor_ = {.row = cursor_.row + 1, .column = 1};
        return;
    }
    scrollUp();
    cursor_ = {.row = LastScrollRow, .column = 1};
}

void Screen::scrollUp() {
    const ModeFacts& f = facts();
    cells_.scrollUp(LastScrollRow, blankCell());
    if (mode_ && f.graphics) {
        scrollPixelsUp(f.cellHeightPx);
    }
}

void Screen::scrollPixelsUp(int cellHeightPx) {
    // The pixel bands of rows 2 to 24 move up one band, and row 24's is blank.
    const int lastBand = cellHeightPx * (LastScrollRow - 1);
    std::copy(surface_.row(cellHeightPx), surface_.row(lastBand + cellHeightPx), surface_.row(0));
    std::fill(surface_.row(lastBand), surface_.row(lastBand + cellHeightPx), std::uint8_t{0});
}

void Screen::printLine(int row, int column, std::string_view text) {
    placeCursor(row, column);
    printText(text);
    endLine();
}

void Screen::restoreDisplay() {
    ++restoreCount_;
    if (restoreCount_ > 1) {
        return;  // every path ends through here; only the first call acts
    }
    inputMark_.reset();
    // A failing observer (a full disk under a recorder) must not keep the
    // display from being given back; its failure is passed on afterwards.
    std::exception_ptr observerFailure;
    if (observer_ != nullptr) {
        try {
            observer_->onRestoreDisplay(view());
        } catch (...) {
            observerFailure = std::current_exception();
        }
    }
    backend_.restoreDisplay();
    if (observerFailure) {
        std::rethrow_exception(observerFailure);
    }
}

void Screen::drawFigure(std::string_view figure) {
    requireGraphics(FatalPosition::AtDrawFigure);
    ::medref::drawFigure(surface_, pen_, figure, facts().colourMask);
}

void Screen::fillRegion(int dx, int dy, int fillColour, int borderColour) {
    requireGraphics(FatalPosition::AtFillRegion);
    pen_.x += dx;
    pen_.y += dy;
    const std::uint8_t mask = facts().colourMask;
    ::medref::fillRegion(surface_, pen_.x, pen_.y, static_cast<std::uint8_t>(fillColour & mask),
                         static_cast<std::uint8_t>(borderColour & mask));
}

void Screen::reportFatalError(const FatalError& error) {
    hideInputMark();
    endLine();
    if (mode_ && facts().graphics) {
        textColour_ = facts().highestColour;
    } else {
        textColour_ = 7;
        textBackground_ = 0;
        textBlink_ = false;
    }
    printPastBreak(fatalErrorReport(error));
    // The report is the last thing the display shows before it is given
    // back; without this it would never be seen there.
    present();
}

}  // namespace medref
