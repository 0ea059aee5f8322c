// Grouting zones made over picked excavation-wall faces.
#include "Commands/Actions/GroutingActions.h"
#include "Commands/Actions/SurfaceHeight.h"

#include "Commands/ExcavationWallPiece.h"
#include "Commands/GroundEntities.h"
#include "Commands/GroutingEntity.h"

#include "Command/Actions/CmdActHelpers.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Earthwork/KsarGrouting.h"
#include "Site/KsarObj.h"
#include "TakeOff/SiteLtItems.h"
#include "VxLtEntityItem.h"

#include <algorithm>
#include <cmath>

namespace
{
// This is also the least height a face needs: where top and bottom lie no further apart than this,
// GetFaceGroutingBoundaries refuses it, since one point could then count for both edges.
constexpr double kEdgeTol = 0.001; // m
constexpr const char* kFacePrompt = "굴착벽면을 선택하십시오 (끝: Enter):";

// The points of the face within the tolerance of the elevation, ordered along the direction.
CVectorArray EdgeAt(const CVectorArray& face, double z, const CVector& origin, const CVector& dir)
{
  // The two edges get the same origin and direction, so they run from the same end of the wall
  // whatever the order of the outline. The direction has no z part, so height does not affect the
  // order, and points with equal projections keep their outline order.
  std::vector<CVector> pts;
  for (INT_PTR i = 0; i < face.GetSize(); ++i)
    if (std::fabs(face[i].z - z) <= kEdgeTol)
      pts.push_back(face[i]);
  std::stable_sort(pts.begin(), pts.end(),
                   [&](const CVector& a, const CVector& b)
                   { return (a - origin).Dot(dir) < (b - origin).Dot(dir); });
  CVectorArray out;
  for (const CVector& p : pts)
    out.Add(p);
  return out;
}
} // namespace

BOOL GetFaceGroutingBoundaries(const CVectorArray& face, CVectorArray& upper, CVectorArray& lower)
{
  upper.RemoveAll();
  lower.RemoveAll();
  // Both arrays are already empty here, so a refused outline does not leave the points of an
  // earlier call behind.
  if (face.GetSize() < 3)
    return FALSE;
  double zTop = face[0].z, zBottom = face[0].z;
  for (INT_PTR i = 1; i < face.GetSize(); ++i)
  {
    zTop = std::max(zTop, face[i].z);
    zBottom = std::min(zBottom, face[i].z);
  }
  // The plan direction of the face: from its first top point to the top point farthest from it.
  CVector origin, far;
  // The origin is the first top point in outline order and need not be an end of the edge. With
  // top points at x = 4, 0 and 10 the distances from 4 are 4 and 6, so the direction runs towards
  // 10 and EdgeAt still sorts them as 0, 4, 10.
  BOOL bOrigin = FALSE;
  double dFar = 0.0;
  for (INT_PTR i = 0; i < face.GetSize(); ++i)
    if (std::fabs(face[i].z - zTop) <= kEdgeTol)
    {
      if (!bOrigin)
      {
        origin = face[i];
        bOrigin = TRUE;
      }
      else if (const double d = std::hypot(face[i].x - origin.x, face[i].y - origin.y); d > dFar)
      {
        dFar = d;
        far = face[i];
      }
    }
  // A single top point leaves dFar at 0; the division below relies on this check.
  if (!(zTop - zBottom > kEdgeTol) || dFar < kMinMemberLength)
    return FALSE;
  const CVector dir = CVector(far.x - origin.x, far.y - origin.y, 0.0) / dFar;
  upper = EdgeAt(face, zTop, origin, dir);
  lower = EdgeAt(face, zBottom, origin, dir);
  // The upper edge holds at least the origin and the far point by now, so only the lower one is
  // counted. A triangle standing on its tip has one lower point and gives FALSE, with both arrays
  // filled; callers must go by the result.
  return lower.GetSize() >= 2 ? TRUE : FALSE;
}

void CCmdActGrouting::Begin()
{
  Prompt(kFacePrompt);
}

std::vector<VxEttKind> CCmdActGrouting::AcceptedKinds() const
{
  return {kEttKindExcavationWallFace};
}

void CCmdActGrouting::TakePiece(CVxEntityObj& ett)
{
  auto* pFace = dynamic_cast<CSmartPieceExcavationWall*>(&ett);
  // OnPickEntity compares the site of member entities only, so the site of a piece is checked
  // here.
  if (!pFace || pFace->GetTempObj() != &Site())
  {
    ShowStatusText(kPickWrongKind);
    return;
  }
  // A face picked again is passed over without a message; listed twice it would get two zones on
  // Return.
  if (std::find(m_faces.begin(), m_faces.end(), pFace) == m_faces.end())
    m_faces.push_back(pFace);
  Prompt(kFacePrompt);
}

BOOL CCmdActGrouting::OnReturn()
{
  if (IsFinished())
    return FALSE;
  for (CSmartPieceExcavationWall* pFace : m_faces)
    MakeZone(*pFace);
  // MakeZone leaves out faces without two usable edges, so the list of faces can be filled and
  // still give no zone.
  if (NewEntities().empty())
    ShowStatusText("그라우팅을 만들 굴착벽면이 없습니다.");
  Finish();
  return TRUE;
}

void CCmdActGrouting::MakeZone(CSmartPieceExcavationWall& face)
{
  CVectorArray outline, upper, lower;
  face.GetArrayBoundary(outline);
  // This comes before anything is added to the site, so a face that is left out changes nothing.
  if (!GetFaceGroutingBoundaries(outline, upper, lower))
    return;
  CStringArray waterKeys;
  if (m_bByWater)
  {
    // The water cells over the face; the upper boundary takes their height, inside the face.
    std::vector<CVectorArray> surfaces;
    CPtrArray cells;
    Manage().GetEttsOfKind(kEttKindGroundWaterCell, cells);
    const double zBottom = lower[0].z;
    for (INT_PTR i = 0; i < cells.GetSize(); ++i)
    {
      auto* pCell = dynamic_cast<CSmartPieceGroundWaterCell*>(static_cast<CVxEntityObj*>(cells[i]));
      if (!pCell || pCell->GetShape().GetSize() < 3)
        continue;
      // Each cell is tested alone against the top points of the face. One covering at least one of
      // them gives both its shape and its key, so the entity keeps the keys of just those cells
      // that could set the height.
      const std::vector<CVectorArray> one{pCell->GetShape()};
      BOOL bOver = FALSE;
      for (INT_PTR k = 0; k < upper.GetSize() && !bOver; ++k)
        if (double z = 0.0; GetSurfaceHeightAt(one, upper[k].x, upper[k].y, z))
          bOver = TRUE;
      if (!bOver)
        continue;
      surfaces.push_back(pCell->GetShape());
      waterKeys.Add(pCell->GetKey());
    }
    // Top points under no cell keep their height. The others stay between bottom and top: with a
    // top at 10 and a bottom at 2, water at 12 gives 10, water at 6 gives 6 and water at 1 gives
    // 2.
    for (INT_PTR k = 0; k < upper.GetSize(); ++k)
      if (double z = 0.0; GetSurfaceHeightAt(surfaces, upper[k].x, upper[k].y, z))
        upper[k].z = std::clamp(z, zBottom, upper[k].z);
  }
  CKsarObj& site = Site();
  CKsarGrouting* pZone = site.AddGrouting();
  pZone->SetVecArrayUpper(upper);
  pZone->SetVecArrayLower(lower);
  // Start and end mean the same end of the wall for both edges, because EdgeAt ordered them alike.
  pZone->SetElevUpperStt(upper[0].z);
  pZone->SetElevUpperEnd(upper[upper.GetUpperBound()].z);
  pZone->SetElevLowerStt(lower[0].z);
  pZone->SetElevLowerEnd(lower[lower.GetUpperBound()].z);
  pZone->SetProtrusionWater(site.GetGroutingProtrusionWater());
  pZone->SetUnderDepthStone(site.GetGroutingUnderDepthStone());
  pZone->SetAddLeft(site.GetGroutingAddLeft());
  pZone->SetAddRight(site.GetGroutingAddRight());
  CString strName;
  strName.Format("그라우팅%d", static_cast<int>(site.GetGroutingSize()));
  pZone->SetName(strName);

  auto* pEtt = new CSmartBeamGrouting;
  pEtt->SetTempObj(&site);
  pEtt->SetKeyData(pZone->GetKey());
  pEtt->SetEttKeyRef(face.GetKeyEttRWall(), CString());
  // Without a grouting item the entity goes under the site's own item.
  CVxLtEntityItem* pParent =
      site.GetLtItemAt(kLtItemGrouting) ? site.GetLtItemAt(kLtItemGrouting) : site.GetLtItem();
  pParent->TakeLtEtt(pEtt, strName);
  // Zone and entity refer to each other by key: SetKeyData above gave the entity the key of the
  // zone, and this closes the pair.
  pZone->SetKeyEtt(pEtt->GetKey());
  pEtt->Make(0, face.GetKey(), waterKeys, m_bByWater);
  FileInStep(*pEtt);
  // The face keeps its zone; undo gives it back the one it had.
  KeepEntityState(GetStep(), face);
  // This must follow KeepEntityState, which would otherwise keep the new key as the one undo
  // restores.
  face.SetKeyEttGrouting(pEtt->GetKey());
}

void RegisterGroutingActions()
{
  RegisterCmdAction(kCmdActionGroutingOnFaces, [] { return std::make_unique<CCmdActGrouting>(FALSE); });
  RegisterCmdAction(kCmdActionGroutingByWater, [] { return std::make_unique<CCmdActGrouting>(TRUE); });
}
