// CKsarDrawDBData: the wall plan of one segment, by wall record and by catalogue index: the record's
// wall type picks the record form, and the catalogue index is resolved to its record once.
#include "Members/KsarDrawDBData.h"

#include "Entry/DrawFrame.h"
#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBMixSoilWallDB.h"
#include "Records/Wall/KsarDBRetainingWall.h"

#include "Arrays/DPointArray.h"
#include "Skedra/Skedra.h"

using namespace KsarDraw;

namespace
{

// The options of one wall plan call, in the dispatcher's order.
struct SWallPlanOptions
{
  // Reaches kinds 0 to 5 as bHatchOff; the slurry wall's record form does not read it.
  int nOpt1 = 0;
  // Reaches kinds 0 and 2 as nShortRule and kind 1 as an unused argument.
  LONG nOpt2 = 0;
  // Reaches kinds 0, 3 and 4 as bGrout.
  int nOpt3 = 0;
  // Reaches kinds 0 to 6 as bNoPiles, though the slurry wall does not read it.
  int nOpt4 = 0;
  // The side for kinds 0 and 2; a mixed wall's plan replaces it with 1.
  int nOpt5 = 0;
};

// Writes the call to the figure log as one flat list of numbers, so the order of the pushes is the
// record's format. Without an entry object or a log it does nothing, and drawing goes on as usual.
void RecordWallPlanCall(const CKsarDBDrawStd* pStd, const CKsarDBRetainingWall& wall, const CDPoint& start,
                        const CDPoint& end, const CDPoint& dir, const CDPointArray& piles, int bDetail,
                        double dScale, const SWallPlanOptions& o)
{
  if (!pStd || !pStd->m_pFigureLog)
    return;
  CKsarFigureCall call{"DrawSoilWallDBPlan", {}, {wall.m_strName}};
  call.arrNumbers = {start.x, start.y, end.x, end.y, dir.x, dir.y};
  call.arrNumbers.push_back(bDetail);
  call.arrNumbers.push_back(dScale);
  for (const double n : {double(o.nOpt1), double(o.nOpt2), double(o.nOpt3), double(o.nOpt4), double(o.nOpt5)})
    call.arrNumbers.push_back(n);
  // The count goes ahead of the coordinates so that the variable tail can be read back: 14 numbers
  // come before the first pile, and 3 piles make 20 in all.
  call.arrNumbers.push_back(static_cast<double>(piles.GetSize()));
  for (INT_PTR i = 0; i < piles.GetSize(); ++i)
  {
    call.arrNumbers.push_back(piles.GetAt(i).x);
    call.arrNumbers.push_back(piles.GetAt(i).y);
  }
  pStd->m_pFigureLog->Record(std::move(call));
}

// The record of the wall named by the catalogue index: kind 0 the wall type's entry (nMember picks a
// mixed wall's member there), another kind the mixed wall's plan wall. Null for a missing entry.
const CKsarDBRetainingWall* ResolveWall(const CKsarDBDrawStd* pStd, LONG nKind, LONG nIndex, LONG nMember)
{
  // A missing entry object and a missing catalogue both end as a null wall, which the callers
  // treat as nothing to draw.
  const CKsarDBDefault* pCatalogue = pStd ? pStd->GetDBDefault() : nullptr;
  if (!pCatalogue)
    return nullptr;
  if (nKind == 0)
    return pCatalogue->GetRetainingWall(nIndex, nMember);
  // Valid mixed indices run from 0 to size − 1: with 3 entries, index 2 resolves and index 3 gives
  // null. For kind 0 the index goes to the catalogue as it is.
  if (nIndex < 0 || nIndex >= pCatalogue->GetSoilWallMixSize())
    return nullptr;
  const CKsarDBMixSoilWallDB* pMix = pCatalogue->GetSoilWallMix(nIndex);
  // The mixed record only names its plan wall by index, so a second lookup is needed. It takes
  // member 0, and nMember has no effect for a mixed wall.
  return pMix ? pCatalogue->GetRetainingWall(pMix->m_nPlanWallIndex, 0) : nullptr;
}

// The record forms by wall type; bMixed draws a mixed wall's plan wall on side 1 with member 0.
void DispatchWallPlan(CKsarDrawDBData& figures, CSkedra* pDom, const CKsarDBRetainingWall& wall,
                      const CDPoint& start, const CDPoint& end, const CDPoint& dir, const CDPointArray& piles,
                      int bDetail, double dScale, const SWallPlanOptions& o, bool bMixed, LONG nMember)
{
  const CKsarDBRetainingWall* pWall = &wall;
  // A mixed wall's plan is fixed to side 1 whatever the caller passed in nOpt5; only kinds 0 and 2
  // receive the side.
  const int nSide = bMixed ? 1 : o.nOpt5;
  switch (wall.m_nWallKind)
  {
  case 0:
    // The only form that takes a member number. It is forced to 0 for a mixed wall, matching the
    // member ResolveWall looked up.
    figures.DrawSoilWallEarthPanPlan(pDom, pWall, start, end, dir, piles, bDetail, dScale, o.nOpt1, o.nOpt2,
                                     o.nOpt3, o.nOpt4, nSide, bMixed ? 0 : nMember);
    break;
  case 1:
    figures.DrawSoilWallEarthWallPlan(pDom, pWall, start, end, dir, piles, bDetail, dScale, o.nOpt1, o.nOpt2,
                                      o.nOpt4);
    break;
  case 2:
    figures.DrawSoilWallShotcretePlan(pDom, pWall, start, end, dir, piles, bDetail, dScale, o.nOpt1, o.nOpt2,
                                      o.nOpt4, nSide);
    break;
  case 3:
    // Kinds 3 and 4 take nOpt3 where kinds 1 and 2 take nOpt2, so the option lists of neighbouring
    // cases cannot be swapped.
    figures.DrawSoilWallCIPPlan(pDom, pWall, start, end, dir, piles, bDetail, dScale, o.nOpt1, o.nOpt3,
                                o.nOpt4);
    break;
  case 4:
    figures.DrawSoilWallSCWPlan(pDom, pWall, start, end, dir, piles, bDetail, dScale, o.nOpt1, o.nOpt3,
                                o.nOpt4);
    break;
  case 5:
    // Kinds 5 and 6 get no pile list; the slurry wall works out its panels from the segment length
    // and the record alone.
    figures.DrawSoilWallSlurryWallPlan(pDom, pWall, start, end, dir, bDetail, dScale, o.nOpt1, o.nOpt4);
    break;
  case 6:
    // The closing 0 is the box option, which has no place among the five options; a caller that
    // needs another value must use the sheet pile entry directly.
    figures.DrawSoilWallSheetPilePlan(pDom, pWall, start, end, dir, bDetail, dScale, o.nOpt4, 0);
    break;
  // A wall kind outside 0 to 6 draws nothing and reports nothing.
  default:
    break;
  }
}

} // namespace

// The entry for a caller that already holds the record. It draws straight on the caller's canvas
// with member 0 and is the one entry here that writes to the figure log.
void CKsarDrawDBData::DrawSoilWallDBPlan(CSkedra* pDom, const CKsarDBRetainingWall* pRecord, CDPoint start,
                                         CDPoint end, CDPoint dir, CDPointArray piles, int bDetail,
                                         double dScale, int nOpt1, LONG nOpt2, int nOpt3, int nOpt4,
                                         int nOpt5)
{
  if (!pRecord)
    return;
  const SWallPlanOptions o{nOpt1, nOpt2, nOpt3, nOpt4, nOpt5};
  // Logged before the dispatch, so a call whose wall kind draws nothing is still recorded. The
  // null test above must come first because the log reads the wall's name.
  RecordWallPlanCall(m_pDBDrawStd, *pRecord, start, end, dir, piles, bDetail, dScale, o);
  DispatchWallPlan(*this, pDom, *pRecord, start, end, dir, piles, bDetail, dScale, o, false, 0);
}

// The entry by catalogue index. It dispatches to the same record forms as DrawSoilWallDBPlan but
// goes around that method, so these calls are not logged.
void CKsarDrawDBData::DrawSoilWallPlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start, CDPoint end,
                                       CDPoint dir, CDPointArray piles, int bDetail, double dScale, int nOpt1,
                                       LONG nOpt2, int nOpt3, int nOpt4, int nOpt5, LONG nMember)
{
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  // A non-zero kind both looks the wall up as a mixed one and sets bMixed, so lookup and drawing
  // agree on side 1 and member 0.
  if (const CKsarDBRetainingWall* pWall = ResolveWall(m_pDBDrawStd, nKind, nIndex, nMember))
    DispatchWallPlan(*this, &child, *pWall, start, end, dir, piles, bDetail, dScale,
                     {nOpt1, nOpt2, nOpt3, nOpt4, nOpt5}, nKind != 0, nMember);
  // Runs even when no wall was found; the child then holds nothing drawn here.
  Merge(pDom, child);
}

// The index entries from here on resolve the wall and call the record overload of the same name.
// They do not check the wall's kind, so the caller must choose the entry that fits the record.
void CKsarDrawDBData::DrawSoilWallEarthPanPlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start,
                                               CDPoint end, CDPoint dir, CDPointArray piles, int bDetail,
                                               double dScale, int bHatchOff, LONG nShortRule, int bGrout,
                                               int bNoPiles, int nSide, LONG nMember)
{
  // nMember is used up in the lookup: it picks the record, and the figure itself is drawn with
  // member 0.
  DrawSoilWallEarthPanPlan(pDom, ResolveWall(m_pDBDrawStd, nKind, nIndex, nMember), start, end, dir, piles,
                           bDetail, dScale, bHatchOff, nShortRule, bGrout, bNoPiles, nSide, 0);
}

void CKsarDrawDBData::DrawSoilWallEarthWallPlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start,
                                                CDPoint end, CDPoint dir, CDPointArray piles, int bDetail,
                                                double dScale, int bHatchOff, LONG nUnused, int bNoPiles)
{
  // This entry has no member argument, so the lookup asks for member 0, as do the entries below.
  DrawSoilWallEarthWallPlan(pDom, ResolveWall(m_pDBDrawStd, nKind, nIndex, 0), start, end, dir, piles,
                            bDetail, dScale, bHatchOff, nUnused, bNoPiles);
}

void CKsarDrawDBData::DrawSoilWallShotcretePlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start,
                                                CDPoint end, CDPoint dir, CDPointArray piles, int bDetail,
                                                double dScale, int bHatchOff, LONG nShortRule, int bNoPiles,
                                                int nSide)
{
  DrawSoilWallShotcretePlan(pDom, ResolveWall(m_pDBDrawStd, nKind, nIndex, 0), start, end, dir, piles,
                            bDetail, dScale, bHatchOff, nShortRule, bNoPiles, nSide);
}

void CKsarDrawDBData::DrawSoilWallCIPPlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start, CDPoint end,
                                          CDPoint dir, CDPointArray piles, int bDetail, double dScale,
                                          int bHatchOff, int bGrout, int bNoPiles)
{
  DrawSoilWallCIPPlan(pDom, ResolveWall(m_pDBDrawStd, nKind, nIndex, 0), start, end, dir, piles, bDetail,
                      dScale, bHatchOff, bGrout, bNoPiles);
}

void CKsarDrawDBData::DrawSoilWallSCWPlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start, CDPoint end,
                                          CDPoint dir, CDPointArray piles, int bDetail, double dScale,
                                          int bHatchOff, int bGrout, int bNoPiles)
{
  DrawSoilWallSCWPlan(pDom, ResolveWall(m_pDBDrawStd, nKind, nIndex, 0), start, end, dir, piles, bDetail,
                      dScale, bHatchOff, bGrout, bNoPiles);
}

void CKsarDrawDBData::DrawSoilWallSlurryWallPlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start,
                                                 CDPoint end, CDPoint dir, int bDetail, double dScale,
                                                 int bHatchOff, int bNoPiles)
{
  // A failed lookup is passed on as null, and the record form returns on it before drawing
  // anything.
  DrawSoilWallSlurryWallPlan(pDom, ResolveWall(m_pDBDrawStd, nKind, nIndex, 0), start, end, dir, bDetail,
                             dScale, bHatchOff, bNoPiles);
}

void CKsarDrawDBData::DrawSoilWallSheetPilePlan(CSkedra* pDom, LONG nKind, LONG nIndex, CDPoint start,
                                                CDPoint end, CDPoint dir, int bDetail, double dScale,
                                                int bNoPiles, int nBoxOption)
{
  // Unlike the dispatcher, this entry lets the caller choose the box option.
  DrawSoilWallSheetPilePlan(pDom, ResolveWall(m_pDBDrawStd, nKind, nIndex, 0), start, end, dir, bDetail,
                            dScale, bNoPiles, nBoxOption);
}
