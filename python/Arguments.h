#pragma once
// The checks of the module's arguments: each Python value is read as an
// integer of its allowed range or refused with an exception that names the
// argument and that range, never wrapped to the engine's 16-bit parameters
// or clamped by its configuration.
#include <pybind11/pybind11.h>

#include <cstdint>

#include "UcomboV2.h"

// The configuration of a set, every value inside the engine's domain.
struct TSetArguments {
  std::uint16_t R;
  std::uint16_t N;
  TComboKind Kind;
};

// The value as an integer, or whether it is none: TypeError unless it is
// an integer (anything with __index__, not a float).
struct TReadInteger {
  std::int64_t Value;
  bool Fits;  // false beyond 64 bits
};
TReadInteger ReadInteger(pybind11::handle value, const char* name);
[[noreturn]] void RefuseValue(const char* name, std::int64_t low, std::int64_t high, const std::string& where,
                              pybind11::handle value);

// ValueError unless low <= value <= high. `where()` ends the range's
// description, e.g. " in Kind.LEX_PERMS"; it is built only for the message,
// so that an accepted argument costs no text.
template <class Where>
std::int64_t IntegerArgument(pybind11::handle value, const char* name, std::int64_t low, std::int64_t high,
                             Where where) {
  const TReadInteger read = ReadInteger(value, name);
  if (!read.Fits || read.Value < low || read.Value > high) RefuseValue(name, low, high, where(), value);
  return read.Value;
}
inline std::int64_t IntegerArgument(pybind11::handle value, const char* name, std::int64_t low, std::int64_t high) {
  return IntegerArgument(value, name, low, high, [] { return std::string(); });
}

TComboKind KindArgument(pybind11::handle kind);
// kind first, then n, then r: r may exceed n only with repetition, r runs to
// the engine's 100 positions, n to 100 or, in the plain combination kinds,
// to 65535; with repetition n is 0 only for r of 0.
TSetArguments SetArguments(pybind11::handle r, pybind11::handle n, pybind11::handle kind);
// A rank from 1 to the set's count; ValueError also when the count is 2^63
// or more and so no rank can be selected.
std::int64_t RankArgument(pybind11::handle rank, const TComboSet& set, const char* name = "rank");
// The text "Kind.NAME" of a kind, for messages.
std::string KindText(TComboKind kind);
// The set's description, "ComboSet(r, n, Kind.NAME)", for messages and repr.
std::string SetText(const TComboSet& set);
