// CKsarDrawDoubleStand: the middle piles in plan, with their leaders or with their numbered marks.
#include "Plan/KsarDrawDoubleStand.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarTMidPile.h"

#include "Skedra/Skedra.h"

#include <functional>

using namespace KsarDraw;
using ksar::site::MapMembers;

namespace
{

// The mark radius per unit of section depth.
constexpr double kMarkRadiusFactor = 1.2;
// Every fourth pile carries a leader, down and to the right (at 7 x 45 degrees): a pile stands
// on a strut, whose own leader rises up and to the right from the first strut.
constexpr int kLabelStep = 4;
constexpr int kLeaderCode = 7;

// One pile ready to draw: its plan point (mm), section and outline angle (degrees).
struct SPile
{
  CDPoint P;
  const CDBMatBeam* pSection = nullptr;
  double dAngle = 0.0;
};

// The pile's point and section; false without its beam ends or section.
bool PlaceOf(const CKsarSmartData& pile, const CDBMatBeam* pSection, SPile& out)
{
  CVector stt, end;
  if (!pSection || !pile.GetBeamPosStt(stt) || !pile.GetBeamPosEnd(end))
    return false;
  out.P = GetPointInMm(stt);
  out.pSection = pSection;
  return true;
}

// Visits the drawable support piles and then, with bDeck, the drawable deck piles (a deck pile needs
// its bearing beam, which gives its orientation), in map order; bDeckStart is true for the first deck
// pile visited.
void ForEachPile(const CKsarObj& site, const CString& strKey, bool bSupport, bool bDeck,
                 const std::function<void(const SPile&, bool bDeckStart)>& visit)
{
  if (bSupport)
  {
    CStringArray keys;
    site.GetMidPileGroupSort(&keys);
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    {
      const CKsarTMidPile* pPile = site.GetDataMidPile(keys[i]);
      SPile pile;
      if (!pPile || (!strKey.IsEmpty() && keys[i] != strKey) || !PlaceOf(*pPile, pPile->GetDBMatBeam(), pile))
        continue;
      pile.dAngle = CKsarDataStd::GetBetaAngleReCalc(pPile->GetBeamBetaAngle()) - 90.0;
      visit(pile, false);
    }
  }
  if (!bDeck)
    return;
  bool bFirst = true;
  for (const CKsarLinning* pDeck : MapMembers<CKsarLinning>(site.m_mapLinning))
  {
    for (const CKsarLMidPile* pPile : MapMembers<CKsarLMidPile>(pDeck->GetMapMidPile()))
    {
      SPile pile;
      if ((!strKey.IsEmpty() && pPile->GetKey() != strKey) || !PlaceOf(*pPile, pPile->GetDBMatBeam(), pile))
        continue;
      const CKsarBearingBeam* pBeam = pDeck->GetBearing(pPile->GetKeyDataBearing());
      if (!pBeam)
        continue;
      const CDPoint d = UnitOrRaw(pBeam->GetPosPlanStt(), pBeam->GetPosPlanEnd());
      pile.dAngle = CKsarDataStd::GetBetaAngleReCalc(GetDirAngleDeg(d.x, d.y)) - 90.0;
      visit(pile, bFirst);
      bFirst = false;
    }
  }
}

} // namespace

void CKsarDrawDoubleStand::DrawPileFigure(CSkedra& dom, const CDPoint& P, const CDBMatBeam& section,
                                          double dAngle) const
{
  SelectEnv(m_pDBDrawStd, &dom, 31);
  dom.Circle(P.x, P.y, kMarkRadiusFactor * section.m_dH, 0, 0.0);
  // Switch 1 with choice 0 selects the middle-pile environment for the outline.
  m_pDBDrawStd->m_pDrawDBData->DrawDataBaseHSteel(&dom, 0, section.m_nID, P, dAngle, 0, 1.0, 1, 0);
}

void CKsarDrawDoubleStand::DrawMiddlePile_Plane(CSkedra* pDom, CString strPileKey, int bLabel, int bSupport,
                                                int bDeck)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  if (!pSite || !m_pDBDrawStd->GetDBDefault() || !m_pDBDrawStd->m_pDrawDBData)
    return;
  CSkedra M(pDom);
  CSkedra L(pDom);
  int i = 0;
  ForEachPile(*pSite, strPileKey, bSupport != 0, bDeck != 0,
              [&](const SPile& pile, bool bDeckStart)
              {
                if (bDeckStart)
                  i = 0;
                DrawPileFigure(M, pile.P, *pile.pSection, pile.dAngle);
                if (bLabel && i % kLabelStep == 0)
                {
                  SelectEnv(m_pDBDrawStd, &L, 40);
                  const double s = M.GetScaleDim();
                  L.GiSiArrowExtend(pile.P.x, pile.P.y, 7.0 * s, 25.0 * s, kLeaderCode, "중간파일",
                                    pile.pSection->m_strName, 0);
                  M << L;
                }
                ++i;
              });
  // The leaders were merged before, so the deck hides them too.
  m_pDBDrawStd->m_PlanContext.TrimBySiteOutlines(&M, 0);
  Merge(pDom, M);
}

void CKsarDrawDoubleStand::DrawMiddlePile_Plane_Table(CSkedra* pDom)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  if (!pSite || !m_pDBDrawStd->GetDBDefault() || !m_pDBDrawStd->m_pDrawDBData)
    return;
  CSkedra M(pDom);
  CSkedra mark(pDom);
  int n = 1;
  ForEachPile(*pSite, CString(), true, true,
              [&](const SPile& pile, bool)
              {
                DrawPileFigure(M, pile.P, *pile.pSection, pile.dAngle);
                const double r = kMarkRadiusFactor * pile.pSection->m_dH;
                SelectEnv(m_pDBDrawStd, &mark, 40);
                CString text;
                text.Format("M%d", n++);
                mark.TextCircle(pile.P.x + 2.0 * r, pile.P.y + 2.0 * r, text, 0, 0, 0, 0.0);
                M << mark;
              });
  Merge(pDom, M);
}

void CKsarDrawDoubleStand::DimTextMiddlePile_Plane(CSkedra* pDom, LONG, int)
{
  CKsarObj* pSite = m_pDBDrawStd ? m_pDBDrawStd->GetSite() : nullptr;
  if (!pSite || !m_pDBDrawStd->GetDBDefault() || pSite->GetSizeDataSppStep() == 0)
    return;
  CSkedra child(pDom);
  Merge(pDom, child);
}
