// CKsarDrawGen: the analysis-stage section of an analysed side and the construction-stage page's
// preview of it: the analysed wall with its ground line, and the slabs and walls cast by the stage.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Sections/SectionGeometry.h"
#include "Shapes/KsarDrawMaterial.h"
#include "Stage/StageFrame.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"
#include "QnBaseDrawStd.h"
#include "Skedra/Skedra.h"

#include <utility>

using namespace KsarDraw;

namespace
{

// Kinds of orders and step-data records.
constexpr LONG kCastSlab = 0;
constexpr LONG kCastWall = 1;
constexpr LONG kCastSupport = 2;
// The ground line behind the wall ends this far out (mm), with the earth symbol at its middle.
constexpr double kGroundLineEnd = -1800.0;
constexpr double kGroundSymbolX = -900.0;

// One cast block between the faces x0 and x1 and the levels top and bottom (mm): its four edges and
// its hatch, merged into the collecting canvas.
void DrawCastBlock(CSkedra& M, CSkedra& C, double x0, double x1, double top, double bottom)
{
  C.LineTo(x0, top, x1, top);
  C.LineTo(x0, top, x0, bottom);
  C.LineTo(x1, top, x1, bottom);
  C.LineTo(x0, bottom, x1, bottom);
  C.HatchRect(CDPoint(x0, top), CDPoint(x1, top), CDPoint(x1, bottom), CDPoint(x0, bottom), "KHAT02", 100.0);
  Merge(&M, C);
}

// The slab or wall an installing order or step-data record of kind nKind names, from the face x0:
// slabs reach the break line, walls are as wide as their thickness. T is the wall top (m).
void DrawCast(const CKsarAnaysisConstruction& model, LONG nKind, LONG nIndex, double x0, double T, CSkedra& M,
              CSkedra& Cw, CSkedra& Cs)
{
  if (nKind == kCastSlab)
  {
    if (const CConstructionSlab* pSlab = model.GetSlab(nIndex))
    {
      const double A = (T - pSlab->m_dDepth) * kMmPerM;
      DrawCastBlock(M, Cs, x0, kStageBreakX, A, A - pSlab->m_dThick * kMmPerM);
    }
  }
  else if (const CConstructionWall* pWall = model.GetWall(nIndex))
  {
    DrawCastBlock(M, Cw, x0, x0 + pWall->m_dThick * kMmPerM, (T - pWall->m_dDepthTop) * kMmPerM,
                  (T - pWall->m_dDepthBottom) * kMmPerM);
  }
}

// The stand-off of the permanent structure from the retaining wall (mm): the back-fill width when the
// structure is not merged with the wall.
double StandOff(const CKsarAnaysisConstruction& model)
{
  return model.m_nHapWallNotMerged != 0 ? model.m_dWidthBackFill * kMmPerM : 0.0;
}

} // namespace

void CKsarDrawGen::DrawBackAnalysisSection(CSkedra* pDom, LONG nSite, LONG nAna, LONG nStep, LONG nOrder)
{
  if (!m_pDBDrawStd || !m_pDBDrawStd->m_pDataStd || !m_pDBDrawStd->m_pDataStd->GetTempObj(nSite))
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  const std::unique_ptr<CKsarDBDrawStd> pStd = MakeStageStd(*m_pDBDrawStd, nSite);
  CKsarDrawGen& gen = *pStd->m_pDrawGen;
  gen.DrawBackAnalysisSection_RetainingWall(&child, nSite, nAna, nStep, nOrder);
  gen.DrawBackAnalysisSection_Stand(&child, nSite, nAna, nStep, nOrder);
  gen.DrawBackAnalysisSection_SlabWall(&child, nSite, nAna, nStep, nOrder);
  Merge(pDom, child);
}

void CKsarDrawGen::DrawBackAnalysisSection_RetainingWall(CSkedra* pDom, LONG nSite, LONG nAna, LONG, LONG)
{
  const std::optional<CStage> stage = FindStage(m_pDBDrawStd, nSite, nAna);
  if (!stage)
    return;
  const auto& [refs, wall] = *stage;
  const CKsarAnalysisSoilInfo& side = *refs.pSide;
  const CKsarRetainingWall& rw = *wall.pWall;
  const LONG nPileKind = rw.GetSidePileBeamType();
  const CDPoint P = SidePlanPoint(side);
  CSkedra A = MakeChild(m_pDBDrawStd, pDom, 58);

  // The side pile once; the segments after a lagging or shotcrete segment stand on its inner flange.
  std::optional<CSidePileView> pile;
  if (CKsarSidePile* pPile = FindSidePileOfSide(rw, side))
  {
    pile = SidePileView(rw, *pPile, nPileKind);
    if (pile)
    {
      const CDPoint top(0.0, pile->vTop.z * kMmPerM);
      const CDPoint toe(0.0, pile->vToe.z * kMmPerM);
      CKsarDrawMaterial& material = *m_pDBDrawStd->m_pDrawMaterial;
      material.DrawSidePile_Vert(&A, nPileKind, &pPile->GetMatBeam(), &pPile->GetMatOBeam(), top, toe);
    }
  }
  const double xInner = pile ? (IsSideFacingPlus(side) ? pile->dInset : -pile->dInset) : 0.0;
  LONG nPrevKind = kWallKindLagging;
  for (const CKsarRetainingWallBit* pBit : ksar::site::MapMembers<CKsarRetainingWallBit>(rw.GetMapBit()))
  {
    const CKsarDBRetainingWall* pRecord = rw.GetDBDataBit(pBit->GetKey());
    if (!pRecord || !pile)
      continue;
    const double xm = nPrevKind == kWallKindLagging || nPrevKind == kWallKindShotcrete ? xInner : 0.0;
    const LONG k = pRecord->m_nWallKind;
    nPrevKind = k;
    CVectorArray upper, lower;
    pBit->GetVecArrUpperApplyDepth(upper);
    pBit->GetVecArrLowerApplyDepth(lower);
    std::optional<double> zu = SegmentLevelAtPoint(upper, P);
    std::optional<double> zl = SegmentLevelAtPoint(lower, P);
    if (!zu || !zl)
      continue;
    if (*zu < *zl)
      std::swap(zu, zl);
    const double x = k == kWallKindCIP || k == kWallKindSCW ? 0.0 : xm;
    DrawSoilDanmyun_Matrial(&A, k, pRecord->m_dThick * kMmPerM, CDPoint(x, *zu), CDPoint(x, *zl), 1);
  }

  SelectEnv(m_pDBDrawStd, &A, 45);
  const double G = side.m_dGroundLevel;
  A.LineTo(-wall.w, G, kGroundLineEnd, G);
  CQnBaseDrawStd::InsertMivarBlock(&A, "CGEARTH", CDPoint(kGroundSymbolX, G), A.GetScaleDim(), 0, 0,
                                   m_pDBDrawStd->m_pPelmoOptionStd);
  Merge(pDom, A);
}

void CKsarDrawGen::DrawBackAnalysisSection_SlabWall(CSkedra* pDom, LONG nSite, LONG nAna, LONG nStep,
                                                    LONG nOrder)
{
  const std::optional<CStage> stage = FindStage(m_pDBDrawStd, nSite, nAna);
  if (!stage || !stage->refs.pModel)
    return;
  const auto& [refs, wall] = *stage;
  const CKsarAnaysisConstruction& model = *refs.pModel;
  CSkedra M = MakeChild(m_pDBDrawStd, pDom);
  CSkedra Cw = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra Cs = MakeChild(m_pDBDrawStd, pDom, 4);
  const double T = wall.topY / kMmPerM;
  const double g = StandOff(model);
  ForEachCountedOrder(model, nStep, nOrder,
                      [&](LONG s, const CConstructionOrder& order)
                      {
                        if (order.m_nRemove == 1 ||
                            (order.m_nType != kCastSlab && order.m_nType != kCastWall))
                          return;
                        // Blocks cast in the stage's own step start at w/2 + g, earlier ones at w + g.
                        const double x0 = (s == nStep ? wall.w * 0.5 : wall.w) + g;
                        DrawCast(model, order.m_nType, order.m_nIndex, x0, T, M, Cw, Cs);
                      });
  Merge(pDom, M);
}

void CKsarDrawGen::DrawBackAnalysisPreView(CSkedra* pDom, LONG nSite, LONG nAna,
                                           const CDoubleArray& installed, const CDoubleArray& removed)
{
  if (!m_pDBDrawStd || !m_pDBDrawStd->m_pDataStd || !m_pDBDrawStd->m_pDataStd->GetTempObj(nSite))
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  const std::unique_ptr<CKsarDBDrawStd> pStd = MakeStageStd(*m_pDBDrawStd, nSite);
  CKsarDrawGen& gen = *pStd->m_pDrawGen;
  gen.DrawBackAnalysisSection_RetainingWall(&child, nSite, nAna, -1, -1);
  gen.DrawBackAnalysisPreView_Stand(&child, nSite, nAna, installed, removed);
  gen.DrawBackAnalysisPreView_SlabWall(&child, nSite, nAna, installed, removed);
  Merge(pDom, child);
}

void CKsarDrawGen::DrawBackAnalysisPreView_SlabWall(CSkedra* pDom, LONG nSite, LONG nAna,
                                                    const CDoubleArray& installed, const CDoubleArray&)
{
  const std::optional<CStage> stage = FindStage(m_pDBDrawStd, nSite, nAna);
  if (!stage || !stage->refs.pModel)
    return;
  const auto& [refs, wall] = *stage;
  const CKsarAnaysisConstruction& model = *refs.pModel;
  CSkedra M = MakeChild(m_pDBDrawStd, pDom);
  CSkedra Cw = MakeChild(m_pDBDrawStd, pDom, 4);
  CSkedra Cs = MakeChild(m_pDBDrawStd, pDom, 4);
  const double T = wall.topY / kMmPerM;
  const double x0 = wall.w * 0.5 + StandOff(model);
  for (const LONG i : StepDataIndices(installed))
  {
    const CConstructionStepData* pData = model.GetStepData(i);
    if (pData && pData->m_nType != kCastSupport)
      DrawCast(model, pData->m_nType == kCastSlab ? kCastSlab : kCastWall, pData->m_nIndex, x0, T, M, Cw, Cs);
  }
  Merge(pDom, M);
}
