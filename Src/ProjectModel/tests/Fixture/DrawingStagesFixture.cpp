// The analysis-stage fixture piece.
#include "Fixture/DrawingStagesFixture.h"

#include "Fixture/DrawingSectionFixture.h"
#include "Fixture/TinyProject.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

namespace ksar::test
{

namespace
{

// Upper bound of the index search below; a side not found among indices 0 to 99 leaves nAna at -1.
constexpr LONG kMaxAnalysedSides = 100;

} // namespace

// The section must hold at least one side, since side 0 is dereferenced. The result is filled step
// by step: without a site or section it keeps its defaults, and without a model nAna may already
// be set while pModel is null and nUserAnchor is -1.
CDrawingStages AddDrawingStages(CTinyProject& project, LONG nSite, const CDrawingSection& section)
{
  CDrawingStages out;
  CKsarObj* pSite = project.Site(nSite);
  if (!pSite || !section.pSection)
    return out;
  CKsarDanmyun& danmyun = *section.pSection->GetDanmyun();
  for (INT_PTR i = 0; i < danmyun.GetAnalysisSoilInfoSize(); ++i)
  {
    danmyun.GetAnalysisSoilInfo(static_cast<LONG>(i))->m_bAnalysis = TRUE;
    section.pSection->AddElasticAnalySis(-1)->m_strName.Format(
        "%s-%d", section.pSection->m_strSectionName.GetString(), static_cast<int>(i + 1));
  }
  danmyun.SetDataDefaultConstruction();

  // The first side's section points, as the cross section stores them.
  CKsarAnalysisSoilInfo& side = *danmyun.GetAnalysisSoilInfo(0);
  CVector top, toe;
  if (section.pWallLeft->GetVPosSidePileMade(side.GetSidePileKey(), top, toe))
  {
    // Section points are in mm with this wall at x = 0, so a top at z = 7.0 m becomes (0, 7000).
    side.m_ptWallTop = CDPoint(0.0, top.z * 1000.0);
    side.m_ptWallBottom = CDPoint(0.0, toe.z * 1000.0);
  }
  // The index is found by comparing addresses, and the search stops at the first match because
  // nAna is then no longer negative.
  for (LONG n = 0; n < kMaxAnalysedSides && out.nAna < 0; ++n)
    if (pSite->GetAnalysisSoilInfoByAna(n) == &side)
      out.nAna = n;
  out.pModel = pSite->GetConstructionByEla(out.nAna);
  if (!out.pModel)
    return out;

  pSite->SetDataDefaultConstruction_Stand(out.nAna);
  danmyun.AddConstructionStructure(0);
  // The slab, and the wall below, are taken as the last of their lists, so nothing may be added
  // between AddConstructionStructure and these lines.
  CConstructionSlab& slab = *out.pModel->GetSlab(out.pModel->GetSlabSize() - 1);
  slab.m_dDepth = kStageSlabDepth;
  slab.m_dThick = kStageSlabThick;
  CConstructionWall& wall = *out.pModel->GetWall(out.pModel->GetWallSize() - 1);
  wall.m_dDepthTop = kStageWallTop;
  wall.m_dDepthBottom = kStageWallBottom;
  wall.m_dThick = kStageWallThick;
  danmyun.AddConstructionStand(0, static_cast<LONG>(ConstructionStandKind::Anchor), 0);
  // Read straight after the anchor is added: its index depends on how many stands the supports
  // gave.
  out.nUserAnchor = out.pModel->GetStandSize() - 1;
  CConstructionStand& anchor = *out.pModel->GetStand(out.nUserAnchor);
  anchor.m_dDepth = kStageUserAnchorDepth;
  anchor.m_dLength = kStageUserAnchorLength;
  // The defaults come last, once the slab, wall and anchor have their depths.
  pSite->SetDataDefaultConstruction_StepData(out.nAna);
  pSite->SetDataDefaultConstrutcion_Step(out.nAna);
  return out;
}

} // namespace ksar::test
