// The deck-mode calculation of the deck design page and the verdicts of its deck-plate and girder
// rows. A design section is calculated through its first analysed side; within one grid build each
// section is calculated once and its checks answer all its rows.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarCalcStd;
class CKsarDataStd;
class CKsarDBDataStd;
class CKsarObj;
class CPelmoOptionStd;

// The verdict texts of a row.
inline constexpr const char* kDeckVerdictOK = "O.k";
inline constexpr const char* kDeckVerdictNG = "N.G";
inline constexpr const char* kDeckVerdictNone = "-";

// What a calculation works on: the project, the catalogue, the option and the site by index.
struct CDeckDesignContext
{
  CKsarDataStd* pRoot = nullptr;
  CKsarDBDataStd* pDB = nullptr;
  CPelmoOptionStd* pOption = nullptr;
  LONG nSite = 0;
};

// Runs the deck checks (CalculateAll(1)) of design section nSection of the context's site; FALSE,
// nothing run, when the site or section is missing or the section has no analysed side.
BOOL CalculateDeckDesignSection(CKsarCalcStd& calc, const CDeckDesignContext& context, LONG nSection);

class CDeckDesignChecks
{
public:
  CDeckDesignChecks(CKsarCalcStd& calc, const CDeckDesignContext& context) : m_calc(calc), m_context(context)
  {
  }

  // The verdict of a deck-plate row (bPlate) or of girder design record nGirder of regular deck
  // nRecord of design section nSection: "O.k" or "N.G" as the check decided, "-" when the
  // section's analysis flag is off, its record or deck is missing, or no check belongs to the row.
  CString GetVerdict(LONG nSection, BOOL bPlate, LONG nRecord, LONG nGirder);

private:
  CKsarCalcStd& m_calc;
  CDeckDesignContext m_context;
  LONG m_nCalculated = -1; // the section whose checks the driver holds
  BOOL m_bHeld = FALSE;
};
