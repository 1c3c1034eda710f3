#include "lookup/near_words.h"

#include <algorithm>
#include <array>

namespace medref::lookup {
namespace {

constexpr std::size_t MostOffered = 5;

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

bool isWordByte(char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
}

// How many letters typed, left out, put in or swapped with the next one
// make one word the other (optimal string alignment), or `limit` + 1 once
// it is certainly more than `limit`.
std::size_t distance(std::string_view a, std::string_view b, std::size_t limit) {
    const std::size_t longer = std::max(a.size(), b.size());
    if (longer - std::min(a.size(), b.size()) > limit) {
        return limit + 1;
    }
    // Three rows suffice: the one before the last, the last and this one.
    constexpr std::size_t Longest = 64;
    if (b.size() >= Longest || a.size() >= Longest) {
        return limit + 1;
    }
    std::array<std::size_t, Longest> twoBack{};
    std::array<std::size_t, Longest> back{};
    std::array<std::size_t, Longest> row{};
    for (std::size_t j = 0; j <= b.size(); ++j) {
        back[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        std::size_t smallest = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({back[j] + 1, row[j - 1] + 1, back[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                row[j] = std::min(row[j], twoBack[j - 2] + 1);
            }
            smallest = std::min(smallest, row[j]);
        }
        if (smallest > limit) {
            return limit + 1;
        }
        twoBack = back;
        back = row;
    }
    return back[b.size()];
}

// A typo of one letter in a short word, of two in a longer one.
std::size_t allowedDistance(std::string_view word) {
    return word.size() <= 6 ? 1 : 2;
}

bool heldByAnEntry(const ReferenceIndex& index, const QueryWord& word) {
    Query one;
    one.words.push_back(word);
    one.folded = word.text;
    one.undottedPhrase = word.undotted;
    return std::any_of(index.entries().begin(), index.entries().end(),
                       [&](const IndexedEntry& e) { return matchEntry(one, e.key).has_value(); });
}

}  // namespace

NearWords::NearWords(const ReferenceIndex& index) : index_(index) {
    for (const IndexedEntry& entry : index.entries()) {
        const std::string& text = entry.key.folded;
        for (std::size_t at = 0; at < text.size();) {
            if (!isWordByte(text[at])) {
                ++at;
                continue;
            }
            std::size_t end = at;
            while (end < text.size() && isWordByte(text[end])) {
                ++end;
            }
            if (end - at > 1) {
                words_.push_back(text.substr(at, end - at));
            }
            at = end;
        }
        for (const std::string& name : entry.key.names) {
            if (name.find(' ') == std::string::npos) {
                names_.push_back(name);
            }
        }
    }
    for (std::vector<std::string>* list : {&names_, &words_}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    // A name is offered as a name, not again as a word.
    std::erase_if(words_, [&](const std::string& word) {
        return std::binary_search(names_.begin(), names_.end(), word);
    });
}

std::vector<std::string> NearWords::near(const Query& query) const {
    std::vector<std::string> offered;
    const auto offer = [&](const std::string& word) {
        if (offered.size() < MostOffered &&
            std::find(offered.begin(), offered.end(), word) == offered.end()) {
            offered.push_back(word);
        }
    };
    for (const QueryWord& typed : query.words) {
        // A number is not misspelled: one near it is another number.
        const bool number = std::all_of(typed.text.begin(), typed.text.end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
        if (number || heldByAnEntry(index_, typed)) {
            continue;
        }
        const std::string& word = typed.undotted;
        // "q4h": the entries its letters name, "q" and "h".
        if (word.find_first_of("0123456789") != std::string::npos) {
            for (std::size_t at = 0; at < word.size();) {
                std::size_t end = at;
                while (end < word.size() && isLetter(word[end])) {
                    ++end;
                }
                const std::string letters = word.substr(at, end - at);
                if (!letters.empty() && std::binary_search(names_.begin(), names_.end(), letters)) {
                    offer(letters);
                }
                at = std::max(end, at + 1);
            }
        }
        // Nearest first; at one distance names first, each list in its
        // sorted order.
        const std::size_t limit = allowedDistance(word);
        for (std::size_t wanted = 1; wanted <= limit; ++wanted) {
            for (const std::vector<std::string>* list : {&names_, &words_}) {
                for (const std::string& candidate : *list) {
                    if (distance(word, candidate, limit) == wanted) {
                        offer(candidate);
                    }
                }
            }
        }
    }
    return offered;
}

}  // namespace medref::lookup
