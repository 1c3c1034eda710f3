#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace medref::lookup {

// The words of a find, folded to lower case (ASCII letters only: the stored
// texts are ASCII, and other bytes are compared as they are).
struct Query {
    std::vector<std::string> words;
    std::string phrase;  // the words joined by single blanks
    std::string bare;    // the phrase without word-part marks ("-itis" -> "itis")
};

// The query from the command line's words, each split at blanks; nullopt
// when no word is left.
std::optional<Query> makeQuery(std::span<const std::string> arguments);

// How well a line answers the query, best first.
enum class MatchRank : unsigned char {
    ExactEntry,  // the query is an entry's own name (abbreviation, brand, word part) or meaning
    WholeWords,  // every word stands as a whole word in the line
    WordParts,   // every word is in the line, some only as part of a word
};

struct Match {
    MatchRank rank = MatchRank::WordParts;
    std::vector<std::pair<std::size_t, std::size_t>> spans;  // [begin, end) of each match, in order
};

std::string foldCase(std::string_view text);

// The names the line's entries stand under, folded: "q", "every", "qh" and
// "every day" for "q = every ... qh = every day" (an abbreviation and its
// meaning), each drug name before the dashes of a classification line, a
// lab topic's name before its colon.
std::vector<std::string> entryNames(std::string_view text);

// What a search compares of a line, worked out once per line.
struct LineKey {
    std::string folded;              // the text, folded
    std::vector<std::string> names;  // entryNames(text)
    std::vector<std::string> bare;   // the names without word-part marks: "cardi", "itis"
};

LineKey lineKey(std::string_view text);

// Whether the line holds every word of the query, and how well it answers.
std::optional<Match> matchLine(const Query& query, const LineKey& line);

}  // namespace medref::lookup
