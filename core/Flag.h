#pragma once
// Flags that are stored, saved or compared hold -1 for true and 0 for false,
// as the project file and the older files expect.

namespace zel {

constexpr int FlagTrue = -1;
constexpr int FlagFalse = 0;

constexpr int toFlag(bool value) { return value ? FlagTrue : FlagFalse; }

}  // namespace zel
