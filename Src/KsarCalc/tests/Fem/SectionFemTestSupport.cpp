// Driver, bridge and deck bytes of the bridge tests.
#include "Fem/SectionFemTestSupport.h"

#include "GoldenFile.h"
#include "TempDir.h"
#include "TestFiles.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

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

} // namespace ksar::test
