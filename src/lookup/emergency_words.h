#pragma once

#include "lookup/query.h"

namespace medref::lookup {

// Whether the query speaks of an emergency (poison, an overdose, chest
// pain, someone unconscious, not breathing, bleeding or choking, and the
// like): a search for it that finds nothing points to emergency help.
bool signalsEmergency(const Query& query);

}  // namespace medref::lookup
