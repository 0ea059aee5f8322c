// Tests of the analysis model: defaults of the manager and its records, the Add operations that
// fill values in other places than their argument order, and the independent lifecycles of the
// model and the results.
#include "Model/TDM_Manager.h"

#include <gtest/gtest.h>

namespace
{

// The solver number given to the constructor also picks other defaults. Without an argument the
// solver is 0 and m_dAnchorStrutValue2 starts at 12.0; with 1 it starts at 0.0, while m_dDivision
// is 0.1 either way.
TEST(AnalysisModel, ManagerDefaultsDependOnTheConstructor)
{
  const CTDM_Manager byDefault;
  EXPECT_EQ(byDefault.m_nSolver, 0);
  EXPECT_EQ(byDefault.m_dAnchorStrutValue2, 12.0);
  EXPECT_EQ(byDefault.m_dDivision, 0.1);
  EXPECT_TRUE(byDefault.m_bPointPlusAll);
  EXPECT_EQ(byDefault.m_bResult, 0);
  // Has to stop the test on failure, since the next line reads through the pointer.
  ASSERT_NE(byDefault.m_pLoad, nullptr);
  EXPECT_EQ(byDefault.m_pLoad->GetSizeLoad(), 0);

  const CTDM_Manager excav(1);
  EXPECT_EQ(excav.m_nSolver, 1);
  EXPECT_EQ(excav.m_dAnchorStrutValue2, 0.0);
  EXPECT_EQ(excav.m_dDivision, 0.1);
}

TEST(AnalysisModel, RecordDefaults)
{
  const CModelData_Strut strut;
  // The blanks belong to the stored name: the comparison is exact, so a change of the padding
  // alone fails here.
  EXPECT_EQ(strut.m_strName, "          STRUT     ");
  EXPECT_EQ(strut.m_nNumber, -1);
  const CModelData_Anchor anchor;
  EXPECT_EQ(anchor.m_strLabel, "        EARTH ANCHOR");
  EXPECT_EQ(anchor.m_nKind, 0);
  EXPECT_EQ(CModelData_VWall().m_nKind, -1);
  EXPECT_EQ(CAnalysisData_WaleConst().m_nNumber1, -1);
  EXPECT_EQ(CAnalysisData_AnchorStrut().m_nNumber3, -1);

  const CStepData_DAVOR davor;
  EXPECT_EQ(davor.m_nStep, -1);
  EXPECT_EQ(davor.m_dTheory1, 1.0);
  EXPECT_EQ(davor.m_dEGap, 1000.0);
  EXPECT_EQ(davor.m_nIteration, 15);
  EXPECT_EQ(davor.m_dIterationTol, 0.01);
  EXPECT_EQ(davor.m_nProfileChange1, -1);
  EXPECT_EQ(davor.m_nVoid, -1);
  EXPECT_EQ(davor.m_nSlip, -1);
  // Both arrays must hold -1 in every entry; filling them with zeros would not pass.
  for (int i = 0; i < CStepData_DAVOR::SUPPORT_ENTRIES; ++i)
  {
    EXPECT_EQ(davor.m_nConstructNumber[i], -1);
    EXPECT_EQ(davor.m_nRemoveKind[i], -1);
  }
  const CStepData_EXCAV excav;
  EXPECT_EQ(excav.m_nNumber1, -1);
  EXPECT_EQ(excav.m_nNumber2, 0);

  const CTDM_ResultStep step;
  EXPECT_EQ(step.m_nStep, -1);
  // A new stage has no table yet; m_matResult becomes valid once it is given a size.
  EXPECT_FALSE(step.m_matResult.IsValid());
}

TEST(AnalysisModel, ShortAddFormsFillTheirDefaults)
{
  CTDM_Manager m;
  // The numbers equal their positions, which shows where they go: the third, fourth and fifth land
  // in m_dValue6, m_dValue7 and m_dValue8, not in the members with the matching number.
  m.AddSoil("S", 1, 2, 3, 4, 5);
  m.AddStrut(1.5, 0.01);
  m.AddAnchor(2.5, 0.001, 30.0);
  m.AddVWall(8, 0.01, 0.0002, 2e7);
  const CModelData_Soil* soil = m.m_arrSoil[0];
  EXPECT_EQ(soil->m_dValue6, 3);
  EXPECT_EQ(soil->m_dValue7, 4);
  EXPECT_EQ(soil->m_dValue8, 5);
  // The short strut form takes two numbers and fills in 10.0, 1.0 and 0.0 behind them. The short
  // anchor form takes a third number, 30.0, so the same 10.0 and 1.0 sit one member further on, in
  // m_dValue4 and m_dValue5.
  const CModelData_Strut* strut = m.m_arrStrut[0];
  EXPECT_EQ(strut->m_dValue3, 10.0);
  EXPECT_EQ(strut->m_dValue4, 1.0);
  EXPECT_EQ(strut->m_dValue5, 0.0);
  EXPECT_EQ(strut->m_nKind, 0);
  const CModelData_Anchor* anchor = m.m_arrAnchor[0];
  EXPECT_EQ(anchor->m_dValue3, 30.0);
  EXPECT_EQ(anchor->m_dValue4, 10.0);
  EXPECT_EQ(anchor->m_dValue5, 1.0);
  EXPECT_EQ(anchor->m_nKind, 0);
  EXPECT_TRUE(anchor->m_strName.IsEmpty());
  const CModelData_VWall* wall = m.m_arrVWall[0];
  EXPECT_EQ(wall->m_dValue5, 1.0);
  EXPECT_EQ(wall->m_dValue7, 1.0);
  EXPECT_EQ(wall->m_dValue8, 0.0);
}

TEST(AnalysisModel, ExcavAddFormsStoreTheirArgumentsWhereTheDeckPrintsThem)
{
  CTDM_Manager m(1);
  m.AddLayer(1, 2, 3, 4, 5, 6, 7, 8, 9);
  const CModelData_Soil* layer = m.m_arrSoil[0];
  // The members are listed in argument order and each argument equals its position, so the array
  // must read 1 to 9. The third argument, for instance, is found in m_dValue1 and the fourth in
  // m_dValue11. Two swapped assignments would show up as two failing positions.
  const double layerValues[] = {layer->m_dValue9,  layer->m_dValue10, layer->m_dValue1,
                                layer->m_dValue11, layer->m_dValue3,  layer->m_dValue4,
                                layer->m_dValue12, layer->m_dValue13, layer->m_dValue5};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(layerValues[i], i + 1) << "argument " << i + 1;

  m.AddVWall_Excav(4, "W", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13);
  const CModelData_VWall* wall = m.m_arrVWall[0];
  // The leading 4 is the kind and is checked on its own, so position 1 is the number after the
  // name. The sixth number goes to m_dValue5 and the thirteenth to m_dValue1.
  const double wallValues[] = {wall->m_dExcavValue1, wall->m_dExcavValue2, wall->m_dExcavValue3,
                               wall->m_dExcavValue4, wall->m_dExcavValue5, wall->m_dValue5,
                               wall->m_dValue4,      wall->m_dValue2,      wall->m_dValue3,
                               wall->m_dExcavValue6, wall->m_dExcavValue7, wall->m_dExcavValue8,
                               wall->m_dValue1};
  for (int i = 0; i < 13; ++i)
    EXPECT_EQ(wallValues[i], i + 1) << "argument " << i + 1;
  EXPECT_EQ(wall->m_nKind, 4);

  m.AddStrut_Excav("S", 1, 2, 3, 4, 5, 6, 7, 8, 9);
  const CModelData_Strut* strut = m.m_arrStrut[0];
  // Only the first six numbers are read back here; 7, 8 and 9 go to integer members, checked below
  // the loop.
  const double strutValues[] = {strut->m_dExcavValue1, strut->m_dExcavValue2, strut->m_dValue2,
                                strut->m_dExcavValue3, strut->m_dExcavValue4, strut->m_dExcavValue5};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(strutValues[i], i + 1) << "argument " << i + 1;
  EXPECT_EQ(strut->m_nExcavNumber, 7);
  EXPECT_EQ(strut->m_nKind, 8);
  EXPECT_EQ(strut->m_nNumber2, 9);

  m.AddAnchor_Excav(1, 2, 3, 4, 5, 6);
  const CModelData_Anchor* anchor = m.m_arrAnchor[0];
  // This form takes no kind, so the record must end up with kind 0. Only the second number goes to
  // a member outside the m_dExcavValue group.
  const double anchorValues[] = {anchor->m_dExcavValue1, anchor->m_dValue2,      anchor->m_dExcavValue2,
                                 anchor->m_dExcavValue3, anchor->m_dExcavValue4, anchor->m_dExcavValue5};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(anchorValues[i], i + 1) << "argument " << i + 1;
  EXPECT_EQ(anchor->m_nKind, 0);

  // The first argument 2 comes back as 1 in m_nSoil1, one less than was passed.
  m.AddProfile(2, 7.5, 1.9, -0.5);
  EXPECT_EQ(m.m_arrProfile[0]->m_nSoil1, 1);
  EXPECT_EQ(m.m_arrProfile[0]->m_nSoil2, 0);
}

TEST(AnalysisModel, LoadCountIsTheShortestList)
{
  CAnalysisData_Load load;
  // The four lists get different lengths on purpose, and the shortest is not the first, so a count
  // taken from m_arrValue1 alone would give 3 instead of 2. AddLoad then lengthens the shortest
  // list from 2 to 3, and the count follows.
  const int sizes[] = {3, 2, 4, 5};
  CDoubleArray* lists[] = {&load.m_arrValue1, &load.m_arrValue2, &load.m_arrValue3, &load.m_arrValue4};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < sizes[k]; ++i)
      lists[k]->Add(i);
  EXPECT_EQ(load.GetSizeLoad(), 2);
  load.AddLoad(1, 2, 3, 4);
  EXPECT_EQ(load.GetSizeLoad(), 3);
  load.RemoveAll();
  EXPECT_EQ(load.GetSizeLoad(), 0);
}

TEST(AnalysisModel, WalesCompareByNameAndEveryValue)
{
  CAnalysisData_Wale a;
  a.m_strName = "띠장 H-300";
  a.m_dValue8 = 1.5;
  CAnalysisData_Wale b = a;
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(b == a);
  // The values differ only in the seventh decimal, so a comparison with a tolerance would wrongly
  // call the wales equal.
  b.m_dValue8 = 1.5000001;
  EXPECT_FALSE(a == b);
  b = a;
  // The shorter name is the beginning of the longer one. Comparing in both directions catches a
  // comparison that stops at the end of one of the two names.
  b.m_strName = "띠장 H-30";
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(b == a);
}

TEST(AnalysisModel, ModelAndResultsAreClearedIndependently)
{
  CTDM_Manager m;
  m.m_strTitle = "T";
  m.m_bWater = 1;
  m.m_nBottom1 = 1;
  // Each model list gets one entry before the clearing, so a list that RemoveAllData forgets still
  // has size 1 and fails the size check below.
  m.AddSoil("S", 1, 2, 3, 4, 5);
  m.AddProfile(0, 1, 0, 0);
  m.AddVWall(1, 2, 3, 4);
  m.AddStrut(1, 2);
  m.AddAnchor(1, 2, 3);
  m.AddSlab(1, 2, 3);
  m.AddWall(1, 2);
  m.AddNail_Excav("N", 1, 2, 3, 4, 5, 6, 7, 1, 2, 3);
  m.AddTie_Excav("T", 1, 2, 3, 4, 1, 2);
  m.AddWale(1, 2, 3, 4, 5, 6, 7, 8);
  m.AddWaleConst(1, 2, 1, 2, 3, 4, 5);
  m.AddAnchorStrut_Excav(1, 1, 2, 3, 4, 5, 1, 2, 3);
  // The stage records are created here and never deleted by the test; the manager's lists take
  // them over.
  m.m_arrStepDAVOR.Add(new CStepData_DAVOR);
  m.m_arrStepEXCAV.Add(new CStepData_EXCAV);
  m.m_pLoad->AddLoad(1, 2, 3, 4);
  m.m_bGap = 1;
  m.m_dGap = 0.2;
  m.m_dEGap = 300;
  m.m_arrResultStep.Add(new CTDM_ResultStep);
  m.m_matStrutForce.SetSize(2, 3, 1.0);
  m.m_arrSettleText.Add("line");
  m.m_bResult = 1;

  // The second pass clears a model that is already empty. It must neither trip over records
  // released in the first pass nor touch the members that are kept.
  for (int pass = 0; pass < 2; ++pass)
  {
    SCOPED_TRACE(pass == 0 ? "first RemoveAllData" : "second RemoveAllData");
    m.RemoveAllData();
    // The flag drops to 0 although the result stages themselves stay, so a stage count above 0
    // does not mean that m_bResult is set.
    EXPECT_EQ(m.m_bResult, 0);
    const INT_PTR sizes[] = {
        m.m_arrSoil.GetSize(),      m.m_arrProfile.GetSize(),   m.m_arrVWall.GetSize(),
        m.m_arrStrut.GetSize(),     m.m_arrAnchor.GetSize(),    m.m_arrSlab.GetSize(),
        m.m_arrWall.GetSize(),      m.m_arrNail.GetSize(),      m.m_arrTieCable.GetSize(),
        m.m_arrWale.GetSize(),      m.m_arrWaleConst.GetSize(), m.m_arrAnchorStrut.GetSize(),
        m.m_arrStepDAVOR.GetSize(), m.m_arrStepEXCAV.GetSize()};
    for (INT_PTR size : sizes)
      EXPECT_EQ(size, 0);
    // The three gap members go to plain 0 and are the scalars that do not survive the clearing.
    EXPECT_EQ(m.m_bGap, 0);
    EXPECT_EQ(m.m_dGap, 0);
    EXPECT_EQ(m.m_dEGap, 0);
    // Kept: the title, the scalars, the water and bottom members, the load record, the results.
    EXPECT_EQ(m.m_strTitle, "T");
    EXPECT_EQ(m.m_bWater, 1);
    EXPECT_EQ(m.m_nBottom1, 1);
    EXPECT_EQ(m.m_pLoad->GetSizeLoad(), 1);
    EXPECT_EQ(m.m_arrResultStep.GetSize(), 1);
    EXPECT_EQ(m.m_matStrutForce.m_nRows, 2);
    EXPECT_EQ(m.m_arrSettleText.GetSize(), 1);
  }

  // The model is empty by now, so one soil is added to show that ClearOutput leaves the model
  // alone while it drops the stages, the strut force table and the settlement text.
  m.AddSoil("S", 1, 2, 3, 4, 5);
  m.ClearOutput();
  EXPECT_EQ(m.m_arrResultStep.GetSize(), 0);
  EXPECT_FALSE(m.m_matStrutForce.IsValid());
  EXPECT_EQ(m.m_arrSettleText.GetSize(), 0);
  EXPECT_EQ(m.m_arrSoil.GetSize(), 1);
}

// Switching the solver later is not the same as constructing with it: m_dAnchorStrutValue2 keeps
// the 12.0 of the default constructor, where CTDM_Manager(1) would have 0.0.
TEST(AnalysisModel, SetSolverChangesOnlyTheSolver)
{
  CTDM_Manager m;
  m.SetSolver(1);
  EXPECT_EQ(m.m_nSolver, 1);
  EXPECT_EQ(m.m_dAnchorStrutValue2, 12.0);
}

} // namespace
