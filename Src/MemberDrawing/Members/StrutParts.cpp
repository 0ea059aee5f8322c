// The parts of a strut type for its plan figures.
#include "Members/StrutParts.h"

#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"

namespace KsarDraw
{

// Gathers a strut type's record, its main section sizes and its end plate thickness from the
// catalogue. The values collect in a local that is copied to the caller last, so a failed call
// leaves parts as it was.
bool StrutPartsOf(const CKsarDBDrawStd* pStd, LONG nStrut, SStrutParts& parts)
{
  CKsarDBDefault* pCatalogue = pStd ? pStd->GetDBDefault() : nullptr;
  if (!pCatalogue || nStrut < 0 || nStrut >= pCatalogue->GetStrutSize())
    return false;
  SStrutParts out;
  out.pCatalogue = pCatalogue;
  out.pStrut = pCatalogue->GetStrut(nStrut);
  out.pMain = out.pStrut->GetBeam(0);
  if (out.pMain)
  {
    out.H = out.pMain->m_dH;
    out.B = out.pMain->m_dB;
    out.t1 = out.pMain->m_dT1;
    out.t2 = out.pMain->m_dT2;
  }
  out.pBrace = pCatalogue->GetHwata(out.pStrut->m_nHwataIndex);
  // A strut flagged for braces whose brace entry is null falls back to its own end plate.
  const CDBMatPlate* pPlate =
      out.pStrut->m_bHwata && out.pBrace ? out.pBrace->GetPlateMagam(0) : out.pStrut->m_pEndPlate.get();
  out.tp = pPlate ? pPlate->m_dT : 0.0;
  parts = out;
  return true;
}

} // namespace KsarDraw
