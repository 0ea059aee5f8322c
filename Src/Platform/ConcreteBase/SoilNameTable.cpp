// The soil-code table. Rock names carry "풍화암", "연암" or "경암" by rock class (the section drawings
// pick their environments by these words, "연암" first), clay names carry "점토", and four gravel
// codes use the exact gravel texts the soil classification recognises.
#include "SoilNameTable.h"

namespace
{

// Keeps one constant record per soil code and answers the four public lookups from it. Each lookup
// hands its code to FindSoil, which turns it into a row pointer or null, then returns one field of
// that row or a fallback of its own. The code is simply the row's index, so inserting, removing or
// reordering rows changes what the later codes mean.
struct SoilEntry
{
  const char* pszName;
  ESoilGroup eGroup;
  // Not derivable from the group: code 33 is in the Rock group but has class 0.
  LONG nRockClass;
  // Independent of the rock class: codes 8 and 14 are both class 1 yet carry 6 and 7.
  LONG nExcavation;
};

// clang-format off
const SoilEntry kSoils[kSoilCodeCount] = {
  /*  0 */ {"모래",                 ESoilGroup::Sand,   0, 2},
  /*  1 */ {"점토",                 ESoilGroup::Clay,   0, 1},
  /*  2 */ {"실트질 모래",          ESoilGroup::Sand,   0, 2},
  /*  3 */ {"자갈 섞인 모래",       ESoilGroup::Sand,   0, 5},
  /*  4 */ {"실트",                 ESoilGroup::Sand,   0, 2},
  /*  5 */ {"자갈",                 ESoilGroup::Gravel, 0, 5},
  /*  6 */ {"모래질 실트",          ESoilGroup::Sand,   0, 2},
  /*  7 */ {"호박돌",               ESoilGroup::Gravel, 0, 5},
  /*  8 */ {"풍화암",               ESoilGroup::Rock,   1, 6},
  /*  9 */ {"연암",                 ESoilGroup::Rock,   2, 7},
  /* 10 */ {"경암",                 ESoilGroup::Rock,   3, 8},
  /* 11 */ {"매립토",               ESoilGroup::Sand,   0, 9},
  /* 12 */ {"표토",                 ESoilGroup::Sand,   0, 9},
  /* 13 */ {"실트질 점토",          ESoilGroup::Clay,   0, 4},
  /* 14 */ {"풍화암(경질)",         ESoilGroup::Rock,   1, 7},
  /* 15 */ {"풍화토",               ESoilGroup::Sand,   0, 3},
  /* 16 */ {"모래질 점토",          ESoilGroup::Clay,   0, 4},
  /* 17 */ {"전석",                 ESoilGroup::Gravel, 0, 5},
  /* 18 */ {"자갈질 모래 콘크리트", ESoilGroup::Gravel, 0, 5},
  /* 19 */ {"사질토",               ESoilGroup::Sand,   0, 4},
  /* 20 */ {"가는 모래",            ESoilGroup::Sand,   0, 2},
  /* 21 */ {"경암(절리)",           ESoilGroup::Rock,   3, 6},
  /* 22 */ {"연암(절리)",           ESoilGroup::Rock,   2, 7},
  /* 23 */ {"준설토",               ESoilGroup::Sand,   0, 9},
  /* 24 */ {"모래 섞인 자갈",       ESoilGroup::Gravel, 0, 5},
  /* 25 */ {"점토질 실트",          ESoilGroup::Clay,   0, 1},
  /* 26 */ {"유기질토",             ESoilGroup::Sand,   0, 1},
  /* 27 */ {"굵은 모래",            ESoilGroup::Sand,   0, 2},
  /* 28 */ {"실트 섞인 모래",       ESoilGroup::Sand,   0, 2},
  /* 29 */ {"실트 섞인 자갈",       ESoilGroup::Gravel, 0, 5},
  /* 30 */ {"붕적토",               ESoilGroup::Sand,   0, 2},
  /* 31 */ {"자갈층",               ESoilGroup::Gravel, 0, 5},
  /* 32 */ {"호박돌 섞인 자갈",     ESoilGroup::Gravel, 0, 5},
  /* 33 */ {"암괴",                 ESoilGroup::Rock,   0, 3},
  /* 34 */ {"풍화암층",             ESoilGroup::Rock,   1, 6},
  /* 35 */ {"연암층",               ESoilGroup::Rock,   2, 7},
  /* 36 */ {"경암층",               ESoilGroup::Rock,   3, 8},
};
// clang-format on

const SoilEntry* FindSoil(LONG code)
{
  // The range test runs before the table is indexed, so -1 and 37 give null. The pointer refers to
  // static data and needs no release.
  return code >= 0 && code < kSoilCodeCount ? &kSoils[code] : nullptr;
}

} // namespace

CString GetSoilNameOfCode(LONG code)
{
  const SoilEntry* p = FindSoil(code);
  // Of the four fallbacks only the empty name differs from every row, so it alone tells an unknown
  // code from a known one.
  return p ? CString(p->pszName) : CString();
}

ESoilGroup GetSoilGroupOfCode(LONG code)
{
  const SoilEntry* p = FindSoil(code);
  // An unknown code reports Rock here but class 0 below, the same pair as code 33.
  return p ? p->eGroup : ESoilGroup::Rock;
}

LONG GetSoilRockClassOfCode(LONG code)
{
  const SoilEntry* p = FindSoil(code);
  return p ? p->nRockClass : 0;
}

LONG GetSoilExcavationCodeOfCode(LONG code)
{
  const SoilEntry* p = FindSoil(code);
  // The fallback 1 is also the real value of codes 1, 25 and 26.
  return p ? p->nExcavation : 1;
}
