// CKsarDrawDBData::DrawSangseJuhyeungAngle: a deck's main girder in section with the two retaining
// angles against its web between the flanges, and the leaders of both sections. The angles are the
// girder's own (its record names them) and lie on the girder's layer.
#include "Members/KsarDrawDBData.h"

#include "Members/DeckDetails/DeckParts.h"
#include "Members/DeckDetails/DeckRecords.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"
#include "Entry/MemberLayers.h"

#include "Records/Deck/KsarDBMainGirder.h"
#include "Sections/DBMatBeam.h"

using namespace KsarDraw;

void CKsarDrawDBData::DrawSangseJuhyeungAngle(CSkedra* pDom, LONG nSite, const CString& strDeckKey,
                                              LONG /*nType*/, LONG /*nSide*/, double dScale, int bCatalogue)
{
  const double s = dScale;
  const std::optional<SDeckRecords> rec =
      ResolveDeckRecords(m_pDBDrawStd, {nSite, strDeckKey, bCatalogue != 0});
  if (!rec || !IsUsableScale(s))
    return;
  const CDBMatBeam& girder = *rec->pGirder->m_pBeam;
  const CDBMatBeam& angle = *rec->pGirder->m_pAngle;
  const double Hj = s * girder.m_dH, Bj = s * girder.m_dB, tw = s * girder.m_dT1, tf = s * girder.m_dT2;
  const double bR = s * angle.m_dB, tR = s * angle.m_dT1;
  const double R = 150.0 * s;

  CSkedra M = MakeChild(m_pDBDrawStd, pDom, kEnvGirder);
  CSkedra A = MakeChild(m_pDBDrawStd, pDom, 40);
  DrawGirderOutline(*this, &M, girder, CDPoint(0.0, Hj / 2.0), s);
  SelectEnv(m_pDBDrawStd, &M, kEnvGirder);
  const double y1 = 1.5 * tf, y2 = Hj - 1.5 * tf;
  for (const double side : {-1.0, 1.0})
  {
    const double xWeb = side * tw / 2.0, xLeg = side * (tw / 2.0 + bR);
    M.LineTo(xWeb, y1, xWeb, y2);
    M.LineTo(xLeg, y1, xLeg, y2);
    M.LineTo(xWeb, y1, xLeg, y1);
    M.LineTo(xWeb, y2, xLeg, y2);
    M.LineTo(side * (tw / 2.0 + tR), y1, side * (tw / 2.0 + tR), y2);
  }
  GiSiArrowExtend(&A, 0.4 * Bj, 0.5 * tw, R, girder.m_strName, CString(), 1, 0);
  GiSiArrowExtend(&A, 0.5 * bR, 0.5 * Hj, R, angle.m_strName, CString(), 0, 0);
  Merge(&M, A);
  Merge(pDom, M);
}
