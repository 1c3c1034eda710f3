#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "screen/backends/offscreen/backend.h"
#include "screen/hex_digit.h"

namespace medref {

namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

constexpr std::array<NamedKey, 10> NamedKeys{{
    {"LEFT", Key::Left},
    {"RIGHT", Key::Right},
    {"UP", Key::Up},
    {"DOWN", Key::Down},
    {"HOME", Key::Home},
    {"END", Key::End},
    {"INSERT", Key::Insert},
    {"DELETE", Key::Delete},
    {"PGUP", Key::PageUp},
    {"PGDN", Key::PageDown},
}};

ScriptItem keyItem(Key key, std::uint8_t code = 0) {
    return InputEvent::key(Keystroke{key, code});
}

ScriptItem braceItem(std::string_view name) {
    if (name == "BREAK") {
        return InputEvent::breakKey();
    }
    if (name == "QUIT") {
        return InputEvent::quit();
    }
    if (name == "F1" || name == "F2") {
        return InputEvent::notesKey();
    }
    if (name.size() > 5 && name.substr(0, 5) == "WAIT-" &&
        name.find_first_not_of("0123456789", 5) == std::string_view::npos && name.size() <= 10) {
        return ScriptWait{std::stoi(std::string(name.substr(5)))};
    }
    for (const NamedKey& k : NamedKeys) {
        if (k.name == name) {
            return keyItem(k.key);
        }
    }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' &&
        name.find_first_not_of("0123456789", 1) == std::string_view::npos) {
        const int n = std::stoi(std::string(name.substr(1)));
        if (n >= 1 && n <= 12) {
            return keyItem(Key::Function);
        }
    }
    if (name.size() == 5 && name.substr(0, 4) == "ALT-") {
        return keyItem(Key::AltLetter);
    }
    throw std::invalid_argument("unknown key {" + std::string(name) + "}");
}

}  // namespace

std::vector<ScriptItem> parseKeyScript(std::string_view script) {
    std::vector<ScriptItem> items;
    std::size_t i = 0;
    auto character = [&](std::uint8_t code) { items.push_back(keyItem(Key::Character, code)); };
    while (i < script.size()) {
        const char c = script[i];
        if (c == '{') {
            const std::size_t close = script.find('}', i);
            if (close == std::string_view::npos) {
                throw std::invalid_argument("unclosed { in key script");
            }
            items.push_back(braceItem(script.substr(i + 1, close - i - 1)));
            i = close + 1;
            continue;
        }
        if (c != '\\') {
            character(static_cast<std::uint8_t>(c));
            ++i;
            continue;
        }
        if (i + 1 >= script.size()) {
            throw std::invalid_argument("key script ends with a lone backslash");
        }
        const char e = script[i + 1];
        i += 2;
        switch (e) {
            case 'r':
                character(KeyCode::Enter);
                break;
            case 'b':
                character(KeyCode::Backspace);
                break;
            case 'e':
                character(KeyCode::Escape);
                break;
            case 't':
                character(KeyCode::Tab);
                break;
            case '\\':
                character('\\');
                break;
            case '{':
                character('{');
                break;
            case 'x': {
                const int hi = i < script.size() ? hexDigit(script[i]) : -1;
                const int lo = i + 1 < script.size() ? hexDigit(script[i + 1]) : -1;
                if (hi < 0 || lo < 0) {
                    throw std::invalid_argument("\\x needs two hex digits");
                }
                character(static_cast<std::uint8_t>(hi * 16 + lo));
                i += 2;
                break;
            }
            default:
                throw std::invalid_argument(std::string("unknown escape \\") + e);
        }
    }
    return items;
}

}  // namespace medref
