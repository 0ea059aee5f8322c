// The small pit: two struts, an anchor and a raker on H-piles with lagging over clay.
#include "Fixture/SmallPitSection.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Wall/KsarSidePile.h"

namespace ksar::test
{

CSmallPitSection::CSmallPitSection()
{
  SetLayers({
      {"매립토", 10.0, 3.0, 1.8, 0.9, 0.0, 28.0, 1500.0, 2.0},
      {"사질토", 20.0, 6.0, 1.9, 1.0, 0.0, 32.0, 2500.0, 3.0},
      {"점성토", 6.0, 12.0, 1.8, 0.8, 3.0, 0.0, 1200.0, 2.5},
      {"연암", 50.0, 20.0, 2.4, 1.4, 20.0, 35.0, 10000.0, 10.0},
  });
  SetWaterAt(7.0);

  CKsarDBDefault& db = *Project().Catalogue().m_pDBDefault;
  CKsarSppStep& step = *Example().pStep;
  CKsarWale& wale = AddWale();
  *wale.GetDBMatBeam() = *db.SetCalcData(0, "H-300x300x10x15");
  const double el = step.GetElevation();
  CKsarDanmyun& section = Danmyun();
  for (const LONG i : {kStrutStand1, kStrutStand2})
    HangOnWale(step.GetDataStrut(section.GetDanmyunStand(i)->GetKey()), CVector(5, 20, el));

  // The raker at 7.0 m below the top (level 3.0 m), its length and spacing entered at its stand.
  CKsarDanmyunStand& raker = *section.GetDanmyunStand(kRakerStand);
  raker.SetType(static_cast<LONG>(EDanmyunStandType::Raker));
  raker.SetLength(8.0);
  raker.SetCtc(3.0);
  CKsarRaker* pRaker = step.AddDataRaker(raker.GetKey(), 0);
  pRaker->SetIdxBaseDB(0);
  pRaker->SetRakerBaseWidth(1.0);
  HangOnWale(pRaker, CVector(5, 3, el - 3));

  // The anchor moved up to 6.0 m below the top (level 4.0 m).
  CKsarDanmyunStand& anchor = *section.GetDanmyunStand(kAnchorStand);
  anchor.SetType(static_cast<LONG>(EDanmyunStandType::EarthAnchor));
  anchor.SetVPosStt(CVector(anchor.GetVPosStt().x, anchor.GetVPosStt().y, 4.0));
  CKsarEarthAnchor* pAnchor = step.AddDataEarthAnchor(anchor.GetKey(), 0);
  pAnchor->SetLenFree(8000);
  pAnchor->SetLenBond(6000);
  pAnchor->SetLenExtra(1000);
  HangOnWale(pAnchor, CVector(5, -8, el - 4));

  // The side's pile as entered on the side-pile page, and its beam from the top to its tip.
  SidePile().GetMatBeam() = *db.SetCalcData(0, "H-300x300x10x15");
  Project().AddBeam(&SidePile(), CVector(5, 0, 10), CVector(5, 0, -SidePile().GetEmbedment() * 0.001));
}

} // namespace ksar::test
