#pragma once
// Emscripten 3.1.6, Debian's, ships a libc++ without std::bit_cast although
// its compiler has the builtin that a newer library implements it with. Given
// to the WebAssembly build only, and only while the library lacks it.
#include <bit>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "bit_cast needs equal sizes");
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
