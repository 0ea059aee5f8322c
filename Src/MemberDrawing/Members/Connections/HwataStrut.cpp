// The strut type that carries a corner brace.
#include "Members/Connections/HwataStrut.h"

#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"

namespace KsarDraw
{

// Scans the strut types once in list order: a matching brace index returns at once, while the
// first type that matches in all but that index is kept as the fallback. HwataConnectPartsOf turns
// a result of −1 into false.
LONG FindHwataStrut(const CKsarDBDrawStd* pStd, LONG nHwata, int bDouble)
{
  const CKsarDBDefault* pCatalogue = pStd ? pStd->GetDBDefault() : nullptr;
  if (!pCatalogue || nHwata < 0 || nHwata >= pCatalogue->GetHwataSize())
    return -1;
  const LONG nDouble = bDouble ? 1 : 0;
  LONG nFallback = -1;
  for (LONG i = 0; i < pCatalogue->GetStrutSize(); ++i)
  {
    const CKsarDBStrut* pStrut = pCatalogue->GetStrut(i);
    if (!pStrut || !pStrut->m_bHwata || pStrut->m_nStrutType != nDouble)
      continue;
    if (pStrut->m_nHwataIndex == nHwata)
      return i;
    if (nFallback < 0)
      nFallback = i;
  }
  return nFallback;
}

} // namespace KsarDraw
