// The chapter plan of one calculation workbook: the ordered sheets with their report item, sheet
// name, status word, chapter or appendix number, contents entry and member index. The generator
// writes exactly these sheets, and the contents list exactly these entries, so chapter numbers,
// sheet names and contents entries agree.
#pragma once

#include "Root/KsarOutDesignStd.h"

#include "String.h"
#include "Types.h"

#include <vector>

// The kinds of the repeated member sheets of one item.
enum class EChapterKind : int
{
  Whole = 0, // the item's one sheet
  DeckPlate,
  MainGirder,
  BearingBeam,
  DeckMidPile,
  SidePile,
  WallBit,
  Strut,
  Anchor,
  Raker,
  RakerBlock,
  RockBolt,
  TieCable,
  SoilNail,
  MidPile,
};

struct CDesignChapter
{
  EDesignItem item = EDesignItem::Cover;
  EChapterKind kind = EChapterKind::Whole;
  CString strSheet;  // the sheet name
  CString strStatus; // the word of "[ %s ] ... 출력중..."
  LONG nNumber = 0;  // chapter number, or appendix number for an appendix; 0 cover and contents
  BOOL bAppendix = FALSE;
  LONG nIndex = 0;                 // member index (result index, bit position)
  LONG nRunning = 0;               // running count from 1 of the bearing beams and deck middle piles
  LONG nDeck = 0;                  // the deck record of a deck sheet
  LONG nWallType = 0;              // wall type of a wall-bit sheet (0-6)
  CString strKey;                  // wall-bit key of a wall-bit sheet
  LONG nContents = 0;              // contents entry number; 0 for the cover, the contents and the unlisted
  std::vector<CString> arrVerdict; // the verdicts a check chapter's checks gave, once written
};

// What the plan depends on, read from the switches, the model and the side's checks.
struct CChapterPlanInput
{
  BOOL bItem[kDesignItemCount] = {};
  BOOL bAppendix = FALSE;
  LONG nProgram = 0;     // 0 DAVOR, 1 EXCAV
  BOOL bResults = FALSE; // the side's result manager holds results
  // Deck: per deck record of the cross-section whose deck exists: the deck-plate, main-girder,
  // bearing-beam and deck-middle-pile check results (indices into the driver's lists).
  struct CDeck
  {
    std::vector<LONG> arrPlate, arrGirder, arrBearing, arrMidPile;
  };
  BOOL bDeckDesign = FALSE; // deck records and the deck-plate design switch
  std::vector<CDeck> arrDeck;
  LONG nTopWallType = -1; // wall type of the side's top wall bit (-1 no wall)
  struct CBit
  {
    CString strKey;
    LONG nWallType = 0;
  };
  std::vector<CBit> arrBit; // wall bits in the calculation's report order
  LONG nStrut = 0, nRaker = 0, nRakerBlock = 0, nSoilNail = 0, nMidPile = 0;
  BOOL bAnchor = FALSE, bRockBolt = FALSE, bTieCable = FALSE;
};

// The plan, in sheet order; chapter numbers from 1 from the design conditions on, appendix numbers
// from 1, contents entries from 1 in plan order.
std::vector<CDesignChapter> MakeChapterPlan(const CChapterPlanInput& in);
