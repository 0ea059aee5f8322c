// The sample projects the build makes: each opens with its site, walls, levels and supports, every
// member entity linked to its member and drawn, and stored again by the program it keeps its bytes.
#include "Document/KsarDoc.h"

#include "Command/Actions/CmdActCheck.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Command/OrbentStd.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"

#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Samples/SampleRecords.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"

#include "BoringData.h"
#include "FileBytes.h"

#include "MessageBox.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
std::string Bytes(const std::string& strPath)
{
  std::string bytes;
  int nOsError = 0;
  EXPECT_TRUE(ksar::core::ReadFileBytes(strPath, 64u << 20, bytes, nOsError)) << strPath;
  return bytes;
}

// How many entities of the kind the manager holds, each of them drawn (non-empty render data).
int CountDrawn(const CCmdManage& manage, VxEttKind kind)
{
  CPtrList list;
  manage.GetRootItem()->GetListEntitiesBelow(list);
  int nDrawn = 0;
  for (POSITION pos = list.GetHeadPosition(); pos;)
  {
    const auto* pEtt = static_cast<const CVxEntityObj*>(list.GetNext(pos));
    CVxRenderData data;
    pEtt->GetRenderData(data);
    nDrawn += pEtt->GetEttKind() == kind && !data.IsEmpty() ? 1 : 0;
  }
  return nDrawn;
}
} // namespace

TEST(SampleProjects, EachOpensWithItsSupportsAndStoresTheSameBytesAgain)
{
  CScopedMessageBoxService box{std::make_unique<CRecordingMessageBox>()};
  ksar::test::TempDir dir;
  for (const samples::CSampleSite& c : samples::GetSampleSites())
  {
    SCOPED_TRACE(c.pszProject);
    const BOOL bAnchors = c.levels.front().nKind == samples::kAnchor;
    const std::string strSample = std::string(KSAR_SAMPLE_DIR) + "/" + c.pszFile + ".nvk";
    CKsarDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(strSample.c_str()));
    const CKsarDataStd& root = *doc.m_pDataStd;
    EXPECT_EQ(root.m_strProject[0], c.pszProject);
    ASSERT_EQ(root.GetTempObjSize(), 1);
    const CKsarObj& site = *root.GetTempObj(0);
    EXPECT_GT(site.GetRetainingWallSize(), 0);
    ASSERT_EQ(site.GetSizeDataSppStep(), static_cast<LONG>(c.levels.size()));
    for (LONG k = 0; k < static_cast<LONG>(c.levels.size()); ++k)
    {
      const CKsarSppStep& level = *site.GetDataSppStep(k);
      EXPECT_GT(bAnchors ? level.GetSizeDataEarthAnchor() : level.GetSizeDataStrut(), 0) << "level " << k;
    }
    EXPECT_GT(root.GetGeoColSecCount(), 0);
    // The quick-input record passes the check the site list page makes on Next, Prev and Apply, and
    // its ground runs from soil into rock.
    CKsarEasyBaseTempConst& record = *site.GetEasyBaseTempConst();
    CString strMessage;
    EXPECT_TRUE(record.IsDataCheck(strMessage)) << strMessage.GetString();
    const CKsarGeologicColSec& column = *record.GetGeoColSec();
    ASSERT_GT(column.GetSizeBoring(), 1);
    EXPECT_EQ(column.GetBoringDataEx()->GetBoringByIndex(0)->m_nType, 0);
    EXPECT_GT(column.GetBoringDataEx()->GetBoringByIndex(column.GetSizeBoring() - 1)->m_nType, 0);
    // Every member entity found its member, and the walls, wales and supports are drawn.
    const CCmdManage& manage = *doc.m_pOrbentStd->GetCmdManage();
    EXPECT_EQ(CountSmartWithoutMember(manage), 0);
    EXPECT_GT(CountDrawn(manage, kEttKindWallSegment), 0);
    EXPECT_GT(CountDrawn(manage, kEttKindWale), 0);
    EXPECT_GT(CountDrawn(manage, bAnchors ? kEttKindEarthAnchor : kEttKindStrut), 0);
    // Stored, opened and stored again, the project keeps its bytes.
    const std::string strOnce = dir.File("once.nvk");
    const std::string strTwice = dir.File("twice.nvk");
    ASSERT_TRUE(doc.OnSaveDocument(strOnce.c_str()));
    CKsarDoc again;
    ASSERT_TRUE(again.OnOpenDocument(strOnce.c_str()));
    EXPECT_EQ(CountSmartWithoutMember(*again.m_pOrbentStd->GetCmdManage()), 0);
    ASSERT_TRUE(again.OnSaveDocument(strTwice.c_str()));
    EXPECT_TRUE(Bytes(strOnce) == Bytes(strTwice)) << "storing the opened sample again changed it";
  }
}
