// Retaining-wall segments over excavation-wall faces and the side piles of their walls: the face
// rows, the segment and side-pile entities, the wall-type drop and the two layout actions.
#include "Commands/RetWallLayout.h"

#include "Commands/ExcavationWallPiece.h"
#include "Commands/WallEntities.h"

#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdManage.h"
#include "Member/EraseTakeOut.h"
#include "Member/KsarSmartData.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/MemberCatalogue.h"
#include "VxLtEntityItem.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
// Lays wall segments over excavation faces and places the side piles of their walls. A face's
// boundary is split into an upper and a lower row, optionally clipped to a range, and stored in a
// new segment; the side piles follow once a wall has its segments. A dropped type queues the new
// entities and commits them as one step, while the layout actions first take the old members out
// and put the new ones into their own step. New members are filed with their entities, so undo
// removes both.
constexpr double kPlanTol = 1e-6;    // m, points this near in plan stand at one plan end
constexpr double kVerticalNz = 1e-5; // a face normal with a larger z is not vertical
constexpr const char* kCreateRetWall = "Create RetWall";

// The chain of boundary indexes from i to j, walking by the step (+1 or -1), ends included.
std::vector<INT_PTR> ChainOf(INT_PTR n, INT_PTR i, INT_PTR j, INT_PTR nStep)
{
  std::vector<INT_PTR> chain{i};
  for (INT_PTR k = i; k != j;)
  {
    // Adding n keeps the index from going negative when walking back: with n = 4, index 0 and step
    // -1 give 3.
    k = (k + nStep + n) % n;
    chain.push_back(k);
  }
  return chain;
}

// The chain from i to j that does not pass through the avoided indexes (other than its ends).
std::vector<INT_PTR> ChainAvoiding(INT_PTR n, INT_PTR i, INT_PTR j, INT_PTR nAvoid1, INT_PTR nAvoid2)
{
  for (INT_PTR nStep : {INT_PTR(1), INT_PTR(-1)})
  {
    std::vector<INT_PTR> chain = ChainOf(n, i, j, nStep);
    // Leaves out both ends of the chain, so i and j must differ; a chain of one index would give a
    // reversed range.
    const bool bBlocked = std::any_of(chain.begin() + 1, chain.end() - 1,
                                      [&](INT_PTR k) { return k == nAvoid1 || k == nAvoid2; });
    if (!bBlocked)
      return chain;
  }
  return {};
}

// Gives -1 for a site without a data root or not listed in it.
LONG SiteIndex(const CKsarObj& site)
{
  const CKsarDataStd* pData = site.GetDataStd();
  for (INT_PTR i = 0; pData && i < pData->GetTempObjSize(); ++i)
    if (pData->GetTempObj(i) == &site)
      return static_cast<LONG>(i);
  return -1;
}

// The catalogue record of a wall type, or null.
const CKsarDBRetainingWall* WallType(const CKsarObj& site, LONG nIndex)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(&site);
  return pDB && nIndex >= 0 ? pDB->GetRetainingWall(nIndex, 0) : nullptr;
}

// The faces of the group that belong to walls of the site, with their walls.
std::vector<std::pair<CSmartPieceExcavationWall*, CKsarRetainingWall*>> FacesWithWalls(const CPtrArray& group,
                                                                                       const CKsarObj& site)
{
  std::vector<std::pair<CSmartPieceExcavationWall*, CKsarRetainingWall*>> out;
  for (INT_PTR i = 0; i < group.GetSize(); ++i)
    if (auto* pFace = dynamic_cast<CSmartPieceExcavationWall*>(static_cast<CVxEntityObj*>(group[i])))
      if (CKsarRetainingWall* pWall = GetFaceWall(*pFace);
          pWall && pFace->GetTempObj() == static_cast<const CObject*>(&site))
        out.emplace_back(pFace, pWall);
  return out;
}

// The plan direction of the wall from its first to its last upper basic point; the face's own
// when the wall has none.
CVector LayoutDirection(const CKsarRetainingWall& wall, const CSmartPieceExcavationWall& face)
{
  const CVectorArray& pts = wall.GetArrBasicPosUpper();
  // Only the first and last points count, so a bent wall gets the direction of its chord. A wall
  // whose ends coincide in plan falls through to the face.
  if (pts.GetSize() >= 2)
  {
    CVector d = pts.GetAt(pts.GetSize() - 1) - pts.GetAt(0);
    d.z = 0.0;
    if (d.GetLength() > kPlanTol)
      return d.Normalized();
  }
  const CVector n = face.GetNormal(0);
  // The normal turned by 90 degrees in plan: a normal of (0, -1, 0) gives the direction (1, 0, 0).
  // A normal without a plan part falls back to the x axis.
  const CVector h(-n.y, n.x, 0.0);
  return h.GetLength() > kPlanTol ? h.Normalized() : CVector(1.0, 0.0, 0.0);
}

// Puts the new entities into the action's step under the site's item, each member with its entity,
// so that the undo takes the new members out again.
void AddToStep(CCmdActBase& action, CKsarObj& site, std::vector<std::unique_ptr<CSmartMemberEntity>>& etts)
{
  CVxLtEntityItem* pParent = site.GetLtItem() ? site.GetLtItem() : action.GetManage()->GetRootItem();
  for (std::unique_ptr<CSmartMemberEntity>& pEtt : etts)
  {
    // The member is fetched while the pointer still holds the entity; the release below hands the
    // entity over to the tree item.
    if (auto* pMember = dynamic_cast<CKsarSmartData*>(pEtt->GetSyncData()))
      action.GetStep().AddAddedCompanion(KeepAddedForUndo(*pMember));
    CVxLtEntityItem* pItem = pParent->TakeLtEtt(pEtt.release());
    action.GetStep().AddAddedKey(pItem->GetKey());
  }
  etts.clear();
}

// Every member of the map taken out into the action's step: a member with an entity together with
// it through the manager's erase hook, one without alone.
template <class Member> void EraseMembersOf(CCmdActBase& action, const CMapStringToPtr& map)
{
  CCmdManage* pManage = action.GetManage();
  // Members are collected first and taken out afterwards, because a member that leaves its owner
  // map during the walk would upset the map position.
  std::vector<CVxEntityObj*> etts;
  std::vector<Member*> bare;
  CString strKey;
  void* pValue = nullptr;
  for (POSITION pos = map.GetStartPosition(); pos;)
  {
    map.GetNextAssoc(pos, strKey, pValue);
    auto* pMember = static_cast<Member*>(pValue);
    if (CVxEntityObj* pEtt = pManage->GetEtt(pMember->GetKeyEtt()))
      etts.push_back(pEtt);
    else
      bare.push_back(pMember);
  }
  const CmdEraseHook& hook = pManage->GetEraseHook();
  for (CVxEntityObj* pEtt : etts)
  {
    // The hook reads the entity and its member, so it has to run before RemoveItem takes the
    // entity away. Its companion is what lets undo put the member back.
    if (hook && pEtt->GetSyncData())
      if (CCmdCompanion companion = hook(*pEtt); companion.pObject)
        action.GetStep().AddCompanion(std::move(companion));
    action.GetStep().RemoveItem(pEtt);
  }
  for (Member* pMember : bare)
    if (CCmdCompanion companion = TakeOutForErase(*pMember); companion.pObject)
      action.GetStep().AddCompanion(std::move(companion));
}

} // namespace

// ---- face rows -------------------------------------------------------------------------------------

BOOL GetFaceRows(const CVectorArray& boundary, const CVector& vDir, CVectorArray& upper, CVectorArray& lower)
{
  upper.RemoveAll();
  lower.RemoveAll();
  const INT_PTR n = boundary.GetSize();
  // Fewer than three points have no plane, and a sloping or level face has no upper and lower row
  // in this sense.
  if (n < 3 || std::fabs(boundary.GetPolygonNormal(0).z) > kVerticalNz)
    return FALSE;
  std::vector<double> along(static_cast<std::size_t>(n));
  // Each point is reduced to its distance along vDir, so the plan ends of the face are simply the
  // smallest and largest values.
  for (INT_PTR i = 0; i < n; ++i)
    along[static_cast<std::size_t>(i)] = boundary.GetAt(i).x * vDir.x + boundary.GetAt(i).y * vDir.y;
  const double dMin = *std::min_element(along.begin(), along.end());
  const double dMax = *std::max_element(along.begin(), along.end());
  // Seen along vDir the face has no width, for instance when the direction is at right angles to
  // it.
  if (dMax - dMin <= kPlanTol)
    return FALSE;
  // The highest and the lowest boundary point at a plan end.
  auto endPoint = [&](double dAt, BOOL bTop)
  {
    INT_PTR nBest = -1;
    // Both corners of an upright side lie within kPlanTol of the same plan end, and bTop decides
    // which of them is taken.
    for (INT_PTR i = 0; i < n; ++i)
      if (std::fabs(along[static_cast<std::size_t>(i)] - dAt) <= kPlanTol &&
          (nBest < 0 || (bTop ? boundary.GetAt(i).z > boundary.GetAt(nBest).z
                              : boundary.GetAt(i).z < boundary.GetAt(nBest).z)))
        nBest = i;
    return nBest;
  };
  // Example along x: corners (0, 0), (6, 0), (6, -4), (0, -4) in x and z give sTop 0, sBot 3, eTop
  // 1 and eBot 2. The upper row is then 0-1 and the lower one 3-2, since walking 3-0-1-2 would
  // pass the top corners.
  const INT_PTR sTop = endPoint(dMin, TRUE), sBot = endPoint(dMin, FALSE);
  const INT_PTR eTop = endPoint(dMax, TRUE), eBot = endPoint(dMax, FALSE);
  // Where a side shrinks to one point, top and bottom share an index and there is nothing to avoid
  // at that end; -1 matches no index.
  const std::vector<INT_PTR> top =
      ChainAvoiding(n, sTop, eTop, sBot == sTop ? -1 : sBot, eBot == eTop ? -1 : eBot);
  const std::vector<INT_PTR> bottom =
      ChainAvoiding(n, sBot, eBot, sTop == sBot ? -1 : sTop, eTop == eBot ? -1 : eTop);
  // An empty chain means both ways round pass an avoided corner. The outputs are still empty here,
  // as nothing has been added yet.
  if (top.size() < 2 || bottom.size() < 2)
    return FALSE;
  // Both rows run from the low to the high end along vDir, whichever way round the boundary was
  // drawn.
  for (INT_PTR i : top)
    upper.Add(boundary.GetAt(i));
  for (INT_PTR i : bottom)
    lower.Add(boundary.GetAt(i));
  return TRUE;
}

CVectorArray ClipRowBetween(const CVectorArray& row, const CVector& vDir, const CVector& vStt,
                            const CVector& vEnd)
{
  auto at = [&vDir](const CVector& p) { return p.x * vDir.x + p.y * vDir.y; };
  // The limits are sorted, so vStt and vEnd may come in either order.
  const double dLow = std::min(at(vStt), at(vEnd)), dHigh = std::max(at(vStt), at(vEnd));
  CVectorArray out;
  for (INT_PTR i = 0; i < row.GetSize(); ++i)
  {
    const CVector p = row.GetAt(i);
    const double a = at(p);
    if (i > 0)
    {
      // The piece from the previous point is cut where it passes a limit.
      const CVector q = row.GetAt(i - 1);
      const double b = at(q);
      // The limit met first is handled first, so cut points stay in walking order. A row from 0 to
      // 10 with limits 3 and 7 is cut at 0.3 and 0.7 of its length, which leaves the piece 3-7.
      // The strict sign test skips a point exactly on a limit, which the test below adds, and it
      // also rules out a division by zero.
      for (double dLimit : {b < a ? dLow : dHigh, b < a ? dHigh : dLow})
        if ((b - dLimit) * (a - dLimit) < 0.0)
          out.Add(q + (p - q) * ((dLimit - b) / (a - b)));
    }
    if (a >= dLow - kPlanTol && a <= dHigh + kPlanTol)
      out.Add(p);
  }
  // A row that merely touches the range leaves one point, which is no row.
  if (out.GetSize() < 2)
    out.RemoveAll();
  return out;
}

// ---- faces and walls ------------------------------------------------------------------------------

CKsarRetainingWall* GetFaceWall(const CSmartPieceExcavationWall& face)
{
  const auto* pSite = dynamic_cast<const CKsarObj*>(face.GetTempObj());
  // An empty key is refused, because it would match a wall that has no entity key either.
  if (!pSite || face.GetKeyEttRWall().IsEmpty())
    return nullptr;
  CStringArray keys;
  pSite->GetArrKeyRetWall(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (CKsarRetainingWall* pWall = pSite->GetRetainingWall(keys[i]);
        pWall && pWall->GetKeyEtt() == face.GetKeyEttRWall())
      return pWall;
  return nullptr;
}

// Walks the tree below the site's item, so faces filed elsewhere are not found, and a site without
// an item has none.
std::vector<CSmartPieceExcavationWall*> GetSiteExcavationFaces(const CKsarObj& site)
{
  std::vector<CSmartPieceExcavationWall*> faces;
  const CVxLtEntityItem* pItem = site.GetLtItem();
  if (!pItem)
    return faces;
  CPtrList list;
  pItem->GetListEntitiesBelow(list);
  for (POSITION pos = list.GetHeadPosition(); pos;)
    if (auto* pFace = dynamic_cast<CSmartPieceExcavationWall*>(static_cast<CVxEntityObj*>(list.GetNext(pos))))
      faces.push_back(pFace);
  return faces;
}

CSmartPieceExcavationWall* FindExcavationFace(const CKsarObj& site, const CString& strKey)
{
  // An empty key finds nothing.
  for (CSmartPieceExcavationWall* pFace : GetSiteExcavationFaces(site))
    if (!strKey.IsEmpty() && pFace->GetKey() == strKey)
      return pFace;
  return nullptr;
}

// ---- preparation of a drop -------------------------------------------------------------------------

BOOL SetRetWallDataNormalMode(CSmartBeamRetWallBit& prototype, const CPtrArray& group, CKsarObj* pSite)
{
  CRetWallLayoutRequest& request = prototype.GetLayoutRequest();
  // Starts from a fresh request, so no range or spacing of an earlier drop remains.
  // SetRetWallDataBeforeCreate must therefore be called after this, or its spacing is lost.
  request = CRetWallLayoutRequest{};
  request.pSite = pSite;
  return pSite && !FacesWithWalls(group, *pSite).empty();
}

BOOL SetRetWallDataLineMode(CSmartBeamRetWallBit& prototype, const CPtrArray& group, CKsarObj* pSite,
                            const CVector& vStt, const CVector& vEnd)
{
  // Runs first because it resets the request; the range set below would otherwise be wiped.
  if (!SetRetWallDataNormalMode(prototype, group, pSite))
    return FALSE;
  CRetWallLayoutRequest& request = prototype.GetLayoutRequest();
  request.bRange = TRUE;
  request.vStt = vStt;
  request.vEnd = vEnd;
  return TRUE;
}

void SetRetWallDataBeforeCreate(CSmartBeamRetWallBit& prototype, double dSpacingMM)
{
  // A value of 0 or less makes PlaceSidePiles use the spacing of the wall type.
  prototype.GetLayoutRequest().dSidePileSpacing = dSpacingMM;
}

// ---- segments and side piles ---------------------------------------------------------------------

std::unique_ptr<CSmartBeamRetWallBit> LayOutSegment(const CRetWallLayoutRequest& request, LONG nIndex,
                                                    CSmartPieceExcavationWall& face)
{
  CKsarObj* pSite = request.pSite;
  CKsarRetainingWall* pWall = GetFaceWall(face);
  if (!pSite || !pWall)
    return nullptr;
  const CVector vDir = LayoutDirection(*pWall, face);
  CVectorArray boundary, upper, lower;
  face.GetArrayBoundary(boundary);
  if (!GetFaceRows(boundary, vDir, upper, lower))
    return nullptr;
  if (request.bRange)
  {
    // Both rows are clipped to the same limits, and a face outside the range in either row gets no
    // segment.
    upper = ClipRowBetween(upper, vDir, request.vStt, request.vEnd);
    lower = ClipRowBetween(lower, vDir, request.vStt, request.vEnd);
    if (upper.GetSize() < 2 || lower.GetSize() < 2)
      return nullptr;
  }
  // Added only after all checks have passed, so a refused face leaves no empty segment in the
  // wall.
  CKsarRetainingWallBit* pBit = pWall->AddBit();
  pBit->SetIdxDB(nIndex);
  pBit->SetBoundaryUpper(upper);
  pBit->SetBoundaryLower(lower);
  // The whole face boundary is kept, even when the two rows were clipped to a range.
  pBit->SetBoundaryExcvWall(boundary);
  pBit->SetProtrusion(pSite->GetRetWProtrusion());
  pBit->SetUnderDepth(pSite->GetRetWUnderDepth());
  pBit->SetAddDistStt(pSite->m_dRetWAddDistStt);
  pBit->SetAddDistEnd(pSite->m_dRetWAddDistEnd);
  // The layout action reads this index back when it lays the wall out again.
  pWall->SetIdxDBLast(nIndex);
  auto pEtt = std::make_unique<CSmartBeamRetWallBit>();
  pEtt->SetTempObj(pSite);
  pEtt->SetKeyFace(face.GetKey());
  pEtt->Create(pBit->GetKey());
  // The entity was created with the segment's key, and the segment now gets the entity's key, so
  // each can find the other.
  pBit->SetKeyEtt(pEtt->GetKey());
  return pEtt;
}

std::vector<std::unique_ptr<CSmartMemberEntity>> PlaceSidePiles(CKsarObj& site, CKsarRetainingWall& wall,
                                                                double dSpacingMM)
{
  CKsarDataStd* pData = site.GetDataStd();
  const CKsarDBRetainingWall* pType = wall.GetDBDataLast();
  if (!pData || !pType)
    return {};
  // A given spacing is already in mm, while the type's is in m: 0 with a type spacing of 1.8 gives
  // 1800.
  pData->SetDataDefaultSidePile(SiteIndex(site), wall.GetKey(),
                                dSpacingMM > 0.0 ? dSpacingMM : pType->m_dSpace * kMmPerM);
  return MakeSidePileEntities(site, wall);
}

std::vector<std::unique_ptr<CSmartMemberEntity>> MakeSidePileEntities(CKsarObj& site,
                                                                      CKsarRetainingWall& wall)
{
  std::vector<std::unique_ptr<CSmartMemberEntity>> etts;
  CStringArray keys;
  wall.GetSortedSidePileKeyArray(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    CKsarSidePile* pPile = wall.GetSidePile(keys[i]);
    // Piles that already have an entity are passed over, so a second call makes entities just for
    // piles added since.
    if (!pPile || !pPile->GetKeyEtt().IsEmpty())
      continue;
    auto pEtt = std::make_unique<CSmartBeamSidePile>();
    pEtt->SetTempObj(&site);
    pEtt->Create(keys[i]);
    pPile->SetKeyEtt(pEtt->GetKey());
    etts.push_back(std::move(pEtt));
  }
  return etts;
}

void CommitNewEntities(CCmdManage& manage, CKsarObj& site,
                       std::vector<std::unique_ptr<CSmartMemberEntity>>& etts, const char* pszName,
                       BOOL bNewMembers)
{
  if (etts.empty())
    return;
  std::vector<CKsarSmartData*> members;
  for (std::unique_ptr<CSmartMemberEntity>& pEtt : etts)
  {
    // The members are noted before the release below, since the pointers in etts are empty
    // afterwards. With bNewMembers FALSE the step gets no member companions.
    if (auto* pMember = dynamic_cast<CKsarSmartData*>(pEtt->GetSyncData()); pMember && bNewMembers)
      members.push_back(pMember);
    manage.AddObjForNextAction(pEtt.release());
  }
  etts.clear();
  if (CCmdActBase* pCommit = manage.CreateAction(kCmdActionCommit, 0))
  {
    // The companions go into the step before the action runs, so the members belong to the same
    // undo as their entities.
    for (CKsarSmartData* pMember : members)
      pCommit->GetStep().AddAddedCompanion(KeepAddedForUndo(*pMember));
    pCommit->SetParentItem(site.GetLtItem());
    manage.RunAction(pCommit, pszName);
  }
}

void EraseWallMembers(CCmdActBase& action, CKsarRetainingWall& wall, BOOL bSegments)
{
  // Side piles are taken out in either case; bSegments decides whether the segments go with them.
  if (bSegments)
    EraseMembersOf<CKsarRetainingWallBit>(action, wall.GetMapBit());
  EraseMembersOf<CKsarSidePile>(action, wall.GetMapSidePile());
}

// ---- the drop of a wall type ---------------------------------------------------------------------

void RegisterRetWallDragDropHandler()
{
  RegisterDragDropHandler(
      CSmartBeamRetWallBit().GetRuntimeClassName(),
      [](CCmdManage& manage, CVxRenderWnd*, const CPtrArray& targets, CVxEntityObj& prototype, LONG nIndex,
         LONG)
      {
        auto* pProto = dynamic_cast<CSmartBeamRetWallBit*>(&prototype);
        // Works on a copy, so filling in the current site below does not change the prototype.
        CRetWallLayoutRequest request = pProto ? pProto->GetLayoutRequest() : CRetWallLayoutRequest{};
        if (!request.pSite)
          request.pSite = dynamic_cast<CKsarObj*>(manage.GetTemp());
        // An index that the catalogue does not know is refused before any wall is touched.
        if (!request.pSite || !WallType(*request.pSite, nIndex))
          return;
        std::vector<std::unique_ptr<CSmartMemberEntity>> etts;
        std::vector<CKsarRetainingWall*> walls;
        for (const auto& [pFace, pWall] : FacesWithWalls(targets, *request.pSite))
          if (std::unique_ptr<CSmartBeamRetWallBit> pEtt = LayOutSegment(request, nIndex, *pFace))
          {
            etts.push_back(std::move(pEtt));
            // A wall with several dropped faces is noted once, so its side piles are placed once,
            // after all the segments are laid.
            if (std::find(walls.begin(), walls.end(), pWall) == walls.end())
              walls.push_back(pWall);
          }
        // A wall that has side piles keeps them; laying it out again is the layout command's work.
        for (CKsarRetainingWall* pWall : walls)
          if (pWall->GetSidePileSize(0) == 0)
            for (std::unique_ptr<CSmartMemberEntity>& pEtt :
                 PlaceSidePiles(*request.pSite, *pWall, request.dSidePileSpacing))
              etts.push_back(std::move(pEtt));
        CommitNewEntities(manage, *request.pSite, etts, kCreateRetWall, TRUE);
      });
}

// ---- the layout actions ---------------------------------------------------------------------------

void CCmdActLayoutWalls::OnStart()
{
  // Comes before the checks, so the early return without a site leaves the action finished too.
  Finish();
  auto* pSite = dynamic_cast<CKsarObj*>(GetManage()->GetTemp());
  if (!pSite)
    return;
  CRetWallLayoutRequest request;
  request.pSite = pSite;
  // Two zero vectors stand for no range, and the whole of each face is then laid out.
  request.bRange = m_vStt.GetLength() > 0.0 || m_vEnd.GetLength() > 0.0;
  request.vStt = m_vStt;
  request.vEnd = m_vEnd;
  const std::vector<CSmartPieceExcavationWall*> faces = GetSiteExcavationFaces(*pSite);
  CStringArray keys;
  pSite->GetArrKeyRetWall(keys);
  std::vector<std::unique_ptr<CSmartMemberEntity>> etts;
  for (INT_PTR w = 0; w < keys.GetSize(); ++w)
  {
    CKsarRetainingWall* pWall = pSite->GetRetainingWall(keys[w]);
    // A wall that has never been given a type keeps its members as they are.
    if (!pWall || !pWall->GetDBDataLast())
      continue;
    std::vector<CSmartPieceExcavationWall*> own;
    for (CSmartPieceExcavationWall* pFace : faces)
      if (GetFaceWall(*pFace) == pWall)
        own.push_back(pFace);
    // Must stay ahead of the erase: a wall without faces would lose its segments and get none in
    // return.
    if (own.empty())
      continue;
    const LONG nIndex = pWall->GetIdxDBLast();
    // Has to precede the new layout, because it empties the wall's maps and would take the new
    // segments and piles out as well.
    EraseWallMembers(*this, *pWall, TRUE);
    for (CSmartPieceExcavationWall* pFace : own)
      if (std::unique_ptr<CSmartBeamRetWallBit> pEtt = LayOutSegment(request, nIndex, *pFace))
        etts.push_back(std::move(pEtt));
    // The 0.0 asks for the spacing of the wall's own type.
    for (std::unique_ptr<CSmartMemberEntity>& pEtt : PlaceSidePiles(*pSite, *pWall, 0.0))
      etts.push_back(std::move(pEtt));
  }
  // The new entities join the step that already holds the erased members, so one undo brings the
  // old layout back.
  AddToStep(*this, *pSite, etts);
}

void CCmdActReplaceSidePiles::OnStart()
{
  Finish();
  auto* pSite = dynamic_cast<CKsarObj*>(GetManage()->GetTemp());
  // Refuses zero, negative and NaN spacings before any pile is erased.
  if (!pSite || !(m_dSpacing > 0.0))
    return;
  CStringArray keys;
  pSite->GetArrKeyRetWall(keys);
  std::vector<std::unique_ptr<CSmartMemberEntity>> etts;
  for (INT_PTR w = 0; w < keys.GetSize(); ++w)
    if (CKsarRetainingWall* pWall = pSite->GetRetainingWall(keys[w]); pWall && pWall->GetDBDataLast())
    {
      // FALSE leaves the segments in place. The old piles go first, so the erase cannot catch the
      // new ones; m_dSpacing is in m, so 1.5 is passed on as 1500 mm.
      EraseWallMembers(*this, *pWall, FALSE);
      for (std::unique_ptr<CSmartMemberEntity>& pEtt : PlaceSidePiles(*pSite, *pWall, m_dSpacing * kMmPerM))
        etts.push_back(std::move(pEtt));
    }
  AddToStep(*this, *pSite, etts);
}
