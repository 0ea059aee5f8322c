// CKsarDrawGen: the members a design section meets away from its walls (its middle-zone records):
// struts, vertical and horizontal stiffeners and middle piles at their stored section positions.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/MemberLayers.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Sections/SectionGeometry.h"
#include "Sections/StiffenerEndOn.h"
#include "Shapes/KsarDrawMaterial.h"

#include "Records/Strut/KsarDBStrut.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRecords.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"

#include "Plane/LineMatch.h"
#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace KsarDraw;

namespace
{

// The middle-zone record kinds.
constexpr LONG kZoneStrut = 0;
constexpr LONG kZoneVStiff = 1;
constexpr LONG kZoneHStiff = 2;
constexpr LONG kZonePile = 3;

} // namespace

// Four passes run over the same middle-zone records, one per kind: struts, vertical stiffeners,
// horizontal stiffeners, then middle piles. All of them draw into the child M, which goes into
// pDom in one merge at the end, so an early return merges nothing.
void CKsarDrawGen::DrawCrossSection_MiddleZone(CSkedra* pDom, LONG nSite, LONG nDesignSec)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  // The drawing data must be present because the strut pass draws its sections through it and the
  // reference below is taken without a further check.
  if (!refs || refs->pDanmyun->GetDanmyunMiddleZoneSize() == 0 || !m_pDBDrawStd->m_pDrawDBData)
    return;
  const CKsarObj& site = *refs->pSite;
  const CKsarDanmyun& danmyun = *refs->pDanmyun;
  CKsarDrawDBData& data = *m_pDBDrawStd->m_pDrawDBData;
  CKsarDrawMaterial& material = *m_pDBDrawStd->m_pDrawMaterial;
  CSkedra M = MakeChild(m_pDBDrawStd, pDom);
  // The leader length follows the dimension scale, so a scale of 100 gives 500 drawing units.
  const double leader = 5.0 * M.GetScaleDim();
  // P0 and dir describe the section's line in plan. The strut pass takes its outward side from
  // P0.x, and the stiffeners seen end-on use both to find their facing.
  const CDPoint P0 = GetPointInMm(danmyun.m_vOrigin);
  const CKsarAnalysisSoilInfo* pFirst = danmyun.GetAnalysisSoilInfo(0);
  const CDPoint dir = pFirst ? pFirst->m_ptDirExcave : CDPoint();

  // One walk over the records of a kind in record order; draw returns whether it drew its member,
  // and only the first drawn one gets its leader (on a text child merged into M).
  const auto walk = [&](LONG nKind, LONG nEnv,
                        const std::function<bool(const CKsarDanmyunMiddleZone&, CSkedra* pLabel)>& draw)
  {
    // The flag is local to one call of walk, so each kind gets a leader of its own.
    bool bLabelled = false;
    for (INT_PTR i = 0; i < danmyun.GetDanmyunMiddleZoneSize(); ++i)
    {
      // The environment is selected again for every record, so a member starts in its pass's
      // environment whatever the one before it left selected.
      SelectEnv(m_pDBDrawStd, &M, nEnv);
      const CKsarDanmyunMiddleZone* pZone = danmyun.GetDanmyunMiddleZone(static_cast<LONG>(i));
      if (!pZone || pZone->GetType() != nKind)
        continue;
      // The leader is drawn on its own child with environment 40, which keeps that choice off M.
      // The child is simply dropped when the member is not drawn.
      CSkedra L = MakeChild(m_pDBDrawStd, pDom, 40);
      // A record whose member cannot be drawn does not use up the leader: if the first record
      // fails and the second is drawn, the second is labelled. After that the callback gets null
      // and skips its text.
      if (draw(*pZone, bLabelled ? nullptr : &L) && !bLabelled)
      {
        M << L;
        bLabelled = true;
      }
    }
  };
  const auto step = [&](const CKsarDanmyunMiddleZone& zone)
  { return site.GetDataSppStepKey(zone.GetStepKey()); };

  walk(kZoneStrut, 37,
       [&](const CKsarDanmyunMiddleZone& zone, CSkedra* pLabel)
       {
         // The lookup goes from level to strut to section, and a gap at any step returns false,
         // which leaves the leader to a later record.
         const CKsarSppStep* pStep = step(zone);
         const CKsarStrut* pStrut = pStep ? pStep->GetDataStrut(zone.GetStandKey()) : nullptr;
         const CDBMatBeam* pSection = pStrut ? pStrut->GetDBMatBeam() : nullptr;
         if (!pSection)
           return false;
         CDPoint pos = zone.GetXyPos();
         if (pStrut->IsSingleStrut())
           data.DrawMemberHSteel(&M, kEnvStrut, 0, pSection->m_nID, pos, 0.0, 1.0);
         else
         {
           // A double strut takes the space between its two beams from its type record; without
           // that record neither beam is drawn.
           const CKsarDBStrut* pType = pStrut->GetDBStrut();
           if (!pType)
             return false;
           // h is half the distance between the two beam centres. With m_dB 300 and m_dStrutSpace
           // 500 it is 400, so the centres lie 800 apart.
           const double h = (pSection->m_dB + pType->m_dStrutSpace) / 2.0;
           // o points away from P0.x and is +1 when the two are equal. For a position at x 1000
           // with h 400, the beams stand at 600 and 1400 when P0.x is 0, and the second one is the
           // outer beam.
           const double o = pos.x >= P0.x ? 1.0 : -1.0;
           data.DrawMemberHSteel(&M, kEnvStrut, 0, pSection->m_nID, CDPoint(pos.x - h * o, pos.y), 0.0, 1.0);
           // pos is moved on purpose, since the leader below starts from it and so points at the
           // outer beam of a pair.
           pos = CDPoint(pos.x + h * o, pos.y);
           data.DrawMemberHSteel(&M, kEnvStrut, 0, pSection->m_nID, pos, 0.0, 1.0);
         }
         // The wider of the title and the section name sets the text width, so that both lines fit
         // on the leader.
         if (pLabel)
           pLabel->GiSiArrowExtend(
               pos.x, pos.y, leader,
               std::max(pDom->GetTextWidth("버팀보"), pDom->GetTextWidth(pSection->m_strName)), 1, "버팀보",
               pSection->m_strName, 0);
         return true;
       });

  walk(kZoneVStiff, 48,
       [&](const CKsarDanmyunMiddleZone& zone, CSkedra* pLabel)
       {
         const CKsarSppStep* pStep = step(zone);
         const CKsarVStiffner* pStiff = pStep ? pStep->GetDataVStiffner(zone.GetStandKey()) : nullptr;
         const CDBMatBeam* pSection = pStiff ? pStiff->GetDBMatBeam() : nullptr;
         if (!pSection)
           return false;
         // The member is outlined by its width m_dB, half to each side of the line between its
         // stored ends.
         const double g = pSection->m_dB / 2.0;
         const CDPoint S = zone.GetXyStt(), E = zone.GetXyEnd();
         M.LineTo(S.x - g, S.y, S.x + g, S.y);
         M.LineTo(E.x - g, E.y, E.x + g, E.y);
         M.LineTo(S.x - g, S.y, E.x - g, E.y);
         M.LineTo(S.x + g, S.y, E.x + g, E.y);
         // The leader starts halfway down the member, which takes S as the upper end: S.y 5000 and
         // E.y 2000 give 3500.
         if (pLabel)
           pLabel->GiSiArrowExtend(S.x, S.y - std::fabs(S.y - E.y) / 2.0, leader,
                                   M.GetTextWidth(pSection->m_strName), 0, "수직보강재", pSection->m_strName,
                                   0);
         return true;
       });

  walk(kZoneHStiff, 47,
       [&](const CKsarDanmyunMiddleZone& zone, CSkedra* pLabel)
       {
         const CKsarSppStep* pStep = step(zone);
         const CKsarHStiffner* pStiff = pStep ? pStep->GetDataHStiffner(zone.GetStandKey()) : nullptr;
         const CDBMatBeam* pSection = pStiff ? pStiff->GetDBMatBeam() : nullptr;
         if (!pSection)
           return false;
         const double H = pSection->m_dH;
         const LONG nCardinal = pStiff->GetBeamCardinalPoint();
         CDPoint at;
         // A front record shows the stiffener end-on as a section at one point; other records show
         // it lengthwise as a box between two stored points.
         if (zone.IsFront())
         {
           CVector a, b;
           // The beam ends serve only to choose the facing below, yet a stiffener that lacks
           // either one is left out, leader included.
           if (!pStiff->GetBeamPosStt(a) || !pStiff->GetBeamPosEnd(b))
             return false;
           const CDPoint pos = zone.GetXyPos();
           // The stored point is not the middle of the section, so it is moved by half the depth:
           // with H 300, cardinal point 2 moves it up 150 and any other value moves it down 150.
           at = CDPoint(pos.x, pos.y + (nCardinal == 2 ? H : -H) / 2.0);
           DrawStiffenerEndOn(*this, material, M, site, *pSection, at, pStiff->GetBeamBetaAngle(),
                              [&]
                              {
                                const CDPoint A = GetPointInMm(a), B = GetPointInMm(b);
                                CDPoint X;
                                // The facing depends on which end lies farther from the crossing.
                                // With A at 0, B at 6000 and the crossing at 5000, A is farther
                                // and the result is (1, 0). X is read only when a crossing was
                                // found.
                                if (GetXyMatchSegAndLine(A, B, P0, dir, &X))
                                  return (A - X).GetLength() > (B - X).GetLength() ? CDPoint(1.0, 0.0)
                                                                                   : CDPoint(-1.0, 0.0);
                                return pStiff->GetStiffType() != 0 ? CDPoint(1.0, 0.0) : CDPoint(0.0, 1.0);
                              });
           if (pLabel)
             pLabel->GiSiArrowExtend(at.x, at.y, leader, M.GetTextWidth(pSection->m_strName), 0, "수평보강재",
                                     pSection->m_strName, 0);
           return true;
         }
         // The box is centred on the shifted axis: with H 300, cardinal point 4 raises it by 150,
         // 5 leaves it in place and the rest lower it by 150.
         const double rise = nCardinal == 4 ? H / 2.0 : (nCardinal == 5 ? 0.0 : -H / 2.0);
         const CDPoint S(zone.GetXyStt().x, zone.GetXyStt().y + rise),
             E(zone.GetXyEnd().x, zone.GetXyEnd().y + rise);
         const double g = H / 2.0;
         // Both ends got the same shift, so the box keeps the slope of the stored line. The two
         // end lines come first, then the top and bottom edges.
         M.LineTo(S.x, S.y + g, S.x, S.y - g);
         M.LineTo(E.x, E.y + g, E.x, E.y - g);
         M.LineTo(S.x, S.y + g, E.x, E.y + g);
         M.LineTo(S.x, S.y - g, E.x, E.y - g);
         if (pLabel)
           pLabel->GiSiArrowExtend(E.x + 2.0 / 3.0 * std::fabs(S.x - E.x), S.y, leader,
                                   M.GetTextWidth(pSection->m_strName), 1, "수평보강재", pSection->m_strName,
                                   0);
         return true;
       });

  // Every middle pile carries its text.
  for (INT_PTR i = 0; i < danmyun.GetDanmyunMiddleZoneSize(); ++i)
  {
    SelectEnv(m_pDBDrawStd, &M, 31);
    const CKsarDanmyunMiddleZone* pZone = danmyun.GetDanmyunMiddleZone(static_cast<LONG>(i));
    if (!pZone || pZone->GetType() != kZonePile)
      continue;
    // A pile belongs to the site and not to a support level, so its key is looked up directly
    // without a step.
    const CKsarTMidPile* pPile = site.GetDataMidPile(pZone->GetStandKey());
    CDBMatBeam* pSection = pPile ? pPile->GetDBMatBeam() : nullptr;
    if (!pSection)
      continue;
    const CDPoint S = pZone->GetXyStt(), E = pZone->GetXyEnd();
    material.DrawHBeam_Vert(&M, pSection, S, E, 1, 0, 0);
    // Each pile needs a fresh child, because the rotation below is meant for this one text and
    // must not turn figures already in M.
    CSkedra L = MakeChild(m_pDBDrawStd, pDom, 40);
    CString text;
    text.Format("MID PILE - %s", pSection->m_strName.GetString());
    // The text stands half the section depth left of the pile's axis. With m_dH 300 and a text
    // width of 900 it starts at S.x - 150 and E.y + 600, and the turn about that same point makes
    // it run upwards.
    const CDPoint at(S.x - pSection->m_dH / 2.0, E.y + 2.0 / 3.0 * L.GetTextWidth(text));
    L.TextOut(at, text);
    L.Rotate(at, CDPoint(0.0, 1.0));
    M << L;
  }
  Merge(pDom, M);
}
