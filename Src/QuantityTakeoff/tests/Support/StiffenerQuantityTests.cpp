// Stiffener quantities: horizontal stiffeners in metres and, for H sections, in pieces; angle
// sections recorded as small stiffeners without touching the catalogue; zero sections; vertical
// stiffeners in metres.
#include "Site/QuantityTestSite.h"

#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"

#include "Records/Strut/KsarDBStiffener.h"
#include "Sections/DBMatBeam.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace ksar::test;

namespace
{

// Gives the section one size for height and width and fixed thicknesses of 10 and 15, so a dH of 0
// makes a section without size whatever its name says. The name is free text beside the sizes, and
// it is the text the tests look for in the records.
void SetSection(CDBMatBeam& beam, LONG nType, double dH, const char* name)
{
  beam.m_nType = nType;
  beam.m_dH = dH;
  beam.m_dB = dH;
  beam.m_dT1 = 10;
  beam.m_dT2 = 15;
  beam.m_strName = name;
}

// The horizontal stiffener type of the catalogue, its small section set.
CKsarDBStiffener* HorizontalType(CKsarHStiffner* p, LONG nType, double dH, const char* name)
{
  // This is the stiffener's catalogue entry itself, handed back so that a test can set more of it
  // before Compute and look at it again afterwards.
  CKsarDBStiffener* pType = p->GetDBStiffner();
  pType->m_nHorSize = 0;
  SetSection(*pType->m_pHorSmall, nType, dH, name);
  return pType;
}

TEST(BMStiffener, HorizontalLengthsAndPieces)
{
  // The length is in metres, the formula is the text of the metre record, and the pieces are
  // listed in the order of their records. An empty list also means that no metre record is
  // expected.
  struct Case
  {
    const char* name;
    double dLength;
    const char* formula;
    std::vector<std::pair<std::string, double>> pieces;
  };
  // With a longest piece of 11 m, 20.0 m gives one piece and 20.0 - 11.0 = 9.0 m over. The
  // remainder falls in the same class, yet it stays a record of its own: two records with 1, not
  // one with 2.
  const Case cases[] = {
      {"4.2 m: one piece of 3-5m", 4.2, "4.200", {{"3-5m", 1}}},
      {"20.0 m: one piece and a 9.0 m remainder", 20.0, "20.000", {{"9-11m", 1}, {"9-11m", 1}}},
      {"0.1 m: nothing", 0.1, "", {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    CKsarHStiffner* p = s.f.AddHStiffner(CVector(0, 0, 8), CVector(c.dLength, 0, 8));
    ASSERT_NE(p->GetDBStiffner(), nullptr);
    // The type's own name is separate from its section's name. It ends up after the level in the
    // third size text, "1단, 대형".
    HorizontalType(p, 0, 300, "H-300x300x10x15")->m_strName = "대형";
    s.Compute();
    std::vector<std::pair<std::string, double>> pieces;
    int nMetres = 0;
    // Code 44 holds both kinds of record, told apart by the unit. A metre record has the section
    // in m_strSize[0]; a piece record has the length class there and the section in m_strSection.
    for (const CBMDataTemp* r : s.Records(0, 44))
    {
      if (r->m_strUnit == "m")
      {
        ++nMetres;
        EXPECT_EQ(r->m_strShowFormula, c.formula);
        EXPECT_EQ(r->GetResult(), c.dLength);
        EXPECT_EQ(r->m_strSize[0], "H-300x300x10x15");
        EXPECT_EQ(r->m_strSize[2], "1단, 대형");
      }
      else
      {
        pieces.emplace_back(r->m_strSize[0].GetString(), r->m_dMultiplier);
        EXPECT_EQ(r->m_strSection, "H-300x300x10x15");
      }
    }
    // The metre record is written once however many piece records there are, and 0.1 m gives
    // neither kind.
    EXPECT_EQ(nMetres, c.pieces.empty() ? 0 : 1);
    EXPECT_EQ(pieces, c.pieces);
  }
}

TEST(BMStiffener, AngleSectionIsRecordedSmallAndTheCatalogueIsUnchanged)
{
  CQuantityTestSite s;
  CKsarHStiffner* p = s.f.AddHStiffner(CVector(0, 0, 8), CVector(3, 0, 8));
  // The entry is named "대형" and has size index 0 with options 1 and 0, so a run that wrote its
  // "small" choice back into the name, or altered the index or options, would show in the checks
  // at the end.
  CKsarDBStiffener* pType = HorizontalType(p, 2, 75, "L-75x75x6");
  pType->m_strName = "대형";
  pType->m_nStiffOpt1 = 1;
  pType->m_nStiffOpt2 = 0;
  s.Compute();
  const auto records = s.Records(0, 44);
  // Exactly one record, in metres: the 3 m angle gives no piece records, unlike an H section under
  // the same code.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->m_strUnit, "m");
  EXPECT_EQ(records[0]->m_strSize[2], "1단, 소형");
  EXPECT_EQ(pType->m_strName, "대형");
  EXPECT_EQ(pType->m_nHorSize, 0);
  EXPECT_EQ(pType->m_nStiffOpt1, 1);
  EXPECT_EQ(pType->m_nStiffOpt2, 0);
}

TEST(BMStiffener, ZeroSectionBorrowsTheLastOrIsSkippedWithANote)
{
  {
    // The only stiffener has no section size and none was measured before it, so there is nothing
    // to borrow: no record and one note.
    CQuantityTestSite s;
    CKsarHStiffner* p = s.f.AddHStiffner(CVector(0, 0, 8), CVector(3, 0, 8));
    HorizontalType(p, 0, 0, "H-0");
    s.Compute();
    EXPECT_TRUE(s.Records(0, 44).empty());
    EXPECT_EQ(s.pObj->GetNotes().GetSize(), 1);
  }
  {
    // The second stiffener uses another catalogue type whose section has no size.
    CQuantityTestSite s;
    CKsarHStiffner* a = s.f.AddHStiffner(CVector(0, 0, 8), CVector(3, 0, 8));
    HorizontalType(a, 0, 300, "H-300x300x10x15");
    CKsarHStiffner* b = s.f.AddHStiffner(CVector(0, 5, 8), CVector(4, 5, 8));
    // The index has to change before the section is set. Otherwise both stiffeners would share one
    // entry, and the zero section would wipe out the size that is to be borrowed.
    b->SetIdxDB(1);
    ASSERT_NE(b->GetDBStiffner(), a->GetDBStiffner());
    HorizontalType(b, 0, 0, "H-0");
    s.Compute();
    // The first stiffener is 3 m long and the second 4 m, so a metre record of 4.0 can only belong
    // to the second.
    int nBorrowed = 0;
    for (const CBMDataTemp* r : s.Records(0, 44))
      if (r->m_strUnit == "m" && r->GetResult() == 4.0)
      {
        ++nBorrowed;
        EXPECT_EQ(r->m_strSize[0], "H-300x300x10x15");
      }
    EXPECT_EQ(nBorrowed, 1);
    // The borrowed section goes into the record only; the second entry keeps its own name.
    EXPECT_EQ(b->GetDBStiffner()->m_pHorSmall->m_strName, "H-0");
  }
}

TEST(BMStiffener, VerticalStiffenersInMetres)
{
  struct Case
  {
    const char* name;
    double dLength;
    bool bRecord;
  };
  const Case cases[] = {{"0.1 m: none", 0.1, false}, {"2.5 m", 2.5, true}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    CKsarVStiffner* p = s.f.step.AddDataVStiffner();
    // The stiffener hangs down from the level at z = 8, so the 2.5 m case ends at z = 5.5.
    s.f.project.AddBeam(p, CVector(0, 0, 8), CVector(0, 0, 8 - c.dLength));
    CKsarDBStiffener* pType = p->GetDBStiffner();
    ASSERT_NE(pType, nullptr);
    pType->m_nVerSize = 0;
    SetSection(*pType->m_pVerSmall, 0, 200, "H-200x200x8x12");
    pType->m_strName = "소형";
    s.Compute();
    const auto records = s.Records(0, 45);
    // A single record at 2.5 m means that this H section is listed in metres only, without the
    // piece records that horizontal ones get.
    ASSERT_EQ(records.size(), c.bRecord ? 1u : 0u);
    if (c.bRecord)
    {
      EXPECT_EQ(records[0]->m_strShowFormula, "2.500");
      EXPECT_EQ(records[0]->m_strSize[0], "H-200x200x8x12");
      EXPECT_EQ(records[0]->m_strSize[2], "1단, 소형");
      EXPECT_EQ(records[0]->m_nLevelTotal, 2);
    }
  }
}

} // namespace
