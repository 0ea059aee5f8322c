// Geological columns placed at picked points and column groups of picked columns.
#include "Commands/Actions/GroundActions.h"

#include "Commands/Actions/SurfaceHeight.h"
#include "Commands/GroundEntities.h"

#include "BoringData.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Root/KsarDataStd.h"
#include "VxEttFace.h"
#include "VxLtEntityItem.h"

#include <algorithm>

namespace
{
constexpr const char* kColumnPrompt = "주상도 위치를 선택하십시오 (끝: Enter):";
constexpr const char* kGroupPrompt = "주상도를 차례로 선택하십시오 (끝: Enter):";

void CollectFaces(const CVxLtEntityItem* pItem, std::vector<CVectorArray>& out)
{
  for (const CVxLtEntityItem* p = pItem->GetChildItem(); p; p = p->GetNextSiblingItem())
  {
    if (const auto* pFace = dynamic_cast<const CVxEttFace*>(p->GetEntity()))
      out.push_back(pFace->GetVertexArray());
    CollectFaces(p, out);
  }
}
} // namespace

BOOL GetNaturalGroundHeight(const CKsarDataStd& root, double x, double y, double& z)
{
  const CVxLtEntityItem* pItem = root.m_pOrbentStd ? root.m_pOrbentStd->GetFixedLt(OrbentFixedLt::Topographic) : nullptr;
  if (!pItem)
    return FALSE;
  std::vector<CVectorArray> faces;
  CollectFaces(pItem, faces);
  return GetSurfaceHeightAt(faces, x, y, z);
}

void CCmdActGround::Begin()
{
  m_pRoot = static_cast<CKsarDataStd*>(Manage().GetUserData());
  if (!m_pRoot || !m_pRoot->m_pOrbentStd || !m_pRoot->m_pOrbentStd->GetFixedLt(OrbentFixedLt::Geology))
  {
    ShowStatusText(kNoGround);
    Finish();
    return;
  }
  BeginPicks();
}

// ---- columns -----------------------------------------------------------------------------------------

void CCmdActGeoColumn::BeginPicks()
{
  Prompt(kColumnPrompt);
}

void CCmdActGeoColumn::TakePoint(const CVector& pt)
{
  CKsarDataStd& root = Root();
  double z = pt.z;
  GetNaturalGroundHeight(root, pt.x, pt.y, z);
  CKsarGeologicColSec* pColumn = root.AddGeoColSec();
  pColumn->m_dX = pt.x;
  pColumn->m_dY = pt.y;
  pColumn->GetBoringDataEx()->m_dELTop = z;
  if (CSmartBeamGeologicColSec* pEtt = CreateGeoColSecObject(*root.m_pOrbentStd, root, pColumn->GetKey()))
    FileInStep(*pEtt);
  m_arrPick.Add(pt);
  Prompt(kColumnPrompt);
}

// ---- a column group ----------------------------------------------------------------------------------

void CCmdActGeoGroup::BeginPicks()
{
  Prompt(kGroupPrompt);
}

void CCmdActGeoGroup::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  auto* pColumn = dynamic_cast<CSmartBeamGeologicColSec*>(&ett);
  if (!pColumn || !pColumn->GetGeoColSec() ||
      std::find(m_columns.begin(), m_columns.end(), pColumn) != m_columns.end())
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  m_columns.push_back(pColumn);
  m_arrPick.Add(ptOnAxis);
  Prompt(kGroupPrompt);
}

BOOL CCmdActGeoGroup::OnReturn()
{
  if (IsFinished())
    return FALSE;
  CKsarDataStd& root = Root();
  if (m_columns.size() < (root.IsInputLineMode() ? 2u : 3u))
  {
    ShowStatusText(kTooFewColumns);
    return TRUE;
  }
  CKsarGeologicColSecGroup* pGroup = root.AddGeoColSecGroup();
  for (const CSmartBeamGeologicColSec* pColumn : m_columns)
    pGroup->AddGeoColSecKey(pColumn->GetKeyData());
  auto* pCell = new CSmartPieceGeoGroupCell;
  pCell->SetDataStd(&root);
  pCell->SetKeyData(pGroup->GetKey());
  root.m_pOrbentStd->GetFixedLt(OrbentFixedLt::Geology)->TakeLtEtt(pCell);
  pCell->Create();
  pGroup->SetKeyEtt(pCell->GetKey());
  FileInStep(*pCell);
  Finish();
  return TRUE;
}

void RegisterGroundActions()
{
  RegisterCmdAction(kCmdActionGeoColumn, [] { return std::make_unique<CCmdActGeoColumn>(); });
  RegisterCmdAction(kCmdActionGeoGroup, [] { return std::make_unique<CCmdActGeoGroup>(); });
}
