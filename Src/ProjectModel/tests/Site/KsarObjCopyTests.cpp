// The site's assignment: what it copies and what stays with the target.
#include "Site/KsarObj.h"

#include "Fixture/TinyProject.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Site/KsarPile.h"
#include "Site/SkedraDetailType.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

TEST(SiteCopy, CopiesStoredSettingsAndKeepsIdentity)
{
  CTinyProject project(2);
  CKsarObj& src = *project.Site(0);
  CKsarObj& dst = *project.Site(1);
  src.m_dStandSpan = 4.0;
  src.m_strTempDesc = "설명";
  src.m_dInstrumentMarkSize = 9.0; // not copied
  src.m_strLtKey[3] = "K";         // not copied
  src.m_dExtraRate6 = 1.0;
  src.GetEasyBaseTempConst()->m_dDepth = 20.0;
  auto* pDetail = new CSkedraDetailType;
  pDetail->m_nType = 4;
  src.m_arrDetail.Add(pDetail);
  src.m_arrPile.Add(new CKsarPile);

  dst = src;
  EXPECT_EQ(dst.GetName(), "가시설2") << "the name stays";
  EXPECT_EQ(dst.GetIndex(), 1);
  EXPECT_EQ(dst.m_dStandSpan, 4.0);
  EXPECT_EQ(dst.m_strTempDesc, "설명");
  EXPECT_EQ(dst.m_dExtraRate6, 1.0);
  EXPECT_EQ(dst.m_dInstrumentMarkSize, 6.0);
  EXPECT_TRUE(dst.m_strLtKey[3].IsEmpty());
  EXPECT_EQ(dst.GetEasyBaseTempConst()->m_dDepth, 20.0);
  EXPECT_EQ(dst.GetEasyBaseTempConst()->m_pTempObj, &dst);
  ASSERT_EQ(dst.m_arrDetail.GetSize(), 1);
  EXPECT_NE(dst.m_arrDetail[0], pDetail) << "a deep copy";
  EXPECT_EQ(static_cast<CSkedraDetailType*>(dst.m_arrDetail[0])->m_nType, 4);
  EXPECT_EQ(dst.m_arrPile.GetSize(), 1);

  dst = dst;
  EXPECT_EQ(dst.m_arrDetail.GetSize(), 1);
}

} // namespace
