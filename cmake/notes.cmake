# docs/content-notes.md is made from the notes data (src/content/*_notes.cpp)
# and kept in the repository; `cmake --build --preset dev --target
# content-notes` (or `make notes`) writes it again, and a test fails when
# the committed file differs from what the data gives.
add_executable(medref_notes_doc ${PROJECT_SOURCE_DIR}/tools/notesdoc/notes_doc.cpp)
target_link_libraries(medref_notes_doc PRIVATE medref_lookup)
add_custom_target(content-notes
  COMMAND medref_notes_doc ${PROJECT_SOURCE_DIR}/docs/content-notes.md
  COMMENT "Writing docs/content-notes.md from the notes data"
  VERBATIM)
