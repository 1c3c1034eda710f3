#pragma once

#include <string>

#include "navigation/menu.h"

namespace medref {

// The tour: a key script (digits, Y, and Enter written as \r) that shows
// every screen of the program, made from the numbers each menu gives to its
// rules (menu_choices.h) and what each main-menu entry opens. It answers the main menu's first
// wrong number, then opens each section in the order of its number: a menu's choices in turn (a
// page sequence read through), its first wrong number and its way back; a section's own sequence
// read through, or its page; and last the choice that quits. The atlas, the tests and the
// benchmarks run it; tools/tour-keys.txt is a copy for the shell (`make notes` writes it).
const std::string& tourKeys();

// The part of the tour at one menu, from its prompt: its choices that show a
// page or read a sequence, in the order of their numbers, then its first
// wrong number and its way back.
std::string menuTourKeys(const Menu& menu);

}  // namespace medref
