// The chapter plan: one table of switch and model cases, each with the sheets it gives.
#include "Generator/ChapterPlan.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Turns on the whole item array with results and appendices, over a small model of one type 0 wall
// bit and two struts. nProgram keeps its default, under which the summary listing stays in the
// plan.
CChapterPlanInput AllOn()
{
  CChapterPlanInput in;
  for (BOOL& b : in.bItem)
    b = TRUE;
  in.bResults = TRUE;
  in.bAppendix = TRUE;
  in.nTopWallType = 0;
  in.arrBit = {{"bit1", 0}};
  in.nStrut = 2;
  return in;
}

// Gives a plan input with one item and the results on. The model fields keep their defaults, so a
// case has to add the supports, bits or deck records its sheets depend on.
CChapterPlanInput Only(EDesignItem item)
{
  CChapterPlanInput in;
  // The enumerator's value is the item's index in bItem.
  in.bItem[static_cast<int>(item)] = TRUE;
  in.bResults = TRUE;
  return in;
}

// Reduces a plan to its sheet names in plan order, so comparing two lists checks the order as well
// as the names.
std::vector<std::string> Sheets(const std::vector<CDesignChapter>& plan)
{
  std::vector<std::string> out;
  for (const CDesignChapter& c : plan)
    out.push_back(c.strSheet.str());
  return out;
}
} // namespace

TEST(ChapterPlan, SheetsFollowTheSwitchesAndTheModel)
{
  // make builds a fresh input for its case, so no switch carries over to the next. An empty sheets
  // list means an empty plan, without even a cover or contents sheet.
  struct Case
  {
    const char* name;
    std::function<CChapterPlanInput()> make;
    std::vector<std::string> sheets;
  };
  const Case cases[] = {
      {"only the boiling check: one sheet", [] { return Only(EDesignItem::Boiling); }, {"보일링검토"}},
      {"appendices with EXCAV: no summary listing",
       []
       {
         // Three listings are switched on but two sheets are expected: with nProgram 1 the summary
         // listing drops out of the appendices.
         CChapterPlanInput in = Only(EDesignItem::InputList);
         in.bItem[static_cast<int>(EDesignItem::OutList)] = TRUE;
         in.bItem[static_cast<int>(EDesignItem::TotList)] = TRUE;
         in.bAppendix = TRUE;
         in.nProgram = 1;
         return in;
       },
       {"부록1-INPUT", "부록2-OUTPUT_OUT"}},
      {"listings as chapters with EXCAV: the summary listing is a chapter",
       []
       {
         // bAppendix stays off here, so the same listing is kept under nProgram 1 and its sheet
         // name has no appendix prefix.
         CChapterPlanInput in = Only(EDesignItem::TotList);
         in.nProgram = 1;
         return in;
       },
       {"OUTPUT_TOT"}},
      {"no struts, anchors, rakers, tie cables or rock bolts: no wale sheet",
       []
       {
         CChapterPlanInput in = Only(EDesignItem::WaleContinuous);
         in.bItem[static_cast<int>(EDesignItem::WaleSimple)] = TRUE;
         // The soil nail gives the model a support, which shows that this kind alone does not
         // bring the wale sheets.
         in.nSoilNail = 1;
         return in;
       },
       {}},
      {"rock bolts alone give the wale sheets",
       []
       {
         CChapterPlanInput in = Only(EDesignItem::WaleContinuous);
         in.bItem[static_cast<int>(EDesignItem::WaleSimple)] = TRUE;
         in.bRockBolt = TRUE;
         return in;
       },
       {"띠장설계_연속보", "띠장설계_단순보"}},
      {"two deck records",
       []
       {
         CChapterPlanInput in = Only(EDesignItem::Deck);
         in.bDeckDesign = TRUE;
         // The third list holds the bearing beams: two in the first record and one in the second.
         // Their sheets number on across the records as 1, 2 and 3, and a record's sheets stay
         // together.
         in.arrDeck = {{{0}, {0}, {0, 1}, {0}}, {{1}, {1}, {2}, {1}}};
         return in;
       },
       {"복공판1_설계", "주형보1_설계", "주형받침보설계1", "주형받침보설계2", "복공중간파일설계1",
        "복공판2_설계", "주형보2_설계", "주형받침보설계3", "복공중간파일설계2"}},
      {"deck records without the deck design switch",
       []
       {
         CChapterPlanInput in = Only(EDesignItem::Deck);
         in.arrDeck = {{{0}, {}, {}, {}}};
         return in;
       },
       {}},
      {"a sheet-pile wall has no side-pile sheet",
       []
       {
         CChapterPlanInput in = Only(EDesignItem::Wall);
         in.nTopWallType = 6;
         in.arrBit = {{"k", 6}};
         return in;
       },
       {"SheetPile_흙막이벽 설계"}},
      {"timber lagging over CIP: the side piles and one sheet per bit",
       []
       {
         CChapterPlanInput in = Only(EDesignItem::Wall);
         in.nTopWallType = 0;
         // Type 0 gives the timber lagging sheet and type 3 the CIP one, in bit order after the
         // single side-pile sheet.
         in.arrBit = {{"a", 0}, {"b", 3}};
         return in;
       },
       {"흙막이벽-측면파일", "토류판_흙막이벽 설계", "C.I.P_흙막이벽 설계"}},
      {"every support kind in its order",
       []
       {
         CChapterPlanInput in = Only(EDesignItem::Support);
         in.nStrut = 2;
         // The supports set by a flag give one sheet without a number, while those set by a count
         // give numbered sheets, as nStrut = 2 gives struts 1 and 2.
         in.bAnchor = in.bRockBolt = in.bTieCable = TRUE;
         in.nRaker = in.nRakerBlock = in.nSoilNail = in.nMidPile = 1;
         return in;
       },
       {"지보재설계-버팀보1", "지보재설계-버팀보2", "지보재설계-앵커", "지보재설계-레이커1",
        "지보재설계-받침블럭1", "지보재설계-록볼트", "지보재설계-타이케이블", "지보재설계-소일네일1",
        "지보재설계-중간파일1"}},
      {"no section forces without results",
       []
       {
         CChapterPlanInput in = Only(EDesignItem::SectionForce);
         // Only() switches the results on, so this case has to take them back.
         in.bResults = FALSE;
         return in;
       },
       {}},
      {"all items off", [] { return CChapterPlanInput(); }, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Sheets(MakeChapterPlan(c.make())), c.sheets);
  }
}

TEST(ChapterPlan, NumbersOfChaptersAppendicesAndContentsAgree)
{
  CChapterPlanInput in = AllOn();
  const std::vector<CDesignChapter> plan = MakeChapterPlan(in);
  // Stops the test before the fixed indexes below could read past a short plan.
  ASSERT_GE(plan.size(), 3u);
  EXPECT_EQ(plan[0].strSheet, "표지");
  EXPECT_EQ(plan[0].nNumber, 0);
  EXPECT_EQ(plan[0].nContents, 0);
  EXPECT_EQ(plan[1].strSheet, "목차");
  EXPECT_EQ(plan[1].nContents, 0);
  LONG nChapter = 0, nAppendix = 0, nContents = 0;
  // Starts after the cover and the contents sheet, which are not listed in the contents
  // themselves.
  for (std::size_t i = 2; i < plan.size(); ++i)
  {
    SCOPED_TRACE(plan[i].strSheet.str());
    // The contents number runs on through chapters and appendices, while nChapter and nAppendix
    // each count from 1.
    EXPECT_EQ(plan[i].nContents, ++nContents) << "every chapter is listed, in order";
    if (plan[i].bAppendix)
      EXPECT_EQ(plan[i].nNumber, ++nAppendix);
    else
    {
      EXPECT_EQ(nAppendix, 0) << "appendices come last";
      EXPECT_EQ(plan[i].nNumber, ++nChapter);
    }
  }
  EXPECT_EQ(nAppendix, 3) << "DAVOR keeps the summary listing";
  EXPECT_EQ(plan.back().strSheet, "부록3-OUTPUT_TOT");

  // The listings now become chapters, so the plan keeps its length. INPUT at index 6 is chapter 5,
  // because the two sheets in front carry no number.
  in.bAppendix = FALSE;
  const std::vector<CDesignChapter> chapters = MakeChapterPlan(in);
  EXPECT_EQ(chapters.size(), plan.size());
  EXPECT_EQ(chapters[6].strSheet, "INPUT");
  EXPECT_EQ(chapters[6].nNumber, 5);
}
