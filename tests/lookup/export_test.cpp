// medref export: the JSON parses (read by python3's own parser) and holds
// every line of every table once, with its notes; text and Markdown hold
// every line too.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include "content/caveat.h"
#include "content/content_notes.h"
#include "lookup/reference.h"
#include "lookup_support.h"

namespace medref::lookup {
namespace {

using testing::run;
using testing::screenOf;

using LineKeyT = std::tuple<std::string, int, int, int, std::string>;

std::map<LineKeyT, int> everyTableLine() {
    std::map<LineKeyT, int> lines;
    for (const ReferenceSection& each : referenceSections()) {
        const std::string section(each.record.name);
        EXPECT_FALSE(screenOf(section, 1).empty())
            << section
            << " has no pages: list its tables in its record, beside its pages in src/content";
        for (int page = 1; !screenOf(section, page).empty(); ++page) {
            for (const TextLine& line : screenOf(section, page)) {
                ++lines[{section, page, line.row, line.column, std::string(line.text)}];
            }
        }
    }
    return lines;
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// python3 parses the export and writes one line per stored line: section,
// page number, row, column, the number of notes, the origin (its blanks as
// underscores, so that it stays one field), then the text.
constexpr const char* Flatten = R"(
import json, sys
doc = json.load(open(sys.argv[1], encoding='utf-8'))
assert doc['format'] == 'medref-export' and doc['version'] == 3, 'format'
out = open(sys.argv[2], 'w', encoding='utf-8')
def checked(source):
    if source is not None:
        assert set(source) == {'document', 'publisher', 'year', 'address'}, source
        assert source['document'] and source['publisher'], source
        assert source['year'] is None or 1900 < source['year'] <= 2027, source
for s in doc['sections']:
    assert set(s) == {'name', 'title', 'covers', 'every_entry', 'pages', 'notes'}, s.keys()
    assert s['every_entry'] is None or s['every_entry'], s['name']
    for n in s['notes']:
        assert set(n) == {'heading', 'text', 'source'} and n['text'], n
        checked(n['source'])
    for p in s['pages']:
        assert set(p) == {'number', 'name', 'title', 'lines'}, p.keys()
        for l in p['lines']:
            assert set(l) == {'row', 'column', 'text', 'origin', 'notes'}, l.keys()
            for n in l['notes']:
                assert n['kind'] in ('wrong', 'dated', 'dangerous', 'misspelled', 'remark')
                assert n['about'] in l['text'] and n['text']
                assert set(n) == {'kind', 'about', 'text', 'spelling', 'source'}, n.keys()
                assert all(w and w not in l['text'] for w in n['spelling']), n
                checked(n['source'])
            out.write('%s\t%d\t%d\t%d\t%d\t%s\t%s\n' % (s['name'], p['number'], l['row'],
                      l['column'], len(l['notes']), l['origin'].replace(' ', '_'), l['text']))
)";

TEST(Export, JsonParsesAndHoldsEveryLineOfEveryTableOnce) {
    const LookupOutcome o = run({"export", "--format=json"});
    ASSERT_EQ(o.status, 0);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("medref-export-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "export.json", std::ios::binary) << o.out;
    std::ofstream(dir / "flatten.py") << Flatten;
    const std::string command = "python3 '" + (dir / "flatten.py").string() + "' '" +
                                (dir / "export.json").string() + "' '" +
                                (dir / "lines.tsv").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::map<LineKeyT, int> exported;
    int notes = 0;
    std::istringstream in(readAll(dir / "lines.tsv"));
    std::string section, origin, text;
    int page = 0, row = 0, column = 0, count = 0;
    while (in >> section >> page >> row >> column >> count >> origin) {
        in.get();
        std::getline(in, text);
        ++exported[{section, page, row, column, text}];
        notes += count;
        std::replace(origin.begin(), origin.end(), '_', ' ');
        bool marked = false;
        for (const TextLine& line : testing::screenOf(section, page)) {
            marked = marked || (line.row == row && line.column == column && line.text == text &&
                                originName(line.origin) == origin);
        }
        EXPECT_TRUE(marked) << section << " page " << page << " row " << row << " (" << origin
                            << "): " << text;
    }
    std::filesystem::remove_all(dir);
    EXPECT_EQ(exported, everyTableLine());
    std::size_t allNotes = 0;
    for (const ReferenceSection& each : referenceSections()) {
        allNotes += each.notes.lines.size();
    }
    EXPECT_EQ(static_cast<std::size_t>(notes), allNotes);
}

TEST(Export, TextAndMarkdownHoldEveryLineAndTheCaveat) {
    for (const char* format : {"--format=text", "--format=markdown"}) {
        const LookupOutcome o = run({"export", format});
        ASSERT_EQ(o.status, 0) << format;
        EXPECT_EQ(o.out.find('\x1b'), std::string::npos) << format;
        for (std::string_view sentence : ReferenceCaveat) {
            EXPECT_NE(o.out.find(sentence), std::string::npos) << format << ": " << sentence;
        }
        for (const auto& [key, count] : everyTableLine()) {
            EXPECT_NE(o.out.find(std::get<4>(key)), std::string::npos)
                << format << ": " << std::get<4>(key);
        }
    }
}

TEST(Export, FormatsAreChecked) {
    EXPECT_EQ(run({"export", "--format=pdf"}).status, 2);
    EXPECT_EQ(run({"export", "words"}).status, 2);
    EXPECT_EQ(run({"find", "--format=json", "prn"}).status, 2);
    EXPECT_EQ(run({"export", "--format", "json"}).out, run({"export", "--format=json"}).out);
}

}  // namespace
}  // namespace medref::lookup
