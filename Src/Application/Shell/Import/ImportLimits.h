// What one exchange-file import may bring: every site becomes a site of the project and an entry
// of every page's site list, so a file with thousands of them is refused with a message instead
// of freezing the program.
#pragma once

inline constexpr int kMaxImportSites = 500;
// The refusal: the file's site count, then the limit.
inline constexpr char kMsgTooManyImportSites[] =
    "현장이 %d개입니다. 한 번에 가져올 수 있는 현장은 %d개까지입니다";
