// The C locale as a handle, for the number formatting and parsing that must ignore the process locale.
#pragma once

#include <locale.h>

namespace ksar::core {

// Made once and kept for the life of the process.
locale_t CLocale();

} // namespace ksar::core
