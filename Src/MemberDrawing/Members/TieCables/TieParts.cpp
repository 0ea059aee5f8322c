// The pieces the tie-cable figures share.
#include "Members/TieCables/TieParts.h"

#include "Entry/FigureCallLog.h"
#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBTieRod.h"

#include <cmath>

namespace KsarDraw
{

// Looks up tie and wall records, copies a tie's sizes into plain unscaled values and derives the
// loop pitch of the cable end. ReadTieSizes relies on FindTieRod and the anchorage table, and the
// figures call it before drawing, stopping when it fails.
const CKsarDBTieRod* FindTieRod(const CKsarDBDrawStd* pStd, LONG nTie)
{
  const CKsarDBDefault* pDB = pStd ? pStd->GetDBDefault() : nullptr;
  return pDB && nTie >= 0 && pDB->GetTieRodSize() > 0 ? pDB->GetTieRod(nTie) : nullptr;
}

bool ReadTieSizes(const CKsarDBDrawStd* pStd, LONG nTie, STieSizes& out)
{
  const CKsarDBTieRod* pTie = FindTieRod(pStd, nTie);
  if (!pTie)
    return false;
  STieSizes t;
  t.bChannel = pTie->m_nWaleKind != 0;
  // Only the wale and plate of the chosen kind are dereferenced, so the record must hold both for
  // that kind.
  const CDBMatBeam& wale = t.bChannel ? *pTie->m_pWaleC : *pTie->m_pWaleH;
  const CDBMatPlate& plate = t.bChannel ? *pTie->m_pPlateC : *pTie->m_pPlateH;
  t.nWaleId = wale.m_nID;
  t.nBracket = wale.m_nBogeoliIndex;
  t.H = wale.m_dH;
  t.B = wale.m_dB;
  t.t1 = wale.m_dT1;
  t.t2 = wale.m_dT2;
  t.strWale = wale.m_strName;
  t.tp = plate.m_dT;
  t.Wp = plate.m_dB; // the first side of "PL-350x250x32"
  t.strPlate = plate.m_strName;
  t.g = pTie->m_dPlateD;
  t.strStrand = pTie->m_strComposition;
  t.anchorage = GetTieAnchorage(pTie->m_strName);
  t.nSpacingMode = pTie->m_nTieValue;
  t.dUserSpacing = pTie->m_dTieSpace;
  // The anchorage needs no check, as its numbers come from a constant table.
  for (const double v : {t.H, t.B, t.t1, t.t2, t.tp, t.Wp, t.g, t.dUserSpacing})
    if (!std::isfinite(v))
      return false;
  out = t;
  return true;
}

const CKsarDBRetainingWall* FindPlainWall(const CKsarDBDrawStd* pStd, LONG nWall)
{
  const CKsarDBDefault* pDB = pStd ? pStd->GetDBDefault() : nullptr;
  return pDB && nWall >= 0 && nWall < pDB->GetSoilWallSize() ? pDB->GetRetainingWall(nWall, 0) : nullptr;
}

double TieLoopPitch(const STieAnchorage& a)
{
  // The bulge stays 5 at every scale: F200T at full size gives 290 − 66 − 5 = 219 and a pitch of
  // 14.6, while at 0.02 the length is negative and the pitch 0.
  const double len = a.e - a.n - kTieBulge;
  return len > 0.0 ? len / kTieLoops : 0.0;
}

void LogTieCall(const CKsarDBDrawStd* pStd, const char* pszName, std::vector<double> numbers)
{
  if (pStd && pStd->m_pFigureLog)
    pStd->m_pFigureLog->Record({pszName, std::move(numbers), {}});
}

} // namespace KsarDraw
