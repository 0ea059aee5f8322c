// The bolt diameter the drawings use.
#include "Entry/BoltRules.h"

#include "Sections/DBMatBolt.h"

namespace KsarDraw
{

double EffectiveBoltDiameter(const CDBMatBolt* pBolt)
{
  if (!pBolt)
    return 0.0;
  return pBolt->m_dDia == 0.0 ? kDefaultBoltDiameter : pBolt->m_dDia;
}

} // namespace KsarDraw
