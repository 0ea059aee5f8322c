// The rows of the deck design page: every tab lists design sections in the site's order, within a
// section its regular-deck records in order (only those whose key names a deck of the site), and
// within a deck the members of the tab. The grid builders and every handler that looks for the
// section and deck of a row use this one enumeration.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

class CKsarDanmyunRegularLinning;
class CKsarLinning;
class CKsarMapSoilAnalysis;
class CKsarObj;

// clang-format off
inline constexpr int kDeckTabPlate   = 0; // "복공설계"
inline constexpr int kDeckTabGirder  = 1; // "주형설계"
inline constexpr int kDeckTabBearing = 2; // "주형받침보"
inline constexpr int kDeckTabPile    = 3; // "중간파일"
// The stored vehicle load (tonf) of vehicle kinds 0 "DB-24", 1 "DB-18" and 2 "DB-13.5".
inline constexpr double kDeckVehicleLoads[] = {43.2, 32.4, 24.3};
inline constexpr int kDeckVehicleKinds = 3;
// clang-format on

struct CDeckDesignRow
{
  LONG nSection = -1;   // design section index in the site
  LONG nRecord = -1;    // regular-deck record index in its cross-section
  LONG nMember = -1;    // girder or bearing-beam record, or pile key position
  LONG nPileNumber = 0; // tab 3: the pile's number in its section, from 1
  CKsarMapSoilAnalysis* pSection = nullptr;
  CKsarDanmyunRegularLinning* pRecord = nullptr;
  CKsarLinning* pDeck = nullptr;
};

// The data rows of tab nTab in row order: tab 0 one per listed record; tab 1 one per main-girder
// design record; tab 2 one per bearing-beam design record of a record whose output flag is on;
// tab 3 one per middle-pile key whose pile exists in the deck. Empty for another tab.
std::vector<CDeckDesignRow> GetDeckDesignRows(const CKsarObj& site, int nTab);
