// CKsarDBTypeDefaults: the built-in anchors, rakers, raker piles, tie cables, rock bolts and soil
// nails with their plate lists.
#include "Defaults/KsarDBTypeDefaults.h"

#include "Catalogue/SectionText.h"
#include "Units/StressUnits.h"

namespace {

constexpr const char* kWaleSection = "H-300x300x10x15";

// The six plates of the raker and tie-cable plate lists.
constexpr const char* kBearingPlates[6] = {"PL-240x240x19", "PL-280x280x22", "PL-290x290x25",
                                           "PL-300x200x28", "PL-350x250x32", "PL-400x300x36"};

// A plate of the sizes its name gives ("PL-BxHxT"), with the rectangle rule's values.
void SetPlateOfName(CDBMatPlate& plate, const CString& strName)
{
  plate.m_strName = strName;
  double b = 0, h = 0, t = 0;
  if (!PlateSizesOfName(strName, b, h, t))
    return;
  plate.m_dT = t;
  plate.SetRectangle(h, b);
}

void SetBearingPlates(COwnedObArray<CDBMatPlate>& plates)
{
  for (INT_PTR i = 0; i < plates.GetSize(); ++i)
    SetPlateOfName(*plates.GetAt(i), kBearingPlates[i]);
}

} // namespace

// ---- anchors ---------------------------------------------------------------------------------------

void CKsarDBTypeDefaults::MakeTempAnchorDefault()
{
  MakeTempAnchor(2);
  GetAnchor(0)->m_strName = "건축_4Set_30도";
  GetAnchor(1)->m_strName = "토목_4Set_30도";
  SetAnchorDefault(0);
  SetAnchorDefault(1);
}

void CKsarDBTypeDefaults::SetAnchorDefault(LONG k)
{
  if (GetAnchorSize() == 0)
    MakeTempAnchorDefault();
  CKsarDBAnchor* anchor = GetAnchor(k);
  if (!anchor)
    return;
  anchor->m_pOwner = m_pOwner;
  if (anchor->m_strName.IsEmpty())
    anchor->m_strName.Format("앵커%d", k + 1);
  *anchor->m_pWire = *SetCalcDataWire("12.7mm 7연선");
  anchor->m_nSpaceType = 0;
  anchor->m_dSpace = 2.0;
  anchor->m_nWaleType = k == 1 ? 1 : 0;
  anchor->m_nStrandIdx = 0;
  *anchor->m_pWale = *SetCalcData(0, kWaleSection);
  anchor->m_dAngle = k == 3 ? 35.0 : 30.0;
  // The strand's loads are in N and its area in mm2, so load / area is in MPa. Without
  // the strand (no database) the record keeps its built-in strengths.
  const CDBMatWire& wire = *anchor->m_pWire;
  if (wire.m_dArea > 0)
  {
    anchor->m_dFpy = kKgfCm2PerMPa * wire.m_dProofLoad / wire.m_dArea;
    anchor->m_dFpu = kKgfCm2PerMPa * wire.m_dTensileLoad / wire.m_dArea;
  }
}

// ---- rakers and raker piles ------------------------------------------------------------------------

void CKsarDBTypeDefaults::MakeTempRakerDefault()
{
  MakeTempPlateRaker(6);
  SetBearingPlates(m_arrPlateRaker);
  MakeTempRaker(2);
  for (LONG i = 0; i < 2; ++i)
  {
    CKsarDBRaker* raker = GetRaker(i);
    raker->m_strName = i == 0 ? "single" : "double";
    raker->m_nRakerType = i;
    raker->m_bBeam = 1;
    SetSection(*raker->m_pBeam, 0, kWaleSection, 0);
    raker->m_pBeam->m_nBoltingIndex = 1;
    raker->m_dRakerLen = 4.0;
    raker->m_dAngle = 45.0;
    raker->m_dJackPosition = 1.0;
    raker->m_nRakerOpt = 0;
    raker->m_nPlateIndex = 0;
    SetPlateOfName(*raker->m_pPlate, kBearingPlates[0]);
  }
}

void CKsarDBTypeDefaults::SetRakerDefault(LONG k)
{
  CKsarDBRaker* raker = m_arrRaker.GetAtOrNull(k);
  if (!raker)
    return;
  raker->m_strName.Format("single%d", k + 1);
  raker->m_nRakerType = 0;
  raker->m_bBeam = 1;
  SetSection(*raker->m_pBeam, 0, kWaleSection, 0);
  raker->m_dRakerLen = 4.0;
  raker->m_dAngle = 45.0;
  raker->m_nRakerOpt = 0;
  raker->m_nPlateIndex = 0;
  // The raker owns a copy of the first raker plate; without one it keeps its own plate.
  if (const CDBMatPlate* plate = GetPlateRaker(0))
    *raker->m_pPlate = *plate;
  raker->m_pPlate->m_strName = kBearingPlates[0];
  raker->m_nJackType = 0;
  raker->m_dJackCapacity = 100.0;
  raker->m_dJackPosition = 1.0;
  raker->m_nJackCapacityIndex = 3;
  raker->m_dJackLength = 0.45;
}

void CKsarDBTypeDefaults::MakeTempRakerPileDefault()
{
  MakeTempRakerPile(2);
  for (LONG i = 0; i < 2; ++i)
  {
    CKsarDBRakerPile* pile = GetRakerPile(i);
    const double block = i == 0 ? 1.5 : 2.0;
    pile->m_strName = i == 0 ? "1.5 x 1.5" : "2.0 x 2.0";
    pile->m_bBeam = 1;
    *pile->m_pBeam = *SetCalcData(0, kWaleSection);
    pile->m_dProtrude = 1.0;
    pile->m_dEmbed = i == 0 ? 2.5 : 3.0;
    pile->m_dPosition = 3.0;
    pile->m_nSpaceType = 0;
    pile->m_dBlockWidth = block;
    pile->m_dBlockHeight = block;
    pile->m_dFck = 240.0;
    pile->m_dAggregate = 25.0;
    pile->m_dSlump = 15.0;
  }
}

void CKsarDBTypeDefaults::SetRakerPileDefault(LONG k)
{
  CKsarDBRakerPile* pile = m_arrRakerPile.GetAtOrNull(k);
  if (!pile)
    return;
  pile->m_strName.Format("RakerPile%d", k + 1);
  pile->m_bBeam = 1;
  *pile->m_pBeam = *SetCalcData(0, kWaleSection);
  pile->m_dProtrude = 1.0;
  pile->m_dEmbed = 2.5;
  pile->m_dPosition = 3.0;
  pile->m_nSpaceType = 0;
  pile->m_dBlockWidth = 1.5;
  pile->m_dBlockHeight = 1.5;
  pile->m_dBlockLength = 1.0;
  pile->m_dFck = 240.0;
  pile->m_dAggregate = 25.0;
  pile->m_dSlump = 15.0;
  pile->m_dChamferWidth = 0.3;
  pile->m_dChamferHeight = 0.3;
  pile->m_nBlockType = 0;
}

// ---- tie cables ------------------------------------------------------------------------------------

void CKsarDBTypeDefaults::MakeTempTieRodDefault()
{
  // The plates first: a tie-cable form finds its bearing plates among them by name.
  MakeTempPlateTie(6);
  SetBearingPlates(m_arrPlateTie);
  MakeTempTieRod(3);
  const char* const forms[3] = {"F100T", "F130T", "F170T"};
  for (LONG i = 0; i < 3; ++i)
  {
    CKsarDBTieRod* tie = GetTieRod(i);
    *tie = *SetCalcDataTie(forms[i], 0);
    tie->m_strName = forms[i];
    tie->m_sName = forms[i];
    tie->m_dTieSpace = 2.0;
    tie->m_nWaleKind = 0;
  }
}

void CKsarDBTypeDefaults::SetTieRodDefault(LONG k)
{
  CKsarDBTieRod* tie = m_arrTieRod.GetAtOrNull(k);
  if (!tie)
    return;
  *tie = *SetCalcDataTie("F100T", 0);
  tie->m_strName = "F100T";
  tie->m_sName.Format("TieRod%d", k + 1);
  tie->m_dTieSpace = 2.0;
  tie->m_nWaleKind = 0;
}

// ---- rock bolts and soil nails ---------------------------------------------------------------------

void CKsarDBTypeDefaults::MakeTempRockBoltDefault()
{
  MakeTempPlateRockBolt(1);
  SetPlateOfName(*GetPlateRockBolt(0), "PL-700x300x12");
  MakeTempRockBolt(1);
  CKsarDBRockBolt* bolt = GetRockBolt(0);
  bolt->m_pOwner = m_pOwner;
  bolt->m_nGrade = 0;
  bolt->m_dDiameter = 25.0;
  bolt->m_dLength = 5.0;
  bolt->m_nSpaceType = 0;
  bolt->m_nPlateIndex = 0;
  bolt->m_strName = "록볼트1";
  bolt->m_dUnitWeight = 2.26;
  *bolt->m_pPlate = *GetPlateRockBolt(0);
}

void CKsarDBTypeDefaults::SetRockBoltDefault(LONG k)
{
  CKsarDBRockBolt* bolt = m_arrRockBolt.GetAtOrNull(k);
  if (!bolt)
    return;
  bolt->m_pOwner = m_pOwner;
  bolt->m_nGrade = 1;
  bolt->m_dDiameter = 25.0;
  bolt->m_dLength = 5.0;
  bolt->m_nSpaceType = 0;
  bolt->m_nPlateIndex = 0;
  bolt->m_strName.Format("록볼트%d", k + 1);
  bolt->m_dEffectiveDia = 100.0;
  if (const CDBMatPlate* plate = GetPlateRockBolt(0))
    *bolt->m_pPlate = *plate;
}

void CKsarDBTypeDefaults::MakeTempSoilNailDefault()
{
  MakeTempPlateSoilNail(1);
  SetPlateOfName(*GetPlateSoilNail(0), "PL-200x200x12");
  MakeTempSoilNail(2);
  for (LONG i = 0; i < 2; ++i)
  {
    CKsarDBSoilNail* nail = GetSoilNail(i);
    nail->m_strName = i == 0 ? "네일15" : "네일20";
    nail->m_nGrade = 1;
    nail->m_dDiameter = 29.0;
    nail->m_dAngle = i == 0 ? 15.0 : 20.0;
    nail->m_nSpaceType = 0;
    nail->m_nPlateIndex = 0;
    *nail->m_pPlate = *GetPlateSoilNail(0);
  }
}

void CKsarDBTypeDefaults::SetSoilNailDefault(LONG k)
{
  CKsarDBSoilNail* nail = m_arrSoilNail.GetAtOrNull(k);
  if (!nail)
    return;
  nail->m_strName.Format("네트%d", 5 * k + 15);
  nail->m_nGrade = 1;
  nail->m_dDiameter = 25.0;
  nail->m_dAngle = 15.0;
  nail->m_nSpaceType = 0;
  nail->m_nPlateIndex = 0;
  if (const CDBMatPlate* plate = GetPlateSoilNail(0))
    *nail->m_pPlate = *plate;
}
