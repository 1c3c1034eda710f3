// The lookup commands under any arguments: they never crash, end with one of
// their three statuses, explain every failure on standard error, page only a
// terminal, and write no control code but line breaks, tabs and colour
// (messages none at all). The output is only ASCII under an ASCII locale and
// well-formed UTF-8 under UTF-8; messages are always well-formed UTF-8, and
// ASCII under an ASCII locale where every argument is.
//
// Input: the first byte sets the environment (bit 0 standard output is a
// terminal, bit 1 NO_COLOR, bit 2 an ASCII locale), the next two its rows
// and columns; then the command: a byte choosing find, show or export, or
// the first argument as typed; then the arguments, separated by 0 bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "lookup/lookup.h"

namespace {

using medref::fuzz::require;
using medref::lookup::Charset;
using medref::lookup::LookupEnvironment;
using medref::lookup::LookupOutcome;

constexpr std::string_view Commands[] = {"find", "show", "export"};

// Whether the text is well-formed UTF-8: no stray continuation bytes, no
// overlong forms, no surrogates, nothing past U+10FFFF.
bool wellFormedUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            c = b & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size()) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            c = (c << 6) | (next & 0x3F);
        }
        const bool overlong = (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000);
        if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

// No control code but the line break, the tab, and the escape that starts
// a colour sequence where colour may be on.
bool onlyPrintable(std::string_view text, bool colourAllowed) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c < 0x20 && c != '\n' && c != '\t' && !(colourAllowed && c == 0x1B)) || c == 0x7F) {
            return false;
        }
    }
    return true;
}

bool onlyAscii(std::string_view text) {
    for (const char ch : text) {
        if (static_cast<unsigned char>(ch) >= 0x80) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    LookupEnvironment environment;
    environment.stdoutIsTerminal = (data[0] & 1) != 0;
    environment.noColour = (data[0] & 2) != 0;
    environment.charset = (data[0] & 4) != 0 ? Charset::Ascii : Charset::Utf8;
    environment.terminalRows = data[1];
    environment.terminalColumns = data[2];

    const std::string_view rest(reinterpret_cast<const char*>(data + 4), size - 4);
    std::vector<std::string_view> arguments;
    if (data[3] % 4 < 3) {
        arguments.push_back(Commands[data[3] % 4]);
    }
    // Every piece between 0 bytes is an argument, empty ones too.
    for (std::size_t start = 0; !rest.empty() && start <= rest.size();) {
        const std::size_t end = std::min(rest.find('\0', start), rest.size());
        arguments.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    if (arguments.empty()) {
        return 0;
    }

    const LookupOutcome outcome = medref::lookup::runLookup(arguments, environment);

    require(outcome.status == medref::lookup::FoundStatus ||
                outcome.status == medref::lookup::NothingFoundStatus ||
                outcome.status == medref::lookup::TroubleStatus,
            "a status the lookup commands do not use");
    if (outcome.status == medref::lookup::TroubleStatus) {
        require(outcome.err.starts_with("medref"), "trouble without a message naming medref");
    }
    require(outcome.err.empty() || outcome.err.ends_with("\n"), "a message without its line end");
    require(!outcome.page || environment.stdoutIsTerminal, "paging output that is no terminal");
    // Colour may come from --color=always even without a terminal.
    require(onlyPrintable(outcome.out, true), "a control code in the output");
    require(onlyPrintable(outcome.err, false), "a control code in a message");
    require(wellFormedUtf8(outcome.err), "a message that is not UTF-8");
    // A message quotes a wrong argument as it was typed (its characters, not
    // its control codes or broken bytes): only one made of ASCII arguments
    // can be held to an ASCII locale.
    bool asciiArguments = true;
    for (const std::string_view argument : arguments) {
        asciiArguments = asciiArguments && onlyAscii(argument);
    }
    if (environment.charset == Charset::Ascii) {
        require(onlyAscii(outcome.out), "non-ASCII output under an ASCII locale");
        require(!asciiArguments || onlyAscii(outcome.err),
                "a non-ASCII message under an ASCII locale");
    } else {
        require(wellFormedUtf8(outcome.out), "output that is not UTF-8");
    }
    return 0;
}
