// Driver, bridge and deck bytes of the bridge tests.
#include "Fem/SectionFemTestSupport.h"

#include "GoldenFile.h"
#include "TempDir.h"
#include "TestFiles.h"

#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTieCable.h"
#include "Wall/KsarRetainingWall.h"

#include <gtest/gtest.h>

namespace ksar::test
{

CSectionFemRun::CSectionFemRun(CCalcSection& fx, LONG nUnit)
    : m_fx(fx), m_calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0)
{
  fx.Root().m_nUnitType = nUnit;
  fx.Root().SetStringUnitType();
  m_fem.m_pCalcStd = &m_calc;
}

CTDM_Manager& CSectionFemRun::Model(int nMode)
{
  return *m_fx.Site().GetSoilTDMManager(m_fx.SideIndex(), nMode == 1 ? TRUE : FALSE);
}

std::string MakeDeck(CSectionFemRun& run, int nMode)
{
  TempDir dir;
  const std::string path = dir.File("deck.dat");
  if (!run.Fem().MakeInputData(path.c_str(), nMode))
  {
    std::string why;
    for (INT_PTR i = 0; i < run.Fem().GetMessages().GetSize(); ++i)
      why += run.Fem().GetMessages()[i].str() + "\n";
    ADD_FAILURE() << "no deck written:\n" << why;
    return {};
  }
  return ReadAll(path);
}

void ExpectDeckGolden(const std::string& bytes, const std::string& name)
{
  const GoldenResult result = CompareWithGolden(KSAR_TEST_DATA_DIR, name, bytes);
  EXPECT_TRUE(result.bMatches) << result.strMessage;
}

// Stands 0, 1, 2 carry an earth anchor, a rock bolt and a soil nail of catalogue type 0 on the
// example's level, and a new stand at level 9.0 m (depth 1 m, the first level) a tie cable.
void UseAnchorKinds(CCalcSection& fx)
{
  CKsarDanmyun& section = fx.Danmyun();
  CKsarSppStep& level = *fx.Example().pStep;
  const CString wallKey = fx.Example().pWall->GetKey();
  CKsarDanmyunStand* pTie = section.AddDanmyunStand(-1);
  pTie->SetStepKey(level.GetKey());
  pTie->SetRtWall1(wallKey);
  pTie->SetVPosStt(CVector(0.0, 0.0, 9.0));
  pTie->SetLength(20.0);
  const CString keys[] = {
      level.AddDataEarthAnchor(CString(), 0)->GetKey(), level.AddDataRockBolt(CString(), 0)->GetKey(),
      level.AddDataSoilNail(CString(), 0)->GetKey(), level.AddDataTieCable(CString())->GetKey()};
  const LONG types[] = {2, 5, 4, 1};
  const LONG stands[] = {0, 1, 2, 4};
  for (LONG i = 0; i < 4; ++i)
  {
    CKsarDanmyunStand& stand = *section.GetDanmyunStand(stands[i]);
    stand.SetType(types[i]);
    stand.SetKey(keys[i]);
    stand.SetCtc(2.0);
  }
}

} // namespace ksar::test
