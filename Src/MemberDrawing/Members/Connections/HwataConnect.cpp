// CKsarDrawDBData::DrawSangseHwataConnect: one of the five figures of a corner-brace connection, all
// on the strut type FindHwataStrut gives, so that they show the same members.
#include "Members/KsarDrawDBData.h"

#include "Members/Connections/HwataConnectParts.h"
#include "Members/Connections/HwataStrut.h"

#include "Records/Strut/KsarDBHwata.h"

using namespace KsarDraw;

void CKsarDrawDBData::DrawSangseHwataConnect(CSkedra* pDom, LONG nHwata, int bDouble, LONG nType, double s,
                                             int bKeepScale)
{
  SHwataConnectParts q;
  const LONG nStrut = FindHwataStrut(m_pDBDrawStd, nHwata, bDouble);
  if (!HwataConnectPartsOf(m_pDBDrawStd, nHwata, nStrut, q))
    return;
  CHwataConnectFrame V(m_pDBDrawStd, pDom, s, bKeepScale);
  switch (nType)
  {
  case 0:
    DrawSangseHwataConnect_Front(&V.M, nHwata, bDouble, bKeepScale);
    break;
  case 1:
  {
    q.pBrace->m_sArrPlateSize.RemoveAll();
    const double H = q.H * s;
    CDPoint Ea, Eb;
    CDPointArray pts;
    DrawHwata(&V.M, nStrut, CDPoint(1, 0), kHwataAxis, CDPoint(3.0 * H, 0), CDPoint(0, 0),
              CDPoint(6.0 * H, 0), Ea, Eb, pts, bDouble ? 1 : 0, 0.0, 0, 1, 0, nHwata);
    DrawHwata_Dim(&V.D, 1, nHwata, nStrut, kHwataAxis, Eb, Ea, pts);
    break;
  }
  case 2:
  case 3:
  case 4:
    // The bolt plan and the section always set their own scales.
    DrawSangseHwataConnectDetail(&V.M, nHwata, nStrut, nType - 2, s, nType == 4 ? bKeepScale : 0);
    break;
  default:
    break;
  }
  V.Finish();
}
