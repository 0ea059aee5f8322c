// Model decks of the engine tests: the deck writer, stage builders and the staged wall.
#include "Fixtures/ModelDecks.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace ksar::test
{

std::string WriteModelDeck(CTDM_Manager& model, const std::string& path)
{
  // EXPECT and not ASSERT, which returns without a value and so does not compile in a function
  // that returns a string.
  EXPECT_TRUE(model.MakeInputData(path.c_str()));
  return ReadAll(path);
}

std::unique_ptr<CEngineRun> AnalyseModel(CTDM_Manager& model)
{
  // The folder has to outlive only the writing and reading of the deck; the engine is handed the
  // bytes, not the path.
  TempDir dir;
  return AnalyseDeckBytes(WriteModelDeck(model, dir.File("deck.dat")));
}

CStepData_DAVOR* AddStage(CTDM_Manager& model, const char* title)
{
  // The model's array keeps this pointer; callers use the returned one to fill in the stage and do
  // not delete it.
  auto* stage = new CStepData_DAVOR;
  model.m_arrStepDAVOR.Add(stage);
  // Taken after Add, so the first stage gets number 1.
  stage->m_nStep = static_cast<LONG>(model.m_arrStepDAVOR.GetSize());
  stage->m_strTitle = title;
  return stage;
}

void SetExcavation(CStepData_DAVOR* stage, double depth)
{
  stage->SetFlag(DavorCard::Excavation, TRUE);
  stage->m_dExcavation = depth;
}

void SetSupportCard(CStepData_DAVOR* stage, bool remove, LONG kind, LONG number)
{
  stage->SetFlag(remove ? DavorCard::Remove : DavorCard::Construction, TRUE);
  LONG* kinds = remove ? stage->m_nRemoveKind : stage->m_nConstructKind;
  LONG* numbers = remove ? stage->m_nRemoveNumber : stage->m_nConstructNumber;
  // A negative number marks a free slot, and the first one is taken. Calls therefore keep their
  // order, and an eleventh entry on one card is reported as a failure and not stored.
  for (int i = 0; i < CStepData_DAVOR::SUPPORT_ENTRIES; ++i)
    if (numbers[i] < 0)
    {
      kinds[i] = kind;
      numbers[i] = number;
      return;
    }
  ADD_FAILURE() << "more than ten support entries in one stage";
}

void SetPoints(CDoubleArray& x, CDoubleArray& y, const std::vector<double>& xs, const std::vector<double>& ys)
{
  // Emptied first, so a second call replaces the points instead of appending to them.
  x.RemoveAll();
  y.RemoveAll();
  for (double v : xs)
    x.Add(v);
  for (double v : ys)
    y.Add(v);
}

void BuildStagedWall(CTDM_Manager& m, double scale, double pile, double w2, double w3, LONG bottom)
{
  m.m_strTitle = "staged wall";
  // An exact comparison: only a scale of 10 switches the unit, any other leaves it at 0.
  m.m_nUnit = scale == 10.0 ? 1 : 0;
  m.AddSoil("fill", 1.8 * scale, 0.9 * scale, 0.5 * scale, 28.0, 1500.0 * scale);
  m.AddSoil("sand", 1.9 * scale, 1.0 * scale, 0.0, 33.0, 4000.0 * scale, 0.0, 33.0, 5000.0 * scale);
  m.AddProfile(0, 3.2, 0, 0);
  m.AddProfile(1, 16.0, 1, 1);
  // Per pile: A and I of one pile (continuous: per metre, the pile's divided by its spacing).
  const double I = 2.04e-4 * 1.8 / (pile == 1.0 ? 1.8 : 1.0);
  m.AddVWall(16.0, 0.0119, I, 2.1e7 * scale, pile, w2, w3, 0.0);
  m.AddStrut(1.0, 0.0119, 12.0, 3.0, 20.0 * scale, 5.0, 0.0, 0.0, 0, 0, 0);
  m.AddStrut(4.5, 0.0119, 12.0, 3.0, 30.0 * scale, 5.0, 0.0, 0.0, 0, 0, 0);
  m.AddAnchor(7.5, 0.000416, 30.0, 14.0, 2.0, 40.0 * scale, 10.0, 0.0, 0, "anchor");
  m.m_dMinKs = 100.0 * scale;
  m.m_dDivision = 0.1;

  CStepData_DAVOR* s1 = AddStage(m, "1 excavation 2.0");
  s1->m_nBottom = bottom;
  s1->m_nTheory = 1;
  s1->m_dTheory3 = 15.0;
  s1->SetFlag(DavorCard::Gwl, TRUE);
  s1->m_dGWL1 = s1->m_dGWL2 = 3.5;
  s1->SetFlag(DavorCard::Surcharge, TRUE);
  s1->m_dSurcharge1 = 1.0 * scale;
  s1->SetFlag(DavorCard::Load1, TRUE);
  // Position 3.0 appears twice to make a step: the load drops there from 3.0 to 1.5, then falls
  // evenly to zero at 6.0.
  SetPoints(s1->m_arrLoadPos1, s1->m_arrLoadValue1, {1.0, 3.0, 3.0, 6.0},
            {3.0 * scale, 3.0 * scale, 1.5 * scale, 0.0});
  SetExcavation(s1, 2.0);
  // Each support gets a stage of its own, after an excavation to 1 m below it: strut 1 at 1.0
  // after 2.0, strut 2 at 4.5 after 5.5, the anchor at 7.5 after 8.5.
  SetSupportCard(AddStage(m, "2 strut 1"), false, 0, 1);
  SetExcavation(AddStage(m, "3 excavation 5.5"), 5.5);
  SetSupportCard(AddStage(m, "4 strut 2"), false, 0, 2);
  SetExcavation(AddStage(m, "5 excavation 8.5"), 8.5);
  SetSupportCard(AddStage(m, "6 anchor 1"), false, 1, 1);
  CStepData_DAVOR* s7 = AddStage(m, "7 final excavation, water lowered");
  SetExcavation(s7, 10.0);
  s7->SetFlag(DavorCard::Gwl, TRUE);
  // Only the first of the two water levels is set here, unlike in stage 1, where both are 3.5.
  s7->m_dGWL1 = 5.0;
  SetSupportCard(AddStage(m, "8 strut 1 removed"), true, 0, 1);
  // The anchor's prestress pushes the wall back into the retained soil: the states need more
  // iterations than the default to settle exactly.
  for (INT_PTR i = 0; i < m.m_arrStepDAVOR.GetSize(); ++i)
    m.m_arrStepDAVOR[i]->m_nIteration = 60;
}

} // namespace ksar::test
