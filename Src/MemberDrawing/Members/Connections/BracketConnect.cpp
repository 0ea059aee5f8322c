// CKsarDrawDBData::DrawSangseBracketConnect: the connection of a strut's bracket to a middle pile, shown
// as a piece of the strut (single or double) cut at both ends. The civil and the construction style
// draw the same figure; the entry chooses between them by the strut type and the middle pile's flag.
#include "Members/KsarDrawDBData.h"

#include "Members/DeckDetails/DeckParts.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"
#include "Entry/MemberLayers.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"

using namespace KsarDraw;

namespace
{

const CKsarDBStrut* StrutOf(const CKsarDBDrawStd* pStd, LONG nStrut, LONG nMidPile)
{
  CKsarDBDefault* pDB = pStd ? pStd->GetDBDefault() : nullptr;
  if (!pDB || nStrut < 0 || nStrut >= pDB->GetStrutSize() || !pDB->GetLMidPile(nMidPile))
    return nullptr;
  return pDB->GetStrut(nStrut);
}

// The figure of both styles: the strut piece 6H long on the strut layer with its hidden webs, cut at
// both ends; the dimension and text canvases stay empty.
void DrawPiece(const CKsarDBDrawStd* pStd, CSkedra* pDom, LONG nStrut, LONG nMidPile, double dScale)
{
  const double s = dScale;
  CSkedra M = MakeChild(pStd, pDom, kEnvStrut);
  CSkedra D = MakeChild(pStd, pDom, 40);
  CSkedra T = MakeChild(pStd, pDom, 43);
  const double k = M.GetScaleDim();
  D.SetScaleDim(0.5 * k * s);
  T.SetTextHeight(1.5 * s);
  const CKsarDBStrut* pStrut = StrutOf(pStd, nStrut, nMidPile);
  const CDBMatBeam* pBeam = pStrut ? pStrut->GetBeam(0) : nullptr;
  if (!pBeam || !IsUsableScale(s))
    return;
  const double H = s * pBeam->m_dH, B = s * pBeam->m_dB, tw = s * pBeam->m_dT1, len = 6.0 * H;
  const bool bDouble = pStrut->m_nStrutType == 1;
  M.LineTo(0.0, 0.0, 0.0, len);
  M.LineTo(B, 0.0, B, len);
  SelectEnv(pStd, &M, 59);
  M.LineTo(B / 2.0 - tw / 2.0, 0.0, B / 2.0 - tw / 2.0, len);
  M.LineTo(B / 2.0 + tw / 2.0, 0.0, B / 2.0 + tw / 2.0, len);
  if (bDouble)
  {
    SelectEnv(pStd, &M, kEnvStrut);
    M.LineTo(B, 0.0, B, len);
    M.LineTo(2.0 * B, 0.0, 2.0 * B, len);
    SelectEnv(pStd, &M, 59);
    M.LineTo(1.5 * B - tw / 2.0, 0.0, 1.5 * B - tw / 2.0, len);
    M.LineTo(1.5 * B + tw / 2.0, 0.0, 1.5 * B + tw / 2.0, len);
  }
  SelectEnv(pStd, &M, 56);
  const double W = bDouble ? 2.0 * B : B, over = 5.0 * k * s;
  for (const double y : {0.0, len})
    M.CutLightning(-over, y, W + over, y, 0, 0.5 * s);
  Merge(&M, D);
  Merge(&M, T);
  Merge(pDom, M);
}

} // namespace

void CKsarDrawDBData::DrawSangseBracketConnect(CSkedra* pDom, LONG nStrut, LONG nMidPile, double dScale)
{
  CSkedra child = MakeChild(m_pDBDrawStd, pDom);
  const CKsarDBStrut* pStrut = StrutOf(m_pDBDrawStd, nStrut, nMidPile);
  if (!pStrut)
    return;
  const CKsarDBMidPile* pPile = m_pDBDrawStd->GetDBDefault()->GetLMidPile(nMidPile);
  if (pStrut->m_nStrutType != 1 || pPile->m_nInstallType != 0)
    DrawSangseBracketConnectCivil(&child, nStrut, nMidPile, dScale);
  else
    DrawSangseBracketConnectConStru(&child, nStrut, nMidPile, dScale);
  Merge(pDom, child);
}

void CKsarDrawDBData::DrawSangseBracketConnectCivil(CSkedra* pDom, LONG nStrut, LONG nMidPile, double dScale)
{
  DrawPiece(m_pDBDrawStd, pDom, nStrut, nMidPile, dScale);
}

void CKsarDrawDBData::DrawSangseBracketConnectConStru(CSkedra* pDom, LONG nStrut, LONG nMidPile,
                                                      double dScale)
{
  DrawPiece(m_pDBDrawStd, pDom, nStrut, nMidPile, dScale);
}
