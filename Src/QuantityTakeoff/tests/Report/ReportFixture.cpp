// The quantity report fixture.
#include "Report/ReportFixture.h"

#include "Earthwork/KsarTogongDanmyun.h"
#include "Site/KsarOutBMObj.h"

#include "Fixture/EarthworkFixture.h"
#include "Fixture/QuantitySiteFixture.h"

#include "Window/Styles.h"

#include <gtest/gtest.h>

namespace ksar::test
{

// The order matters: the site is filled first, then the root is linked to the project and makes
// its quantity objects, because the sections below are handed to the object of site 0.
CReportFixture::CReportFixture(int nSites, bool bQuantitySite) : project(nSites)
{
  if (nSites > 0 && bQuantitySite)
    AddQuantitySite(project, 0);
  root.m_pDataStd = &project.Root();
  root.MakeTmpOutBMObj();
  if (nSites > 0 && bQuantitySite)
    for (LONG n = 0; n < 3; ++n)
    {
      // The line at index 6 is replaced before CheckBMData gets the section, so the check already
      // sees the changed ground.
      CKsarTogongDanmyun* pSection = AddLayeredCutSection(*project.Site(0), n);
      *pSection->GetTvArrGroundInfo(6) = LevelLine(-2000, 12000, -3000);
      root.GetTempOutBMObj(0)->CheckBMData(pSection);
    }
  pDlg = root.CreateOutBMDlg(nullptr);
}

// The tree has a window only after CreateWindows. It is destroyed here, before the members go and
// with them the root that owns the parent dialog.
CReportFixture::~CReportFixture()
{
  if (tree.GetSafeHwnd())
    tree.DestroyWindow();
}

// A failed ASSERT leaves only this function, so the node lists stay unbuilt while the calling test
// goes on.
void CReportFixture::ComputeAndBuild()
{
  ASSERT_EQ(pDlg->CreateBM(0), 1);
  pDlg->InitBMTreeInfo();
}

void CReportFixture::CreateWindows()
{
  // The dialog's window has to exist first, since it is the parent of the tree.
  ASSERT_TRUE(pDlg->CreateReport(nullptr));
  ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_CHECKBOXES, CRect(0, 0, 200, 400), pDlg, 4000));
}

std::string DumpNodes(const CBMTreeInfoList& list)
{
  std::string out;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    const BMTREE_INFO& n = *list[i];
    CString line;
    line.Format("%s|%d|%d|%d|%d|%d|", n.strTitle, n.nLevel, n.nType, n.bCheck, n.nPageOpt, n.nIdxObj);
    // The bar after the last number is written for each node, so a node without any list ends in a
    // bare bar.
    out += line.GetString();
    if (n.pArrBMData)
      out += "D";
    if (n.pArrBMString)
      out += "B";
    if (n.pArrBMSumString)
      out += "S";
    if (n.pArrBMSumStringRef)
      out += "R";
    if (n.pOutBMObj)
      out += "O";
    out += "\n";
  }
  return out;
}

} // namespace ksar::test
