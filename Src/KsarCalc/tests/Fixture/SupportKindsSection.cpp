// The example design section with a support of every kind the all-levels and per-type checks read.
#include "Fixture/SupportKindsSection.h"

#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

namespace ksar::test
{

CSupportKindsSection::CSupportKindsSection()
{
  CKsarSppStep& step = *Example().pStep;
  m_pWale = &AddWale();
  const double el = step.GetElevation();
  const auto hang = [this](CKsarSmartData* pData, const CVector& vEnd) { HangOnWale(pData, vEnd); };
  const CKsarDanmyunStand& strutStand = *Danmyun().GetDanmyunStand(kStrutStand);
  hang(step.GetDataStrut(strutStand.GetKey()), CVector(5, 20, el));

  const auto stand = [this](LONG i, EDanmyunStandType type) -> CKsarDanmyunStand&
  {
    CKsarDanmyunStand& s = *Danmyun().GetDanmyunStand(i);
    s.SetType(static_cast<LONG>(type));
    return s;
  };
  CKsarEarthAnchor* pAnchor =
      step.AddDataEarthAnchor(stand(kAnchorStand, EDanmyunStandType::EarthAnchor).GetKey(), 0);
  pAnchor->SetLenFree(8000);
  pAnchor->SetLenBond(6000);
  pAnchor->SetLenExtra(1000);
  hang(pAnchor, CVector(5, -8, el - 4));
  // The raker's spacing as the user enters it at its stand; the other kinds keep the layout's.
  CKsarDanmyunStand& rakerStand = stand(kRakerStand, EDanmyunStandType::Raker);
  rakerStand.SetCtc(3.0);
  CKsarRaker* pRaker = step.AddDataRaker(rakerStand.GetKey(), 0);
  pRaker->SetIdxBaseDB(0);
  pRaker->SetRakerBaseWidth(1.0);
  // One raker for the analysis and the check: its positions are its beam's (3 m out, 3 m down,
  // 4.243 m long) and its stand takes its length from them, not the struts' 20 m.
  const CVector vRakerStt(5, 0, el);
  const CVector vRakerEnd(5, 3, el - 3);
  pRaker->SetPositionStt(vRakerStt);
  pRaker->SetPositionEnd(vRakerEnd);
  rakerStand.SetLength(0.0);
  hang(pRaker, vRakerEnd);
  step.AddDataRockBolt(stand(kRockBoltStand, EDanmyunStandType::RockBolt).GetKey(), 0);

  // A tie cable 3 m below the top, on its own stand of the section, at 2.5 m spacing.
  CKsarTieCable* pTie = step.AddDataTieCable(CString());
  CKsarDanmyunStand& tie = *Danmyun().AddDanmyunStand(-1);
  tie.SetType(static_cast<LONG>(EDanmyunStandType::TieCable));
  tie.SetKey(pTie->GetKey());
  tie.SetStepKey(step.GetKey());
  tie.SetRtWall1(Example().pWall->GetKey());
  tie.SetVPosStt(CVector(0.0, 0.0, 7.0));
  tie.SetLength(20.0);
  tie.SetCtc(2.5);
  hang(pTie, CVector(5, 20, el));
}

} // namespace ksar::test
