// The Peck check stage.
#include "Fem/PeckStage.h"

// Fills one stage record in which the flag and both values sit under the same card index, then
// hands its ownership to the caller.
std::unique_ptr<CStepData_DAVOR> MakePeckStage(LONG nStep, LONG nDistribution)
{
  auto pPeck = std::make_unique<CStepData_DAVOR>();
  pPeck->m_nStep = nStep;
  pPeck->m_strTitle = "peck check";
  const DavorCard card = nDistribution == 0 ? DavorCard::Peck : DavorCard::Peck2;
  const int nCard = static_cast<int>(card);
  pPeck->SetFlag(card, TRUE);
  pPeck->m_dPeck[0][nCard] = 0.65;
  pPeck->m_dPeck[1][nCard] = 0.2;
  return pPeck;
}
