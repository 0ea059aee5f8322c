// CKsarCalcSummary: the check summary of one analysed section side: the section's wall verdict and
// the summary tables of the retaining wall and the supports, each row judged by its check.
#pragma once

#include "Object.h"
#include "Types.h"

class CConcBasic;
class CKsarCalcStd;
class CRectBeam;
class CXLFormatText;

class CKsarCalcSummary : public CObject
{
public:
  CKsarCalcSummary() = default;
  CKsarCalcSummary(const CKsarCalcSummary&) = delete;
  CKsarCalcSummary& operator=(const CKsarCalcSummary&) = delete;
  ~CKsarCalcSummary() override = default;

  // m_bAllOk from the side pile (unless the top bit is a diaphragm wall or a sheet pile) and the
  // lagging, earth-wall, CIP and sheet-pile checks of the owner's current section; a check that has
  // no results is not looked at.
  void CheckData();
  // The wall table: the side-pile block, one block per wall bit with results and the embedment of
  // the analysis's DEPTH CHECK (|Mp / Ma| at least 1.2).
  void WriteSummarySoilWall(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG nCol) const;
  // The support table: struts (and their brackets), rakers, raker blocks, rock-bolt, anchor and
  // tie-cable levels, soil nails, strut middle piles and the wales of both lists (labelled
  // "연속보" or "단순보"); a check without results writes no row, a check not made says
  // "검토 불가" with its reason.
  void WriteSummaryStand(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG nCol) const;
  // The deck table (Summary/DeckSummaryTable.cpp): deck plates, girders, bearing beams and deck
  // middle piles; a check that could not be computed shows "검토 불가" with its reason as the remark.
  void WriteSummaryRegularLinning(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG nCol) const;
  // The diaphragm-wall table: one table per diaphragm-wall bit with ranges, a row per range.
  void WriteSummarySlurryWall(CXLFormatText* pText, LONG a, LONG b, LONG c, LONG nCol) const;
  // One row of the diaphragm-wall table for range nRange of the bit at position nBit; nothing when
  // the owner has no such bit check or range.
  void SetExcelCurve(CXLFormatText* pText, const CConcBasic* pSection, const CRectBeam* pCheck, LONG nBit,
                     LONG nRange) const;

  CKsarCalcStd* m_pCalcStd = nullptr;
  LONG m_nSection = 0;
  LONG m_nSideValue = 0;
  LONG m_nSite = 0;
  LONG m_nSideFlag = 0;
  LONG m_bAllOk = 1;

  // The design type of the analysed wall's top bit, -1 without it.
  LONG GetTopBitType() const;
  // Whether a top bit of this type stands on side piles (neither a diaphragm wall nor a sheet pile).
  static BOOL HasSidePileBlock(LONG nTopType);
};
