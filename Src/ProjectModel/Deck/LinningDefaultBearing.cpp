// The wall beams of a deck's default bearing-beam layout: beams along a wall's excavation face between
// neighbouring top points.
#include "Deck/KsarLinning.h"

#include "Deck/KsarBearingBeam.h"

void CKsarLinning::AddWallBearingBeams(const CString& strWallKey, const CString& strWallName,
                                       const CVectorArray& points, const CVector& vShift,
                                       const CDPoint& vDirExcave)
{
  for (INT_PTR i = 0; i + 1 < points.GetSize(); ++i)
  {
    const CVector vStt = points.GetAt(i) + vShift;
    const CVector vEnd = points.GetAt(i + 1) + vShift;
    CKsarBearingBeam* pBeam = AddBearingBeam();
    pBeam->m_strSttKind = "흙막이벽";
    pBeam->m_strSttMember = strWallName;
    pBeam->SetKeyRetWall(strWallKey);
    pBeam->SetKeyLinning(GetKey());
    pBeam->SetIdxPieceBracket(0);
    pBeam->SetDBIndex(0);
    pBeam->SetPartFlag(0);
    pBeam->SetDouble(FALSE);
    pBeam->SetWallBeam(TRUE);
    pBeam->SetOnWall(TRUE);
    pBeam->SetPosPlanStt(CDPoint(vStt.x, vStt.y));
    pBeam->SetPosPlanEnd(CDPoint(vEnd.x, vEnd.y));
    pBeam->SetRef(vStt, vEnd);
    pBeam->SetLine1(vStt, vEnd);
    pBeam->SetDirExcave(vDirExcave);
  }
}
