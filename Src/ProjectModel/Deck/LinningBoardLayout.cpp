// The deck's lining-board layout: rows of deck plates laid on the tops of two neighbouring main
// girders, centred between them.
#include "Deck/KsarLinning.h"

#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Support/MemberCatalogue.h"

#include "Catalogue/KsarDBDefault.h"
#include "Plane/LineMatch.h"
#include "Polygon/Normal3Points.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{
CDPoint PlanDir(const CVector& a, const CVector& b)
{
  const CDPoint d = CDPoint(b) - CDPoint(a);
  const double len = d.GetLength();
  return len > 0.0 ? d / len : d;
}

// Length of the plan part of a direction: how far a step along it moves in plan.
double PlanPart(const CVector& d)
{
  return CDPoint(d).GetLength();
}

// The corner on girder (S, E) square to the other girder's point Q (across direction r): the girder's
// own end when the square line through Q meets the girder, else that end moved along the girder to
// the square line (backwards from S, forwards from E).
CVector CornerOnGirder(const CVector& S, const CVector& E, const CVector& vEnd, bool bAtStart,
                       const CVector& Q, const CDPoint& r)
{
  if (GetXyMatchSegAndLine(S, E, Q, r, nullptr))
    return vEnd;
  const CDPoint u = PlanDir(S, E);
  const CVector D = (E - S).Normalized();
  CDPoint X;
  const CVector& other = bAtStart ? E : S;
  if (!GetXyMatchLineAndLine(other, u, Q, r, &X) || PlanPart(D) == 0.0)
    return vEnd;
  const double d = (X - CDPoint(vEnd)).GetLength() / PlanPart(D);
  return bAtStart ? vEnd - D * d : vEnd + D * d;
}
} // namespace

void CKsarLinning::SetDefaultLinningBoard(const CStringArray& keys, CString& strGroup)
{
  strGroup = GetLinningBoardGroupName();
  for (INT_PTR i = 0; i + 1 < keys.GetSize(); ++i)
  {
    CKsarMainGirder* p1 = GetMainGirder(keys[i]);
    CKsarMainGirder* p2 = GetMainGirder(keys[i + 1]);
    if (p1 && p2)
      SetLinningBoard_At_MainGirder(p1, p2, strGroup);
  }
}

void CKsarLinning::SetLinningBoard_At_MainGirder(CKsarMainGirder* pGirder1, CKsarMainGirder* pGirder2,
                                                 const CString& strGroup)
{
  if (!pGirder1 || !pGirder2)
    return;
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  const CKsarDBBokgong* pPlate = pDB ? pDB->GetBokgong(m_d.m_nIdxBokgong) : nullptr;
  const CKsarDBMainGirder* pType = pGirder1->GetDBData();
  if (!pPlate || !pType)
    return;
  const double w = pPlate->m_dDim[0] * kMPerMm;
  // A plate without width gives no board count.
  if (!(w > 0.0))
    return;
  const double b = pPlate->m_dDim[1] * kMPerMm;
  const double h = pType->m_pBeam->m_dH * kMPerMm;
  const double m = (pType->m_dGirderSpace * kMPerMm - b) * 0.5;

  const CVector S1 = pGirder1->GetPositionStt();
  const CVector E1 = pGirder1->GetPositionEnd();
  const CVector S2 = pGirder2->GetPositionStt();
  const CVector E2 = pGirder2->GetPositionEnd();
  const CDPoint u1 = PlanDir(S1, E1);
  const CDPoint r = u1.GetRotateCCW90();
  const CVector D1 = (E1 - S1).Normalized();
  const CVector D2 = (E2 - S2).Normalized();
  const double L = std::max((E1 - S1).GetLength(), (E2 - S2).GetLength());
  const double dWhole = std::floor(L / w);
  const LONG n = static_cast<LONG>(dWhole) + (L - w * dWhole > 0.0 ? 1 : 0);

  const CVector A0 = CornerOnGirder(S1, E1, S1, true, S2, r);
  const CVector A1 = CornerOnGirder(S1, E1, E1, false, E2, r);
  const CVector B0 = CornerOnGirder(S2, E2, S2, true, S1, r);
  const CVector W = (B0 - A0).Normalized();
  CVector N = GetXyzNormal3Points(B0, A0, A1, W.x >= 0.0 ? 1 : 0);
  if (N.z < 0.0)
    N.z = -N.z;
  const CVector SA = A0 + N * (h / 2.0) + W * m;
  const CVector SB = B0 + N * (h / 2.0) - W * m;
  for (LONG i = 0; i < n; ++i)
  {
    const double s = i * w;
    CKsarLinningBoard* pBoard = AddLinningBoard();
    pBoard->SetGroupName(strGroup);
    pBoard->SetIndex(static_cast<LONG>(GetLinningBoardSize()) - 1);
    // The boards are cut from the deck's own plate.
    pBoard->SetIdxDB(m_d.m_nIdxBokgong);
    const CVector C1 = SA + D1 * s;
    const CVector C2 = SB + D2 * s;
    const CVector C3 = C2 + D1 * w;
    const CVector C4 = C1 + D1 * w;
    CVectorArray& corners = pBoard->GetCorners();
    corners.RemoveAll();
    for (const CVector& c : {C1, C2, C3, C4})
      corners.Add(c);
    pBoard->SetMidFirst((C1 + C4) * 0.5);
    pBoard->SetMidSecond((C2 + C3) * 0.5);
    pBoard->SetRefFirst(CDPoint(0.0, pGirder1->GetNumber()));
    pBoard->SetRefSecond(CDPoint(0.0, pGirder2->GetNumber()));
    pBoard->SetDirThick(N);
  }
}
