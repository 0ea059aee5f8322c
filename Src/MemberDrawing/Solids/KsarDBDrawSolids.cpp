// CKsarDBDrawStd: the member solids built from catalogue sections: beams, plates, deck plates, end
// pieces, bearing beams and piece brackets.
#include "Entry/KsarDBDrawStd.h"

#include "Solids/SolidGeometry.h"

#include "Records/Connection/KsarDBPieceBracket.h"
#include "Sections/DBMatBeam.h"

#include "Arrays/VectorArray.h"
#include "MessageBox.h"
#include "VxEttBeam.h"
#include "VxManage.h"
#include "VxRenderData.h"

using namespace KsarDraw;

namespace
{
constexpr COLORREF kDeckPlateGrey = RGB(132, 132, 132);

// Kinds 256 and 4096 of a bearing beam: two beams side by side, or one.
constexpr DWORD kBearingPair = 256;
constexpr DWORD kBearingSingle = 4096;

// The profile the manager gives the next beam for the section's type; I, U and H-pile sections
// (and unknown types) get none.
void AddSectionOf(CVxManage& manage, const CDBMatBeam& s)
{
  switch (s.m_nType)
  {
  case 0:
    manage.AddSection("", kVxSectionH, s.m_dB, s.m_dH, s.m_dT1, s.m_dT2);
    break;
  case 2: // both legs as long as the first
    manage.AddSection("", kVxSectionAngle, s.m_dH, s.m_dH, s.m_dT1, s.m_dT2);
    break;
  case 3:
    manage.AddSection("", kVxSectionUnequalAngle, s.m_dB, s.m_dH, s.m_dT1, s.m_dT2);
    break;
  case 4:
    manage.AddSection("", kVxSectionChannel, s.m_dB, s.m_dH, s.m_dT1, s.m_dT2);
    break;
  default:
    break;
  }
}
} // namespace

int CKsarDBDrawStd::MakeBeam(CDBMatBeam* pSection, CVector vStt, CVector vEnd, CVector vOrient,
                             COLORREF colour, double dTrans, CString strName, LONG n1, LONG n2, LONG nUser1,
                             LONG nUser2, int)
{
  if (!pSection || !m_pManage)
    return 0;
  AddSectionOf(*m_pManage, *pSection);
  CVxEttBeam* pBeam = m_pManage->AddBeam(n1, n2, vStt, vEnd, CDPoint(vOrient.x, vOrient.y), -1, strName);
  if (!pBeam)
    return 0;
  pBeam->SetUserData(nUser1, nUser2);
  pBeam->SetTrans(dTrans);
  pBeam->SetDrawColor(ColourFractions(colour));
  return 1;
}

int CKsarDBDrawStd::MakePlate(CVector vCentre, CVector vDir, double dWidth, double dLength, double dThick,
                              COLORREF colour, double dTrans, CString strName)
{
  CVector dir, side, up;
  if (!m_pManage || !GetMemberFrame(vDir, dir, side, up))
    return 0;
  CVectorArray a, b;
  GetBoxOutlines(vCentre - dir * (dLength / 2) - side * (dWidth / 2), dir * dLength, side * dWidth,
                 up * dThick, a, b);
  CVxEttPlate* pPlate =
      m_pManage->AddPlate(-1, -1, a, b, ColourFractions(colour), dTrans, strName, 1, "", 0, 0);
  if (!pPlate)
    return 0;
  pPlate->SetUserData(-1, -1);
  return 1;
}

int CKsarDBDrawStd::MakeBokgongPlate(CVector vOrigin, CVector vDir, double dWidth, double dLength,
                                     double dThick, CString strName)
{
  CVector dir, side, up;
  if (!m_pManage || !GetMemberFrame(vDir, dir, side, up))
    return 0;
  CVectorArray a, b;
  GetBoxOutlines(vOrigin, dir * dLength, side * dWidth, up * dThick, a, b);
  CVxEttPlate* pPlate =
      m_pManage->AddPlate(-1, -1, a, b, ColourFractions(kDeckPlateGrey), 1.0, strName, 1, "", 0, 0);
  if (!pPlate)
    return 0;
  pPlate->SetUserData(-1, -1);
  return 1;
}

int CKsarDBDrawStd::MakeTopOfPlate(CVector v1, CVector v2, CVector v3, double dWidth, double dHeight,
                                   double dThick, CString strName, COLORREF colour, int bAtFirst)
{
  const CVector vEnd = bAtFirst ? v1 : v2, vOther = bAtFirst ? v2 : v1;
  CVector inward, side, up;
  if (!m_pManage || !GetMemberFrame(vOther - vEnd, inward, side, up))
    return 0;
  // The width towards the third point where it gives a direction across the member.
  const CVector toThird = v3 - vEnd;
  const CVector across = toThird - inward * toThird.Dot(inward);
  if (IsFiniteVector(across) && across.GetLength() > 1e-9)
  {
    side = across.Normalized();
    up = inward.Cross(side);
  }
  CVectorArray a, b;
  GetBoxOutlines(vEnd - side * (dWidth / 2) - up * (dHeight / 2), side * dWidth, up * dHeight,
                 inward * dThick, a, b);
  CVxEttPlate* pPlate = m_pManage->AddPlate(-1, -1, a, b, ColourFractions(colour), 1.0, strName, 1, "", 0, 0);
  if (!pPlate)
    return 0;
  pPlate->SetUserData(-1, -1);
  return 1;
}

int CKsarDBDrawStd::MakeTopOfBeam(CVector v1, CVector v2, double dLength, double dDiameter, CString strName,
                                  COLORREF colour, int bAtFirst)
{
  const CVector vEnd = bAtFirst ? v1 : v2, vOther = bAtFirst ? v2 : v1;
  CVector inward, side, up;
  if (!m_pManage || !GetMemberFrame(vOther - vEnd, inward, side, up))
    return 0;
  CVxEttRound* pRound =
      m_pManage->AddCircleBeamBySolid(-1, -1, vEnd, vEnd + inward * dLength, dDiameter, strName);
  if (!pRound)
    return 0;
  pRound->SetDrawColor(ColourFractions(colour));
  pRound->SetUserData(-1, -1);
  return 1;
}

int CKsarDBDrawStd::MakeBearingBeam(CDBMatBeam* pSection, CVector v1, CVector v2, CVector v3, COLORREF colour,
                                    LONG n1, LONG n2, CString strName, DWORD nKind)
{
  if (!m_pManage)
  {
    AfxMessageBox("3D작업이 준비되지 않았습니다.", MB_ICONINFORMATION);
    return 0;
  }
  if (!GetSite())
  {
    AfxMessageBox("CKsarObj(NULL)", MB_ICONINFORMATION);
    return 0;
  }
  int bMade = 1;
  if (nKind == kBearingPair)
  {
    CVector dir, side, up;
    const double dHalf = pSection ? (Draw3DPieceBracket(n1, n2, v1, v2, 0.0) + pSection->m_dB) / 2 : 0.0;
    const CVector offset = GetMemberFrame(v2 - v1, dir, side, up) ? side * dHalf : CVector();
    for (const double s : {1.0, -1.0})
      bMade = bMade && MakeBeam(pSection, v1 + offset * s, v2 + offset * s, v3, colour, 1.0, strName, n1, n2,
                                -1, -1, 0);
  }
  else if (nKind == kBearingSingle)
    bMade = MakeBeam(pSection, v1, v2, v3, colour, 1.0, strName, n1, n2, -1, -1, 0);
  if (!bMade)
  {
    AfxMessageBox("MakeBeam생성 실패", MB_ICONERROR);
    return 0;
  }
  return 1;
}

int CKsarDBDrawStd::MakePicecBracket(CKsarDBPieceBracket* pBracket, CDBMatBeam* pSection, CVector v1,
                                     CVector v2, CVector v3, double dPlateGap, COLORREF colour,
                                     double dStubLength, CString strName)
{
  CVector down, side, up;
  if (!pBracket || !GetMemberFrame(v2 - v1, down, side, up))
    return 0;
  const CDBMatBeam& own = *pBracket->m_pBeam;
  const double tp = pBracket->m_dEndPlateT;
  const CVector vPlateBottom = v1 + down * (dPlateGap + tp);
  // The plate lies across the stub, its length along the third point's direction.
  const CVector across = v3 - down * v3.Dot(down);
  const CVector along = IsFiniteVector(across) && across.GetLength() > 1e-9 ? across : side;
  const int bPlate = MakePlate(vPlateBottom, along, own.m_dB, own.m_dH, tp, colour, 1.0, strName);
  const double dStub = dStubLength > 0 ? dStubLength : pBracket->m_dLength;
  const CVector vStubEnd = vPlateBottom + down * dStub;
  const int bBeam = MakeBeam(pSection, vPlateBottom, vStubEnd,
                             CVector(GetOrientationTowards(vPlateBottom, vStubEnd, along)), colour, 1.0,
                             strName, -1, -1, -1, -1, 0);
  return bPlate && bBeam ? 1 : 0;
}
