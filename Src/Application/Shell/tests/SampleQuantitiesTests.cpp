// The quantity take-off of the four sample projects against hand counts. Each sample is the project
// the build makes (Sample/SampleN.nvk: the quick input, the side piles, the middle piles, the design
// and earthwork sections), opened, computed and compared with the hand-count table
// data/sample-quantities.txt, which writes out the hand calculation of every line; sums agree to the
// printed rounding. A site made by the quick input alone has no earthwork section: its earthwork is
// one line that says so.
#include "Document/KsarDoc.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"

#include "Deck/KsarLinning.h"
#include "KsarInputStd.h"
#include "Samples/SampleRecords.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Earthwork/KsarEarthWorkArea.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarWale.h"

#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"

#include "Root/KsarOutBMStd.h"
#include "Site/KsarOutBMObj.h"

#include "BoringData.h"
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

// The sample's site generated into the fresh document from its quick-input record; FALSE when a step
// failed.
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
  const BOOL bMade = samples::GenerateQuickInputSite(*pInput, sample) != nullptr;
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
  int nClass = -1;         // small class index; -1 any
  std::string memberClass; // of a steel line ("=띠장" in the table); empty: any
  std::string midClass;    // of an earthwork line ("@토사/0∼4m": soil and depth band); empty: any
  std::string named;       // of a work item ("~H-300x300x10x15"): the section it names; empty: any
  std::string band;
  double dExpected = 0.0;
  std::string calculation;
};

std::string Trim(const std::string& s)
{
  const auto a = s.find_first_not_of(' ');
  const auto b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// "sample | group | code | unit | class | expected | hand calculation", the class "*" for any,
// "=<member class>[~<section>]" for the steel lines of one member class (in one section), "@<soil>[/<depth
// band>]" for the earthwork lines of one soil (and band) or "~<section>" for the work items that name that
// section (in the record's size line 1 or 4, or as its section text); '#' starts a comment line.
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
    if (!f[4].empty() && f[4][0] == '=')
    {
      // "=<member class>~<section>": the steel lines of that class in that section.
      const std::string what = f[4].substr(1);
      const auto tilde = what.find('~');
      c.memberClass = what.substr(0, tilde);
      c.named = tilde == std::string::npos ? std::string() : what.substr(tilde + 1);
    }
    else if (!f[4].empty() && f[4][0] == '~')
      c.named = f[4].substr(1);
    else if (!f[4].empty() && f[4][0] == '@')
    {
      const std::string what = f[4].substr(1);
      const auto slash = what.find('/');
      c.midClass = what.substr(0, slash);
      c.band = slash == std::string::npos ? std::string() : what.substr(slash + 1);
    }
    else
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
        (c.nClass < 0 || r.m_nIdxSmallClass == c.nClass) &&
        (c.memberClass.empty() || r.m_strSize[1] == CString(c.memberClass)) &&
        (c.midClass.empty() || r.m_strMidClass == CString(c.midClass)) &&
        (c.band.empty() || r.m_strSize[2] == CString(c.band)) &&
        (c.named.empty() || r.m_strSize[0] == CString(c.named) || r.m_strSize[3] == CString(c.named) ||
         r.m_strSection == CString(c.named)))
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
      key.Format("%s | %d | %d | %s | %d | %s %s %s", sample.c_str(), g, r.m_nCode, r.m_strUnit.GetString(),
                 r.m_nIdxSmallClass, r.m_strBigClass.GetString(), r.m_strMidClass.GetString(),
                 r.m_strSize[2].GetString());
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
  // The steel lines one by one, with their formulas.
  for (int g : {CKsarOutBMObj::kWithdrawnSteel, CKsarOutBMObj::kBuriedSteel})
  {
    const CBMDataTempList* pList = obj.GetBMDataList(g);
    for (INT_PTR i = 0; pList && i < pList->GetSize(); ++i)
    {
      const CBMDataTemp& r = *pList->GetAt(i);
      CString v;
      v.Format("steel %d | %d | %s | %s | %s = %.6f", g, r.m_nCode, r.m_strSize[1].GetString(),
               r.m_strSize[0].GetString(), r.m_strShowFormula.GetString(), r.GetResult());
      out << v.GetString() << "\n";
    }
  }
  for (INT_PTR i = 0; i < obj.GetNotes().GetSize(); ++i)
    out << "note: " << obj.GetNotes()[i].GetString() << "\n";
  // The model's members behind the hand counts.
  const CKsarObj& site = *obj.GetTempObj();
  out << "middle piles " << site.GetSizeDataMidPile() << "\n";
  for (const CKsarTMidPile& pile : SmartItems<const CKsarTMidPile>(site.m_mapTMidPile))
  {
    CVector a, b;
    pile.GetBeamPosStt(a);
    pile.GetBeamPosEnd(b);
    const CDBMatBeam* pSection = pile.GetDBMatBeam();
    out << "  pile " << a.x << "," << a.y << "," << a.z << " - " << b.z << " "
        << (pSection ? pSection->m_strName.GetString() : "-") << " ground " << pile.GetGroundTopEL() << "\n";
  }
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(site.m_mapLinning))
    out << "deck: bearing beams " << deck.GetBearingSize() << ", girders " << deck.GetMainGirderSize()
        << ", plates " << deck.GetLinningBoardSize() << ", piles " << deck.GetMidPileSize() << "\n";
  // The earthwork sections: their ground lines (section mm) and areas.
  for (LONG n = 0; n < site.GetTogongSize(); ++n)
  {
    CKsarTogongDanmyun& sec = *site.GetTogong(n);
    out << "earthwork section " << sec.m_strName.GetString() << " station " << sec.m_dStation << " interval "
        << sec.GetRangeValue() << " link " << sec.m_nLinkOrder << "\n";
    for (LONG k = 0; k < CKsarTogongDanmyun::kGroundLines; ++k)
    {
      const CTwinVectorArray& line = *sec.GetTvArrGroundInfo(k);
      out << "  line " << k << ":";
      for (INT_PTR i = 0; i < line.GetSize(); ++i)
        out << " (" << line[i].m_v1.x << "," << line[i].m_v1.y << ")-(" << line[i].m_v2.x << ","
            << line[i].m_v2.y << ")";
      out << "\n";
    }
    for (LONG i = 0; i < static_cast<LONG>(sec.GetAnalysisSoilInfoSize()); ++i)
    {
      const CKsarAnalysisSoilInfo& side = *sec.GetAnalysisSoilInfo(i);
      out << "  wall at " << side.m_ptWallTop.x << " from " << side.m_ptWallTop.y << " to "
          << side.m_ptWallBottom.y << ", side-pile width " << sec.GetDiaSidePileforSection(&side, CString())
          << "\n";
    }
    for (LONG i = 0; i < static_cast<LONG>(sec.GetEarthWorkAreaSize()); ++i)
    {
      const CKsarEarthWorkArea& area = *sec.GetEarthWorkArea(i);
      out << "  area class " << area.GetStratumTypeLt() << " band " << area.GetMeterIdx() << " water "
          << area.GetInnerGroundWater() << " " << area.GetAreaBM() << " m2\n";
    }
  }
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
  const std::vector<CHandCount> counts =
      ReadHandCounts(std::string(KSAR_TEST_DATA_DIR) + "/sample-quantities.txt");
  ASSERT_FALSE(counts.empty());
  for (const samples::CSampleSite& sample : samples::GetSampleSites())
  {
    SCOPED_TRACE(sample.pszFile);
    const std::string strSample = std::string(KSAR_SAMPLE_DIR) + "/" + sample.pszFile + ".nvk";
    CKsarDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(strSample.c_str()));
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
      // A named earthwork line is written, even when it says that nothing was taken off.
      if (!c.midClass.empty())
      {
        EXPECT_GT(s.nRecords, 0) << c.midClass;
      }
    }
    EXPECT_GT(nLines, 0) << "no hand count for the sample";
  }
}

// The take-off follows the ground as it is now. Sample1's borings edited after it was made: the
// weathered soil ends 6 m down instead of 10 m (soil to el. 4, weathered rock to el. -6). By hand:
// the 26 piles of 12.0 m (el. 10 to -2) are drilled 26 x 6.0 = 156 m in soil and 26 x 6.0 = 156 m
// in weathered rock; the pit (15.7 m wide, el. 10 to 2) has soil down to el. 4 and weathered rock
// below it: 15.7 x 2 = 31.4 m2 of each in its lower band (el. 6 to 2) a section, 24 x 31.4 = 753.6
// m3 of each of the band's 1507.2.
TEST(SampleQuantities, AnEditOfTheBoringsReachesTheNextTakeOff)
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  const samples::CSampleSite& sample = samples::GetSampleSites().front();
  CKsarDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument((std::string(KSAR_SAMPLE_DIR) + "/" + sample.pszFile + ".nvk").c_str()));
  CKsarOutBMStd& bm = *doc.m_pOutBMStd;
  bm.MakeTmpOutBMObj();
  ASSERT_EQ(bm.ComputeAll(0), 1);
  int nColumns = 0;
  for (CKsarGeologicColSec& column : SmartItems<CKsarGeologicColSec>(doc.m_pDataStd->m_mapGeoColSec))
  {
    CBoringDataEx& log = *column.GetBoringDataEx();
    ASSERT_GE(log.GetBoringSize(), 2);
    ASSERT_DOUBLE_EQ(log.GetBoringByIndex(1)->m_dDepth, 10.0) << "the weathered soil's bottom";
    log.GetBoringByIndex(1)->m_dDepth = 6.0;
    ++nColumns;
  }
  ASSERT_GT(nColumns, 0);
  ASSERT_EQ(bm.ComputeAll(0), 1);
  const CKsarOutBMObj& obj = *bm.GetTempOutBMObj(0);
  const struct
  {
    const char* name;
    int nGroup, nCode;
    const char* pszUnit;
    int nClass;
    const char* pszSoil;
    const char* pszBand;
    double dExpected;
  } cases[] = {{"pile drilling in soil 26 x 6.0", 0, 12, "m", 0, "", "", 156.0},
               {"pile drilling in weathered rock 26 x 6.0", 0, 12, "m", 1, "", "", 156.0},
               {"earthwork in soil below 4 m, 24 x 15.7 x 2", 22, 105, "㎥", -1, "토사", "4m초과", 753.6},
               {"earthwork in weathered rock, 24 x 15.7 x 2", 22, 105, "㎥", -1, "풍화암", "4m초과", 753.6}};
  for (const auto& c : cases)
  {
    CHandCount h;
    h.nGroup = c.nGroup;
    h.nCode = c.nCode;
    h.unit = c.pszUnit;
    h.nClass = c.nClass;
    h.midClass = c.pszSoil;
    h.band = c.pszBand;
    EXPECT_NEAR(SumOf(obj, h).dSum, c.dExpected, 1e-3) << c.name;
  }
}

TEST(SampleQuantities, WithoutAnEarthworkSectionTheEarthworkSaysSo)
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  SetGuidTestSequence(true, 1);
  CKsarDoc doc;
  ASSERT_TRUE(GenerateSite(doc, samples::GetSampleSites().front()));
  CKsarOutBMStd& bm = *doc.m_pOutBMStd;
  bm.MakeTmpOutBMObj();
  ASSERT_EQ(bm.ComputeAll(0), 1);
  const CBMDataTempList& earthwork = *bm.GetTempOutBMObj(0)->GetBMDataList(22);
  ASSERT_EQ(earthwork.GetSize(), 1);
  EXPECT_EQ(earthwork[0]->m_strMidClass, "토공 단면 없음");
  EXPECT_NE(earthwork[0]->m_strRemark.Find("토공 단면이 없어"), -1);
  EXPECT_DOUBLE_EQ(earthwork[0]->GetResult(), 0.0);
  SetGuidTestSequence(false, 0);
}

} // namespace
