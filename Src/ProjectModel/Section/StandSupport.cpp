// Spacing and length of a stand's member, from the stand or else from the model.
#include "Section/StandSupport.h"

#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Units/LengthUnits.h"

namespace
{

double Distance(const CVector& a, const CVector& b)
{
  return (b - a).GetLength();
}

// Finds the level afresh from the stand's step key; callers must allow for null when the site has
// no such level.
const CKsarSppStep* LevelOf(const CKsarObj& site, const CKsarDanmyunStand& stand)
{
  return site.GetDataSppStepKey(stand.GetStepKey());
}

} // namespace

// Null for a stand of another type, even when its key happens to match a nail, and null when the
// level is missing.
CKsarSoilNail* GetStandSoilNail(const CKsarObj& site, const CKsarDanmyunStand& stand)
{
  const CKsarSppStep* pLevel = stand.GetType() == 4 ? LevelOf(site, stand) : nullptr;
  return pLevel ? pLevel->GetDataSoilNail(stand.GetKey()) : nullptr;
}

// A spacing of 0 counts as not given and passes the question on. A nail's own spacing goes before
// the stand's: nail 1.5 and stand 2.0 give 1.5. For the other types the stand's value comes first,
// and the level is asked only when it is 0.
double GetStandSpacing(const CKsarObj& site, const CKsarDanmyunStand& stand)
{
  if (const CKsarSoilNail* pNail = GetStandSoilNail(site, stand); pNail && pNail->GetSpace() != 0.0)
    return pNail->GetSpace();
  if (stand.GetCtc() != 0.0)
    return stand.GetCtc();
  const CKsarSppStep* pLevel = LevelOf(site, stand);
  if (!pLevel)
    return 0.0;
  const CString key = stand.GetKey();
  switch (stand.GetType())
  {
  case 0:
    return pLevel->GetCtcStrut(key, 1);
  case 1:
    return pLevel->GetCtcTieCable(key, 1);
  case 2:
  {
    // The first argument selects the kind of single stand and does not follow the stand types: 1
    // for anchors here, 0 for rakers (type 3) and 2 for rock bolts (type 5). An anchor whose level
    // gives no spacing falls back to that of its catalogue type.
    const double d = pLevel->GetCtcSingleStand(1, key, 1);
    if (d != 0.0)
      return d;
    const CKsarEarthAnchor* pAnchor = pLevel->GetDataEarthAnchor(key);
    const CKsarDBAnchor* pType = pAnchor ? pAnchor->GetDBEarthAnchor() : nullptr;
    return pType ? pType->m_dSpace : 0.0;
  }
  case 3:
    return pLevel->GetCtcSingleStand(0, key, 1);
  case 4:
    return pLevel->GetCtcSoilNail(key, 1);
  case 5:
    return pLevel->GetCtcSingleStand(2, key, 1);
  default:
    return 0.0;
  }
}

// A non-zero length on the stand overrides the model. Otherwise each type has its own source: the
// member's stored length, the distance between its ends, or its catalogue type. A missing level,
// member or catalogue type gives 0.
double GetStandLength(const CKsarObj& site, const CKsarDanmyunStand& stand)
{
  if (stand.GetLength() != 0.0)
    return stand.GetLength();
  const CKsarSppStep* pLevel = LevelOf(site, stand);
  if (!pLevel)
    return 0.0;
  const CString key = stand.GetKey();
  switch (stand.GetType())
  {
  case 0:
  {
    // The member's length, else half the stand's horizontal width: struts placed in the program
    // carry no length of their own, and the analysis takes half the span across the pit.
    const CKsarStrut* p = pLevel->GetDataStrut(key);
    if (!p)
      return 0.0;
    // The factor halves the width and turns mm into m in one step: a width of 12000 gives 6.0.
    return p->GetLength() != 0.0 ? p->GetLength() : stand.GetWidth() * 0.0005;
  }
  case 1:
  {
    const CKsarTieCable* p = pLevel->GetDataTieCable(key);
    return p ? Distance(p->GetPositionStt(), p->GetPositionEnd()) : 0.0;
  }
  case 2:
  {
    const CKsarEarthAnchor* p = pLevel->GetDataEarthAnchor(key);
    // Only the free length of the anchor counts here, converted from mm to m.
    return p ? p->GetLenFree() * kMPerMm : 0.0;
  }
  case 3:
  {
    const CKsarRaker* p = pLevel->GetDataRaker(key);
    return p ? Distance(p->GetPositionStt(), p->GetPositionEnd()) : 0.0;
  }
  case 4:
  {
    const CKsarSoilNail* p = pLevel->GetDataSoilNail(key);
    return p ? Distance(p->GetPositionStt(), p->GetPositionEnd()) : 0.0;
  }
  case 5:
  {
    const CKsarRockBolt* p = pLevel->GetDataRockBolt(key);
    const CKsarDBRockBolt* pType = p ? p->GetDBRockBolt() : nullptr;
    // A rock bolt takes its length from the catalogue type, not from its end points as rakers and
    // nails do.
    return pType ? pType->m_dLength : 0.0;
  }
  default:
    return 0.0;
  }
}

// The angle comes from the member's catalogue type alone, so the stand holds no override as it
// does for spacing and length. For a raker this is the catalogue inclination, not the one worked
// out against the designed ground line.
double GetStandAngle(const CKsarObj& site, const CKsarDanmyunStand& stand)
{
  const CKsarSppStep* pLevel = LevelOf(site, stand);
  if (!pLevel)
    return 0.0;
  const CString key = stand.GetKey();
  switch (stand.GetType())
  {
  case 2:
  {
    const CKsarEarthAnchor* p = pLevel->GetDataEarthAnchor(key);
    const CKsarDBAnchor* pType = p ? p->GetDBEarthAnchor() : nullptr;
    return pType ? pType->m_dAngle : 0.0;
  }
  case 3:
  {
    const CKsarRaker* p = pLevel->GetDataRaker(key);
    const CKsarDBRaker* pType = p ? p->GetDBRaker() : nullptr;
    return pType ? pType->m_dAngle : 0.0;
  }
  case 4:
  {
    const CKsarSoilNail* p = pLevel->GetDataSoilNail(key);
    const CKsarDBSoilNail* pType = p ? p->GetDBSoilNail() : nullptr;
    return pType ? pType->m_dAngle : 0.0;
  }
  case 5:
  {
    const CKsarRockBolt* p = pLevel->GetDataRockBolt(key);
    const CKsarDBRockBolt* pType = p ? p->GetDBRockBolt() : nullptr;
    return pType ? pType->m_dAngle : 0.0;
  }
  // Struts and tie cables (types 0 and 1) end here too and count as horizontal.
  default:
    return 0.0;
  }
}
