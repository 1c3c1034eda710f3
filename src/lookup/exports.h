#pragma once

#include <string>

namespace medref::lookup {

// The whole reference as Markdown: each page's rows in a fenced block, as the
// screen has them, and its notes under it.
void writeMarkdownExport(std::string& out);

// The whole reference as JSON, in the shape docs/export-format.md gives:
// sections, their pages, every line with its row, column and stored text,
// and the notes on it. Always UTF-8, as JSON is.
void writeJsonExport(std::string& out);

// docs/content-notes.md: the notes on every section, from the notes data.
void writeNotesDocument(std::string& out);

}  // namespace medref::lookup
