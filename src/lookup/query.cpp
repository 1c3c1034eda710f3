#include "lookup/query.h"

#include <algorithm>

#include "lookup/spelling.h"

namespace medref::lookup {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           static_cast<unsigned char>(c) >= 0x80;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The form of a name with the marks of a word part taken off: "cardi/o" and
// "-itis" are found as "cardi" and "itis", and the other way round.
std::string bare(std::string_view folded) {
    std::string s;
    for (char c : folded) {
        if (c != ' ') {
            s += c;
        }
    }
    for (std::string_view vowel : {"/o", "/e"}) {
        if (s.size() > vowel.size() && s.ends_with(vowel)) {
            s.resize(s.size() - vowel.size());
        }
    }
    const std::size_t first = s.find_first_not_of('-');
    const std::size_t last = s.find_last_not_of('-');
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// The entries of a line: its text split at runs of two or more blanks.
std::vector<std::string_view> entries(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t gap = text.find("  ", start);
        if (gap == std::string_view::npos) {
            gap = text.size();
        }
        if (const std::string_view e = trim(text.substr(start, gap - start)); !e.empty()) {
            out.push_back(e);
        }
        start = text.find_first_not_of(' ', gap);
        if (start == std::string_view::npos) {
            break;
        }
    }
    return out;
}

void addSplit(std::vector<std::string>& out, std::string_view names, std::string_view by) {
    std::size_t start = 0;
    while (start <= names.size()) {
        std::size_t end = names.find(by, start);
        if (end == std::string_view::npos) {
            end = names.size();
        }
        if (const std::string_view n = trim(names.substr(start, end - start)); !n.empty()) {
            out.push_back(foldText(n));
        }
        start = end + by.size();
    }
}

char foldedChar(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// "b.i.d.", "q.d." and "prn." are found as "bid", "qd" and "prn": dots in
// a word of letters only mark an abbreviation. A number keeps its point.
std::string undotted(const std::string& word) {
    const bool letters =
        std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    const bool digits =
        std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!letters || digits || word.find('.') == std::string::npos) {
        return word;
    }
    std::string out;
    for (char c : word) {
        if (c != '.') {
            out += c;
        }
    }
    return out;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool wholeWordAt(std::string_view text, std::size_t at, std::size_t length) {
    const bool startsWord = at == 0 || !isWordChar(text[at - 1]);
    const bool endsWord = at + length == text.size() || !isWordChar(text[at + length]);
    return startsWord && endsWord;
}

}  // namespace

std::string foldCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = foldedChar(c);
    }
    return out;
}

std::string foldText(std::string_view text) {
    std::string folded = foldCase(text);
    foldSpellingInPlace(folded);
    return folded;
}

std::optional<Query> makeQuery(std::span<const std::string> arguments) {
    Query query;
    std::string word;
    std::vector<std::string> typed;  // each different word as typed, in lower case
    for (std::size_t a = 0; a < arguments.size(); ++a) {
        const std::string& argument = arguments[a];
        // An argument just given again adds nothing.
        if (a > 0 && argument == arguments[a - 1]) {
            continue;
        }
        std::size_t start = 0;
        while (start < argument.size() && query.words.size() <= MaxQueryWords) {
            while (start < argument.size() && isBlank(argument[start])) {
                ++start;
            }
            std::size_t end = start;
            while (end < argument.size() && !isBlank(argument[end])) {
                ++end;
            }
            if (end > start) {
                word.assign(argument, start, end - start);
                for (char& c : word) {
                    c = foldedChar(c);
                }
                // A word seen as typed is not folded again: a command line
                // may hold the same word thousands of times.
                const bool seen = std::find(typed.begin(), typed.end(), word) != typed.end();
                std::string folded = seen ? std::string() : foldSpelling(word);
                if (!seen) {
                    typed.push_back(word);
                }
                if (!seen && std::none_of(query.words.begin(), query.words.end(),
                                          [&](const QueryWord& w) { return w.text == folded; })) {
                    if (!query.phrase.empty()) {
                        query.phrase += ' ';
                    }
                    query.phrase += word;
                    std::string plain = foldSpelling(undotted(word));
                    query.words.push_back({std::move(folded), std::move(plain)});
                }
            }
            start = end;
        }
    }
    if (query.words.empty()) {
        return std::nullopt;
    }
    for (const QueryWord& w : query.words) {
        if (!query.folded.empty()) {
            query.folded += ' ';
            query.undottedPhrase += ' ';
        }
        query.folded += w.text;
        query.undottedPhrase += w.undotted;
    }
    query.bare = bare(query.folded);
    return query;
}

std::vector<std::string> entryNames(std::string_view text) {
    std::vector<std::string> out;
    for (std::string_view entry : entries(text)) {
        if (const std::size_t dashes = entry.find("--"); dashes != std::string_view::npos) {
            addSplit(out, entry.substr(0, dashes), ", ");
        } else if (const std::size_t equals = entry.find('='); equals != std::string_view::npos) {
            if (const std::string_view name = trim(entry.substr(0, equals)); !name.empty()) {
                out.push_back(foldText(name));
            }
            // The meaning too: "blood pressure" finds "BP = blood pressure" first.
            std::string_view meaning = trim(entry.substr(equals + 1));
            while (!meaning.empty() && (meaning.back() == '.' || meaning.back() == ',')) {
                meaning.remove_suffix(1);
            }
            if (!meaning.empty()) {
                out.push_back(foldText(meaning));
            }
        } else if (const std::size_t colon = entry.find(':'); colon != std::string_view::npos) {
            addSplit(out, entry.substr(0, colon), "/");
        } else {
            out.push_back(foldText(entry));
        }
    }
    return out;
}

EntryKey entryKey(std::string_view text) {
    std::string folded = foldCase(text);
    const bool respelled = foldSpellingInPlace(folded);
    EntryKey key{
        std::move(folded), respelled, entryNames(text.substr(0, text.find('\n'))), {}, {}, {}};
    for (const std::string& name : key.names) {
        key.bare.push_back(bare(name));
    }
    return key;
}

std::vector<std::pair<std::size_t, std::size_t>> wordSpans(const QueryWord& word,
                                                           std::string_view folded) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (const std::string* form : {&word.text, &word.undotted}) {
        if (form->empty() || (form == &word.undotted && word.undotted == word.text)) {
            continue;
        }
        const bool number = std::all_of(form->begin(), form->end(), isDigit);
        for (std::size_t at = folded.find(*form); at != std::string_view::npos;
             at = folded.find(*form, at + 1)) {
            const std::size_t end = at + form->size();
            if (number && ((at > 0 && isDigit(folded[at - 1])) ||
                           (end < folded.size() && isDigit(folded[end])))) {
                continue;
            }
            spans.emplace_back(at, end);
        }
    }
    std::sort(spans.begin(), spans.end());
    return spans;
}

namespace {

// Whether the word is in the text, and whether once as a whole word.
struct Found {
    bool found = false;
    bool whole = false;
};

Found findWord(const QueryWord& word, std::string_view folded,
               std::vector<std::pair<std::size_t, std::size_t>>* spans) {
    Found f;
    for (const auto& span : wordSpans(word, folded)) {
        f.found = true;
        f.whole = f.whole || wholeWordAt(folded, span.first, span.second - span.first);
        if (spans != nullptr) {
            spans->push_back(span);
        }
    }
    return f;
}

// Whether the words stand in the text one after the other, each whole,
// with only blanks or line breaks between them.
bool together(const Query& query, std::string_view folded) {
    const std::string& first = query.words.front().text;
    for (std::size_t at = folded.find(first); at != std::string_view::npos;
         at = folded.find(first, at + 1)) {
        if (!wholeWordAt(folded, at, first.size())) {
            continue;
        }
        std::size_t end = at + first.size();
        bool all = true;
        for (std::size_t w = 1; w < query.words.size() && all; ++w) {
            while (end < folded.size() && isBlank(folded[end])) {
                ++end;
            }
            const std::string& next = query.words[w].text;
            all = end > at + first.size() && folded.substr(end, next.size()) == next &&
                  wholeWordAt(folded, end, next.size());
            end += next.size();
        }
        if (all) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<Match> matchEntry(const Query& query, const EntryKey& entry) {
    Match match;
    bool allWhole = true;
    bool inNotes = false;
    for (const QueryWord& word : query.words) {
        // The best place of each word: whole in the lines (or the corrected
        // spelling), whole in the notes, part of a word in the lines, in
        // the notes.
        const Found inLine = findWord(word, entry.folded, &match.spans);
        const Found corrected = inLine.whole ? inLine : findWord(word, entry.corrections, nullptr);
        const Found lines{inLine.found || corrected.found, inLine.whole || corrected.whole};
        const Found notes = lines.whole ? Found{} : findWord(word, entry.notes, nullptr);
        if (!lines.found && !notes.found) {
            return std::nullopt;
        }
        const bool wholeInNotes = !lines.whole && notes.whole;
        allWhole = allWhole && (lines.whole || notes.whole);
        inNotes = inNotes || wholeInNotes || !lines.found;
    }
    match.together = query.words.size() == 1 || together(query, entry.folded) ||
                     together(query, entry.corrections) ||
                     (inNotes && together(query, entry.notes));
    // Overlapping matches of different words show as one.
    std::sort(match.spans.begin(), match.spans.end());
    std::vector<std::pair<std::size_t, std::size_t>> merged;
    for (const auto& span : match.spans) {
        if (!merged.empty() && span.first <= merged.back().second) {
            merged.back().second = std::max(merged.back().second, span.second);
        } else {
            merged.push_back(span);
        }
    }
    match.spans = std::move(merged);
    if (inNotes) {
        match.rank = allWhole ? MatchRank::NoteWholeWords : MatchRank::NoteWordParts;
        return match;
    }
    match.rank = allWhole ? MatchRank::WholeWords : MatchRank::WordParts;
    const std::string& wanted = query.bare;
    for (std::size_t i = 0; i < entry.names.size(); ++i) {
        if (entry.names[i] == query.folded || entry.names[i] == query.undottedPhrase ||
            (!wanted.empty() && entry.bare[i] == wanted)) {
            match.rank = MatchRank::ExactEntry;
            break;
        }
    }
    return match;
}

}  // namespace medref::lookup
