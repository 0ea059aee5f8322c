// The side's support chain, analysed wall length, anchor failure plane and side-pile section.
#include "Fem/SideMembers.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Sections/DBMatBeam.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "Wall/AnchorFailureZone.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <vector>

// Works out the geometry and pile section of one analysed side from the section, the side record
// and the analysis input. Chain depths are millimetres below the wall top, so a level kept below
// the ground is shifted by wall top minus ground level before the two are compared. The chain
// feeds the stand depth and the support gap, while the toe depth feeds the wall length and,
// through it, the anchor failure zone. The pile section in turn gives the half depth.
CDPointArray GetSupportChain(CKsarDanmyun& section, const CKsarAnalysisSoilInfo& side,
                             const CKsarSoilElasticAnalySis& input)
{
  CDPointArray chain;
  CStringArray arrKey;
  section.GetDiggingDataAtRtWall(side.GetGUID(), chain, input.m_dEmbedLength, arrKey);
  const double dShift = side.m_ptWallTop.y - side.m_dGroundLevel;
  for (INT_PTR i = 0; i < chain.GetSize(); ++i)
  {
    // With the wall top 500 mm above the ground, a stand kept at 2000 becomes 2500, while the deck
    // point keeps its value.
    if (chain[i].x != -1.0)
      chain[i].y += dShift;
  }
  return chain;
}

BOOL GetStandDepth(const CDPointArray& chain, LONG nStand, double& dDepth)
{
  // A negative nStand ends the loop at once, so -1 cannot match the deck point. On FALSE dDepth is
  // left as the caller set it.
  for (INT_PTR i = 0; nStand >= 0 && i < chain.GetSize(); ++i)
  {
    if (chain[i].x == static_cast<double>(nStand))
    {
      dDepth = chain[i].y * kMPerMm;
      return TRUE;
    }
  }
  return FALSE;
}

double GetFinalExcavationDepth(const CKsarAnalysisSoilInfo& side, const CKsarSoilElasticAnalySis& input)
{
  return input.m_dDepthFinal + side.m_ptWallTop.y - side.m_dGroundLevel;
}

double GetLargestSupportGap(const CDPointArray& chain, double dFinal)
{
  // A support in the embedded part (below the excavation) braces nothing the excavation exposes.
  const bool bFinal = dFinal > 0;
  // The 0.0 is the wall top, so the stretch above the first support counts as a gap and an empty
  // chain gives the whole depth to dFinal.
  std::vector<double> levels{0.0};
  if (bFinal)
    levels.push_back(dFinal);
  // Supports below dFinal collapse onto it and add only zero gaps: 1000, 4000 and 9000 with dFinal
  // 7000 give levels 0, 1000, 4000, 7000, 7000 and a largest gap of 3 m.
  for (INT_PTR i = 0; i < chain.GetSize(); ++i)
    levels.push_back(bFinal ? std::min(chain[i].y, dFinal) : chain[i].y);
  std::sort(levels.begin(), levels.end());
  double dGap = 0.0;
  for (std::size_t i = 1; i < levels.size(); ++i)
    dGap = std::max(dGap, levels[i] - levels[i - 1]);
  return dGap * kMPerMm;
}

double GetAnalysedToeDepth(const CKsarSoilElasticAnalySis& input)
{
  return input.m_dDepthFinal + input.m_dEmbedLength;
}

double GetAnalysedWallLength(const CKsarAnalysisSoilInfo& side, const CKsarSoilElasticAnalySis& input)
{
  return side.m_ptWallTop.y - side.m_dGroundLevel + GetAnalysedToeDepth(input);
}

double GetSideAnchorFailureLength(const CKsarAnalysisSoilInfo& side, const CKsarSoilElasticAnalySis& input,
                                  double dDepth, double dAngle)
{
  // Elevations (m) above the wall top; the input's layer depths are below the ground at the side.
  const double dShift = (side.m_ptWallTop.y - side.m_dGroundLevel) * kMPerMm;
  std::vector<CFailureLayer> layers;
  // A layer depth of 3 m with the wall top 0.5 m above the ground becomes elevation -3.5.
  for (INT_PTR i = 0; i < input.GetSizeSoilLayer(); ++i)
    layers.push_back({-(input.m_arrDepth[i] + dShift), input.m_arrPhi[i]});
  const CDPointArray outline =
      GetFailureZoneOutline(layers, 0.0, -GetAnalysedWallLength(side, input) * kMPerMm);
  return GetAnchorFailureLength(outline, -dDepth, dAngle);
}

// Tries the beam entered for the pile first, then the record's. The output section is written only
// when TRUE is returned.
BOOL GetSidePileSection(const CKsarRetainingWall& wall, const CKsarAnalysisSoilInfo& side,
                        const CKsarDBRetainingWall& record, CKsarDBDefault& db, CDBMatBeam& section)
{
  if (CKsarSidePile* pPile = wall.GetSidePile(side.GetSidePileKey()))
  {
    const CDBMatBeam& entered = pPile->GetMatBeam();
    CString strName;
    if (entered.m_nID != 0)
    {
      CString strId;
      strId.Format("%d", static_cast<int>(entered.m_nID));
      strName = db.m_DBControl.GetDataOnFindDB("HSteel", "Field1", strId, "Field2");
      if (strName.IsEmpty())
        strName = db.m_DBControl.GetDataOnFindDB("HSteelPile", "Field1", strId, "Field2");
    }
    // Covers both a pile without an id and an id that neither table holds.
    if (strName.IsEmpty())
      strName = entered.m_strName;
    const CDBMatBeam* pFound = strName.IsEmpty() ? nullptr : db.SetCalcData(0, strName);
    // A catalogue entry without area counts as not found and leads to the record's section.
    if (pFound && pFound->m_dArea > 0)
    {
      section = *pFound;
      if (entered.m_nID != 0)
        section.m_nID = entered.m_nID;
      return TRUE;
    }
  }
  if (record.m_nSectionKind != 0)
    return FALSE;
  section = *record.m_pBeam;
  return TRUE;
}

double GetSidePileSpacing(const CKsarRetainingWall& wall, const CKsarAnalysisSoilInfo& side)
{
  // Exactly 0.0 counts as no spacing entered for the side.
  return side.GetCtcSidePile() != 0.0 ? side.GetCtcSidePile() : wall.GetCtcSidePile(side.GetSidePileKey());
}

double GetSidePileHalfDepth(const CKsarRetainingWall& wall, const CKsarAnalysisSoilInfo& side,
                            CKsarDBDefault* pDB)
{
  const CKsarDBRetainingWall* pRecord = wall.GetDBDataLast();
  CDBMatBeam pile;
  if (pDB && pRecord && pRecord->m_nSectionKind == 0 &&
      GetSidePileSection(wall, side, *pRecord, *pDB, pile) && pile.m_dH > 0)
    return 0.5 * pile.m_dH;
  return wall.GetWidthSidePile(1);
}
