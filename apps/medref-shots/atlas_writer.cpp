#include "atlas_writer.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "lookup/reference.h"
#include "lookup/text_writer.h"
#include "navigation/screen_registry.h"
#include "screen/backends/offscreen/backend.h"
#include "screen/echo.h"
#include "screen/png_writer.h"
#include "screen/render.h"

namespace medref {
namespace {

std::string html(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\n':
                out += "<br>";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The lines the screen draws: a page's own, or those of the menu or notice
// of that name; none for the wrong-number notices, which have no notes.
std::span<const TextLine> linesOf(const ScreenIdentity& screen) {
    if (screen.page != nullptr) {
        return screen.page->lines;
    }
    for (const Menu* menu : registeredMenus()) {
        if (menu->name == screen.name) {
            return menu->lines;
        }
    }
    for (const RegisteredNotice& notice : registeredNotices()) {
        if (notice.name == screen.name) {
            return notice.lines;
        }
    }
    return {};
}

}  // namespace

std::vector<AtlasNote> notesOnScreen(const ScreenIdentity& screen) {
    const std::span<const TextLine> drawn = linesOf(screen);
    std::vector<AtlasNote> notes;
    if (drawn.empty()) {
        return notes;
    }
    for (const lookup::ReferenceSection& section : lookup::referenceSections()) {
        for (std::size_t p = 0; p < section.pages.size(); ++p) {
            const std::span<const TextLine> lines = section.pages[p].lines;
            if (lines.data() != drawn.data() || lines.size() != drawn.size()) {
                continue;
            }
            for (const LineNote& note : section.notes.lines) {
                if (note.page == static_cast<int>(p) + 1) {
                    notes.push_back({note.row, std::string(lookup::kindName(note.kind)),
                                     std::string(note.quoted), std::string(note.text)});
                }
            }
        }
    }
    return notes;
}

AtlasWriter::AtlasWriter(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void AtlasWriter::record(const DisplayView& view, bool atPrompt, int seconds) {
    const bool known = !shown_.name.empty();
    const std::string name = known ? std::string(shown_.name) : "unknown";
    if (known && std::any_of(entries_.begin(), entries_.end(),
                             [&](const AtlasEntry& e) { return e.name == name; })) {
        return;
    }
    unknown_ += known ? 0 : 1;
    char file[80];
    std::snprintf(file, sizeof file, "%02zu-%s.png", entries_.size() + 1, name.c_str());
    writePng(renderStandardColours(view), (folder_ / file).string());
    entries_.push_back({name, file, atPrompt, seconds, notesOnScreen(shown_)});
}

void AtlasWriter::onHold(int seconds, std::int64_t /*ticks*/, const DisplayView& view) {
    record(view, false, seconds);
}

void AtlasWriter::onPrompt(PromptKind /*kind*/, TextCell /*cell*/, const DisplayView& view) {
    record(view, true, 0);
}

std::vector<std::string> AtlasWriter::missing() const {
    std::vector<std::string> out;
    for (const std::string& name : allScreenNames()) {
        if (std::none_of(entries_.begin(), entries_.end(),
                         [&](const AtlasEntry& e) { return e.name == name; })) {
            out.push_back(name);
        }
    }
    return out;
}

void AtlasWriter::finish() const {
    const std::filesystem::path path = folder_ / "index.html";
    std::ofstream html(path, std::ios::trunc);
    html << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<title>medref screen atlas</title>\n<style>\n"
            "body { background: #222; color: #ddd; font-family: sans-serif; }\n"
            "figure { display: inline-block; margin: 12px; }\n"
            "img { width: 640px; height: 350px; image-rendering: pixelated; }\n"
            "figure ul { width: 640px; font-size: small; padding-left: 1.2em; }\n"
            "q { font-family: monospace; white-space: pre; }\n"
            "</style>\n</head>\n<body>\n<h1>medref screen atlas</h1>\n";
    for (const AtlasEntry& e : entries_) {
        html << "<figure id=\"" << e.name << "\"><img src=\"" << e.file << "\" alt=\"" << e.name
             << "\"><figcaption>" << e.file.substr(0, 2) << ' ' << e.name << " &mdash; ";
        if (e.atPrompt) {
            html << "at its prompt";
        } else {
            html << "held " << e.holdSeconds << " s";
        }
        html << "</figcaption>";
        if (!e.notes.empty()) {
            html << "<ul class=\"notes\">";
            for (const AtlasNote& note : e.notes) {
                html << "<li>Row " << note.row << " (" << note.kind << "): <q>"
                     << medref::html(note.quoted) << "</q> " << medref::html(note.text) << "</li>";
            }
            html << "</ul>";
        }
        html << "</figure>\n";
    }
    html << "</body>\n</html>\n";
    if (!html.flush()) {
        throw std::runtime_error("cannot write " + echoed(path.string(), EchoLength::Whole));
    }
}

AtlasResult writeAtlas(const std::filesystem::path& folder, std::string_view keys) {
    OffscreenBackend backend(parseKeyScript(keys));
    AtlasWriter writer(folder);
    AtlasResult result;
    result.program = runProgram(backend, &writer);
    writer.finish();
    result.entries = writer.entries();
    result.missing = writer.missing();
    result.unknownScreens = writer.unknownScreens();
    return result;
}

}  // namespace medref
