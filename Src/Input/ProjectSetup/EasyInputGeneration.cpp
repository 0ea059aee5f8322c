// The quick-input generation of a site: from the site's quick-input record it builds the ground
// surfaces, the excavation-wall faces, two geological columns with their group, strata and ground
// water, the retaining walls, the support levels, the wales and the supports of every level, each
// through the page or action that makes that kind of object.
#include "ProjectSetup/InputBaseComposition.h"

#include "ProjectSetup/EasyInputOutline.h"

#include "KsarInputStd.h"
#include "ProjectSetup/InputBaseGround.h"
#include "ProjectSetup/InputBasePlan.h"
#include "StructureLayout/GroundInfo/InputGroundStratum.h"
#include "StructureLayout/GroundInfo/InputLayoutGroundInfo.h"
#include "StructureLayout/InputLayoutSppStep.h"
#include "StructureLayout/InputLayoutWale.h"

#include "BoringData.h"
#include "Command/CmdEttPolyline.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Command/OrbentStd.h"
#include "Commands/GroundEntities.h"
#include "Commands/InputCommands.h"
#include "Commands/SupportingActions.h"
#include "Commands/WaleEntity.h"
#include "Commands/WallEntities.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "KsarMessages.h"
#include "Layer/MeshLayer.h"
#include "LtNotify.h"
#include "MessageBus.h"
#include "Plane/LineMatch.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Site/KsarObj.h"
#include "StructureLayout/LayoutStatusText.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Values/TwVector.h"
#include "VxHostProgressBar.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace
{
// The support kinds of a record level.
constexpr LONG kLevelStrut = 0, kLevelAnchor = 1, kLevelRaker = 2, kLevelRockBolt = 3;
constexpr double kCornerClear = 0.25; // m short of the shorter wale's middle at a pier corner

CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

double PlanLength(const CTwVector& seg)
{
  CVector d = seg.m_v2 - seg.m_v1;
  d.z = 0.0;
  return d.GetLength();
}

// The in-use wales of the level, one per wall (a later wale of a wall replaces the earlier one),
// in the order of their walls' first appearance; on a pier site the walls go round the outline
// from the first wale's wall: its neighbour on one side, that wall, its neighbour on the other
// side, then the others.
std::vector<CKsarWale*> WalesOfLevel(const CKsarObj& site, CKsarSppStep& step, BOOL bPier)
{
  std::vector<CString> walls;
  std::map<CString, CKsarWale*> byWall;
  for (POSITION pos = step.m_mapWale.GetStartPosition(); pos;)
  {
    CString strKey;
    void* pValue = nullptr;
    step.m_mapWale.GetNextAssoc(pos, strKey, pValue);
    auto* pWale = dynamic_cast<CKsarWale*>(static_cast<CKsarSmartData*>(pValue));
    if (!pWale || !pWale->IsbUse())
      continue;
    const CString strWall = pWale->GetKeyRWall();
    if (byWall.count(strWall) == 0)
      walls.push_back(strWall);
    byWall[strWall] = pWale;
  }
  if (bPier && !walls.empty())
  {
    std::vector<CString> order;
    const CKsarRetainingWall* pFirst = site.GetRetainingWall(walls.front());
    const CKsarRetainingWall* pBefore = site.GetNeighborRetainingWall(pFirst, 0);
    const CKsarRetainingWall* pAfter = site.GetNeighborRetainingWall(pFirst, 1);
    for (const CKsarRetainingWall* pWall : {pBefore, pFirst, pAfter})
      if (pWall && byWall.count(pWall->GetKey()) != 0 &&
          std::find(order.begin(), order.end(), pWall->GetKey()) == order.end())
        order.push_back(pWall->GetKey());
    for (const CString& strWall : walls)
      if (std::find(order.begin(), order.end(), strWall) == order.end())
        order.push_back(strWall);
    walls = order;
  }
  std::vector<CKsarWale*> wales;
  for (const CString& strWall : walls)
    wales.push_back(byWall[strWall]);
  return wales;
}

// One quick-input generation: the record's objects made step by step, each through the page or
// action that makes that kind of object, on the site the commands act on.
class CEasyInputRun
{
public:
  CEasyInputRun(CKsarInputStd& input, CKsarEasyBaseTempConst& record, CKsarObj& site, CKsarDataStd& data,
                CCmdManage& manage, COrbentStd& orbent, CVxHostProgressBar& progress,
                std::function<void(const char*)> commitAndCutback)
      : m_input(input), m_rec(record), m_pSite(&site), m_pData(&data), m_pManage(&manage), m_pOrbent(&orbent),
        m_progress(progress), m_commitAndCutback(std::move(commitAndCutback)), m_dLength(record.m_dLength),
        m_dTop(record.m_dELTop), m_dBottom(record.m_dELTop - record.m_dDepth),
        m_dSize(GetEasyInputGroundSide(record)), m_bPier(record.m_nTempType == kEasySitePier)
  {
    while (m_nSite < data.GetTempObjSize() && data.GetTempObj(m_nSite) != &site)
      ++m_nSite;
  }

  // 1-2: the natural and the excavation ground surfaces as flat squares.
  void MakeGroundSurfaces();
  // 3: the outline lines at the excavation bottom, then the faces on them.
  void MakeExcavationFaces();
  // 4: two columns from the record's column, either side of the pit.
  std::vector<CSmartBeamGeologicColSec*> MakeColumns();
  // 5: the group of the columns with its cell entity; null without columns.
  CKsarGeologicColSecGroup* MakeColumnGroup(const std::vector<CSmartBeamGeologicColSec*>& columns);
  // 6: one stratum cell per layer of the record's column.
  void MakeStrata(CKsarGeologicColSecGroup* pGroup);
  // 7: the ground water of the record in the group's columns.
  void MakeGroundWater(CKsarGeologicColSecGroup* pGroup);
  // 8: a wall of the record's type on every face.
  void MakeWalls();
  // 9: the levels of the record from level nFrom on, at the top less the summed spacings; their
  // keys are this run's levels.
  void MakeLevels(std::size_t nFrom);
  // The run's levels for the record's first levels: key i is the site level that record level i
  // places its supports on, an empty key none.
  void UseLevels(std::vector<CString> keys) { m_levelKeys = std::move(keys); }
  // 10: the wales, recommended and cut back.
  void MakeWales();
  // 11: struts between pairs of wales.
  void MakeStruts();
  // 12-14: anchors, rakers and rock bolts on every wale of their levels.
  void MakeSingleSupports();

private:
  // The levels of one support kind with their wales.
  std::vector<std::pair<CKsarSppStep*, std::vector<CKsarWale*>>> LevelsOfKind(LONG nKind) const
  {
    std::vector<std::pair<CKsarSppStep*, std::vector<CKsarWale*>>> levels;
    for (size_t i = 0; i < m_levelKeys.size() && i < static_cast<size_t>(m_rec.m_xyArrSppStep.GetSize()); ++i)
      if (static_cast<LONG>(m_rec.m_xyArrSppStep[static_cast<INT_PTR>(i)].y) == nKind)
        if (CKsarSppStep* pStep = m_pSite->GetDataSppStepKey(m_levelKeys[i]))
          levels.emplace_back(pStep, WalesOfLevel(*m_pSite, *pStep, m_bPier));
    return levels;
  }

  CKsarInputStd& m_input;
  // Not const: the record makes its geological column when first asked for it.
  CKsarEasyBaseTempConst& m_rec;
  CKsarObj* m_pSite;
  CKsarDataStd* m_pData;
  CCmdManage* m_pManage;
  COrbentStd* m_pOrbent;
  CVxHostProgressBar& m_progress;
  std::function<void(const char*)> m_commitAndCutback;
  const double m_dLength;
  const double m_dTop;
  const double m_dBottom;
  // The side of the ground squares (GetEasyInputGroundSide).
  const double m_dSize;
  const BOOL m_bPier;
  LONG m_nSite = 0;
  // The excavation-wall faces of the site.
  CPtrArray m_faces;
  std::vector<CString> m_levelKeys;
};

void CEasyInputRun::MakeGroundSurfaces()
{
  m_progress.SetPos(7, "원지반면 생성");
  const struct
  {
    UINT nMenuId;
    double dElevation;
  } surfaces[] = {{12005, m_dTop}, {12006, m_dBottom}};
  for (const auto& surface : surfaces)
  {
    if (surface.nMenuId == 12006)
      m_progress.SetPos(14, "굴착지반면 생성");
    auto* pPage = m_input.GetDialogAs<CInputBaseGround>(surface.nMenuId);
    if (!m_pData->m_pMeshDataStd || !pPage)
      continue;
    CMeshLayer layer;
    // The second surface would be refused for the same reason: one message is enough.
    if (!layer.MakeMeshDataAsBase(CDPoint(0.0, 0.0), surface.dElevation, m_dSize, m_dSize, 0.1 * m_dSize,
                                  0.0))
      break;
    pPage->ApplyMeshData("기본지반면", &layer);
  }
}

void CEasyInputRun::MakeExcavationFaces()
{
  m_progress.SetPos(21, "굴착벽면 생성");
  const std::vector<CEasyOutline> outlines = GetEasyInputOutlines(m_rec);
  CPtrArray lines;
  for (size_t k = 0; k < outlines.size(); ++k)
  {
    CString strName;
    strName.Format("굴착벽면Line_%d", static_cast<int>(k + 1));
    if (CCmdEttPolyline* pLine =
            m_pOrbent->MakePolyLine(outlines[k].points, m_pOrbent->GetLtLineItem(), strName, 0))
    {
      pLine->SetClosed(outlines[k].bClosed);
      pLine->RecreateCallList(-1);
      lines.Add(pLine);
    }
  }
  if (auto* pPlan = m_input.GetDialogAs<CInputBasePlan>(12008))
  {
    m_pManage->StartAction(kCmdActionCreateExcv, "굴착벽면 생성", 0);
    pPlan->CreateExcavationWallByLines(lines);
    if (CCmdActBase* pFrame = m_pManage->GetCurAction())
      pFrame->CloseAction();
  }
  m_pManage->GetEttsOfKind(kEttKindExcavationWallFace, m_faces);
}

std::vector<CSmartBeamGeologicColSec*> CEasyInputRun::MakeColumns()
{
  m_progress.SetPos(28, "주상도 생성");
  CKsarGeologicColSec* pTemplate = m_rec.GetGeoColSec();
  std::vector<CSmartBeamGeologicColSec*> columns;
  if (pTemplate->GetSizeBoring() > 0)
    for (const CDPoint& point : GetEasyInputColumnPoints(m_rec))
    {
      CKsarGeologicColSec* pColumn = m_pData->AddGeoColSec();
      *pColumn = *pTemplate;
      pColumn->SetDataStd(m_pData);
      pColumn->m_dX = point.x;
      pColumn->m_dY = point.y;
      pColumn->GetBoringDataEx()->m_dELTop = m_dTop;
      pColumn->GetBoringDataEx()->m_strName.Format("TP-%d", static_cast<int>(m_pData->GetGeoColSecCount()));
      if (CSmartBeamGeologicColSec* pEtt = CreateGeoColSecObject(*m_pOrbent, *m_pData, pColumn->GetKey()))
        columns.push_back(pEtt);
    }
  return columns;
}

CKsarGeologicColSecGroup*
CEasyInputRun::MakeColumnGroup(const std::vector<CSmartBeamGeologicColSec*>& columns)
{
  m_progress.SetPos(35, "주상도그룹 생성");
  CKsarGeologicColSecGroup* pGroup = nullptr;
  if (!columns.empty())
  {
    m_pData->SetInputLineMode(1);
    m_pData->SetWidthStratum(m_dSize);
    pGroup = m_pData->AddGeoColSecGroup();
    for (const CSmartBeamGeologicColSec* pEtt : columns)
      pGroup->AddGeoColSecKey(pEtt->GetKeyData());
    auto* pCell = new CSmartPieceGeoGroupCell;
    pCell->SetDataStd(m_pData);
    pCell->SetKeyData(pGroup->GetKey());
    m_pOrbent->GetFixedLt(OrbentFixedLt::Geology)->TakeLtEtt(pCell);
    pCell->Create();
    pCell->RecreateCallList(-1);
    pGroup->SetKeyEtt(pCell->GetKey());
    m_pManage->AddObjForNextAction(pCell);
    m_pManage->StartAction(kCmdActionCommit, "주상도그룹망 생성", 0);
  }
  return pGroup;
}

void CEasyInputRun::MakeStrata(CKsarGeologicColSecGroup* pGroup)
{
  const CKsarGeologicColSec* pTemplate = m_rec.GetGeoColSec();
  m_progress.SetPos(42, "토층면 생성");
  if (pGroup)
  {
    CStringArray keys;
    pGroup->GetArrKeyGeoColSec(keys);
    const CKsarGeologicColSec* pLast =
        keys.IsEmpty() ? nullptr : m_pData->GetGeoColSec(keys[keys.GetSize() - 1]);
    for (LONG d = 0; d < pTemplate->GetSizeBoring(); ++d)
    {
      CKsarGroundInfoStratumCell* pCell = m_pData->AddStratumCell(pGroup->GetKey());
      pGroup->AddStratumCellKey(pCell->GetKey());
      CString strNode;
      strNode.Format("%d", static_cast<int>(d + 1));
      for (INT_PTR i = 0; i < keys.GetSize(); ++i)
        pCell->AddGeoColSecNode(keys[i], strNode);
      const CBoringData* pLayer = pLast ? pLast->GetBoringDataEx()->GetBoringByIndex(d) : nullptr;
      pCell->SetTypeStratum(pLayer ? pLayer->m_nType : 0);
      auto* pEtt = new CSmartPieceStratumCell;
      pEtt->SetDataStd(m_pData);
      pEtt->SetKeyData(pCell->GetKey());
      pEtt->SetKeyGroup(pGroup->GetKey());
      CVxLtEntityItem* pItem = GetStratumLayerItem(*m_pOrbent, pCell->GetStratumType());
      (pItem ? pItem : m_pManage->GetRootItem())->TakeLtEtt(pEtt);
      pEtt->Create();
      pEtt->RecreateCallList(-1);
      pCell->SetKeyEtt(pEtt->GetKey());
      m_pManage->AddObjForNextAction(pEtt);
    }
    m_pManage->StartAction(kCmdActionCommit, "토층 생성", 0);
    if (auto* pGround = m_input.GetDialogAs<CInputLayoutGroundInfo>(12010))
      pGround->ArrangeStratum();
  }
}

void CEasyInputRun::MakeGroundWater(CKsarGeologicColSecGroup* pGroup)
{
  m_progress.SetPos(50, "지하수면 생성");
  if (pGroup && m_rec.m_bWater)
  {
    CStringArray keys;
    pGroup->GetArrKeyGeoColSec(keys);
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
      if (CKsarGeologicColSec* pColumn = m_pData->GetGeoColSec(keys[i]))
        pColumn->GetBoringDataEx()->m_dELWater = m_dTop - m_rec.m_dDepthWater;
    CPtrArray made;
    MakeGroundWaterCell(made, pGroup->GetKey(), m_pData, m_pManage);
    CVxLtEntityItem* pWaterItem = m_pOrbent->GetFixedLt(OrbentFixedLt::GroundWater);
    for (INT_PTR i = 0; i < made.GetSize(); ++i)
    {
      auto* pEtt = static_cast<CVxEntityObj*>(made[i]);
      if (pWaterItem)
        pWaterItem->TakeLtEtt(pEtt);
      m_pManage->AddObjForNextAction(pEtt);
    }
    if (!made.IsEmpty())
      m_pManage->StartAction(kCmdActionCommit, "지하수면 생성", 0);
    if (auto* pGround = m_input.GetDialogAs<CInputLayoutGroundInfo>(12010))
      pGround->RecreateGeoColSecEtt();
  }
}

void CEasyInputRun::MakeWalls()
{
  m_progress.SetPos(57, "흙막이벽 생성");
  CSmartBeamRetWallBit prototype;
  m_pManage->CreateEttsByDragDrop(m_input.GetRenderWnd(), m_faces, &prototype, m_rec.m_nTypeRetWall, 0);
}

void CEasyInputRun::MakeLevels(std::size_t nFrom)
{
  m_progress.SetPos(64, "지보단수 생성");
  double dDepth = 0.0;
  for (INT_PTR i = 0; i < m_rec.m_xyArrSppStep.GetSize(); ++i)
  {
    dDepth += m_rec.m_xyArrSppStep[i].x;
    if (static_cast<std::size_t>(i) < nFrom)
      continue;
    CKsarSppStep* pStep = m_pSite->AddDataSppStep(CString());
    pStep->SetElevation(m_dTop - dDepth);
    m_levelKeys.push_back(pStep->GetKey());
  }
  if (auto* pLevels = m_input.GetDialogAs<CInputLayoutSppStep>(12013))
    pLevels->CreateSppStepEtt();
}

void CEasyInputRun::MakeWales()
{
  m_progress.SetPos(71, "띠장 생성");
  auto* pWalePage = m_input.GetDialogAs<CInputLayoutWale>(12014);
  if (pWalePage)
  {
    pWalePage->RecommendWale();
    pWalePage->ApplyCutbackWale();
  }
}

void CEasyInputRun::MakeStruts()
{
  m_progress.SetPos(78, "버팀보 생성");
  // The arrangement flag: 1 when a pier corner kept the start half of the shorter wale.
  int nFlag = 0;
  for (auto& [pStep, wales] : LevelsOfKind(kLevelStrut))
  {
    const size_t t = wales.size();
    if (t % 2 != 0)
      continue;
    const size_t nStep = m_rec.m_nTempType == kEasySiteTwoSided ? 2 : 1;
    for (size_t u = 0; u < t; u += nStep)
    {
      CKsarWale* pA = wales[u];
      CKsarWale* pB = wales[(u + 1) % t];
      auto* pEttA = dynamic_cast<CSmartBeamWale*>(m_pManage->GetEtt(pA->GetKeyEtt()));
      auto* pEttB = dynamic_cast<CSmartBeamWale*>(m_pManage->GetEtt(pB->GetKeyEtt()));
      if (!pEttA || !pEttB)
      {
        CString strText;
        strText.Format("띠장 객체가 없어 버팀보를 만들 수 없습니다: %s",
                       (pEttA ? pB : pA)->GetName().GetString());
        ShowLayoutStatusText(strText);
        continue;
      }
      CTwVector a(pEttA->GetPositionStt(), pEttA->GetPositionEnd());
      CTwVector b(pEttB->GetPositionStt(), pEttB->GetPositionEnd());
      CDPoint P;
      if (m_bPier &&
          GetXyMatchLineAndLine(Plan(a.m_v1), Plan(a.m_v2 - a.m_v1), Plan(b.m_v1), Plan(b.m_v2 - b.m_v1), &P))
      {
        // The shorter wale keeps only its half nearer the corner, less a clearance.
        const BOOL bShorterB = PlanLength(a) >= PlanLength(b);
        CTwVector& c = bShorterB ? b : a;
        const CSmartBeamWale& cEtt = bShorterB ? *pEttB : *pEttA;
        const double dHalf = PlanLength(c) / 2 - kCornerClear;
        if ((Plan(c.m_v1) - P).GetLength() >= (Plan(c.m_v2) - P).GetLength())
        {
          nFlag = 0;
          c.m_v1 = c.m_v2 + cEtt.GetDirection(0) * dHalf;
        }
        else
        {
          nFlag = 1;
          c.m_v2 = c.m_v1 + cEtt.GetDirection(1) * dHalf;
        }
      }
      CTwVector* pFirst = &a;
      CTwVector* pSecond = &b;
      if (PlanLength(b) < PlanLength(a))
        std::swap(pFirst, pSecond);
      m_pSite->SetStandTypeSort(nFlag ? 2 : 0);
      m_pSite->SetStandTypeBase(1);
      m_pManage->SetTemp(m_pSite);
      if (auto* pAction = dynamic_cast<CCmdActSupportingStrut*>(m_pManage->CreateAction(kCmdActionStrut, 0)))
        pAction->CreateDataAndEtt(m_nSite, 0, *pFirst, *pSecond, pStep->GetKey(), pA->GetKey(), pB->GetKey());
      m_pManage->FinishAction();
    }
  }
  m_commitAndCutback("버팀보 생성");
}

void CEasyInputRun::MakeSingleSupports()
{
  const struct
  {
    LONG nKind;
    LONG nPos;
    const char* pszText;
  } singles[] = {{kLevelAnchor, 85, "앵커 생성"},
                 {kLevelRaker, 92, "레이커 생성"},
                 {kLevelRockBolt, 100, "록볼트 생성"}};
  for (const auto& single : singles)
  {
    m_progress.SetPos(single.nPos, single.pszText);
    for (auto& [pStep, wales] : LevelsOfKind(single.nKind))
      for (CKsarWale* pWale : wales)
      {
        m_pManage->SetTemp(m_pSite);
        const CString strWall = pWale->GetKeyRWall();
        const CString strStep = pWale->GetKeySppStep();
        if (single.nKind == kLevelAnchor)
        {
          if (auto* pAction = dynamic_cast<CCmdActSupportingEarthAnchor*>(
                  m_pManage->CreateAction(kCmdActionEarthAnchor, 0)))
          {
            pAction->CreateDataAndEtt(0, strWall, strStep, pWale->GetKey());
            pAction->TotalAction(pWale->GetKeyEtt());
          }
        }
        else if (single.nKind == kLevelRaker)
        {
          if (auto* pAction =
                  dynamic_cast<CCmdActSupportingRaker*>(m_pManage->CreateAction(kCmdActionRaker, 0)))
            pAction->CreateDataAndEtt(0, strWall, strStep, pWale->GetKey());
        }
        else if (auto* pAction =
                     dynamic_cast<CCmdActSupportingRockBolt*>(m_pManage->CreateAction(kCmdActionRockBolt, 0)))
        {
          pAction->CreateDataAndEtt(0, strWall, strStep, pWale->GetKey());
          pAction->TotalAction(pWale->GetKeyEtt());
        }
        m_pManage->FinishAction();
      }
    if (single.nKind == kLevelRaker)
      m_commitAndCutback("레이커 생성");
  }
}
} // namespace

void CInputBaseComposition::GenerateEasyInput()
{
  RunEasyInput(nullptr);
}

void CInputBaseComposition::PlaceEasyInputSupports(const std::vector<CString>& levelKeys)
{
  RunEasyInput(&levelKeys);
}

void CInputBaseComposition::RunEasyInput(const std::vector<CString>* pLevelKeys)
{
  CKsarEasyBaseTempConst* pRecord = GetRecord();
  CKsarObj* pSite = GetCurrentSite();
  CKsarDataStd* pData = GetDataStd();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  COrbentStd* pOrbent = pData ? pData->m_pOrbentStd : nullptr;
  if (!IsWizard() || !pRecord || !pSite || !pManage || !pOrbent)
    return;
  CVxHostProgressBar progress;
  progress.Start("객체 생성...");
  // The commands of the run act on this site.
  pManage->SetTemp(pSite);
  CEasyInputRun run(*m_pStd, *pRecord, *pSite, *pData, *pManage, *pOrbent, progress,
                    [this](const char* pszName) { CommitAndCutback(pszName); });
  if (!pLevelKeys)
  {
    run.MakeGroundSurfaces();
    run.MakeExcavationFaces();
    const std::vector<CSmartBeamGeologicColSec*> columns = run.MakeColumns();
    CKsarGeologicColSecGroup* pGroup = run.MakeColumnGroup(columns);
    run.MakeStrata(pGroup);
    run.MakeGroundWater(pGroup);
    run.MakeWalls();
    run.MakeLevels(0);
    run.MakeWales();
  }
  else
  {
    run.UseLevels(*pLevelKeys);
    // The record's levels beyond the site's get their levels and wales.
    if (static_cast<INT_PTR>(pLevelKeys->size()) < pRecord->m_xyArrSppStep.GetSize())
    {
      run.MakeLevels(pLevelKeys->size());
      run.MakeWales();
    }
  }
  run.MakeStruts();
  run.MakeSingleSupports();
  progress.Stop();
  // The run filed new items in the entity tree: the object tree shows them with their switches.
  ::SendMessage(::GetMainWindow(), WM_KSAR_LAYER_TREE_NOTIFY, KSAR_LT_NOTIFY_REBUILD_TREE, 0,
                CLtNotifyRecord{});
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
  {
    pRender->InvalidateAllWnd();
    if (!pLevelKeys)
      pRender->ZoomAll(1);
  }
}

void CInputBaseComposition::CommitAndCutback(const char* pszName)
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pManage || pManage->GetObjForNextActionCount() == 0)
    return;
  CPtrArray etts;
  for (INT_PTR i = 0; i < pManage->GetObjForNextActionCount(); ++i)
    etts.Add(pManage->GetObjForNextAction(i));
  // The cut-backs join the creation's step.
  CommitCreatedMembers(*pManage, pszName, [&](CCmdActBase& action) { ApplyCutbackEtts(&action, etts); });
}
