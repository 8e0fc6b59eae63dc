#pragma once
// The help text that Memo2 shows, one entry per line; the spaces belong to it.
#include <array>

inline constexpr int HelpTextLineCount = 26;
extern const std::array<const char*, HelpTextLineCount> HelpTextLines;
