// The drawing set of every sample the build makes: a sheet of each design section in the section
// category and a construction-sequence sheet of each analysed side in the general one, both listed
// in the drawing list, each drawn whole inside its frame and clear of its title block.
#include "Document/KsarDoc.h"

#include "Model/KsarOutDrawingOptionStd.h"
#include "Pages/FrameChecks.h"
#include "Pages/KsarPageInfo.h"
#include "Root/KsarDataStd.h"
#include "Root/RootRecords.h"
#include "Samples/SampleRecords.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Set/CategoryTitles.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"

#include "DrawStd.h"
#include "MessageBox.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
// The page of the category titled strTitle, null when there is none.
const CKsarPageInfo* FindPage(const CKsarOutDrawStd& drawings, const char* szCategory,
                              const CString& strTitle)
{
  for (LONG p = 1; p <= drawings.GetCountTotalPage(); ++p)
    if (const CKsarPageInfo* pInfo = drawings.GetPageInfo(p);
        pInfo && pInfo->m_strTitle == strTitle && drawings.GetTitleCategory(pInfo->m_nCategory) == szCategory)
      return pInfo;
  return nullptr;
}
} // namespace

TEST(SampleDrawingSet, EverySampleHoldsItsDesignSectionAndConstructionSequenceSheetsInsideTheirFrames)
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  for (const samples::CSampleSite& c : samples::GetSampleSites())
  {
    SCOPED_TRACE(c.pszFile);
    const std::string strSample = std::string(KSAR_SAMPLE_DIR) + "/" + c.pszFile + ".nvk";
    CKsarDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(strSample.c_str()));
    CKsarObj& site = *doc.m_pDataStd->GetTempObj(0);
    CKsarOutDrawStd& drawings = *doc.m_pOutDrawStd;
    drawings.m_pOptionStd->MakeDrawingOption(-1);
    drawings.MakePageInfo();

    struct CExpected
    {
      const char* szCategory;
      CString strTitle;
    };
    std::vector<CExpected> expected;
    ASSERT_GT(site.GetDesignSecSize(), 0);
    for (LONG s = 0; s < site.GetDesignSecSize(); ++s)
    {
      const CString strName = site.GetDesingSec(s)->m_strSectionName;
      ASSERT_FALSE(strName.IsEmpty()) << "design section " << s;
      expected.push_back({kCategoryDanmyun, strName});
    }
    ASSERT_NE(site.GetAnalysisSoilInfoByAna(0), nullptr);
    for (LONG n = 0; site.GetAnalysisSoilInfoByAna(n); ++n)
      expected.push_back({kCategoryGeneral, "시공순서도-" + site.GetSoilElasticAnalySis(n)->m_strName});

    drawings.SetDomContentsDefault(0);
    std::set<CString> listed;
    for (INT_PTR i = 0; i < site.m_arrContents.GetSize(); ++i)
      listed.insert(static_cast<const CKsarContents*>(site.m_arrContents.GetAt(i))->m_strTitle);
    for (const CExpected& e : expected)
    {
      SCOPED_TRACE(e.strTitle.GetString());
      const CKsarPageInfo* pInfo = FindPage(drawings, e.szCategory, e.strTitle);
      ASSERT_NE(pInfo, nullptr) << "no sheet in " << e.szCategory;
      EXPECT_EQ(listed.count(e.strTitle), 1u) << "not in the drawing list";
      CSkedra sheet;
      CDrawnPageInfo info;
      ASSERT_TRUE(drawings.DrawPageTo(pInfo->m_nPage, sheet, 0, &info));
      EXPECT_GT(sheet.GetEntities().size(), 20u) << "the sheet draws its figures";
      ksar::test::ExpectInsideFrameClearOfTitleBlock(sheet, info.dSheetScale, e.strTitle.GetString());
    }
  }
}
