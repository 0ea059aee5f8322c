// The quantity take-off of the four sample sites against hand counts. Each site is made here by the
// site list page's quick-input generation from the samples' quick-input records (the records the
// sample tool uses), with the sample's road deck placed as the sample tool places it, computed, and
// compared with the hand-count table data/sample-quantities.txt, which writes out the hand
// calculation of every line; sums agree to the printed rounding.
#include "Document/KsarDoc.h"

#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"

#include "Deck/KsarLinning.h"
#include "KsarInputStd.h"
#include "Samples/SampleDeck.h"
#include "Samples/SampleRecords.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"

#include "Records/Strut/KsarDBStrut.h"

#include "Root/KsarOutBMStd.h"
#include "Site/KsarOutBMObj.h"

#include "Guid.h"
#include "MessageBox.h"
#include "Numbers.h"
#include "VxRenderWnd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The sample's site generated into the fresh document from its quick-input record, with its road
// deck where it has one; FALSE when a step failed.
BOOL GenerateSite(CKsarDoc& doc, const samples::CSampleSite& sample)
{
  doc.OnNewDocument();
  CKsarInputStd* pInput = doc.m_pInputStd;
  if (!pInput)
    return FALSE;
  CVxRecordingRenderWnd render;
  render.m_pVxManage = doc.m_pOrbentStd->GetCmdManage();
  pInput->OnChangeRender(&render);
  pInput->m_nCurTempObj = 0;
  CKsarObj* pSite = samples::GenerateQuickInputSite(*pInput, sample);
  // The sample's road deck, as the sample tool places it.
  const BOOL bMade =
      pSite && samples::PlaceSampleDeck(*pInput, doc.m_pOrbentStd->GetCmdInput(), *pSite, sample);
  pInput->OnChangeRender(nullptr);
  return bMade;
}

// One line of the hand-count table.
struct CHandCount
{
  std::string sample;
  int nGroup = 0;
  int nCode = 0;
  std::string unit;
  int nClass = -1; // small class index; -1 any
  double dExpected = 0.0;
  std::string calculation;
};

std::string Trim(const std::string& s)
{
  const auto a = s.find_first_not_of(' ');
  const auto b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// "sample | group | code | unit | class | expected | hand calculation"; '#' starts a comment line.
std::vector<CHandCount> ReadHandCounts(const std::string& path)
{
  std::vector<CHandCount> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line))
  {
    if (line.empty() || line[0] == '#')
      continue;
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string part;
    while (std::getline(ss, part, '|'))
      f.push_back(Trim(part));
    if (f.size() < 7)
      continue;
    CHandCount c;
    c.sample = f[0];
    c.nGroup = _ttoi(f[1].c_str());
    c.nCode = _ttoi(f[2].c_str());
    c.unit = f[3];
    c.nClass = f[4] == "*" ? -1 : _ttoi(f[4].c_str());
    c.dExpected = _ttof(f[5].c_str());
    c.calculation = f[6];
    out.push_back(c);
  }
  return out;
}

struct CSum
{
  double dSum = 0.0;
  int nRecords = 0;
};

CSum SumOf(const CKsarOutBMObj& obj, const CHandCount& c)
{
  CSum s;
  const CBMDataTempList* pList = obj.GetBMDataList(c.nGroup);
  for (INT_PTR i = 0; pList && i < pList->GetSize(); ++i)
  {
    const CBMDataTemp& r = *pList->GetAt(i);
    if (r.m_nCode == c.nCode && r.m_strUnit == CString(c.unit) &&
        (c.nClass < 0 || r.m_nIdxSmallClass == c.nClass))
    {
      s.dSum += r.GetResult();
      ++s.nRecords;
    }
  }
  return s;
}

// With KSAR_BM_OUT set, every (group, code, unit, class) sum of the site is listed there for review.
void WriteSums(const std::string& sample, const CKsarOutBMObj& obj)
{
  const char* dir = std::getenv("KSAR_BM_OUT");
  if (!dir || !*dir)
    return;
  std::map<std::string, CSum> sums;
  for (int g = 0; g < CKsarOutBMObj::kGroups; ++g)
  {
    const CBMDataTempList* pList = obj.GetBMDataList(g);
    for (INT_PTR i = 0; pList && i < pList->GetSize(); ++i)
    {
      const CBMDataTemp& r = *pList->GetAt(i);
      CString key;
      key.Format("%s | %d | %d | %s | %d | %s", sample.c_str(), g, r.m_nCode, r.m_strUnit.GetString(),
                 r.m_nIdxSmallClass, r.m_strBigClass.GetString());
      CSum& s = sums[key.GetString()];
      s.dSum += r.GetResult();
      ++s.nRecords;
    }
  }
  std::ofstream out(std::string(dir) + "/" + sample + "-sums.txt", std::ios::binary);
  for (const auto& [key, s] : sums)
  {
    CString v;
    v.Format("%.3f (%d records)", s.dSum, s.nRecords);
    out << key << " | " << v.GetString() << "\n";
  }
  for (INT_PTR i = 0; i < obj.GetNotes().GetSize(); ++i)
    out << "note: " << obj.GetNotes()[i].GetString() << "\n";
  // The model's members behind the hand counts.
  const CKsarObj& site = *obj.GetTempObj();
  out << "middle piles " << site.GetSizeDataMidPile() << "\n";
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(site.m_mapLinning))
    out << "deck: bearing beams " << deck.GetBearingSize() << ", girders " << deck.GetMainGirderSize()
        << ", plates " << deck.GetLinningBoardSize() << ", piles " << deck.GetMidPileSize() << "\n";
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(site.m_mapSppStep))
  {
    out << "level " << step.GetStep() + 1 << " el " << step.GetElevation() << "\n";
    for (const CKsarStrut& strut : SmartItems<const CKsarStrut>(step.m_mapStrut))
    {
      CVector a, b;
      strut.GetBeamPosStt(a);
      strut.GetBeamPosEnd(b);
      const CKsarDBStrut* pDB = strut.GetDBStrut();
      out << "  strut " << a.x << "," << a.y << " - " << b.x << "," << b.y << " span " << (b - a).GetLength()
          << " jack " << (pDB ? pDB->m_nJackCapacityIndex : -1) << " " << (pDB ? pDB->m_dJackLength : 0)
          << " type " << (pDB ? pDB->m_nStrutType : -1) << "\n";
    }
    for (const CKsarWale& wale : SmartItems<const CKsarWale>(step.m_mapWale))
    {
      CVector a, b;
      wale.GetBeamPosStt(a);
      wale.GetBeamPosEnd(b);
      out << "  wale " << a.x << "," << a.y << " - " << b.x << "," << b.y << " length " << (b - a).GetLength()
          << "\n";
    }
  }
}

TEST(SampleQuantities, EveryKindAgreesWithItsHandCount)
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  SetGuidTestSequence(true, 1);
  const std::vector<CHandCount> counts =
      ReadHandCounts(std::string(KSAR_TEST_DATA_DIR) + "/sample-quantities.txt");
  ASSERT_FALSE(counts.empty());
  for (const samples::CSampleSite& sample : samples::GetSampleSites())
  {
    SCOPED_TRACE(sample.pszFile);
    CKsarDoc doc;
    ASSERT_TRUE(GenerateSite(doc, sample));
    CKsarOutBMStd& bm = *doc.m_pOutBMStd;
    bm.MakeTmpOutBMObj();
    ASSERT_EQ(bm.ComputeAll(0), 1);
    const CKsarOutBMObj& obj = *bm.GetTempOutBMObj(0);
    WriteSums(sample.pszFile, obj);
    int nLines = 0;
    for (const CHandCount& c : counts)
    {
      if (c.sample != sample.pszFile)
        continue;
      ++nLines;
      SCOPED_TRACE(c.calculation);
      const CSum s = SumOf(obj, c);
      // Each record is printed with three decimals.
      EXPECT_NEAR(s.dSum, c.dExpected, 0.0005 * std::max(1, s.nRecords) + 1e-9)
          << "group " << c.nGroup << " code " << c.nCode << " " << c.unit;
    }
    EXPECT_GT(nLines, 0) << "no hand count for the sample";
    // Without an earthwork section the earthwork is one line that says why, never a silent 0.
    const CBMDataTempList& earthwork = *obj.GetBMDataList(22);
    ASSERT_EQ(earthwork.GetSize(), 1);
    EXPECT_EQ(earthwork[0]->m_strMidClass, "토공 단면 없음");
    EXPECT_NE(earthwork[0]->m_strRemark.Find("토공 단면이 없어"), -1);
  }
  SetGuidTestSequence(false, 0);
}

} // namespace
