// The values the excavation-stage page shows are the values the deck analyses: an edit of a page
// field moves its deck line by the amount worked out by hand, and a field the analysis cannot take
// refuses the deck with a message instead of analysing something else.
#include "Fem/SectionFemTestSupport.h"
#include "Fixture/CalcSection.h"

#include "Section/KsarSoilElasticAnalySis.h"

#include "Numbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace ksar::test;

namespace
{

// The numbers after the card word on the nth line (from 0) that begins with that card; empty when
// the deck has no such line.
std::vector<double> CardNumbers(const std::string& deck, const std::string& card, int nth)
{
  std::istringstream lines(deck);
  std::string line;
  while (std::getline(lines, line))
  {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first != card || nth-- > 0)
      continue;
    std::vector<double> numbers;
    for (std::string word; words >> word;)
      numbers.push_back(_ttof(word.c_str()));
    return numbers;
  }
  return {};
}

struct CDeckValue
{
  const char* szCard;
  int nLine;   // which line of that card
  int nNumber; // which number after the card word
  double dBefore, dAfter;
};

struct CPageEdit
{
  const char* szName;
  std::function<void(CKsarSoilElasticAnalySis&)> edit;
  std::vector<CDeckValue> values;
};

} // namespace

// The example section: wall top and ground at EL. 10 m, final excavation 7.5 m below the ground,
// embedment 2.5 m, excavations of 2.5, 5.0 and 7.5 m, a road surcharge of 1.0 tonf/m²
// (gravitational units: the deck takes tonf and m as stored).
TEST(PageValuesInDeck, EachPageEditMovesItsDeckLineByTheHandAmount)
{
  const CPageEdit edits[] = {
      {"embedment 2.5 -> 4.0 m: the wall's tip 1.5 m deeper, 7.5 + 4.0 = 11.5 m below the top",
       [](CKsarSoilElasticAnalySis& in) { in.m_dEmbedLength = 4000.0; },
       {{"VWALL", 0, 1, 10.0, 11.5}}},
      {"embedment 2.5 -> 1.0 m: the wall ends 8.5 m below the top",
       [](CKsarSoilElasticAnalySis& in) { in.m_dEmbedLength = 1000.0; },
       {{"VWALL", 0, 1, 10.0, 8.5}}},
      {"second excavation 5.0 -> 5.6 m",
       [](CKsarSoilElasticAnalySis& in) { in.m_arrDepthDig[1] = 5600.0; },
       {{"EXCAVATION", 1, 0, 5.0, 5.6}}},
      {"final excavation 7.5 -> 8.0 m: the last stage digs 0.5 m deeper and the tip follows",
       [](CKsarSoilElasticAnalySis& in) { in.m_dDepthFinal = 8000.0; },
       {{"EXCAVATION", 3, 0, 7.5, 8.0}, {"VWALL", 0, 1, 10.0, 10.5}}},
      {"road surcharge 1.0 -> 2.5 tonf/m2",
       [](CKsarSoilElasticAnalySis& in) { in.m_dLoad[0] = 2.5; },
       {{"SURCHARGE", 0, 0, 1.0, 2.5}}},
  };
  for (const CPageEdit& e : edits)
  {
    SCOPED_TRACE(e.szName);
    CCalcSection fx;
    CSectionFemRun run(fx);
    const std::string before = MakeDeck(run);
    e.edit(fx.Input());
    const std::string after = MakeDeck(run);
    for (const CDeckValue& v : e.values)
    {
      SCOPED_TRACE(v.szCard);
      const std::vector<double> was = CardNumbers(before, v.szCard, v.nLine);
      const std::vector<double> now = CardNumbers(after, v.szCard, v.nLine);
      ASSERT_GT(was.size(), static_cast<std::size_t>(v.nNumber));
      ASSERT_GT(now.size(), static_cast<std::size_t>(v.nNumber));
      EXPECT_NEAR(was[v.nNumber], v.dBefore, 1e-9);
      EXPECT_NEAR(now[v.nNumber], v.dAfter, 1e-9);
    }
  }
}

// A wall needs a final excavation and an embedment below it: a stored 0 or negative value (a file
// of an older version, a value set before the page refused it) is named, and no deck is written.
TEST(PageValuesInDeck, AnEmbedmentOrFinalDepthOfZeroOrLessRefusesTheDeck)
{
  const struct
  {
    const char* szName;
    double dEmbed, dFinal;
  } cases[] = {
      {"embedment -2000 mm", -2000.0, 7500.0},
      {"embedment 0", 0.0, 7500.0},
      {"final excavation 0", 2500.0, 0.0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CCalcSection fx;
    CSectionFemRun run(fx);
    fx.Input().m_dEmbedLength = c.dEmbed;
    fx.Input().m_dDepthFinal = c.dFinal;
    EXPECT_FALSE(run.Fem().BuildInputModel(0));
    ASSERT_EQ(run.Fem().GetMessages().GetSize(), 1);
    EXPECT_NE(run.Fem().GetMessages()[0].Find("근입장"), -1) << run.Fem().GetMessages()[0].str();
  }
}
