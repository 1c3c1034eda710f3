#include "lookup/query.h"

#include <algorithm>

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
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The form of a name with the marks of a word part taken off: "cardi/o" and
// "-itis" are found as "cardi" and "itis", and the other way round.
std::string bare(std::string_view folded) {
    std::string s;
    for (char c : folded) {
        if (c != ' ') s += c;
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
        if (gap == std::string_view::npos) gap = text.size();
        if (const std::string_view e = trim(text.substr(start, gap - start)); !e.empty()) {
            out.push_back(e);
        }
        start = text.find_first_not_of(' ', gap);
        if (start == std::string_view::npos) break;
    }
    return out;
}

void addSplit(std::vector<std::string>& out, std::string_view names, std::string_view by) {
    std::size_t start = 0;
    while (start <= names.size()) {
        std::size_t end = names.find(by, start);
        if (end == std::string_view::npos) end = names.size();
        if (const std::string_view n = trim(names.substr(start, end - start)); !n.empty()) {
            out.push_back(foldCase(n));
        }
        start = end + by.size();
    }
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
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::optional<Query> makeQuery(std::span<const std::string> arguments) {
    Query query;
    for (const std::string& argument : arguments) {
        std::size_t start = 0;
        while (start < argument.size()) {
            while (start < argument.size() && isBlank(argument[start])) ++start;
            std::size_t end = start;
            while (end < argument.size() && !isBlank(argument[end])) ++end;
            if (end > start) query.words.push_back(foldCase(argument.substr(start, end - start)));
            start = end;
        }
    }
    if (query.words.empty()) {
        return std::nullopt;
    }
    for (const std::string& word : query.words) {
        if (!query.phrase.empty()) query.phrase += ' ';
        query.phrase += word;
    }
    query.bare = bare(query.phrase);
    return query;
}

std::vector<std::string> entryNames(std::string_view text) {
    std::vector<std::string> out;
    for (std::string_view entry : entries(text)) {
        if (const std::size_t dashes = entry.find("--"); dashes != std::string_view::npos) {
            addSplit(out, entry.substr(0, dashes), ", ");
        } else if (const std::size_t equals = entry.find('='); equals != std::string_view::npos) {
            if (const std::string_view name = trim(entry.substr(0, equals)); !name.empty()) {
                out.push_back(foldCase(name));
            }
            // The meaning too: "blood pressure" finds "BP = blood pressure" first.
            std::string_view meaning = trim(entry.substr(equals + 1));
            while (!meaning.empty() && (meaning.back() == '.' || meaning.back() == ',')) {
                meaning.remove_suffix(1);
            }
            if (!meaning.empty()) out.push_back(foldCase(meaning));
        } else if (const std::size_t colon = entry.find(':'); colon != std::string_view::npos) {
            addSplit(out, entry.substr(0, colon), "/");
        } else {
            out.push_back(foldCase(entry));
        }
    }
    return out;
}

LineKey lineKey(std::string_view text) {
    LineKey key{foldCase(text), entryNames(text), {}};
    for (const std::string& name : key.names) {
        key.bare.push_back(bare(name));
    }
    return key;
}

std::optional<Match> matchLine(const Query& query, const LineKey& line) {
    const std::string_view foldedText = line.folded;
    Match match;
    bool allWhole = true;
    for (const std::string& word : query.words) {
        bool found = false;
        bool whole = false;
        for (std::size_t at = foldedText.find(word); at != std::string_view::npos;
             at = foldedText.find(word, at + 1)) {
            found = true;
            whole = whole || wholeWordAt(foldedText, at, word.size());
            match.spans.emplace_back(at, at + word.size());
        }
        if (!found) {
            return std::nullopt;
        }
        allWhole = allWhole && whole;
    }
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
    match.rank = allWhole ? MatchRank::WholeWords : MatchRank::WordParts;
    const std::string& wanted = query.bare;
    for (std::size_t i = 0; i < line.names.size(); ++i) {
        if (line.names[i] == query.phrase || (!wanted.empty() && line.bare[i] == wanted)) {
            match.rank = MatchRank::ExactEntry;
            break;
        }
    }
    return match;
}

}  // namespace medref::lookup
