// Geological columns placed at picked points and column groups of picked columns.
#include "Commands/Actions/GroundActions.h"

#include "Commands/Actions/SurfaceHeight.h"
#include "Commands/GroundEntities.h"
#include "Commands/ModifyMembers.h"
#include "StructureLayout/GroundInfo/InputGroundStratum.h"

#include "BoringData.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundWaterLevel.h"
#include "Ground/KsarStratum.h"
#include "Member/EraseTakeOut.h"
#include "Member/SmartContainers.h"
#include "Command/Actions/CmdActHelpers.h"
#include "Root/KsarDataStd.h"
#include "Polygon/PolygonTriangulation.h"
#include "SmartEntityPiece.h"
#include "VxEttFace.h"
#include "VxLtEntityItem.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr const char* kColumnPrompt = "주상도 위치를 선택하십시오 (끝: Enter):";
constexpr const char* kGroupPrompt = "주상도를 차례로 선택하십시오 (끝: Enter):";

// Walks the tree depth first and appends the vertices of each face entity found below pItem. The
// entity of pItem itself is not looked at, so a caller passes the layer item and gets what hangs
// under it at any depth.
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

// Collects the faces under the topographic layer anew on each call and has GetSurfaceHeightAt find
// the height at x, y. Without a topographic layer it returns FALSE and leaves z as the caller set
// it.
BOOL GetNaturalGroundHeight(const CKsarDataStd& root, double x, double y, double& z)
{
  const CVxLtEntityItem* pItem =
      root.m_pOrbentStd ? root.m_pOrbentStd->GetFixedLt(OrbentFixedLt::Topographic) : nullptr;
  if (!pItem)
    return FALSE;
  std::vector<CVectorArray> faces;
  CollectFaces(pItem, faces);
  return GetSurfaceHeightAt(faces, x, y, z);
}

void CCmdActGround::Begin()
{
  m_pRoot = static_cast<CKsarDataStd*>(Manage().GetUserData());
  // The later steps of these actions use m_pOrbentStd, and the group action the geology layer too,
  // without testing them again. BeginPicks therefore runs only once all three are known to exist;
  // otherwise the action ends here with a message.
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

// Each point makes its own column and the prompt is shown again, so one run can place many
// columns.
void CCmdActGeoColumn::TakePoint(const CVector& pt)
{
  CKsarDataStd& root = Root();
  // The height of the picked point is the fallback: with no topographic layer the column top stays
  // at pt.z.
  double z = pt.z;
  GetNaturalGroundHeight(root, pt.x, pt.y, z);
  CKsarGeologicColSec* pColumn = root.AddGeoColSec();
  pColumn->m_dX = pt.x;
  pColumn->m_dY = pt.y;
  pColumn->GetBoringDataEx()->m_dELTop = z;
  // CreateGeoColSecObject is handed just the key and looks the column up through the root, so the
  // position and the top level are written before this call.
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

// Collects columns in pick order until Return. An entity of another type, a column entity without
// its column data and a column already picked are all turned down with the same message, and the
// list stays as it was.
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
  // Input-line mode needs two columns, otherwise three. With too few, TRUE is returned without
  // finishing, so the picks made so far are kept and more can be added.
  if (m_columns.size() < (root.IsInputLineMode() ? 2u : 3u))
  {
    ShowStatusText(kTooFewColumns);
    return TRUE;
  }
  CKsarGeologicColSecGroup* pGroup = root.AddGeoColSecGroup();
  // The keys go in by pick order, so the group holds its columns in the order the user chose them.
  for (const CSmartBeamGeologicColSec* pColumn : m_columns)
    pGroup->AddGeoColSecKey(pColumn->GetKeyData());
  // The cell entity gets its data root and group key, then its place in the geology layer, and
  // only then Create, which has no arguments and must find its group through what was set. The
  // group stores the entity's key afterwards, so the two refer to each other.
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

// ---- a ground-water cell -----------------------------------------------------------------------------

namespace
{
// Copies the group's keys, order kept, into a std::vector so that callers can use standard
// algorithms and range loops.
std::vector<CString> GroupColumnKeys(const CKsarGeologicColSecGroup& group)
{
  CStringArray keys;
  group.GetArrKeyGeoColSec(keys);
  std::vector<CString> out;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    out.push_back(keys[i]);
  return out;
}
} // namespace

// Gathers columns until they are exactly the columns of one existing group, then calls MakeCell
// and finishes without waiting for Return. Each pick is tried on a copy of the list, so a refused
// pick leaves m_keys and m_points unchanged and another column can be picked instead.
void CCmdActGroupColumns::TakeEntity(CSmartMemberEntity& ett, const CVector& ptOnAxis)
{
  auto* pColumn = dynamic_cast<CSmartBeamGeologicColSec*>(&ett);
  if (!pColumn || std::find(m_keys.begin(), m_keys.end(), pColumn->GetKeyData()) != m_keys.end())
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  std::vector<CString> picked = m_keys;
  picked.push_back(pColumn->GetKeyData());
  // The groups (by their cells) that hold every column picked; one with just those takes the cell.
  const size_t nNeeded = Root().IsInputLineMode() ? 2u : 3u;
  BOOL bPossible = FALSE;
  CPtrArray cells;
  Manage().GetEttsOfKind(kEttKindColumnGroupCell, cells);
  for (INT_PTR i = 0; i < cells.GetSize(); ++i)
  {
    // CPtrArray holds void pointers, so the element is first cast to the entity base type; the
    // dynamic_cast then checks for a real group cell.
    auto* pCell = dynamic_cast<CSmartPieceGeoGroupCell*>(static_cast<CVxEntityObj*>(cells[i]));
    CKsarGeologicColSecGroup* pGroup = pCell ? pCell->GetGroup() : nullptr;
    if (!pGroup)
      continue;
    const std::vector<CString> keys = GroupColumnKeys(*pGroup);
    if (!std::all_of(picked.begin(), picked.end(),
                     [&](const CString& k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); }))
      continue;
    // At least one group still holds every column picked, so a pick short of nNeeded can be kept
    // even though no cell is made yet.
    bPossible = TRUE;
    // The picked keys are distinct and all belong to the group, so equal counts mean the same set.
    // With nNeeded 3, picks A, B, C match a group of A, B, C but not one of A, B, C, D.
    if (picked.size() >= nNeeded && keys.size() == picked.size())
    {
      // The point is added before MakeCell so that points[k] belongs to keys[k]; the stratum cell
      // relies on this pairing.
      m_points.push_back(ptOnAxis);
      MakeCell(*pGroup, picked, m_points);
      Finish();
      return;
    }
  }
  // Refused when no group holds all the picks, or when enough columns are picked but no group
  // consists of just those.
  if (!bPossible || picked.size() >= nNeeded)
  {
    ShowStatusText("같은 주상도그룹의 주상도를 선택하십시오.");
    return;
  }
  m_keys = std::move(picked);
  m_points.push_back(ptOnAxis);
  m_arrPick.Add(ptOnAxis);
  Prompt(PickPrompt());
}

void CCmdActGroundWater::MakeCell(CKsarGeologicColSecGroup& group, const std::vector<CString>& keys,
                                  const std::vector<CVector>& points)
{
  (void)keys;
  (void)points;
  CKsarDataStd& root = Root();
  // What the cell changes besides itself: the group's and the level's cell lists, the columns'
  // water flags; a level made for it leaves with the step.
  std::vector<std::pair<CObject*, std::vector<BYTE>>> before;
  // The states are stored before MakeGroundWaterCell changes the members, and handed to
  // RecordChange after it. Storing them later would record the changed state as the old one.
  before.emplace_back(&group, StoreMemberBytes(group));
  for (const CString& strKey : GroupColumnKeys(group))
    if (CKsarGeologicColSec* pColumn = root.GetGeoColSec(strKey))
      before.emplace_back(pColumn, StoreMemberBytes(*pColumn));
  // Null when the site has no water level yet. That result is used again below to tell a level
  // made by this call from one that was already there.
  CKsarGroundWaterLevel* pLevel = root.GetGroundWater(root.GetFirstKeyGroundWater());
  if (pLevel)
    before.emplace_back(pLevel, StoreMemberBytes(*pLevel));
  CPtrArray made;
  MakeGroundWaterCell(made, group.GetKey(), &root, &Manage());
  for (auto& [pMember, bytes] : before)
    RecordChange(*pMember, std::move(bytes));
  // A level made for the cell leaves the map with the undo and comes back with the redo.
  if (!pLevel)
    if (CKsarGroundWaterLevel* pNew = root.GetGroundWater(root.GetFirstKeyGroundWater()))
    {
      // The undo and redo functions share this holder: undo moves the level out of the root into
      // it, redo moves it back. A unique_ptr captured directly could not be shared by both, hence
      // the shared_ptr around it.
      auto pKept = std::make_shared<std::unique_ptr<CKsarGroundWaterLevel>>();
      CKsarDataStd* pRoot = &root;
      AddUndoableChange(
          GetStep(), [pRoot, pKept, strKey = pNew->GetKey()] { *pKept = pRoot->TakeOutGroundWater(strKey); },
          [pRoot, pKept] { pRoot->PutBackGroundWater(std::move(*pKept)); });
    }
  CVxLtEntityItem* pItem = root.m_pOrbentStd->GetFixedLt(OrbentFixedLt::GroundWater);
  for (INT_PTR i = 0; i < made.GetSize(); ++i)
  {
    auto* pEtt = static_cast<CSmartPieceGroundWaterCell*>(made[i]);
    (pItem ? pItem : Manage().GetRootItem())->TakeLtEtt(pEtt);
    FileInStep(*pEtt);
  }
}

// ---- a stratum cell ----------------------------------------------------------------------------------

void CCmdActStratumCell::MakeCell(CKsarGeologicColSecGroup& group, const std::vector<CString>& keys,
                                  const std::vector<CVector>& points)
{
  CKsarDataStd& root = Root();
  // Taken before AddStratumCellKey below, so that undo returns the group to its cell list without
  // this cell.
  std::vector<BYTE> groupBefore = StoreMemberBytes(group);
  CKsarGroundInfoStratumCell* pCell = root.AddStratumCell(group.GetKey());
  group.AddStratumCellKey(pCell->GetKey());
  LONG nType = 0;
  for (size_t k = 0; k < keys.size(); ++k)
  {
    const CKsarGeologicColSec* pColumn = root.GetGeoColSec(keys[k]);
    if (!pColumn)
      continue;
    // The boundary nearest to the pick in height: 0 the top, n the bottom of layer n.
    LONG nNode = 0;
    // The strict comparison keeps the upper boundary on a tie. With boundaries at 10, 7 and 2 and
    // a pick at 5, the distances are 5, 2 and 3, so node 1 is chosen.
    for (LONG n = 1; n <= pColumn->GetSizeBoring(); ++n)
      if (std::fabs(pColumn->GetPosition(n).z - points[k].z) <
          std::fabs(pColumn->GetPosition(nNode).z - points[k].z))
        nNode = n;
    CString strNode;
    strNode.Format("%d", static_cast<int>(nNode));
    pCell->AddGeoColSecNode(keys[k], strNode);
    // The first picked column alone decides the stratum type. Node n stands for the layer above
    // it, index n - 1, and node 0 falls back to the top layer: nodes 0 and 1 both give index 0,
    // node 2 gives index 1. If no layer is found the type stays 0.
    if (k == 0)
      if (const CBoringData* pLayer =
              pColumn->GetBoringDataEx()->GetBoringByIndex(std::max<LONG>(nNode, 1) - 1))
        nType = pLayer->m_nType;
  }
  pCell->SetTypeStratum(nType);
  RecordChange(group, std::move(groupBefore));
  // The cell's stratum: the first of its class that continues it, as the ground page arranges the
  // cells, else a new one numbered after the class's strata; its group entity made when missing.
  CVxLtEntityItem* pItem = GetStratumLayerItem(*root.m_pOrbentStd, nType);
  // Without a layer item for this type the cell is put in no stratum, and its entity goes under
  // the root item further down.
  if (pItem)
  {
    CKsarStratum* pStratum = nullptr;
    LONG nLevels = 0;
    for (CKsarStratum& stratum : SmartItems<CKsarStratum>(root.m_mapStratum))
    {
      // Takes the highest level in use, not the number of strata, so gaps do not lead to a reused
      // number. Levels 0 and 2 give nLevels 3, and a new stratum is numbered 4.
      if (stratum.GetStratumType() == nType)
        nLevels = std::max(nLevels, stratum.GetIndexLevel() + 1);
      if (!pStratum && stratum.IsSharedCell(pCell))
        pStratum = &stratum;
    }
    std::vector<BYTE> stratumBefore;
    if (pStratum)
      stratumBefore = StoreMemberBytes(*pStratum);
    else
    {
      pStratum = NumberedStratum(root, nType, nLevels + 1);
      // A new stratum has no earlier state to return to, so the step keeps the whole object for
      // undo. stratumBefore stays empty, which marks this case below.
      GetStep().AddAddedCompanion(KeepAddedForUndo(*pStratum));
    }
    pStratum->AddCellKey(pCell->GetKey());
    BOOL bMade = FALSE;
    if (CSmartPieceStratum* pStratumEtt = StratumEntity(*root.m_pOrbentStd, Manage(), root, *pStratum, bMade))
    {
      // A group entity that already existed is not filed, since this step did not add it.
      if (bMade)
        FileLayerItemInStep(pStratumEtt->GetKey());
      // From here on the stratum's entity is the parent, so the cell hangs under its stratum and
      // not directly under the layer.
      pItem = pStratumEtt;
    }
    // An existing stratum's change (the cell, an entity key of a group entity made now).
    if (!stratumBefore.empty())
      RecordChange(*pStratum, std::move(stratumBefore));
  }
  auto* pEtt = new CSmartPieceStratumCell;
  pEtt->SetDataStd(&root);
  pEtt->SetKeyData(pCell->GetKey());
  pEtt->SetKeyGroup(group.GetKey());
  (pItem ? pItem : Manage().GetRootItem())->TakeLtEtt(pEtt);
  pEtt->Create();
  pCell->SetKeyEtt(pEtt->GetKey());
  FileInStep(*pEtt);
}

// ---- ground faces and obstacles by their outline ------------------------------------------------------

namespace
{
constexpr VxEttKind kNaturalGroundKind = static_cast<VxEttKind>(129);
constexpr VxEttKind kExcavationGroundKind = static_cast<VxEttKind>(130);
constexpr const char* kPieceItemName = "Exterior";

// Looks at direct children only. A null item gives null, so callers can pass a layer that was not
// found.
CVxLtEntityItem* ChildNamed(CVxLtEntityItem* pItem, const char* pszName)
{
  for (CVxLtEntityItem* p = pItem ? pItem->GetChildItem() : nullptr; p; p = p->GetNextSiblingItem())
    if (p->GetLtName() == pszName)
      return p;
  return nullptr;
}
} // namespace

BOOL CCmdActGroundOutline::IsObstacle() const
{
  return PieceKind() == kEttKindObstacle;
}

// The entity kind set on the action decides first. Only when it is none of the three kinds does
// the action name count, and any name other than the two tested here means natural ground.
VxEttKind CCmdActGroundOutline::PieceKind() const
{
  for (VxEttKind kind : {kNaturalGroundKind, kExcavationGroundKind, kEttKindObstacle})
    if (GetEttKind() == kind)
      return kind;
  if (GetActionName() == "Utility")
    return kEttKindObstacle;
  return GetActionName() == "DesignedGroud" ? kExcavationGroundKind : kNaturalGroundKind;
}

// Finds the parent for the new piece: the action's parent item, else the first operand that is a
// tree item, else the fixed layer of the piece kind, else the root item. Ground faces go one level
// deeper when that item has a child named as kPieceItemName; obstacles do not.
CVxLtEntityItem* CCmdActGroundOutline::TargetItem() const
{
  CVxLtEntityItem* pItem = GetParentItem();
  for (INT_PTR i = 0; !pItem && i < GetOperandCount(); ++i)
    pItem = dynamic_cast<CVxLtEntityItem*>(GetOperand(i));
  const CKsarDataStd* pRoot = static_cast<const CKsarDataStd*>(Manage().GetUserData());
  const COrbentStd* pOrbent = pRoot ? pRoot->m_pOrbentStd : nullptr;
  const VxEttKind kind = PieceKind();
  if (!pItem && pOrbent)
    pItem = pOrbent->GetFixedLt(kind == kEttKindObstacle     ? OrbentFixedLt::Obstacle
                                : kind == kNaturalGroundKind ? OrbentFixedLt::Topographic
                                                             : OrbentFixedLt::Designed);
  if (kind != kEttKindObstacle)
    if (CVxLtEntityItem* pExterior = ChildNamed(pItem, kPieceItemName))
      return pExterior;
  return pItem ? pItem : Manage().GetRootItem();
}

// Puts the finished piece in the tree and records its key in the step, so one undo removes it. The
// vertices and triangles must be complete before this call, because the draw lists are rebuilt
// here.
void CCmdActGroundOutline::MakePiece(CSmartEntityPiece* pPiece, const CString& strName)
{
  CVxLtEntityItem* pItem = TargetItem();
  pItem->TakeLtEtt(pPiece, strName);
  GetStep().AddAddedKey(pPiece->GetKey());
  pPiece->RecreateCallList(-1);
  m_bMade = TRUE;
}

// A ground face is made at once from the corners. An obstacle also needs two levels, so its
// outline is only stored here and TakeNumber builds the piece.
BOOL CCmdActGroundOutline::MakeFromOutline(const CVectorArray& corners)
{
  m_arrOutline = corners;
  if (IsObstacle())
  {
    Prompt("지장물 상단 EL.(m):", TRUE);
    return TRUE;
  }
  // One face over the outline, triangulated in plan so an outline that is not convex stays inside.
  std::vector<CVector> pts, plan;
  for (INT_PTR i = 0; i < corners.GetSize(); ++i)
  {
    // pts keeps the picked heights and plan has them flattened. Both have the same order, so the
    // triangle indices found in plan fit the vertices added from pts.
    pts.push_back(corners[i]);
    plan.emplace_back(corners[i].x, corners[i].y, 0.0);
  }
  auto* pPiece = new CSmartEntityPiece(PieceKind());
  pPiece->Clear();
  for (const CVector& p : pts)
    pPiece->AddVertex(p);
  for (const auto& t : TriangulatePolygon(plan))
    pPiece->AddTriangle(t[0], t[1], t[2]);
  MakePiece(pPiece, PieceKind() == kNaturalGroundKind ? "원지반면" : "굴착지반면");
  return TRUE;
}

// The first number is the top level and the second the bottom, told apart by m_bHaveTop. A refused
// bottom keeps the top, so only the bottom has to be entered again.
void CCmdActGroundOutline::TakeNumber(double dValue)
{
  if (!m_bHaveTop)
  {
    m_dTop = dValue;
    m_bHaveTop = TRUE;
    Prompt("지장물 하단 EL.(m):", TRUE);
    return;
  }
  // Written as a negated less-than so that a NaN is refused as well as a bottom too close to the
  // top or above it.
  if (!(dValue < m_dTop - kMinMemberLength))
  {
    ShowStatusText("지장물 하단 EL.은 상단 EL.보다 낮아야 합니다.");
    return;
  }
  // The prism: the outline at the top, then at the bottom; both caps triangulated in plan and a
  // rectangle for every side.
  const INT_PTR n = m_arrOutline.GetSize();
  std::vector<CVector> plan;
  for (INT_PTR i = 0; i < n; ++i)
    plan.emplace_back(m_arrOutline[i].x, m_arrOutline[i].y, 0.0);
  auto* pPiece = new CSmartEntityPiece(kEttKindObstacle);
  pPiece->Clear();
  // The picked corner heights are dropped: the top ring gets indices 0 to n - 1 and the bottom
  // ring n to 2n - 1, both level. Corner i of the top therefore lies above corner m + i of the
  // bottom.
  for (const double z : {m_dTop, dValue})
    for (const CVector& p : plan)
      pPiece->AddVertex(CVector(p.x, p.y, z));
  const LONG m = static_cast<LONG>(n);
  for (const auto& t : TriangulatePolygon(plan))
  {
    pPiece->AddTriangle(t[0], t[1], t[2]);
    // The last two indices are swapped so that the bottom cap winds opposite to the top one.
    pPiece->AddTriangle(m + t[0], m + t[2], m + t[1]);
  }
  for (LONG i = 0; i < m; ++i)
  {
    // The remainder closes the ring. With four corners, side 3 joins corner 3 to corner 0 and
    // gives the triangles 3, 0, 4 and 3, 4, 7.
    const LONG j = (i + 1) % m;
    pPiece->AddTriangle(i, j, m + j);
    pPiece->AddTriangle(i, m + j, m + i);
  }
  // Counted before MakePiece, which would otherwise add the new piece to the count. With two
  // obstacles directly under the item the new one gets number 3.
  int nObstacles = 0;
  CVxLtEntityItem* pItem = TargetItem();
  for (CVxLtEntityItem* p = pItem->GetChildItem(); p; p = p->GetNextSiblingItem())
    nObstacles += p->GetEntity() && p->GetEntity()->GetEttKind() == kEttKindObstacle ? 1 : 0;
  CString strName;
  strName.Format("지장물%d", nObstacles + 1);
  MakePiece(pPiece, strName);
  Finish();
}

// Each factory call builds a new action object, so picks, outlines and levels held in the members
// do not carry over from one run to the next.
void RegisterGroundActions()
{
  RegisterCmdAction(kCmdActionGroundOutline, [] { return std::make_unique<CCmdActGroundOutline>(); });
  RegisterCmdAction(kCmdActionStratumCell, [] { return std::make_unique<CCmdActStratumCell>(); });
  RegisterCmdAction(kCmdActionGroundWater, [] { return std::make_unique<CCmdActGroundWater>(); });
  RegisterCmdAction(kCmdActionGeoColumn, [] { return std::make_unique<CCmdActGeoColumn>(); });
  RegisterCmdAction(kCmdActionGeoGroup, [] { return std::make_unique<CCmdActGeoGroup>(); });
}
