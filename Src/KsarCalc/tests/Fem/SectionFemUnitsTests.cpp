// One wall in both unit systems: the SI deck carries every soil value, load, prestress and elastic
// modulus ten times the gravitational deck's, and nothing else differs.
#include "Fem/SectionFemTestSupport.h"

#include "Cp949.h"

#include "Section/KsarSoilElasticAnalySis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace ksar::test;

namespace
{

std::vector<std::string> Lines(const std::string& bytes)
{
  std::vector<std::string> out;
  std::istringstream in(Cp949ToUtf8(bytes));
  std::string line;
  while (std::getline(in, line))
  {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> Tokens(const std::string& line)
{
  std::vector<std::string> out;
  std::string token;
  for (char ch : line + " ")
  {
    if (ch == ' ' || ch == ',')
    {
      if (!token.empty())
        out.push_back(token);
      token.clear();
    }
    else
      token += ch;
  }
  return out;
}

bool IsNumber(const std::string& s, double& d)
{
  std::istringstream in(s);
  in.imbue(std::locale::classic());
  in >> d;
  return !in.fail() && in.eof();
}

int Decimals(const std::string& s)
{
  const std::size_t dot = s.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(s.size() - dot - 1);
}

void SetPrestress(CCalcSection& fx)
{
  CKsarSoilElasticAnalySis& in = fx.Input();
  in.m_arrSupportValue[0][1].RemoveAll();
  for (double d : {5.0, 6.0, 7.0, 8.0})
    in.m_arrSupportValue[0][1].Add(d);
}

TEST(SectionFemUnits, SiDeckIsTheGravitationalDeckTimesTenWhereTheUnitsSayAndEqualElsewhere)
{
  // One project at a time: each tiny project runs its own deterministic GUIDs.
  auto deck = [](LONG nUnit)
  {
    CCalcSection fx;
    CSectionFemRun run(fx, nUnit);
    SetPrestress(fx);
    return Lines(MakeDeck(run));
  };
  const std::vector<std::string> g = deck(0);
  const std::vector<std::string> s = deck(1);
  ASSERT_EQ(g.size(), s.size());

  // Which numbers scaled, as "record keyword:position among the line's numbers".
  std::set<std::string> scaled;
  std::string record;
  for (std::size_t i = 0; i < g.size(); ++i)
  {
    CString trace;
    trace.Format("line %d: %s", static_cast<int>(i + 1), g[i].c_str());
    SCOPED_TRACE(trace.GetString());
    const std::vector<std::string> tg = Tokens(g[i]);
    const std::vector<std::string> ts = Tokens(s[i]);
    ASSERT_EQ(tg.size(), ts.size());
    if (!tg.empty() && g[i][0] != ' ')
      record = tg[0];
    else if (double d = 0; !tg.empty() && !IsNumber(tg[0], d))
      record = tg[0]; // a stage card
    if (!tg.empty() && tg[0] == "UNIT")
    {
      ASSERT_EQ(ts.size(), 2u);
      EXPECT_EQ(ts[1], "SI");
      continue;
    }
    int nNumber = 0;
    for (std::size_t k = 0; k < tg.size(); ++k)
    {
      double a = 0, b = 0;
      if (!IsNumber(tg[k], a) || !IsNumber(ts[k], b))
      {
        EXPECT_EQ(tg[k], ts[k]);
        continue;
      }
      if (tg[k] != ts[k])
      {
        EXPECT_NEAR(b, 10.0 * a,
                    0.5 * std::pow(10.0, -Decimals(ts[k])) + 10.0 * 0.5 * std::pow(10.0, -Decimals(tg[k])))
            << tg[k] << " against " << ts[k];
        CString position;
        position.Format("%s:%d", record.c_str(), nNumber);
        scaled.insert(position.GetString());
      }
      ++nNumber;
    }
  }
  // γt, γ', c, Ks (twice each, φ unchanged); E; the strut prestress; the road surcharge.
  const std::set<std::string> expected = {"SOIL:0", "SOIL:1",  "SOIL:2",  "SOIL:4",     "SOIL:5",
                                          "SOIL:7", "VWALL:4", "STRUT:5", "SURCHARGE:0"};
  EXPECT_EQ(scaled, expected);
}

} // namespace
