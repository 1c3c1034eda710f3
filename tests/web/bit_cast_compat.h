// Included first in every test source of the web test build: the
// C++ library of that toolchain (emscripten 3.1.6) does not have
// std::bit_cast yet, which the tests use to compare floats bit for bit. The
// compiler's builtin is the same operation.
#pragma once

#include <bit>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
