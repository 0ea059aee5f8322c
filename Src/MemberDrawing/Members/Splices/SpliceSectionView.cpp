// CKsarDrawDBData::DrawSangseJointSection: the cross-section through a welded splice, the H outline
// turned so that its depth runs along x, with the flange and web plates on one face (wale) or both
// (piles). A bolted splice has no section view: an empty canvas is merged.
#include "Members/KsarDrawDBData.h"

#include "Entry/MemberLayers.h"
#include "Members/Splices/SpliceFrame.h"
#include "Members/Splices/SpliceRecords.h"

#include "Records/Connection/KsarDBJoint.h"

using namespace KsarDraw;

void CKsarDrawDBData::DrawSangseJointSection(CSkedra* pDom, LONG nType, LONG nIndex, double dScale, int bKeepScale)
{
  const SSpliceRecord record = FindSplice(m_pDBDrawStd, nType, nIndex);
  if (record.IsEmpty())
    return;
  CSpliceFrame V(*this, m_pDBDrawStd, pDom, dScale, bKeepScale);
  if (!record.pWelded)
  {
    V.Finish();
    return;
  }
  const CKsarDBWeldingJoint& j = *record.pWelded;
  const SSpliceSection section = SpliceSection(m_pDBDrawStd, record);
  const CDBMatBeam& m = section.beam;
  const double FL = j.m_dFlangeL, FW = j.m_dFlangeW, FT = j.m_dFlangeT;
  const double WL = j.m_dWebL, WW = j.m_dWebW, WT = j.m_dWebT;
  const double H = m.m_dH, tw = m.m_dT1;
  const bool wale = j.m_nMemberKind == 1;
  DrawMemberHSteel(&V.F, wale ? kEnvWale : kEnvWallHPile, section.nSelector, m.m_nID, CDPoint(0, 0), 90.0,
                   dScale);
  V.Leader(V.D, 0.0, 0.0, 140.0, wale ? "WALE" : "H-PILE", m.m_strName, 1);
  V.MergeIntoDrawing(V.D);
  V.Env(kSplicePlateEnv);
  // The flange plate on the flange at side·H/2 and the web plate on the web face at side·tw/2.
  const auto plates = [&](double side, bool bLabel)
  {
    const double xi = side * H / 2.0, xo = side * (H / 2.0 + FT);
    V.Line(xi, FW / 2.0, xo, FW / 2.0);
    V.Line(xo, FW / 2.0, xo, -FW / 2.0);
    V.Line(xi, -FW / 2.0, xo, -FW / 2.0);
    if (bLabel)
    {
      V.Leader(V.D, H / 2.0 + FT / 2.0, 0.0, 70.0, SplicePlateText(FL, FW, FT), "", 0);
      V.MergeIntoDrawing(V.D);
    }
    const double yi = side * tw / 2.0, yo = side * (tw / 2.0 + WT);
    V.Line(-WW / 2.0, yi, -WW / 2.0, yo);
    V.Line(-WW / 2.0, yo, WW / 2.0, yo);
    V.Line(WW / 2.0, yi, WW / 2.0, yo);
    if (bLabel)
    {
      V.Leader(V.D, -WW / 2.0 + WL / 10.0, tw / 2.0 + WT / 2.0, 210.0, SplicePlateText(WL, WW, WT), "", 1);
      V.MergeIntoDrawing(V.D);
    }
  };
  plates(1.0, true);
  if (!wale)
    plates(-1.0, false);
  V.Finish();
}
