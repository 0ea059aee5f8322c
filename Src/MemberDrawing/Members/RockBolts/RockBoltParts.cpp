// What the rock bolt figures share.
#include "Members/RockBolts/RockBoltParts.h"

#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBRockBolt.h"

namespace KsarDraw
{

// Hands out a rock bolt record only when its bearing plate is present, so the figures can read the
// plate's sizes after a single null test.
const CKsarDBRockBolt* FindRockBolt(const CKsarDBDrawStd* pStd, LONG nBolt)
{
  const CKsarDBDefault* pCatalogue = pStd ? pStd->GetDBDefault() : nullptr;
  const CKsarDBRockBolt* pBolt = pCatalogue && nBolt >= 0 ? pCatalogue->GetRockBolt(nBolt) : nullptr;
  return pBolt && pBolt->m_pPlate ? pBolt : nullptr;
}

} // namespace KsarDraw
