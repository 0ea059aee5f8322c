// The soil-name table. Rock names carry "풍화암", "연암" or "경암" by rock class (the section drawings
// pick their environments by these words, "연암" first), clay names carry "점토", and four gravel
// codes use the exact gravel texts the soil classification recognises.
#include "SoilNames.h"

namespace
{

// Maps a soil code to its name and group through one constant table whose index is the code
// itself. Both lookups check the same range before they index, but answer differently outside it,
// with an empty text or with Rock. The order of the rows is therefore part of the data: moving or
// inserting one changes the meaning of the codes after it.
struct SoilEntry
{
  // A table with fewer than kSoilCodeCount rows would still build, its last entries zero-filled: a
  // null name and the group Clay.
  const char* pszName;
  // Stored for each row because the name does not settle it: code 4, "실트", is Sand, while code 25,
  // "점토질 실트", is Clay.
  ESoilGroup eGroup;
};

// clang-format off
const SoilEntry kSoils[kSoilCodeCount] = {
  /*  0 */ {"모래",                 ESoilGroup::Sand},
  /*  1 */ {"점토",                 ESoilGroup::Clay},
  /*  2 */ {"실트질 모래",          ESoilGroup::Sand},
  /*  3 */ {"자갈 섞인 모래",       ESoilGroup::Sand},
  /*  4 */ {"실트",                 ESoilGroup::Sand},
  /*  5 */ {"자갈",                 ESoilGroup::Gravel},
  /*  6 */ {"모래질 실트",          ESoilGroup::Sand},
  /*  7 */ {"호박돌",               ESoilGroup::Gravel},
  /*  8 */ {"풍화암",               ESoilGroup::Rock},
  /*  9 */ {"연암",                 ESoilGroup::Rock},
  /* 10 */ {"경암",                 ESoilGroup::Rock},
  /* 11 */ {"매립토",               ESoilGroup::Sand},
  /* 12 */ {"표토",                 ESoilGroup::Sand},
  /* 13 */ {"실트질 점토",          ESoilGroup::Clay},
  /* 14 */ {"풍화암(경질)",         ESoilGroup::Rock},
  /* 15 */ {"풍화토",               ESoilGroup::Sand},
  /* 16 */ {"모래질 점토",          ESoilGroup::Clay},
  /* 17 */ {"전석",                 ESoilGroup::Gravel},
  /* 18 */ {"자갈질 모래 콘크리트", ESoilGroup::Gravel},
  /* 19 */ {"사질토",               ESoilGroup::Sand},
  /* 20 */ {"가는 모래",            ESoilGroup::Sand},
  /* 21 */ {"경암(절리)",           ESoilGroup::Rock},
  /* 22 */ {"연암(절리)",           ESoilGroup::Rock},
  /* 23 */ {"준설토",               ESoilGroup::Sand},
  /* 24 */ {"모래 섞인 자갈",       ESoilGroup::Gravel},
  /* 25 */ {"점토질 실트",          ESoilGroup::Clay},
  /* 26 */ {"유기질토",             ESoilGroup::Sand},
  /* 27 */ {"굵은 모래",            ESoilGroup::Sand},
  /* 28 */ {"실트 섞인 모래",       ESoilGroup::Sand},
  /* 29 */ {"실트 섞인 자갈",       ESoilGroup::Gravel},
  /* 30 */ {"붕적토",               ESoilGroup::Sand},
  /* 31 */ {"자갈층",               ESoilGroup::Gravel},
  /* 32 */ {"호박돌 섞인 자갈",     ESoilGroup::Gravel},
  /* 33 */ {"암괴",                 ESoilGroup::Rock},
  /* 34 */ {"풍화암층",             ESoilGroup::Rock},
  /* 35 */ {"연암층",               ESoilGroup::Rock},
  /* 36 */ {"경암층",               ESoilGroup::Rock},
};
// clang-format on

} // namespace

CString GetSoilNameOfCode(LONG code)
{
  // LONG is signed, so negative codes need their own test; 36 is the last valid index.
  if (code < 0 || code >= kSoilCodeCount)
    return CString();
  return CString(kSoils[code].pszName);
}

ESoilGroup GetSoilGroupOfCode(LONG code)
{
  // Rock is also a regular answer, so 37 and 10 give the same group; only the empty name tells
  // them apart.
  if (code < 0 || code >= kSoilCodeCount)
    return ESoilGroup::Rock;
  return kSoils[code].eGroup;
}
