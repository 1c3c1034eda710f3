#include "screen/fatal_error.h"

namespace medref {

std::string fatalErrorReport(const FatalError& error) {
    return "Error " + std::to_string(error.number) +
           "  at pgm-ctr: " + std::to_string(static_cast<int>(error.position)) + " ";
}

}  // namespace medref
