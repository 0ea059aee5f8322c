// CKsarDBDrawStd: the strut and screw-jack solids.
#include "Entry/KsarDBDrawStd.h"

#include "Solids/SolidGeometry.h"

#include "Root/KsarDataStd.h"
#include "Support/KsarStrut.h"

#include "Sections/DBMatOBeam.h"

#include "VxEttBeam.h"
#include "VxManage.h"
#include "Units/LengthUnits.h"

#include <cmath>

using namespace KsarDraw;

namespace
{
constexpr COLORREF kStrutGreen = 65280;
constexpr COLORREF kJackColour = 8391423; // red 255, green 10, blue 128

constexpr DWORD kStrutRolled = 16;
constexpr DWORD kStrutPipe = 256;
constexpr DWORD kJackToPlate = 1;
constexpr DWORD kJackToBeam = 16;
constexpr DWORD kJackEndPlate = 16;
constexpr DWORD kJackEndRound = 256;

// The jack's end pieces and the gaps its length leaves out.
constexpr double kJackEndPiece = 5.0;
constexpr double kJackGaps = 10.0 + 20.0;
constexpr double kJackTaper = 0.7;
} // namespace

int CKsarDBDrawStd::Draw3DStrutEtt(LONG n1, LONG n2, DWORD nKind, CKsarStrut* pStrut, CVector vStt,
                                   CVector vEnd, int nFlag, double, double, double, CString strName)
{
  if (!pStrut || !m_pManage)
    return 0;
  const CVector a = vStt * kMmPerM, b = vEnd * kMmPerM;
  if (nKind == kStrutRolled)
  {
    const INT_PTR nBefore = m_pManage->GetCount(VxEttKind::Beam);
    MakeBeam(pStrut->GetDBMatBeam(), a, b, CVector(0, 1, 0), kStrutGreen, 1.0, strName, n1, n2, -1, -1,
             nFlag);
    return m_pManage->GetCount(VxEttKind::Beam) != nBefore ? 1 : 0;
  }
  if (nKind == kStrutPipe)
  {
    const CDBMatOBeam* pPipe = pStrut->GetDBMatOBeam();
    CVxEttRound* pRound =
        pPipe ? m_pManage->AddCircleBeamBySolid(-1, -1, a, b, pPipe->m_dDia, strName) : nullptr;
    if (!pRound)
      return 0;
    pRound->SetUserData(-1, -1);
    return 1;
  }
  return 0;
}

int CKsarDBDrawStd::Draw3DJack(DWORD nKind, CVector v1, CVector v2, CVector v3, double dSize1, double dSize2,
                               CString strName, LONG n1, LONG n2)
{
  if (!m_pDataStd || !m_pDataStd->m_pDBDataStd)
    return 0;
  switch (nKind & 0xFFFF)
  {
  case kJackToPlate:
    return Draw3DJackToPlate(nKind, v1, v2, v3, dSize1, dSize2, strName, n1, n2);
  case kJackToBeam:
    return Draw3DJackToBeam(nKind, v1, v2, v3, dSize1, dSize2, strName, n1, n2);
  default:
    return 0;
  }
}

int CKsarDBDrawStd::Draw3DJackToBeam(DWORD nKind, CVector v1, CVector v2, CVector v3, double dSize1,
                                     double dSize2, CString strName, LONG, LONG)
{
  const double L = (v2 - v1).GetLength() - kJackGaps;
  if (!m_pManage || !std::isfinite(L) || L <= 0.0)
    return 0;
  const double a = 0.15 * L, b = 0.05 * L, c = 0.5 * L - a - b;
  for (const int bAtFirst : {1, 0})
  {
    const DWORD nEnd = nKind >> 16;
    int bEnd = 1;
    if (nEnd == kJackEndPlate)
      bEnd = MakeTopOfPlate(v1, v2, v3, dSize1, dSize2, kJackEndPiece, strName, kJackColour, bAtFirst);
    else if (nEnd == kJackEndRound)
      bEnd = MakeTopOfBeam(v1, v2, kJackEndPiece, dSize1, strName, kJackColour, bAtFirst);
    if (!bEnd)
      return 0;
  }
  const CVector dir = (v2 - v1) / (v2 - v1).GetLength();
  int bLast = 1;
  for (const int bFromFirst : {1, 0})
  {
    const CVector inward = bFromFirst ? dir : -dir;
    CVector p = (bFromFirst ? v1 : v2) + inward * kJackEndPiece;
    double d1 = dSize1 / 2, d2 = dSize2 / 2;
    CVxEttBeam* pPiece = nullptr;
    for (const double len : {c, a, b})
    {
      m_pManage->AddSection("", kVxSectionRound, d1, d2, 0, 0);
      pPiece = m_pManage->AddBeam(-1, -1, p, p + inward * len, CDPoint(0, 1), -1, strName);
      if (pPiece)
      {
        pPiece->SetDrawColor(ColourFractions(kJackColour));
        pPiece->SetUserData(-1, -1);
      }
      p += inward * len;
      d1 *= kJackTaper;
      d2 *= kJackTaper;
    }
    bLast = bLast && pPiece;
  }
  return bLast;
}

int CKsarDBDrawStd::Draw3DJackToPlate(DWORD, CVector, CVector, CVector, double, double, CString, LONG, LONG)
{
  return 0;
}

double CKsarDBDrawStd::Draw3DPieceBracket(LONG, LONG, CVector, CVector, double)
{
  return 0.0;
}
