// The deck's default girder bracing of one girder pair: at every station a stiffener on each girder
// and two diagonals crossing between them.
#include "Deck/KsarLinning.h"

#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarMainGirder.h"
#include "Support/MemberCatalogue.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Units/LengthUnits.h"

// Walks along the first girder from station to station and adds two stiffeners and two crossing
// diagonals at each. The diagonals are placed from the stiffeners' end points, so the stiffeners
// come first. Every part gets the one group name handed back in strGroup. A failed lookup returns
// before anything is added and leaves strGroup untouched.
void CKsarLinning::SetDefaultGirderBracing(const CString& strKey1, const CString& strKey2, CString& strGroup)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  const CKsarMainGirder* pGirder1 = GetMainGirder(strKey1);
  const CKsarMainGirder* pGirder2 = GetMainGirder(strKey2);
  if (!pDB || !pGirder1 || !pGirder2)
    return;
  const CKsarDBMainGirder* pType = pDB->GetJuhyeung(pGirder1->GetDBIndex());
  if (!pType || !pDB->GetBokBracing(m_d.m_nIdxGirderBracing))
    return;
  const CVector S = pGirder1->GetPositionStt();
  const CVector E = pGirder1->GetPositionEnd();
  const CVector U = (E - S).Normalized();
  const double L = (E - S).GetLength();
  const CVector Q0 = GetPosNearPosition(S, pGirder2->GetPositionStt(), pGirder2->GetPositionEnd());
  const CDBMatBeam& section = *pType->m_pBeam;
  const double t1 = section.m_dT1 * kMPerMm;
  const double t2 = section.m_dT2 * kMPerMm;
  // Half the section height less t1: a 600 mm section with a t1 of 20 mm puts the stiffener ends
  // 0.28 m above and below the girder line.
  const double d = section.m_dH * kMPerMm / 2.0 - t1;
  const double s = pType->m_dStiffSpace * kMPerMm;
  const double f = m_d.m_dGirderBracingIntervalFrStt * kMPerMm;
  const CVector Z(0.0, 0.0, 1.0);
  strGroup = GetGirderBracingGroupName();
  // A spacing of 0 or less gives no station count.
  if (!(s > 0.0))
    return;
  // At most n - 1 stations are made. With L = 10 and s = 3, n is 4; a first step of 1 gives
  // stations at 1, 4 and 7, while a first step of 5 gives 5 and 8 and stops before 11.
  const LONG n = static_cast<LONG>(L / s) + 1;
  CVector P = S;
  CVector Q = Q0;
  double t = 0.0;
  for (LONG k = 1; k < n; ++k)
  {
    const double step = k == 1 ? f : s;
    t += step;
    // A first step longer than the remainder would put stations past the girder's end.
    if (t > L)
      break;
    P = P + U * step;
    // The second girder's point advances along the first girder's direction, not its own, so the
    // pair is expected to run parallel.
    Q = Q + U * step;
    const CVector W1 = (Q - P).Normalized();
    const CVector W2 = (P - Q).Normalized();

    CKsarGirderStiffner* pStiff1 = AddGirderStiffner();
    pStiff1->SetIdxDBMainGirder(pGirder1->GetDBIndex());
    const CVector A1 = P + Z * d + W1 * t2;
    const CVector B1 = P - Z * d + W1 * t2;
    pStiff1->SetPositionStt(A1);
    pStiff1->SetPositionEnd(B1);
    pStiff1->SetDirT(U);
    pStiff1->SetDirB(W1);
    pStiff1->SetGroupName(strGroup);

    CKsarGirderStiffner* pStiff2 = AddGirderStiffner();
    pStiff2->SetIdxDBMainGirder(pGirder1->GetDBIndex());
    const CVector A2 = Q + Z * d + W2 * t2;
    const CVector B2 = Q - Z * d + W2 * t2;
    pStiff2->SetPositionStt(A2);
    pStiff2->SetPositionEnd(B2);
    pStiff2->SetDirT(U);
    pStiff2->SetDirB(W2);
    pStiff2->SetGroupName(strGroup);

    CKsarGirderBracing* pBrace1 = AddGirderBracing();
    pBrace1->SetDBIndex(m_d.m_nIdxGirderBracing);
    const CDBMatBeam* pBeam1 = pBrace1->GetBeam();
    // Vertical inset of the diagonal's ends: an m_dB of 100 mm and a t1 of 20 mm give 0.07 m.
    // Without a section only t1 remains.
    const double w1 = 0.5 * kMPerMm * (pBeam1 ? pBeam1->m_dB : 0.0) + t1;
    const double b1 = pStiff1->GetBreadth();
    // Runs from the top of the first stiffener to the bottom of the second, each end also drawn a
    // third of the stiffener's breadth toward the other girder.
    pBrace1->SetPositionStt(A1 - Z * w1 + W1 * (b1 / 3.0));
    pBrace1->SetPositionEnd(B2 + Z * w1 + W2 * (b1 / 3.0));
    pBrace1->SetGroupName(strGroup);

    CKsarGirderBracing* pBrace2 = AddGirderBracing();
    pBrace2->SetDBIndex(m_d.m_nIdxGirderBracing);
    const CDBMatBeam* pBeam2 = pBrace2->GetBeam();
    const double w2 = 0.5 * kMPerMm * (pBeam2 ? pBeam2->m_dB : 0.0) + t1;
    const double b2 = pStiff2->GetBreadth();
    // The mirror of the first diagonal, from the top of the second stiffener to the bottom of the
    // first.
    pBrace2->SetPositionStt(A2 - Z * w2 + W2 * (b2 / 3.0));
    pBrace2->SetPositionEnd(B1 + Z * w2 + W1 * (b2 / 3.0));
    pBrace2->SetGroupName(strGroup);
  }
}
