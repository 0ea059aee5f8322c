// Take-off records: section and class texts, the same-piece test and the three orders.
#include "Site/TempJewon.h"

#include "TakeOff/TakeOffKinds.h"

#include <gtest/gtest.h>

namespace
{

// The tests fill records by hand, with no site or project, and check the answers the take-off
// lists rely on. Kind and section type together choose the text: the kind can call for a form of
// its own, otherwise the section type gives the prefix and the sizes follow. IsSameBuje decides
// whether two records are one piece, and the three compare methods answer -1 for before and 1 for
// after.
CTempJewon Record(LONG nKind, LONG nType, double h, double b, double t1, double t2)
{
  CTempJewon r;
  r.m_nClassBig = nKind;
  r.m_nSectionType = nType;
  r.m_dJewonH = h;
  r.m_dJewonB = b;
  r.m_dJewonT1 = t1;
  r.m_dJewonT2 = t2;
  return r;
}

// The default kind is 0, which is a real kind, so a record nobody filled in reads as a side pile;
// only the empty section text and group -1 set it apart.
TEST(TempJewon, FreshRecordTexts)
{
  const CTempJewon r;
  EXPECT_EQ(r.m_nGroupIndex, -1);
  EXPECT_EQ(r.GetStringJewon(), "");
  EXPECT_EQ(r.GetStringClassBig(), "측면 PILE");
}

// Sizes are rounded to whole millimetres, 15.5 to 16 and 7.5 to 8. A missing width empties the
// text, while a missing web thickness is replaced by the flange's.
TEST(TempJewon, SectionTexts)
{
  struct Case
  {
    const char* name;
    CTempJewon rec;
    const char* expected;
  };
  CTempJewon pipeStrut = Record(6, 10, 0, 0, 12, 0);
  // Type 10 in a strut prints the stored name, but in a bolt (kind 14) it is built from the
  // diameter and T1.
  pipeStrut.m_strJewon = "P-508x12";
  CTempJewon pipeBolt = Record(14, 10, 0, 0, 12, 0);
  pipeBolt.m_dDiameter = 508;
  CTempJewon deckPlate = Record(16, 7, 0, 0, 0, 0);
  // Deck plates print the three plate fields; the ordinary sizes stay 0 and play no part.
  deckPlate.m_dPlateL = 2000;
  deckPlate.m_dPlateB = 750;
  deckPlate.m_dPlateH = 200;
  const Case cases[] = {
    {"all four sizes", Record(2, 0, 300, 300, 10, 15), "H-300x300x10x15"},
    {"no flange thickness", Record(2, 0, 300, 300, 10, 0), "H-300x300x10"},
    {"web thickness missing takes the flange", Record(2, 0, 300, 300, 0, 12), "H-300x300x12"},
    {"no width gives nothing", Record(2, 0, 300, 0, 10, 15), ""},
    {"angle prints four values", Record(8, 2, 100, 100, 10, 10), "L-100x100x10x10"},
    {"sheet pile rounds to whole mm", Record(1, 5, 400, 170, 15.5, 0), "U-400x170x16"},
    {"channel prefix", Record(2, 4, 200, 80, 7.5, 11), "ㄷ-200x80x8x11"},
    {"pipe strut shows its name", pipeStrut, "P-508x12"},
    {"pipe bolt", pipeBolt, "O508x12"},
    {"bolt", Record(14, 0, 60, 20, 0, 0), "M20x60"},
    {"u-bolt", Record(15, 0, 0, 16, 0, 0), "Φ16"},
    {"deck plate", deckPlate, "B-2000x750x200"},
    {"plate has no text", Record(13, 0, 300, 300, 10, 15), ""},
    {"kind past the table", Record(23, 0, 300, 300, 10, 15), ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.rec.GetStringJewon(), c.expected);
  }
}

// The table covers kinds 0 to 22, and the numbers on either side give an empty text. Section type
// 10 changes the strut's text only: a corner brace with the same type keeps its plain name.
TEST(TempJewon, ClassTexts)
{
  struct Case
  {
    const char* name;
    LONG nKind;
    LONG nType;
    const char* expected;
  };
  const Case cases[] = {
    {"side pile", 0, 0, "측면 PILE"},
    {"strut", 6, 0, "버팀보"},
    {"high-strength pipe strut", 6, 10, "고강도 강관버팀보"},
    {"corner brace", 20, 10, "까치발"},
    {"last kind", 22, 0, "복공중앙부 주형보 브레이싱"},
    {"negative kind", -1, 0, ""},
    {"kind past the table", 23, 0, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Record(c.nKind, c.nType, 0, 0, 0, 0).GetStringClassBig(), c.expected);
  }
}

TEST(TempJewon, SamePieceMatchesWithinOneMillimetre)
{
  CTempJewon a = Record(6, 0, 300, 300, 10, 15);
  a.m_dLength = 5.0;
  a.m_dUnitWeight = 0.094;
  // Starting from a copy means each later difference is the only one under test.
  CTempJewon b = a;
  b.m_nGroupIndex = 3;
  b.m_dCount = 7;
  b.m_arrKey.Add("other");
  EXPECT_TRUE(a.IsSameBuje(&b)) << "group, count and keys do not take part";
  struct Case
  {
    const char* name;
    double dLength;
    bool bSame;
  };
  // Both signs are tried because the difference has to be taken as an absolute value: 4.9991 and
  // 5.0009 are each 0.9 mm from 5.0.
  const Case cases[] = {{"0.9 mm apart", 5.0009, true}, {"2 mm apart", 5.002, false}, {"shorter by 0.9 mm", 4.9991, true}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    b.m_dLength = c.dLength;
    // IsSameBuje answers a BOOL, which is turned into a bool before it is compared.
    EXPECT_EQ(a.IsSameBuje(&b) != FALSE, c.bSame);
    EXPECT_EQ(b.IsSameBuje(&a) != FALSE, c.bSame);
  }
  // The length goes back to 5.0, so only the buried length can make the pieces differ.
  b.m_dLength = 5.0;
  b.m_dLengthBurying = 1.0;
  EXPECT_FALSE(a.IsSameBuje(&b)) << "a different buried length is another piece";
  EXPECT_FALSE(a.IsSameBuje(nullptr));
}

// Equal records never answer 0, so a compare result cannot be used to detect equality; that is the
// job of IsSameBuje.
TEST(TempJewon, EqualRecordsAnswerAfterBothWays)
{
  const CTempJewon a = Record(6, 0, 300, 300, 10, 15);
  const CTempJewon b = a;
  EXPECT_EQ(a.CompareForList(&b), 1);
  EXPECT_EQ(b.CompareForList(&a), 1);
  EXPECT_EQ(a.CompareForJewon(&b), 1);
  EXPECT_EQ(b.CompareForJewon(&a), 1);
  EXPECT_EQ(a.CompareForLength(&b), 1);
  EXPECT_EQ(b.CompareForLength(&a), 1);
}

TEST(TempJewon, OrdersByTheirKeys)
{
  struct Case
  {
    const char* name;
    CTempJewon first;  // belongs before second in the order
    CTempJewon second;
    // A pointer to the compare method lets one table serve all three orders.
    int (CTempJewon::*compare)(const CTempJewon*) const;
  };
  // These records share kind and section, so the comparison has to go on to the later keys, group
  // and then length.
  CTempJewon level0 = Record(6, 0, 300, 300, 10, 15);
  level0.m_nGroupIndex = 0;
  CTempJewon level1 = level0;
  level1.m_nGroupIndex = 1;
  CTempJewon longer = level0;
  longer.m_dLength = 8;
  CTempJewon shorter = level0;
  shorter.m_dLength = 5;
  const Case cases[] = {
    {"list: lower kind first", Record(2, 0, 0, 0, 0, 0), Record(6, 0, 0, 0, 0, 0), &CTempJewon::CompareForList},
    {"list: lower group first", level0, level1, &CTempJewon::CompareForList},
    {"list: deeper section first", Record(6, 0, 400, 0, 0, 0), Record(6, 0, 300, 0, 0, 0), &CTempJewon::CompareForList},
    {"list: longer piece first", longer, shorter, &CTempJewon::CompareForList},
    {"jewon: deeper section before lower kind", Record(6, 0, 400, 0, 0, 0), Record(2, 0, 300, 0, 0, 0),
     &CTempJewon::CompareForJewon},
    {"jewon: group plays no part, higher kind first", Record(6, 0, 300, 0, 0, 0), Record(2, 0, 300, 0, 0, 0),
     &CTempJewon::CompareForJewon},
    {"length: higher kind first", Record(6, 0, 300, 0, 0, 0), Record(2, 0, 400, 0, 0, 0), &CTempJewon::CompareForLength},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Both directions are needed: a compare method that answered 1 for everything would pass the
    // second check alone.
    EXPECT_EQ((c.first.*c.compare)(&c.second), -1);
    EXPECT_EQ((c.second.*c.compare)(&c.first), 1);
  }
}

} // namespace
