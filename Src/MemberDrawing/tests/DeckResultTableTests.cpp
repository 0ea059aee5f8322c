// The result table of a deck check: rows, headings and title by kind and mode, the unit of the
// stress headings, and nothing without the site's design section or deck.
#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "Fixture/SectionFixture.h"
#include "Fixture/TinyProject.h"

#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ksar::test;

namespace
{

// Takes in the texts of all parts, keeps duplicates and leaves out empty strings, so a search for
// a heading never matches a blank cell.
std::vector<CString> Texts(const CSkedraBase& dom)
{
  std::vector<CString> out;
  for (const CSkedraEntity& e : AllParts(dom))
    if (const CSkText* t = e.As<CSkText>(); t && !t->strText.IsEmpty())
      out.push_back(t->strText);
  return out;
}

// Compares whole strings: a table holding just "허용지지력" does not count as holding "지지력", and a
// heading's line break and unit must match too.
bool Has(const std::vector<CString>& texts, const CString& text)
{
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

class DeckResultTable : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CKsarObj* pSite = m_project.Site(0);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a null
    // site or an empty deck key.
    ASSERT_NE(pSite, nullptr);
    AddFilledDesignSections(*pSite);
    pSite->AddBokgong();
    // The key is read after the deck has been added, since there has to be a deck for it to name.
    m_strDeck = pSite->GetLiningFirstKey();
    ASSERT_FALSE(m_strDeck.IsEmpty());
  }

  // The two zeros select the site and its design section; the last test replaces them one at a
  // time with indices that find nothing.
  CSkedra Draw(LONG nKind, LONG nMode, const CString& deck)
  {
    CSkedra dom;
    m_std.DrawBokgongCalcResultTable(&dom, 0, 0, deck, nKind, nMode, 0);
    return dom;
  }

  // Members are built in this order and destroyed in reverse, so the project root exists for as
  // long as the entry object points to it.
  CTinyProject m_project{1};
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
  CString m_strDeck;
};

// Mode 0 gives the section check and its title for whatever kind is listed, even the unknown 5.
// Mode 1 takes headings and title from the kind, so kind 5 has neither.
TEST_F(DeckResultTable, HeadingsRowsAndTitleByKindAndMode)
{
  struct Case
  {
    const char* name;
    LONG kind, mode;
    std::vector<CString> present, absent;
    CString title;
  };
  const Case cases[] = {
      {"bearing capacity, section check",
       3,
       0,
       {"발생응력\n(kN/㎡)", "허용응력\n(kN/㎡)", "휨응력", "압축응력", "합성응력"},
       {"전단응력"},
       "단면검토"},
      {"bolts, own check", 2, 1, {"소요수량", "사용수량", "판 정"}, {"휨응력"}, "볼트수량산정"},
      {"deflection", 0, 1, {"발생처짐", "허용처짐", "중앙부"}, {}, "처짐검토"},
      {"bearing capacity", 3, 1, {"최대축방향력", "허용지지력", "지지력"}, {}, "지지력검토"},
      {"unknown kind, own check", 5, 1, {}, {"구 분"}, ""},
      {"unknown kind, section check", 5, 0, {}, {"구 분"}, "단면검토"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CSkedra dom = Draw(c.kind, c.mode, m_strDeck);
    const std::vector<CString> texts = Texts(dom);
    for (const CString& t : c.present)
      EXPECT_TRUE(Has(texts, t)) << t.GetString();
    for (const CString& t : c.absent)
      EXPECT_FALSE(Has(texts, t)) << t.GetString();
    // An empty title skips this check; it does not assert that the table is untitled.
    if (!c.title.IsEmpty())
    {
      EXPECT_TRUE(Has(texts, c.title));
    }
    // The outline and its shade (a table without columns has no outline to draw).
    EXPECT_EQ(EntitiesOfEnv(dom, 53).empty(), c.kind > 3);
  }
}

TEST_F(DeckResultTable, StressUnitFollowsTheUnitSystem)
{
  // Set before drawing, because the headings carry the unit in their text: type 0 gives tonf where
  // the first test, which leaves the type alone, expects kN.
  m_project.Root().m_nUnitType = 0;
  const std::vector<CString> texts = Texts(Draw(0, 0, m_strDeck));
  EXPECT_TRUE(Has(texts, "발생응력\n(tonf/㎡)"));
  EXPECT_TRUE(Has(texts, "허용응력\n(tonf/㎡)"));
  EXPECT_TRUE(Has(texts, "전단응력"));
}

TEST_F(DeckResultTable, MissingSiteSectionOrDeckDrawsNothing)
{
  EXPECT_EQ(Draw(3, 0, "no such deck").GetObjCount(), 0);
  // Three calls share one canvas, with site −1, site 5 and section 99, so a single entity from one
  // of them would fail the final count.
  CSkedra dom;
  m_std.DrawBokgongCalcResultTable(&dom, -1, 0, m_strDeck, 3, 0, 0);
  m_std.DrawBokgongCalcResultTable(&dom, 5, 0, m_strDeck, 3, 0, 0);
  m_std.DrawBokgongCalcResultTable(&dom, 0, 99, m_strDeck, 3, 0, 0);
  EXPECT_EQ(dom.GetObjCount(), 0);
}
