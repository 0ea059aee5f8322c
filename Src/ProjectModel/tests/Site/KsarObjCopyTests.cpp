// The site's assignment: what it copies and what stays with the target.
#include "Site/KsarObj.h"

#include "Fixture/SiteFixture.h"
#include "Fixture/TinyProject.h"
#include "Ground/KsarGeologicColSec.h"
#include "Member/KsarSmartData.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"

#include "StreamBytes.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

// Fills the first site, assigns it to the second and checks both halves of the rule: name, index,
// parent links and column key stay with the target, the rest of the stored state is carried.
TEST(SiteCopy, CarriesEveryCopiedStoredMember)
{
  CTinyProject project(2);
  CKsarObj& src = *project.Site(0);
  CKsarObj& dst = *project.Site(1);
  FillCopiedSiteMembers(src);

  dst = src;
  EXPECT_EQ(dst.GetName(), "가시설2") << "the name stays";
  EXPECT_EQ(dst.GetIndex(), 1);
  EXPECT_EQ(dst.GetDataStd(), &project.Root());
  EXPECT_EQ(dst.GetEasyBaseTempConst()->m_pTempObj, &dst) << "the quick-input record stays the target's";
  ASSERT_EQ(dst.m_arrDetail.GetSize(), 1);
  // Equal pointers would mean both sites hold one detail record, so that an edit in either would
  // show in the other.
  EXPECT_NE(dst.m_arrDetail[0], src.m_arrDetail[0]) << "a deep copy";
  EXPECT_EQ(dst.m_nTempState, 3);
  EXPECT_EQ(dst.m_nSelectIndex1, 2);
  EXPECT_EQ(dst.m_dDrawValue, 1.0);
  EXPECT_EQ(dst.m_arrTogongSoilName.GetSize(), 1);
  EXPECT_EQ(dst.m_arrDetail2.GetSize(), 1);
  // The quick-input column is assigned, so it keeps its own key. With that key and the name made
  // equal, the two sites store the same bytes.
  EXPECT_NE(dst.GetEasyBaseTempConst()->GetGeoColSec()->GetKey(), src.GetEasyBaseTempConst()->GetGeoColSec()->GetKey());
  // Key and name are part of the stored bytes. Both are made equal only after the checks above,
  // which need them to differ.
  dst.GetEasyBaseTempConst()->GetGeoColSec()->SetKey(src.GetEasyBaseTempConst()->GetGeoColSec()->GetKey());
  dst.SetName(src.GetName());
  EXPECT_EQ(HexLines(Stored(dst)), HexLines(Stored(src)));
}

// The reverse of the test above: the source gets settings the assignment must leave out, and the
// target's bytes before and after it are compared.
TEST(SiteCopy, TargetKeepsWhatTheCopyLeaves)
{
  CTinyProject project(2);
  CKsarObj& src = *project.Site(0);
  CKsarObj& dst = *project.Site(1);
  FillSiteOwnSettings(src);
  // Made equal beforehand, since a carried description would otherwise change the target's bytes.
  src.SetDescription(dst.GetDescription()); // the description is carried
  // Differs from the 500.0 the target holds, so a carried value would show.
  src.m_dHStiffnerAddLenStt = 1.0;
  src.AddPolygon(0, 0);
  const Bytes before = Stored(dst);

  dst = src;
  EXPECT_EQ(Stored(dst), before) << "nothing of these is carried";
  EXPECT_EQ(dst.m_dHStiffnerAddLenStt, 500.0);
  EXPECT_EQ(dst.GetPolygon(0, 0), nullptr);
}

// An assignment that empties the target's lists before reading the source would lose everything
// here, as both are one object.
TEST(SiteCopy, SelfAssignmentChangesNothing)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  FillCopiedSiteMembers(site);
  const Bytes before = Stored(site);
  // Equal bytes alone would not reveal a detail that was deleted and rebuilt with the same
  // content; the kept pointer does.
  CObject* pFirstDetail = site.m_arrDetail[0];
  site = site;
  EXPECT_EQ(Stored(site), before);
  EXPECT_EQ(site.m_arrDetail[0], pFirstDetail);
}

// The site copy command on a populated project: a new site assigned from the first and relinked
// holds new members of its own, and the project with the copy reloads byte for byte.
TEST(SiteCopy, CopyCommandOnAPopulatedProject)
{
  CTinyProject project(1);
  project.Populate();
  CKsarDataStd& root = project.Root();
  CKsarObj& src = *root.GetTempObj(0);
  CKsarObj* pCopy = root.AddTempObj();
  *pCopy = src;
  // Relinking has to follow the assignment, which is what brings in the members to be relinked.
  pCopy->SetTempPointer();
  pCopy->InitSmartData();
  EXPECT_EQ(pCopy->GetName(), "가시설2");

  struct Case
  {
    const char* name;
    CMapStringToPtr CKsarObj::*map;
    bool bRelinked; // SetTempPointer gives the members the copy
  };
  const Case cases[] = {{"support levels", &CKsarObj::m_mapSppStep, true},
                        {"walls", &CKsarObj::m_mapRetainingWall, true},
                        {"groutings", &CKsarObj::m_mapGrouting, true},
                        {"decks", &CKsarObj::m_mapLinning, true},
                        {"instruments", &CKsarObj::m_mapInstrumentation, true},
                        {"middle piles", &CKsarObj::m_mapTMidPile, true},
                        {"middle-pile brackets", &CKsarObj::m_mapPeaceBracketTMidPile, true},
                        {"design sections", &CKsarObj::m_mapDesignSec, false}};
  // Counts the members over all maps. With empty maps the loops below would pass without checking
  // anything, which the check after them rules out.
  INT_PTR nCopied = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CMapStringToPtr& from = src.*c.map;
    nCopied += from.GetCount();
    const CMapStringToPtr& to = pCopy->*c.map;
    ASSERT_EQ(to.GetCount(), from.GetCount());
    for (const CMapStringToPtr::CPair* p = to.PGetFirstAssoc(); p; p = to.PGetNextAssoc(p))
    {
      // The map holds untyped pointers, so the cast relies on each of these maps storing
      // CKsarSmartData pointers.
      const auto* pData = static_cast<const CKsarSmartData*>(p->value);
      EXPECT_EQ(pData->GetKey(), p->key) << "stored under its own key";
      EXPECT_EQ(from.PLookup(p->key), nullptr) << "a new member, not the source's";
      EXPECT_EQ(pData->GetMapParent(), &to);
      // Skipped for the design sections, whose row has bRelinked false.
      if (c.bRelinked)
      {
        EXPECT_EQ(pData->GetTempObj(), pCopy);
      }
    }
  }
  EXPECT_GT(nCopied, 0) << "the populated site has members to copy";
  EXPECT_TRUE(pCopy->m_mapTogongDanmyun.IsEmpty()) << "earthwork sections are not copied";

  const Bytes stored = StoreBytes([&](CArchive& ar) { root.Serialize(ar); });
  // Created with no sites, so the sites in its second store come from the load.
  CTinyProject other(0, 5000);
  LoadBytes(stored, [&](CArchive& ar) { other.Root().Serialize(ar); });
  EXPECT_EQ(HexLines(StoreBytes([&](CArchive& ar) { other.Root().Serialize(ar); })), HexLines(stored));
}

} // namespace
