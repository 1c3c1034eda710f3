# Glyph bitmaps, generated at build time from the system's console fonts.
# (Filled in by the font generator; see tools/fontgen.)
set(MEDREF_GLYPH_SOURCES "")
