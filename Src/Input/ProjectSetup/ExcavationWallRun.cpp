// The plan page's creation run on lines: the plan segments of the picked lines, the surface pieces
// beneath each, the wall-line points on both surfaces, then per segment one vertical face between
// the highest ground and the lowest bottom, its wall and the wall's entity.
#include "ProjectSetup/InputBasePlan.h"

#include "KsarInputStd.h"
#include "ProjectSetup/ExcavationFaceBoundary.h"
#include "ProjectSetup/PickedEntities.h"

#include "Command/CmdEttKinds.h"
#include "Command/CmdManage.h"
#include "Layer/MeshLayer.h"
#include "Member/EraseTakeOut.h"
#include "Command/OrbentStd.h"
#include "Commands/ExcavationWallPiece.h"
#include "Commands/InputCommands.h"
#include "Commands/WallEntities.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "SmartEntityPiece.h"
#include "Space/LinesAndSegments.h"
#include "VxGeoCurve.h"
#include "VxHostProgressBar.h"
#include "VxEttLines.h"
#include "VxLtEntityItem.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace
{
constexpr double kTol = 0.001; // m
constexpr const char* kRunTitle = "굴착벽면 생성";

CVector Plan(const CVector& v)
{
  return CVector(v.x, v.y, 0.0);
}

// Collects the valid pieces below the fixed layer item. The result is empty when the data, its
// layer tree or the item is absent. The pointers refer to the entities in the tree and are not
// copies, so they must not be used once those entities are erased.
std::vector<const CSmartEntityPiece*> SurfacePieces(const CKsarDataStd* pData, OrbentFixedLt surface)
{
  std::vector<const CSmartEntityPiece*> pieces;
  const CVxLtEntityItem* pItem =
      pData && pData->m_pOrbentStd ? pData->m_pOrbentStd->GetFixedLt(surface) : nullptr;
  if (!pItem)
    return pieces;
  CPtrList list;
  pItem->GetListEntitiesBelow(list);
  for (POSITION pos = list.GetHeadPosition(); pos;)
    if (const auto* p = dynamic_cast<const CSmartEntityPiece*>(static_cast<CVxEntityObj*>(list.GetNext(pos)));
        p && p->IsValidPiece())
      pieces.push_back(p);
  return pieces;
}

CVectorArray PlanBoundary(const CSmartEntityPiece& piece)
{
  CVectorArray pts;
  piece.GetArrayBoundary(pts);
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
    pts.SetAt(i, Plan(pts.GetAt(i)));
  return pts;
}

BOOL IsInPlan(const CVectorArray& plan, const CVector& p)
{
  CVector projected;
  return plan.IsInPolygon(Plan(p), projected, CVector(0.0, 0.0, 1.0), FALSE, kTol);
}

// The segment lies over the piece in plan: it crosses one of its edges or an end lies inside.
BOOL IsUnderSegment(const CSmartEntityPiece& piece, const CVxGeoCurve& seg)
{
  // Both sides are flattened to z 0 first, so pieces lying one above the other are all found,
  // whatever their elevation.
  const CVectorArray plan = PlanBoundary(piece);
  const CVector a = Plan(seg.GetPointStt()), b = Plan(seg.GetPointEnd());
  for (INT_PTR i = 0; i < plan.GetSize(); ++i)
  {
    // The modulo joins the last corner to the first, so the closing edge is tested as well.
    CVector out;
    if (GetXyzMatchSegAndSegTol(a, b, plan.GetAt(i), plan.GetAt((i + 1) % plan.GetSize()), out, kTol))
      return TRUE;
  }
  // A segment wholly inside one piece crosses no edge, so its ends are tested too.
  return IsInPlan(plan, a) || IsInPlan(plan, b);
}

// The pieces as the mesh routines take them (CVxLtEntityItem*).
CPtrList FaceList(const std::vector<const CSmartEntityPiece*>& pieces)
{
  // The list stores untyped pointers. The cast to the base type must come before the pointer loses
  // its type, since a reader that casts back to that base needs exactly that address.
  CPtrList list;
  for (const CSmartEntityPiece* p : pieces)
    list.AddTail(static_cast<CVxLtEntityItem*>(const_cast<CSmartEntityPiece*>(p)));
  return list;
}

// The highest (nMode 1) or lowest (0) elevation of the pieces at the plan point.
std::optional<double> ElevationAt(const CPtrList& faces, const CVector& p, int nMode)
{
  // An empty result means that no piece lies at the point, which keeps it apart from a true
  // elevation of 0.
  int bFound = 0;
  const double z = CMeshLayer::GetElevationAtPoint(faces, CDPoint(p.x, p.y), bFound, nMode, kTol);
  return bFound ? std::optional<double>(z) : std::nullopt;
}

// Queues the entity first and then creates and runs the commit action that places it under the
// parent. Callers pass a released pointer, so they give up ownership here and keep a raw pointer
// only if they still have to change the entity.
void Commit(CCmdManage& manage, CVxLtEntityItem* pParent, CVxEntityObj* pEtt, const char* pszName)
{
  manage.AddObjForNextAction(pEtt);
  if (CCmdActBase* pCommit = manage.CreateAction(kCmdActionCommit, 0))
  {
    pCommit->SetParentItem(pParent);
    manage.RunAction(pCommit, pszName);
  }
}

// The site's wall-line rows as a step found them.
struct CWallLineRows : public CObject
{
  // The two rows run in parallel: the same index is the same plan point on the ground and on the
  // bottom. Walls refer to points by this index, so both rows must grow together.
  CVectorArray upper;
  CVectorArray lower;
};

// The companion that gives the site its wall-line rows back: its undo puts the rows of before
// back, its redo the rows the step made.
CCmdCompanion KeepWallLineRows(CKsarObj& site, const CVectorArray& upper, const CVectorArray& lower)
{
  // The companion keeps a plain pointer to the site, so the site must outlive the undo step.
  CKsarObj* pSite = &site;
  auto pBefore = std::make_unique<CWallLineRows>();
  pBefore->upper = upper;
  pBefore->lower = lower;
  // Undo and redo share this object, which is why it is a shared pointer captured by both
  // functions. It stays empty until the first undo fills it.
  auto pAfter = std::make_shared<CWallLineRows>();
  CCmdCompanion companion;
  companion.pObject = std::move(pBefore);
  companion.fnRestore = [pSite, pAfter](CObject* pObject)
  {
    // The undo takes ownership of the object it is handed. With 4 rows before the run and 8 after,
    // it stores the 8 for the redo and puts the 4 back.
    const std::unique_ptr<CWallLineRows> pRows(static_cast<CWallLineRows*>(pObject));
    pAfter->upper = pSite->m_arrIPUpper;
    pAfter->lower = pSite->m_arrIPLower;
    pSite->m_arrIPUpper = pRows->upper;
    pSite->m_arrIPLower = pRows->lower;
    return TRUE;
  };
  companion.fnRedo = [pSite, pAfter]() -> CObject*
  {
    // The redo packs the present rows into a new object before it overwrites them, and gives that
    // object to the caller so that the next undo has something to restore.
    auto pRows = std::make_unique<CWallLineRows>();
    pRows->upper = pSite->m_arrIPUpper;
    pRows->lower = pSite->m_arrIPLower;
    pSite->m_arrIPUpper = pAfter->upper;
    pSite->m_arrIPLower = pAfter->lower;
    return pRows.release();
  };
  return companion;
}

void AddCurves(CVxGeoCurveArray& curves, const CVectorArray& profile)
{
  // A profile of n points gives n - 1 curves, so an empty profile or a single point adds none.
  for (INT_PTR i = 0; i + 1 < profile.GetSize(); ++i)
    curves.Add(CVxGeoCurve(profile.GetAt(i), profile.GetAt(i + 1)));
}

void AddOnce(std::vector<const CSmartEntityPiece*>& set, const std::vector<const CSmartEntityPiece*>& pieces)
{
  // A piece beneath two segments appears in the lists of both. Taking it once keeps it from
  // entering the mesh twice, and the order of first appearance is kept.
  for (const CSmartEntityPiece* p : pieces)
    if (std::find(set.begin(), set.end(), p) == set.end())
      set.push_back(p);
}

void SelectOnly(CCmdManage& manage, const std::vector<const CSmartEntityPiece*>& pieces)
{
  ClearPickedEntities(manage);
  for (const CSmartEntityPiece* p : pieces)
    const_cast<CSmartEntityPiece*>(p)->SetSelection(TRUE);
}

// The pieces of the surface's "Exterior" whose mean point lies inside an outline go to "Interior" in
// one retake step; the others have their inside mark cleared.
void RetakeInteriorPieces(CCmdManage& manage, CVxLtEntityItem* pExterior, CVxLtEntityItem* pInterior,
                          const std::vector<CVectorArray>& outlines)
{
  if (!pExterior || !pInterior)
    return;
  // The pieces are gathered first and moved afterwards, because the retake gives them a new parent
  // and would disturb the walk over the siblings.
  std::vector<CSmartEntityPiece*> inside;
  for (CVxLtEntityItem* pChild = pExterior->GetChildItem(); pChild; pChild = pChild->GetNextSiblingItem())
  {
    auto* pPiece = dynamic_cast<CSmartEntityPiece*>(pChild);
    if (!pPiece || !pPiece->IsValidPiece())
      continue;
    CVectorArray pts;
    pPiece->GetArrayBoundary(pts);
    // Two points or fewer enclose no area.
    if (pts.GetSize() <= 2)
      continue;
    // The average of the corners stands for the whole piece: corners (0, 0), (4, 0) and (0, 4)
    // give about (1.33, 1.33).
    CVector mean;
    for (INT_PTR i = 0; i < pts.GetSize(); ++i)
      mean += pts.GetAt(i);
    mean = Plan(mean / static_cast<double>(pts.GetSize()));
    BOOL bInside = FALSE;
    for (const CVectorArray& outline : outlines)
    {
      // The outline is flattened like the mean point, so only the plan decides. An outline of
      // fewer than three points, such as a single straight line, encloses nothing and moves no
      // piece.
      CVectorArray plan;
      for (INT_PTR i = 0; i < outline.GetSize(); ++i)
        plan.Add(Plan(outline.GetAt(i)));
      CVector projected;
      bInside |=
          plan.GetSize() >= 3 && plan.IsInPolygon(mean, projected, CVector(0.0, 0.0, 1.0), FALSE, 1e-8);
    }
    pPiece->SetPieceState(0, bInside);
    if (bInside)
      inside.push_back(pPiece);
  }
  if (inside.empty())
    return;
  for (CSmartEntityPiece* pPiece : inside)
    manage.AddObjForNextAction(pPiece);
  if (CCmdActBase* pRetake = manage.CreateAction(kCmdActionRetakePiece, 0))
  {
    pRetake->SetParentItem(pInterior);
    manage.RunAction(pRetake, "Retake PieceEntity");
  }
}

// Cuts both surfaces along the new faces: each surface's pieces beneath the segments become a mesh
// divided by the cut curves and rendered again, and the pieces inside the outlines go to "Interior".
void SplitSurfaces(CCmdManage& manage, COrbentStd& orbent,
                   const std::vector<const CSmartEntityPiece*>& upperSet,
                   const std::vector<const CSmartEntityPiece*>& lowerSet, const CVxGeoCurveArray& upperCuts,
                   const CVxGeoCurveArray& lowerCuts, const std::vector<CVectorArray>& outlines,
                   CVxProgressBar& progress)
{
  // The order of steps matters here. The meshes are built from the old pieces and divided while
  // these still exist, then the old pieces are erased, then the new ones are rendered in their
  // place. Only after that are the interior pieces sorted out, so that the new pieces are
  // included.
  CMeshLayer upperLayer, lowerLayer;
  upperLayer.SetVxManage(&manage);
  lowerLayer.SetVxManage(&manage);
  upperLayer.CreateMeshLayerFrPieces(FaceList(upperSet));
  lowerLayer.CreateMeshLayerFrPieces(FaceList(lowerSet));
  upperLayer.SetDivide(upperCuts, &progress, "원지반면 분할", 90);
  lowerLayer.SetDivide(lowerCuts, &progress, "바닥지반면 분할", 95);
  progress.SetPos(99, "굴착벽면 생성 ...(생성시 분할 종료중...)");
  // The fences hold pointers to the caller's outlines and not copies, so the outlines must stay in
  // place until both layers have been marked.
  CPtrArray fences;
  for (const CVectorArray& outline : outlines)
    fences.Add(const_cast<CVectorArray*>(&outline));
  upperLayer.SetStateInOutOnFence(fences, TRUE);
  lowerLayer.SetStateInOutOnFence(fences, TRUE);

  // The erase is started without a list of objects, so the selection is what tells it the pieces:
  // earlier picks are cleared and just the old pieces of both surfaces are selected.
  std::vector<const CSmartEntityPiece*> old = upperSet;
  AddOnce(old, lowerSet);
  SelectOnly(manage, old);
  if (!old.empty())
    manage.StartAction(kCmdActionErase, "Erase for Divide", 0);

  const struct
  {
    CMeshLayer* pLayer;
    OrbentFixedLt exterior, interior;
    VxEttKind kind;
    const char* pszAction;
  } surfaces[] = {{&upperLayer, OrbentFixedLt::TopographicExterior, OrbentFixedLt::TopographicInterior,
                   kCmdEttKindNaturalGround, "Create Topographic for Divide"},
                  {&lowerLayer, OrbentFixedLt::DesignedExterior, OrbentFixedLt::DesignedInterior,
                   kCmdEttKindExcavationGround, "Create Designed for Divide"}};
  for (const auto& surface : surfaces)
  {
    // Rendering fills this list with the new entities, which are queued for one commit per
    // surface. A surface that rendered nothing starts no action.
    CPtrList created;
    surface.pLayer->RenderMeshLayer(orbent.GetFixedLt(surface.exterior), surface.kind, created);
    for (POSITION pos = created.GetHeadPosition(); pos;)
      manage.AddObjForNextAction(static_cast<CVxEntityObj*>(created.GetNext(pos)));
    if (!created.IsEmpty())
      manage.StartAction(kCmdActionCommit, surface.pszAction, 0);
  }
  // The pieces inside the outlines, the new ones included, move to "Interior".
  for (const auto& surface : surfaces)
    RetakeInteriorPieces(manage, orbent.GetFixedLt(surface.exterior), orbent.GetFixedLt(surface.interior),
                         outlines);
  manage.InsertTransCount(static_cast<LONG>(upperLayer.GetCellCount()));
  manage.InsertTransCount(static_cast<LONG>(lowerLayer.GetCellCount()));
}
} // namespace

// Works in passes over the segments of the picked lines, and index i means the same segment in all
// of them. The first pass finds the pieces beneath each segment, the second adds its ends to the
// site's rows, the third builds face and wall from those rows. The optional split and the undo
// companions come last, since they need the results of all segments. Without a site no wall is
// made, though the surfaces may still be sorted.
void CInputBasePlan::CreateExcavationWallByLines(const CPtrArray& picked)
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  CKsarObj* pSite = GetCurrentSite();
  if (!pManage)
    return;
  CVxGeoCurveArray segments;
  CPtrArray polylines;
  GetArrayOfCreatedAtEttLines(segments, polylines, picked);
  // Both early returns come before the progress bar starts, so each start is matched by the stop
  // at the end.
  const INT_PTR nCount = segments.GetSize();
  if (nCount == 0)
    return;
  // What the run's undo gives back: the site's walls and its wall-line rows as they are now.
  CStringArray wallsBefore;
  // The rows are copied here, before the second pass adds to them. A later copy would make the
  // undo restore rows that already hold the new points. The value stays empty when there is no
  // site.
  std::optional<CCmdCompanion> rowsBefore;
  if (pSite)
  {
    pSite->GetArrKeyRetWall(wallsBefore);
    rowsBefore = KeepWallLineRows(*pSite, pSite->m_arrIPUpper, pSite->m_arrIPLower);
  }
  CVxHostProgressBar progress;
  progress.Start(kRunTitle);
  progress.SetPos(1, "굴착벽면 생성 ...(범위)");

  // The surface pieces beneath each segment.
  const std::vector<const CSmartEntityPiece*> upperAll =
      SurfacePieces(GetDataStd(), OrbentFixedLt::Topographic);
  const std::vector<const CSmartEntityPiece*> lowerAll = SurfacePieces(GetDataStd(), OrbentFixedLt::Designed);
  // These lists run parallel to the segments. They are used for the elevations, for clipping the
  // face and for the split.
  std::vector<std::vector<const CSmartEntityPiece*>> upper(static_cast<std::size_t>(nCount));
  std::vector<std::vector<const CSmartEntityPiece*>> lower(static_cast<std::size_t>(nCount));
  CString strText;
  for (INT_PTR i = 0; i < nCount; ++i)
  {
    strText.Format("굴착벽면 생성 ...(지반면분류 %d/%d)", static_cast<int>(i + 1), static_cast<int>(nCount));
    progress.SetPos(static_cast<LONG>(10 * (i + 1) / nCount), strText);
    for (const CSmartEntityPiece* p : upperAll)
      if (IsUnderSegment(*p, segments[i]))
        upper[static_cast<std::size_t>(i)].push_back(p);
    for (const CSmartEntityPiece* p : lowerAll)
      if (IsUnderSegment(*p, segments[i]))
        lower[static_cast<std::size_t>(i)].push_back(p);
  }

  // Wall-line points: each end on the highest ground and the lowest bottom beneath the segment.
  progress.SetPos(10, "굴착벽면 생성 ...(상하부 절점)");
  // The new points are appended to the rows already there, so the indices held by earlier walls
  // stay valid. A corner shared by two segments is added for each of them, which is why the third
  // pass looks points up by plan position.
  for (INT_PTR i = 0; i < nCount && pSite; ++i)
  {
    strText.Format("굴착벽면 생성 ...(상하부절점 %d/%d)", static_cast<int>(i + 1), static_cast<int>(nCount));
    progress.SetPos(static_cast<LONG>(10 + 10 * (i + 1) / nCount), strText);
    const CVxGeoCurve& seg = segments[i];
    // A segment without length has no direction to build a face on and adds no points.
    if ((seg.GetPointStt() - seg.GetPointEnd()).GetLength() == 0.0)
      continue;
    for (const CVector& p : {seg.GetPointStt(), seg.GetPointEnd()})
    {
      const std::optional<double> zUp = ElevationAt(FaceList(upper[static_cast<std::size_t>(i)]), p, 1);
      const std::optional<double> zLow = ElevationAt(FaceList(lower[static_cast<std::size_t>(i)]), p, 0);
      // A point lacking either surface is added to neither row, which keeps the two rows in step.
      // With ground at 12 and bottom at 4, the plan point (3, 5) adds (3, 5, 12) and (3, 5, 4).
      if (!zUp || !zLow)
        continue;
      pSite->m_arrIPUpper.Add(CVector(p.x, p.y, *zUp));
      pSite->m_arrIPLower.Add(CVector(p.x, p.y, *zLow));
    }
  }
  if (CCmdActBase* pAction = pManage->GetCurAction(); pAction && pSite)
  {
    pAction->SetTempObj(pSite);
    pAction->SetWallLinePoints(pSite->m_arrIPUpper, pSite->m_arrIPLower);
  }

  // The cuts of all faces are gathered so that each surface is divided once, after the last wall.
  CVxGeoCurveArray upperCuts, lowerCuts;
  // These two levels bound every face while it is still a plain rectangle. The real ground and
  // bottom lines come later, when the face is clipped.
  const double dTop = GetMaxElevationOnToporaphic();
  const double dBottom = GetMinElevationOnDesigned();
  for (INT_PTR i = 0; i < nCount; ++i)
  {
    strText.Format("굴착벽면 생성 ...(굴착면 생성 %d/%d)", static_cast<int>(i + 1), static_cast<int>(nCount));
    progress.SetPos(static_cast<LONG>(20 + 70 * i / nCount), strText);
    CVxLtEntityItem* pSiteItem = pSite ? pSite->GetLtItem() : nullptr;
    if (!pSiteItem)
      continue;
    const CVxGeoCurve& seg = segments[i];
    const LONG nStt = CKsarRetainingWall::FindPosIdxCDPoint(CDPoint(seg.GetPointStt().x, seg.GetPointStt().y),
                                                            pSite->m_arrIPUpper);
    const LONG nEnd = CKsarRetainingWall::FindPosIdxCDPoint(CDPoint(seg.GetPointEnd().x, seg.GetPointEnd().y),
                                                            pSite->m_arrIPUpper);
    // A negative index means the end is not in the rows, as happens when the second pass found no
    // surface there. The user is told and the run goes on with the next segment.
    if (nStt < 0 || nEnd < 0)
    {
      ShowMessageBox(kNoSurfaceMessage, kNoSurfaceCaption, MB_OK | MB_ICONERROR);
      continue;
    }
    // Takes the plan position from a row and replaces its elevation by the given level.
    auto at = [](const CVectorArray& row, LONG n, double z)
    {
      const CVector p = row.GetAt(n);
      return CVector(p.x, p.y, z);
    };
    auto pFace = std::make_unique<CSmartPieceExcavationWall>();
    pFace->SetTempObj(pSite);
    // The corners go round the face: top and bottom at the start, then bottom and top at the end.
    // An index gives the same plan point in both rows, so the sides are vertical.
    pFace->SetRectangle(at(pSite->m_arrIPUpper, nStt, dTop), at(pSite->m_arrIPLower, nStt, dBottom),
                        at(pSite->m_arrIPLower, nEnd, dBottom), at(pSite->m_arrIPUpper, nEnd, dTop));
    // A face that is not flat is dropped before anything is committed, and its segment gets no
    // wall.
    if (!pFace->IsFlatPiece(kTol))
      continue;
    CString strName;
    // The count is read before this segment's wall is added, so the first face on a site without
    // walls is ExcavationWall1.
    strName.Format("ExcavationWall%d", static_cast<int>(pSite->GetRetainingWallSize()) + 1);
    pFace->SetLtName(strName);
    // The commit takes over the face, but its wall key and its clipped boundary are set afterwards
    // through this pointer.
    CSmartPieceExcavationWall* pFaceEtt = pFace.get();
    Commit(*pManage, pSiteItem, pFace.release(), "Create ExcavationWall");

    CKsarRetainingWall* pWall = pSite->AddRetainingWall();
    // The wall is given row indices and not coordinates. For three separate lines on a site with
    // empty rows, the third wall gets 4 and 5. Removing or reordering rows would make such indices
    // point elsewhere.
    CDoubleArray ip;
    ip.Add(static_cast<double>(nStt));
    ip.Add(static_cast<double>(nEnd));
    pWall->SetArrIP(ip);
    pWall->SetArrBasicPosByTempData();
    auto pWallEtt = std::make_unique<CSmartBeamRetWall>();
    pWallEtt->SetTempObj(pSite);
    // The keys are linked in a fixed order: the entity is created from the wall's key, the wall
    // then takes the entity's key, and the face takes it too. This has to happen before the entity
    // is released to the commit.
    pWallEtt->Create(pWall->GetKey());
    pWall->SetKeyEtt(pWallEtt->GetKey());
    pWallEtt->RecreateCallList(-1);
    pFaceEtt->SetKeyEttRWall(pWallEtt->GetKey());
    Commit(*pManage, pSiteItem, pWallEtt.release(), "Create RetWall");
    // The face clipped to both surfaces; the wall line takes the ground points between its ends.
    CExcavationFaceBoundary boundary;
    // When the face meets no piece of one of the surfaces it keeps its rectangle, the wall gets no
    // points between its ends, and no cuts are added for the split.
    if (MakeExcavationFaceBoundary(*pFaceEtt, upper[static_cast<std::size_t>(i)],
                                   lower[static_cast<std::size_t>(i)], seg.GetPointStt(), boundary))
    {
      pWall->SetMiddleIP(FaceList(upper[static_cast<std::size_t>(i)]),
                         FaceList(lower[static_cast<std::size_t>(i)]), boundary.upper, boundary.lower, kTol);
      pFaceEtt->SetBoundaryArray(boundary.boundary);
      AddCurves(upperCuts, boundary.upper);
      AddCurves(lowerCuts, boundary.lower);
    }
    // Called after the boundary is set, so that the call list is made from the clipped outline
    // where there is one.
    pFaceEtt->RecreateCallList(-1);
  }
  progress.SetPos(90, "굴착벽면 생성 ...(생성시 분할)");
  CKsarDataStd* pData = GetDataStd();
  // The split erases the pieces that the lists of the first pass point to. It therefore has to
  // follow every use of those lists, and nothing after it may read them.
  if (m_nSplitOnCreate && pData && pData->m_pOrbentStd)
  {
    std::vector<const CSmartEntityPiece*> upperSet, lowerSet;
    for (INT_PTR i = 0; i < nCount; ++i)
    {
      AddOnce(upperSet, upper[static_cast<std::size_t>(i)]);
      AddOnce(lowerSet, lower[static_cast<std::size_t>(i)]);
    }
    // Only the picked polylines serve as outlines for sorting pieces into the interior; the single
    // segments do not.
    std::vector<CVectorArray> outlines;
    for (INT_PTR i = 0; i < polylines.GetSize(); ++i)
      if (const auto* pLine = static_cast<const CVxEttWire*>(polylines[i]))
        outlines.push_back(pLine->GetVectorArray());
    SplitSurfaces(*pManage, *pData->m_pOrbentStd, upperSet, lowerSet, upperCuts, lowerCuts, outlines,
                  progress);
  }
  // The new walls (with their segments) and the rows belong to the run's frame: its undo takes the
  // walls out and puts the rows back.
  if (CCmdActBase* pFrame = pManage->GetCurAction(); pFrame && pSite)
  {
    // The value is present here because it was filled under the same condition, a site that
    // exists. It is moved out and must not be used again.
    pFrame->GetStep().AddCompanion(std::move(*rowsBefore));
    CStringArray walls;
    pSite->GetArrKeyRetWall(walls);
    // A wall counts as new when its key is not among those noted at the start. With walls A and B
    // before and A, B and C now, only C gets a companion, so the undo leaves the older walls
    // alone.
    for (INT_PTR i = 0; i < walls.GetSize(); ++i)
      if (std::find(wallsBefore.GetData(), wallsBefore.GetData() + wallsBefore.GetSize(), walls[i]) ==
          wallsBefore.GetData() + wallsBefore.GetSize())
        pFrame->GetStep().AddAddedCompanion(KeepAddedForUndo(*pSite->GetRetainingWall(walls[i])));
  }
  progress.Stop();
}
