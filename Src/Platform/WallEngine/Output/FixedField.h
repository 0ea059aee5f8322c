// Numbers in the fixed columns of the listing and totals: right-aligned in an exact width with a
// blank before them, so that no two fields ever run together for a reader that takes them by
// position; decimals give way when a value needs the room.
#pragma once

#include <string>

// Appends value in exactly width bytes: at most maxDecimals decimals, fewer when the value needs
// the room, always at least one leading blank; "-0.000" is written without its sign. Returns
// FALSE (and appends nothing) when even without decimals the value does not fit, or is not finite.
bool AppendFixedField(std::string& out, double value, int width, int maxDecimals);
