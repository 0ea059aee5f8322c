// CKsarDrawGen: the middle piles a design section cuts (the support system's and each deck's), and
// the middle-pile stiffeners and bracing hanging on them at the support levels.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Sections/LevelLabels.h"
#include "Sections/MidPilePositions.h"
#include "Sections/SectionGeometry.h"
#include "Sections/StiffenerEndOn.h"
#include "Shapes/KsarDrawMaterial.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTMidPile.h"

#include "Plane/LineMatch.h"
#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"

#include <cmath>

using namespace KsarDraw;

namespace KsarDraw
{

namespace
{

// Stand records of one section share a list and are told apart by type: this value marks a support
// pile, while 10 and 11 are picked out below for stiffeners and bracing.
constexpr LONG kStandSupportPile = 7;

CDPoint OriginMm(const CKsarDanmyun& danmyun)
{
  return GetPointInMm(danmyun.m_vOrigin);
}

} // namespace

// Collects the piles of the support system as figures placed by their plan distance from the
// section origin. A pile 3 m and 4 m away along the two axes gets S = 5000; being a length, S is
// never negative. Records without a pile or a beam section are skipped.
std::vector<CMidPileFigure> SupportMidPiles(const CKsarObj& site, const CKsarDanmyun& danmyun)
{
  std::vector<CMidPileFigure> piles;
  const CDPoint P0 = OriginMm(danmyun);
  for (INT_PTR i = 0; i < danmyun.GetDanmyunStandSize(); ++i)
  {
    const CKsarDanmyunStand* pStand = danmyun.GetDanmyunStand(static_cast<LONG>(i));
    if (!pStand || pStand->GetType() != kStandSupportPile)
      continue;
    const CKsarTMidPile* pPile = site.GetDataMidPile(pStand->GetKey());
    CDBMatBeam* pSection = pPile ? pPile->GetDBMatBeam() : nullptr;
    if (!pSection)
      continue;
    const CVector top = pStand->GetVPosStt(), bottom = pStand->GetVPosEnd();
    piles.push_back(
        {(GetPointInMm(top) - P0).GetLength(), pSection, top.z * kMmPerM, bottom.z * kMmPerM, 2.0 / 3.0});
  }
  return piles;
}

// Collects one deck's piles, using the deck for the pile data and the section's record of that
// deck for the positions. The result is empty if either is missing.
std::vector<CMidPileFigure> DeckMidPiles(const CKsarObj& site, const CKsarDanmyun& danmyun,
                                         const CString& strDeckKey)
{
  std::vector<CMidPileFigure> piles;
  const CKsarLinning* pDeck = site.GetLining(strDeckKey);
  const CKsarDanmyunRegularLinning* pRec = danmyun.GetRegularLinning(strDeckKey);
  if (!pDeck || !pRec)
    return piles;
  const CDPoint P0 = OriginMm(danmyun);
  for (INT_PTR i = 0; i < pRec->m_arrMidPileKey.GetSize(); ++i)
  {
    CKsarLMidPile* pPile = pDeck->GetMidPile(pRec->m_arrMidPileKey[i]);
    // The three arrays run in parallel by index, so the shorter ones are checked before use. A
    // pile whose second key finds no bearing beam in the deck is left out.
    if (!pPile || i >= pRec->m_arrMidPileKey2.GetSize() || i >= pRec->m_arrMidPilePos.GetSize() ||
        !pDeck->GetBearing(pRec->m_arrMidPileKey2[i]))
      continue;
    CDBMatBeam* pSection = pPile->GetDBMatBeam();
    if (!pSection)
      continue;
    CVector top = pPile->GetPositionStt(), bottom = pPile->GetPositionEnd();
    // A top level of exactly zero is taken as not set, and both ends then come from the default
    // positions, so that top and bottom always belong to the same pair.
    if (top.z == 0.0)
    {
      top = pPile->GetPositionSttDef();
      bottom = pPile->GetPositionEndDef();
    }
    // The distance uses the position recorded for the section, while the levels come from the pile
    // itself.
    piles.push_back({(GetPointInMm(pRec->m_arrMidPilePos[i]) - P0).GetLength(), pSection, top.z * kMmPerM,
                     bottom.z * kMmPerM, 0.5});
  }
  return piles;
}

std::optional<double> NearestPilePosition(const std::vector<double>& positions, double x)
{
  std::optional<double> best;
  // On a tie the later position wins because of the <=: for 4000 and 6000 with x = 5000 the result
  // is 6000. An empty list gives no value, which callers must handle.
  for (double S : positions)
    if (!best || std::fabs(S - x) <= std::fabs(*best - x))
      best = S;
  return best;
}

} // namespace KsarDraw

// Mode 0 draws the piles of the deck named by strKey and stops there. Any other mode ignores
// strKey, draws the support system's piles and goes on to the stiffeners, their labels and the
// bracing.
void CKsarDrawGen::DrawCrossSection_MidPile(CSkedra* pDom, LONG nSite, LONG nDesignSec, CString strKey,
                                            LONG nMode)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  if (!refs)
    return;
  const CKsarObj& site = *refs->pSite;
  const CKsarDanmyun& danmyun = *refs->pDanmyun;
  CKsarDrawMaterial& material = *m_pDBDrawStd->m_pDrawMaterial;
  CSkedra D = MakeChild(m_pDBDrawStd, pDom, 31);

  const std::vector<CMidPileFigure> piles =
      nMode == 0 ? DeckMidPiles(site, danmyun, strKey) : SupportMidPiles(site, danmyun);
  for (const CMidPileFigure& pile : piles)
  {
    material.DrawHBeam_Vert(&D, pile.pSection, CDPoint(pile.S, pile.zt), CDPoint(pile.S, pile.zb), 1, 1, 1);
    // The label has its own drawing because Rotate turns everything in it; in D it would turn the
    // piles too.
    CSkedra T = MakeChild(m_pDBDrawStd, pDom);
    CString text;
    text.Format("MID PILE - %s", pile.pSection->m_strName.GetString());
    // Starts at the left face of the pile, raised from its bottom by a share of the text width. A
    // text 3000 wide starts 2000 up on a support pile (factor 2/3) and 1500 up on a deck pile
    // (factor 0.5).
    const CDPoint at(pile.S - pile.pSection->m_dH / 2.0, pile.zb + pile.dTextFactor * T.GetTextWidth(text));
    T.TextOut(at, text);
    T.Rotate(at, CDPoint(0.0, 1.0));
    D << T;
  }
  // The stiffeners and bracing hang on every pile of the section: drawn once, with the support
  // system's piles, their sides taken from the deck piles as well.
  if (nMode == 0)
  {
    Merge(pDom, D);
    return;
  }
  std::vector<double> positions;
  for (const CMidPileFigure& pile : piles)
    positions.push_back(pile.S);
  for (INT_PTR k = 0; k < danmyun.GetRegularLinningSize(); ++k)
    if (const CKsarDanmyunRegularLinning* pRec = danmyun.GetRegularLinning(static_cast<LONG>(k)))
      for (const CMidPileFigure& pile : DeckMidPiles(site, danmyun, pRec->m_strLinningKey))
        positions.push_back(pile.S);

  const CKsarAnalysisSoilInfo* pFirst = danmyun.GetAnalysisSoilInfo(0);
  const CDPoint P0 = OriginMm(danmyun);
  const CDPoint dir = pFirst ? pFirst->m_ptDirExcave : CDPoint();
  CDPoint facing(1.0, 0.0); // a channel whose beam the section line misses keeps the previous facing
  std::vector<CLevelMark> marks;
  for (INT_PTR i = 0; i < danmyun.GetDanmyunStandSize(); ++i)
  {
    SelectEnv(m_pDBDrawStd, &D, 47);
    const CKsarDanmyunStand* pStand = danmyun.GetDanmyunStand(static_cast<LONG>(i));
    if (!pStand || pStand->GetType() != 10)
      continue;
    const CKsarSppStep* pStep = site.GetDataSppStepKey(pStand->GetStepKey());
    const CKsarMidPileStiffner* pStiff = pStep ? pStep->GetDataMidPileStiffner(pStand->GetKey()) : nullptr;
    CVector a, b;
    const CDBMatBeam* pSection = pStiff ? pStiff->GetDBMatBeam() : nullptr;
    // The two calls also fill a and b, which the facing callback below reads, so a stiffener
    // without both beam ends is skipped.
    if (!pSection || !pStiff->GetBeamPosStt(a) || !pStiff->GetBeamPosEnd(b))
      continue;
    CDPoint p = pStand->GetPos();
    const std::optional<double> S = NearestPilePosition(positions, p.x);
    // Side of the nearest pile the stiffener lies on: 1 to the right, -1 to the left or exactly on
    // the axis. With no pile at all it is 1.
    const int R = !S || p.x > *S ? 1 : -1;
    const LONG nCardinal = pStiff->GetCardinalPoint();
    // For these two cardinal points the section moves half its width away from the pile: m_dB =
    // 300 shifts it by 150. This comes before the mark is stored so that the label points at the
    // shifted place.
    if (nCardinal == 4 || nCardinal == 5)
      p.x += R * pSection->m_dB / 2.0;
    marks.push_back({p, pStep->GetStep(), pSection->m_strName, R});
    DrawStiffenerEndOn(*this, material, D, site, *pSection, p, pStiff->GetBeamBetaAngle(),
                       [&]
                       {
                         const CDPoint A = GetPointInMm(a), B = GetPointInMm(b);
                         CDPoint X;
                         // Faces by the longer part of the beam as cut by the section line. If A
                         // is 4000 from the crossing and B is 1000, the result is +x; equal parts
                         // give -x.
                         if (GetXyMatchSegAndLine(A, B, P0, dir, &X))
                           facing = (A - X).GetLength() > (B - X).GetLength() ? CDPoint(1.0, 0.0)
                                                                              : CDPoint(-1.0, 0.0);
                         return facing;
                       });
  }
  // Labels are made after the loop because LevelLabels works on the marks of all the stiffeners
  // together.
  for (const CLevelLabel& label : LevelLabels(marks))
  {
    SelectEnv(m_pDBDrawStd, &D, 40);
    // nSide flips the sign of the text length and selects 0 or 4, so the label extends away from
    // the pile on either side.
    D.GiSiArrowExtend(label.point.x, label.point.y, 8.0 * D.GetScaleDim(),
                      D.GetTextWidth(label.strName) * label.nSide, label.nSide > 0 ? 0 : 4, "수평보강재",
                      label.strName, 0);
  }
  for (INT_PTR i = 0; i < danmyun.GetDanmyunStandSize(); ++i)
  {
    SelectEnv(m_pDBDrawStd, &D, 29);
    const CKsarDanmyunStand* pStand = danmyun.GetDanmyunStand(static_cast<LONG>(i));
    if (!pStand || pStand->GetType() != 11)
      continue;
    const CKsarSppStep* pStep = site.GetDataSppStepKey(pStand->GetStepKey());
    const CKsarMidPileBracing* pBracing = pStep ? pStep->GetDataMidPileBracing(pStand->GetKey()) : nullptr;
    const CDBMatBeam* pSection = pBracing ? pBracing->GetDBMatBeam() : nullptr;
    if (!pSection)
      continue;
    const CDPoint P1 = pStand->GetPointStt(), P2 = pStand->GetPointEnd();
    const std::optional<double> S = NearestPilePosition(positions, P1.x);
    // Same side rule as for the stiffeners, with the full width. With the nearest pile at 6000,
    // P1.x = 5900 and m_dB = 100, w is -100 and the second edge starts at 5800.
    const double w = (S && P1.x <= *S ? -1.0 : 1.0) * pSection->m_dB;
    // The four lines close a parallelogram. The second edge is offset along x, so the width is
    // measured horizontally and not square to a sloping brace.
    D.LineTo(P1, CDPoint(P1.x + w, P1.y));
    D.LineTo(P1, P2);
    D.LineTo(CDPoint(P1.x + w, P1.y), CDPoint(P2.x + w, P2.y));
    D.LineTo(P2, CDPoint(P2.x + w, P2.y));
  }
  Merge(pDom, D);
}
