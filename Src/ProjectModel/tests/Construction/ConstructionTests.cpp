// The construction-stage model: support keywords, the action catalogue, step numbering after an
// insertion or a removal, copies and the stored layout; and the stored wall-analysis summary.
#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/DavorData.h"
#include "Construction/KsarAnaysisConstruction.h"

#include "Fixture/GroundFixture.h"

#include "Arrays/VectorArray.h"

#include "StreamBytes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace {

// Exercises the construction model through small hand-built examples: naming supports, copying
// catalogue entries into orders, renumbering, streaming and assignment. Water and back-fill
// records are tied to a step by its number and not by their position, which is what the
// renumbering tests check. AddSteps builds numbered models for those, and Fill builds the
// populated one used by the stream and copy tests. Older stream versions are made by hand from
// bytes or by cutting a current one.
TEST(Construction, SupportKeywords)
{
  struct Case
  {
    const char* name;
    LONG nKind;
    const char* expectedText;
    LONG nExpected;
  };
  const Case cases[] = {{"older strut code", -1, "Strut", 0},   {"strut", 0, "Strut", 0},
                        {"tie cable", 1, "Ticable", 1},         {"earth anchor", 2, "Anchor", 1},
                        {"raker", 3, "Raker", 0},               {"rock bolt", 4, "Rockbolt", 1},
                        {"soil nail", 5, "SoilNail", 1},        {"unknown kind keeps its text", 9, "kept", 1}};
  // The model is shared by the cases, so stands pile up and the one under test is the last, at
  // size - 1.
  CKsarAnaysisConstruction model;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CConstructionStand* pStand = model.AddStand(-1);
    pStand->m_nType = c.nKind;
    pStand->m_strType = "kept";
    // The call does two things: it returns 0 for struts and rakers and 1 for the other kinds, and
    // it rewrites the stand's text from its kind. Kind 9 has no text, so "kept" survives.
    EXPECT_EQ(model.GetTypeStandSunnex(model.GetStandSize() - 1), c.nExpected);
    EXPECT_EQ(pStand->m_strType, c.expectedText);
  }
  // Valid indices end at size - 1, so the size itself is already out of range.
  EXPECT_EQ(model.GetTypeStandSunnex(model.GetStandSize()), -1) << "no such stand";
  EXPECT_EQ(model.GetTypeStandSunnex(-1), -1);
}

TEST(Construction, CatalogueAndSave)
{
  CKsarAnaysisConstruction model;
  const struct
  {
    const char* name;
    // Indices count from 0 while the texts count from 1, so "Strut 4" has index 3.
    LONG nType, nIndex, nRemove;
  } entries[] = {{"Strut 4 설치", 2, 3, 0}, {"Strut 4 해체", 2, 3, 1}, {"Slab 1 설치", 0, 0, 0}};
  for (const auto& e : entries)
  {
    CConstructionStepData* p = model.AddStepData(-1);
    p->m_strName = e.name;
    p->m_nType = e.nType;
    p->m_nIndex = e.nIndex;
    p->m_nRemove = e.nRemove;
  }
  // Entries 0 and 1 agree in type and index; the removal flag alone decides between them.
  EXPECT_EQ(model.GetStepDataType(2, 3, 1), model.GetStepData(1)) << "the removal, not the installation";
  EXPECT_EQ(model.GetStepDataType(2, 4, 0), nullptr);

  CConstructionStep* pStep = model.AddStep(-1);
  pStep->AddOrder(-1);
  // The arguments are the positions of step, order and catalogue entry. Entry 0 gives the order
  // its text and index and, as the order is the step's only one, sets the step kind to 2.
  model.SetConstructionSave(0, 0, 0);
  const CConstructionOrder* pOrder = pStep->GetOrder(0);
  EXPECT_EQ(pOrder->m_strName, "Strut 4 설치");
  EXPECT_EQ(pOrder->m_nIndexCopy, 3);
  EXPECT_EQ(pStep->m_nStepType, 2) << "a single order installing a support";

  CConstructionStep* pRemoval = model.AddStep(-1);
  pRemoval->AddOrder(-1);
  model.SetConstructionSave(1, 0, 1);
  EXPECT_EQ(pRemoval->m_nStepType, 0) << "a removal leaves the step kind";
  CConstructionStep* pTwo = model.AddStep(-1);
  pTwo->AddOrder(-1);
  pTwo->AddOrder(-1);
  // The same entry 0 that set kind 2 above goes to the second of two orders here, so the number of
  // orders is what keeps the kind at 0.
  model.SetConstructionSave(2, 1, 0);
  EXPECT_EQ(pTwo->m_nStepType, 0) << "two orders";
  // Three calls with one bad position each: order 5, step 9 and entry 9. Order 0 of this step was
  // never filled, so its text must still be empty.
  model.SetConstructionSave(2, 5, 0);
  model.SetConstructionSave(9, 0, 0);
  model.SetConstructionSave(2, 0, 9);
  EXPECT_EQ(pTwo->GetOrder(0)->m_strName, "") << "missing step, order or entry does nothing";

  CVectorArray vArr;
  // A leftover point that the call has to clear; otherwise the size below would be 3.
  vArr.Add(CVector(9, 9, 9));
  // Collects the orders of the steps before position 2, one each from steps 0 and 1, as points of
  // type, index and removal flag. The second is the strut removal (2, 3, 1), and the two orders of
  // step 2 itself stay out.
  model.GetPrevStepOrder(vArr, 2);
  ASSERT_EQ(vArr.GetSize(), 2);
  EXPECT_EQ(vArr[1].x, 2.0);
  EXPECT_EQ(vArr[1].y, 3.0);
  EXPECT_EQ(vArr[1].z, 1.0);
}

// A model with steps numbered from first, one water and one back-fill record per step.
void AddSteps(CKsarAnaysisConstruction& model, std::initializer_list<LONG> numbers)
{
  // The three records share the number n, which is their only link.
  for (LONG n : numbers)
  {
    model.AddStep(-1)->m_nStep = n;
    model.AddWater(-1)->m_nStep = n;
    model.AddHapWall(-1)->m_nStep = n;
  }
}

// Returns the numbers in list order without sorting, so a comparison checks position as well as
// value.
std::vector<LONG> StepNumbers(const CKsarAnaysisConstruction& m)
{
  std::vector<LONG> out;
  for (LONG i = 0; i < m.GetStepSize(); ++i)
    out.push_back(m.GetStep(i)->m_nStep);
  return out;
}

std::vector<LONG> WaterNumbers(const CKsarAnaysisConstruction& m)
{
  std::vector<LONG> out;
  for (LONG i = 0; i < m.GetWaterSize(); ++i)
    out.push_back(m.GetWater(i)->m_nStep);
  return out;
}

std::vector<LONG> HapWallNumbers(const CKsarAnaysisConstruction& m)
{
  std::vector<LONG> out;
  for (LONG i = 0; i < m.GetHapWallSize(); ++i)
    out.push_back(m.GetHapWall(i)->m_nStep);
  return out;
}

// Numbers run on from the first step's number, and the records must follow the step they belonged
// to before the call.
TEST(Construction, ArrangeAfterInsertion)
{
  using V = std::vector<LONG>;
  {
    SCOPED_TRACE("a default step inserted at index 1 of steps 1, 2, 3");
    CKsarAnaysisConstruction model;
    AddSteps(model, {1, 2, 3});
    // The old steps 2 and 3 move to 3 and 4 and take their records along. The new step has none,
    // which leaves the gap at 2 in the expected lists.
    model.AddStep(1);
    model.SetStepArrange();
    EXPECT_EQ(StepNumbers(model), (V{1, 2, 3, 4}));
    EXPECT_EQ(WaterNumbers(model), (V{1, 3, 4}));
    EXPECT_EQ(HapWallNumbers(model), (V{1, 3, 4}));
  }
  {
    SCOPED_TRACE("the record at index 0 follows its step");
    CKsarAnaysisConstruction model;
    AddSteps(model, {5, 6});
    model.AddStep(0)->m_nStep = 4;
    // The steps now read 4, 7, 6. Counting on from the first gives 4, 5, 6, whatever the later
    // numbers were.
    model.GetStep(1)->m_nStep = 7; // the first step's number is the base
    model.SetStepArrange();
    EXPECT_EQ(StepNumbers(model), (V{4, 5, 6}));
    EXPECT_EQ(WaterNumbers(model), (V{5, 6})) << "renumbered from 7 and 6 via the old numbers";
  }
  {
    SCOPED_TRACE("a step without records does not shift the others");
    CKsarAnaysisConstruction model;
    AddSteps(model, {1, 2, 3});
    // Leaves records for steps 1 and 3. After the insertion step 3 is number 4, so the records
    // must read 1, 4; matching by position would have given the second one the number 2.
    model.RemoveWater(1);
    model.RemoveHapWall(1);
    model.AddStep(1);
    model.SetStepArrange();
    EXPECT_EQ(WaterNumbers(model), (V{1, 4}));
    EXPECT_EQ(HapWallNumbers(model), (V{1, 4}));
  }
  {
    SCOPED_TRACE("no steps");
    CKsarAnaysisConstruction model;
    // With no first step there is no number to start from, so the record keeps its 3.
    model.AddWater(-1)->m_nStep = 3;
    model.SetStepArrange();
    EXPECT_EQ(WaterNumbers(model), (V{3}));
  }
}

// The calls build on one another, so the order of the checks matters.
TEST(Construction, ArrangeAfterRemovalAndShift)
{
  using V = std::vector<LONG>;
  CKsarAnaysisConstruction model;
  AddSteps(model, {1, 2, 3});
  // Takes out the step at index 1 together with its water and back-fill records, then closes the
  // gap: the old number 3 becomes 2.
  model.SetStepArrangeRemove(1);
  EXPECT_EQ(StepNumbers(model), (V{1, 2}));
  EXPECT_EQ(WaterNumbers(model), (V{1, 2}));
  EXPECT_EQ(HapWallNumbers(model), (V{1, 2}));
  // Index 5 is past the end and changes nothing.
  model.SetStepArrangeRemove(5);
  EXPECT_EQ(StepNumbers(model), (V{1, 2}));
  // Argument 1 moves the record numbers up by one, from 1, 2 to 2, 3; argument 0 below moves them
  // down again.
  model.SetStepWaterWallArrange(1);
  EXPECT_EQ(WaterNumbers(model), (V{2, 3}));
  model.SetStepWaterWallArrange(0);
  EXPECT_EQ(HapWallNumbers(model), (V{1, 2}));
}

// Appends one entry to each list and returns the same model, so that a call can stand inside an
// expression. The tests below rely on these exact values, so changing one means checking their
// expectations.
CKsarAnaysisConstruction& Fill(CKsarAnaysisConstruction& m)
{
  m.m_nPeckExcav = 1;
  m.m_nPeckMethodDismantle = 1;
  m.m_nWaterPerStep = 0;
  m.m_nGroundWater = 0;
  m.m_dWidthBackFill = 1.0;
  m.m_dElasticBackFill = 1000.0;
  m.AddSlab(-1)->m_dLevel = 12.5;
  m.AddWall(-1)->m_dLevelBottom = 3.0;
  CConstructionStand* pStand = m.AddStand(-1);
  pStand->m_nType = 2;
  pStand->m_strType = "Anchor";
  pStand->m_strKeySource = "S";
  pStand->m_nNumberSource = 4;
  pStand->m_nUse = 1;
  CConstructionStep* pStep = m.AddStep(-1);
  pStep->m_nStep = 1;
  pStep->AddOrder(-1)->m_strName = "Anchor 1 설치";
  pStep->AddStand(-1)->m_dDepth = 2.0;
  m.AddWater(-1)->m_dP3 = 9.0;
  m.AddHapWall(-1)->m_dElastic = 1000.0;
  m.AddStepData(-1)->m_strName = "Slab 1 설치";
  return m;
}

TEST(Construction, StreamKeepsEverySwitch)
{
  CKsarAnaysisConstruction model;
  const Bytes stored = Stored(Fill(model));
  // Five 32-bit values: 1, 1, 0, 1, 1. Fill leaves the second, third and fifth at their initial
  // values. The Peck switch for the excavation is not among them, as it sits at the very end of
  // the stream.
  const Bytes head = Concat(Concat(Int32Bytes(1), Concat(Int32Bytes(1), Int32Bytes(0))),
                            Concat(Int32Bytes(1), Int32Bytes(1)));
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(head.size())), head)
      << "version, in use, the two Peck methods, then the Peck switch at dismantling";

  CKsarAnaysisConstruction loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_nPeckExcav, 1);
  EXPECT_EQ(loaded.m_nWaterPerStep, 0);
  EXPECT_EQ(loaded.GetStand(0)->m_strType, "Anchor");
  EXPECT_EQ(loaded.GetStand(0)->m_nNumberSource, 4);
  EXPECT_EQ(loaded.GetStep(0)->GetOrder(0)->m_strName, "Anchor 1 설치");
  EXPECT_EQ(loaded.GetStepData(0)->m_strName, "Slab 1 설치");
  // Storing the loaded model again covers the fields that have no check of their own above.
  EXPECT_EQ(Stored(loaded), stored);

  // A cut stream leaves the model as it was.
  ExpectTruncationsRejected<CKsarAnaysisConstruction>(
      stored, [&](CKsarAnaysisConstruction& target) { LoadInto(target, stored); }, TruncationCuts::Every);
  Bytes newer = stored;
  // The stream starts with the version, low byte first, so this turns version 1 into 2, one more
  // than the class can read.
  newer[0] = 2;
  EXPECT_THROW(LoadBytes(newer, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
}

TEST(Construction, VersionZeroLoadsWithThePeckSwitchAtFinalExcavationOff)
{
  CKsarAnaysisConstruction model;
  // The switch is 0 here because version 0 cannot carry it; otherwise the last comparison in this
  // test could not hold.
  Fill(model).m_nPeckExcav = 0;
  // Version 0 ends after the action catalogue: the stored form of version 1 without its last long.
  Bytes older = Stored(model);
  older.resize(older.size() - 4);
  older[0] = 0;
  CKsarAnaysisConstruction loaded;
  // Starts at the opposite value to show that loading an old stream resets the switch and does not
  // merely leave it alone.
  loaded.m_nPeckExcav = 1;
  LoadBytes(older, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_nPeckExcav, 0);
  EXPECT_EQ(loaded.m_nPeckMethodDismantle, 1);
  EXPECT_EQ(loaded.GetStepData(0)->m_strName, "Slab 1 설치");
  EXPECT_EQ(Stored(loaded), Stored(model)) << "stored again in the current version";
}

TEST(Construction, OlderRecordVersions)
{
  struct Case
  {
    const char* name;
    Bytes bytes;
    std::function<void()> load;
  };
  CConstructionSlab slab;
  // Fields that version 0 lacks get a value beforehand, so the zeros expected later prove that
  // loading overwrites them.
  slab.m_dLevel = 5.0;
  CConstructionWall wall;
  wall.m_dLevelTop = 5.0;
  CConstructionStand stand;
  stand.m_nUse = 1;
  // Version 0 of the slab is the version number and four doubles, the fourth being the
  // displacement. The wall has the same form, with the plastic moment in fourth place.
  const Bytes slab0 = Concat(Int32Bytes(0), DoublesBytes({1, 2, 3, 4}));
  const Bytes wall0 = Concat(Int32Bytes(0), DoublesBytes({1, 2, 3, 4}));
  // Layout of an old stand: version, kind 3, member index 7, eight doubles ending with the angle,
  // another integer, the two texts and the source number 2.
  const Bytes stand0 = Concat(Concat(Concat(Int32Bytes(0), Concat(Int32Bytes(3), Int32Bytes(7))),
                                     DoublesBytes({1, 2, 3, 4, 5, 6, 7, 8})),
                              Concat(Concat(Int32Bytes(1), StrBytes("Raker")), Concat(StrBytes("K"), Int32Bytes(2))));
  LoadBytes(slab0, [&](CArchive& ar) { slab.Serialize(ar); });
  EXPECT_EQ(slab.m_dLevel, 0.0) << "version 0 has no level";
  EXPECT_EQ(slab.m_dDisplacement, 4.0);
  LoadBytes(wall0, [&](CArchive& ar) { wall.Serialize(ar); });
  EXPECT_EQ(wall.m_dLevelTop, 0.0);
  EXPECT_EQ(wall.m_dMomentPlastic, 4.0);
  LoadBytes(stand0, [&](CArchive& ar) { stand.Serialize(ar); });
  EXPECT_EQ(stand.m_nUse, 0) << "version 0 has no in-use flag";
  EXPECT_EQ(stand.m_nIndexMember, 7);
  EXPECT_EQ(stand.m_dAngle, 8.0);
  EXPECT_EQ(stand.m_strType, "Raker");
  EXPECT_EQ(stand.m_nNumberSource, 2);
}

// Assignment is narrower than the stream: the target keeps its catalogue, two water switches and
// the texts of its stands, while the other values checked here come from the source.
TEST(Construction, CopiesLeaveCatalogueSwitchesAndTexts)
{
  CKsarAnaysisConstruction source;
  Fill(source);
  CKsarAnaysisConstruction target;
  target.AddStepData(-1)->m_strName = "own";
  target.m_nWaterPerStep = 1;
  target.m_nGroundWater = 1;
  // Gives the target a stand at the position that the source's anchor will be copied to.
  target.AddStand(-1)->m_strType = "Strut";
  target = source;
  EXPECT_EQ(target.GetStepDataSize(), 1);
  EXPECT_EQ(target.GetStepData(0)->m_strName, "own");
  EXPECT_EQ(target.m_nWaterPerStep, 1);
  EXPECT_EQ(target.m_nGroundWater, 1);
  EXPECT_EQ(target.m_nPeckExcav, 1);
  EXPECT_EQ(target.m_dElasticBackFill, 1000.0);
  // Kind and text disagree after the copy, 2 against "Strut", until GetTypeStandSunnex sets the
  // text from the kind again. The texts of orders, by contrast, are copied.
  EXPECT_EQ(target.GetStand(0)->m_strType, "Strut") << "a stand's texts are not copied";
  EXPECT_EQ(target.GetStand(0)->m_nType, 2);
  EXPECT_EQ(target.GetStep(0)->m_nStep, 1);
  EXPECT_EQ(target.GetStep(0)->GetOrder(0)->m_strName, "Anchor 1 설치");
  EXPECT_EQ(target.GetSlab(0)->m_dLevel, 12.5);
  EXPECT_EQ(target.GetWater(0)->m_dP3, 9.0);
}

// Checks the byte layout as well as the values, so a change to the stored form fails here even if
// loading still matches it.
TEST(DavorData, SummaryStream)
{
  CDavorDataSummary summary;
  summary.m_pReWall->m_dValue[6] = 7.0;
  for (int i = 0; i < 2; ++i)
  {
    auto* p = new CDavorDataStrut;
    p->m_nNumber = i + 1;
    p->m_dValue[0] = 10.0 * (i + 1);
    summary.m_arrStrut.Add(p);
  }
  auto* pAnchor = new CDavorDataAnchor;
  pAnchor->m_dValue[7] = 8.0;
  pAnchor->m_nNumber = 3;
  summary.m_arrAnchor.Add(pAnchor);
  const Bytes stored = Stored(summary);
  const Bytes wall = Concat(Int32Bytes(0), DoublesBytes({0, 0, 0, 0, 0, 0, 7}));
  // In bytes: version 4, wall 4 + 56, strut count 4, two struts of 64, anchor count 4 and one
  // anchor of 72, together 272.
  EXPECT_EQ(stored.size(), 4 + wall.size() + 4 + 2 * (4 + 56 + 4) + 4 + (4 + 64 + 4));
  EXPECT_EQ(Bytes(stored.begin() + 4, stored.begin() + 4 + static_cast<std::ptrdiff_t>(wall.size())), wall);

  CDavorDataSummary loaded;
  // Loading must replace these three struts; adding to them would give five and not two.
  for (int i = 0; i < 3; ++i)
    loaded.m_arrStrut.Add(new CDavorDataStrut);
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  ASSERT_EQ(loaded.m_arrStrut.GetSize(), 2);
  EXPECT_EQ(static_cast<CDavorDataStrut*>(loaded.m_arrStrut[1])->m_dValue[0], 20.0);
  EXPECT_EQ(static_cast<CDavorDataAnchor*>(loaded.m_arrAnchor[0])->m_nNumber, 3);
  EXPECT_EQ(Stored(loaded), stored);

  // A summary with a wall record and two counts of 0, loaded over one that still holds two struts
  // and an anchor.
  const Bytes none = Concat(Concat(Int32Bytes(0), wall), Concat(Int32Bytes(0), Int32Bytes(0)));
  LoadBytes(none, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_arrStrut.GetSize(), 0) << "a stored count of 0 leaves no strut";
  ExpectTruncationsRejected<CDavorDataSummary>(
      stored, [&](CDavorDataSummary& target) { LoadInto(target, none); }, TruncationCuts::Every);
}

} // namespace
