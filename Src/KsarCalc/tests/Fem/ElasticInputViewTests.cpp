// The heaving and boiling fields of the analysis input as the checks read them: the excavation
// length is stored in millimetres and read in metres; the switches read any non-zero value as on.
#include "Fem/ElasticInputView.h"

#include "Section/KsarSoilElasticAnalySis.h"

#include <gtest/gtest.h>

TEST(ElasticInputView, HeavingLengthAndBoilingHeadLossAsStored)
{
  struct Case
  {
    LONG nUseLength;
    double dLengthMm;
    LONG nHeadLoss;
    BOOL bUseLength;
    double dLengthM;
    BOOL bHeadLoss;
  };
  const Case cases[] = {
      {0, 12000.0, 0, FALSE, 12.0, FALSE},
      {1, 12000.0, 1, TRUE, 12.0, TRUE},
      {2, 500.0, -1, TRUE, 0.5, TRUE},
  };
  for (const Case& c : cases)
  {
    CKsarSoilElasticAnalySis input;
    input.m_nDepthRound = c.nUseLength;
    input.m_dDepthRound = c.dLengthMm;
    input.m_nValue39 = c.nHeadLoss;
    const CElasticInputView view(input);
    EXPECT_EQ(view.IsExcavationLength(), c.bUseLength) << c.nUseLength;
    EXPECT_DOUBLE_EQ(view.GetExcavationLength(), c.dLengthM) << c.dLengthMm;
    EXPECT_EQ(view.IsHeadLoss(), c.bHeadLoss) << c.nHeadLoss;
  }
}
