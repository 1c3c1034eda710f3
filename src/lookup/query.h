#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace medref::lookup {

// One word of a find, folded to lower case (ASCII letters only: the stored
// texts are ASCII, and other bytes are compared as they are), then its
// spelling folded (see spelling.h), as the index is.
struct QueryWord {
    std::string text;
    // The word without its dots where it is an abbreviation written with
    // them ("b.i.d." -> "bid"), found as well as the word; else the word.
    std::string undotted;
};

struct Query {
    std::vector<QueryWord> words;  // each once, in the order first typed
    std::string phrase;            // the words as typed, in lower case, joined by single blanks
    std::string folded;            // the words' folded forms joined
    std::string undottedPhrase;    // their undotted forms joined
    std::string bare;              // the folded phrase without word-part marks ("-itis" -> "itis")
};

// A find looks for at most this many different words: every one must be in
// an entry, and more than this many make no question a reader asks. It
// bounds the work of a search, whatever the command line holds.
inline constexpr std::size_t MaxQueryWords = 40;

// The query from the command line's words, each split at blanks, each word
// kept once; nullopt when no word is left. It stops reading once it has
// more than MaxQueryWords different words, which the caller refuses.
std::optional<Query> makeQuery(std::span<const std::string> arguments);

// How well an entry answers the query, best first. A part of a word never
// outranks a whole word; among whole words, or among parts, a hit in the
// entry's lines outranks a hit in its notes.
enum class MatchRank : std::uint8_t {
    ExactEntry,      // the query is an entry's own name (abbreviation, brand, word part) or meaning
    WholeWords,      // every word stands as a whole word in the entry (or its corrected spelling)
    NoteWholeWords,  // every word whole, some only in the notes on the entry
    WordParts,       // every word is in the entry, some only as part of a word
    NoteWordParts,   // some words are only in the notes, some only as part of a word
};

struct Match {
    MatchRank rank = MatchRank::WordParts;
    // The words stand together, in the order typed, with only blanks
    // between them ("high blood pressure" for "blood pressure"): such an
    // entry outranks one of the same rank that holds them apart.
    bool together = false;
    std::vector<std::pair<std::size_t, std::size_t>> spans;  // [begin, end) in the text, in order
};

std::string foldCase(std::string_view text);

// Case and spelling folded: what a text is compared as.
std::string foldText(std::string_view text);

// The names the line's entries stand under, folded: "q", "every", "qh" and
// "every day" for "q = every ... qh = every day" (an abbreviation and its
// meaning), each drug name before the dashes of a classification line, a
// lab topic's name before its colon.
std::vector<std::string> entryNames(std::string_view text);

// What a search compares of an entry, worked out once per entry.
struct EntryKey {
    std::string folded;              // the entry's text, folded (case and spelling)
    bool respelled = false;          // whether folding the spelling changed the text
    std::vector<std::string> names;  // entryNames of its first line
    std::vector<std::string> bare;   // the names without word-part marks: "cardi", "itis"
    std::string corrections;         // what the notes give as its right spelling, folded
    std::string notes;               // the other notes on it, folded (see foldText)
};

// The key of an entry's text (its lines joined by line breaks, its names on
// the first); the notes are left for the caller to fill in.
EntryKey entryKey(std::string_view text);

// Whether the entry holds every word of the query (in its text, its
// corrected spelling or its notes), and how well it answers. The spans are
// those in its folded text. A word of digits is found only as a whole
// number: "911" is not in "9111".
std::optional<Match> matchEntry(const Query& query, const EntryKey& entry);

// Where the word (as typed or undotted) stands in the folded text: each
// match's [begin, end), in order; a word of digits only where no digit
// stands on either side.
std::vector<std::pair<std::size_t, std::size_t>> wordSpans(const QueryWord& word,
                                                           std::string_view folded);

}  // namespace medref::lookup
