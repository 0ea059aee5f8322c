// The excavation bottom moved through the designed ground pieces, the site's faces and its members.
#include "Commands/ExcavationBottomMove.h"

#include "Commands/ExcavationWallPiece.h"
#include "Commands/RetWallLayout.h"
#include "Commands/SmartMemberEntity.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Command/OrbentStd.h"
#include "Site/ExcavationBottom.h"
#include "Site/KsarObj.h"
#include "SmartEntityPiece.h"
#include "VxLtEntityItem.h"

#include <cmath>

namespace
{
// The piece's boundary points at dFrom go to dTo; TRUE when one moved.
BOOL MovePieceLevel(CSmartEntityPiece& piece, double dFrom, double dTo)
{
  CVectorArray points;
  piece.GetArrayBoundary(points);
  BOOL bMoved = FALSE;
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
    if (CVector p = points.GetAt(i); std::fabs(p.z - dFrom) <= kExcavationBottomTol)
    {
      points.SetAt(i, CVector(p.x, p.y, dTo));
      bMoved = TRUE;
    }
  if (bMoved)
  {
    piece.SetBoundaryArray(points);
    piece.RecreateCallList(-1);
  }
  return bMoved;
}
} // namespace

void MoveSiteExcavationBottom(CCmdManage& manage, COrbentStd& orbent, CKsarObj& site, double dFrom,
                              double dTo)
{
  if (std::fabs(dFrom - dTo) <= kExcavationBottomTol)
    return;
  if (CVxLtEntityItem* pDesigned = orbent.GetFixedLt(OrbentFixedLt::Designed))
  {
    CPtrList pieces;
    pDesigned->GetListEntitiesBelow(pieces);
    for (POSITION pos = pieces.GetHeadPosition(); pos;)
      if (auto* pPiece = dynamic_cast<CSmartEntityPiece*>(static_cast<CVxEntityObj*>(pieces.GetNext(pos))))
        MovePieceLevel(*pPiece, dFrom, dTo);
  }
  for (CSmartPieceExcavationWall* pFace : GetSiteExcavationFaces(site))
    MovePieceLevel(*pFace, dFrom, dTo);
  MoveExcavationBottom(site, dFrom, dTo);
  // The walls, their segments and side piles are built again from the moved wall; the sections'
  // stages are then measured on the piles as built.
  if (CVxLtEntityItem* pSiteItem = site.GetLtItem())
  {
    CPtrList entities;
    pSiteItem->GetListEntitiesBelow(entities);
    for (POSITION pos = entities.GetHeadPosition(); pos;)
    {
      auto* pEtt = static_cast<CVxEntityObj*>(entities.GetNext(pos));
      if (auto* pMember = dynamic_cast<CSmartMemberEntity*>(pEtt);
          pMember &&
          (pMember->GetEttKind() == kEttKindRetainingWall || pMember->GetEttKind() == kEttKindWallSegment ||
           pMember->GetEttKind() == kEttKindSidePile))
        pMember->Make();
      if (pEtt->IsSmartObject())
        pEtt->RecreateCallList(-1);
    }
  }
  TakeStageDefaults(site);
  manage.ClearCmdHistory();
}

std::vector<CString> GetStagesReplacedByMove(CKsarObj& site)
{
  std::vector<CString> lines;
  for (const CEditedStages& side : GetEditedStages(site))
  {
    CString strLine;
    strLine.Format("%s: 굴착단계 %d개 → 기본값", side.strName.GetString(), static_cast<int>(side.nStages));
    lines.push_back(strLine);
  }
  return lines;
}
