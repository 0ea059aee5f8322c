// The take-off's record: its stream, its comparison of the two texts, and records of different
// sections that stay apart in a record-list merge while they add up over the site.
#include "Site/BMDataTemp.h"

#include "Base/QnBaseBMStd.h"

#include "ArchiveBytes.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

using namespace ksar::test;

namespace
{

// Exercises CBMDataTemp through its stream, its equality and the merge, using records from one
// helper that differ only in section and quantity. Code, unit, size text and member key are the
// same in all of them, so whether two records merge depends on the section alone.
std::unique_ptr<CBMDataTemp> Punching(const char* section, double q)
{
  auto p = std::make_unique<CBMDataTemp>();
  p->m_nCode = 12;
  p->m_strSize[0] = "토사 천공";
  p->m_strUnit = "m";
  p->m_strShowFormula.Format("%.3f", q);
  p->SetResult(q);
  p->m_strSection = section;
  p->m_strMemberKey = "wall";
  return p;
}

TEST(BMDataTemp, StreamKeepsBaseAndTextsAndSkipsTheZeroWord)
{
  auto a = Punching("H-300x300x10x15", 2.5);
  a->m_strRemark = "비고";
  const Bytes stored = Stored(*a);
  CBMDataTemp b;
  LoadInto(b, stored);
  EXPECT_EQ(Stored(b), stored);
  EXPECT_TRUE(b == *a);
  EXPECT_EQ(b.GetResult(), 2.5);
  EXPECT_EQ(b.m_strRemark, "비고");
  // The tail: int32 0, section text, member key.
  const Bytes tail = Concat(Concat(Int32Bytes(0), MakeBytes({15})), TextBytes("H-300x300x10x15"));
  // The section text is stored behind one length byte, 15 for "H-300x300x10x15", right after the
  // zero word.
  EXPECT_TRUE(std::search(stored.begin(), stored.end(), tail.begin(), tail.end()) != stored.end());
  ExpectTruncationsRejectedInto(b, stored);
}

TEST(BMDataTemp, EqualityComparesOnlyTheTwoTexts)
{
  auto a = Punching("A", 1.0);
  auto b = Punching("A", 9.0);
  // Code and quantity now both differ, and the records still count as equal.
  b->m_nCode = 33;
  EXPECT_TRUE(*a == *b);
  b->m_strMemberKey = "other";
  EXPECT_FALSE(*a == *b);
  // The key is restored first, so that the section is the only difference in the last check.
  b->m_strMemberKey = a->m_strMemberKey;
  b->m_strSection = "B";
  EXPECT_FALSE(*a == *b);
}

TEST(BMDataTemp, SectionsStayApartInTheGroupMergeAndAddUpOverTheSite)
{
  CBMList<CBMDataTemp> records;
  const std::pair<const char*, double> lines[] = {
      {"H-300x300x10x15", 1.0}, {"H-250x250x9x14", 2.0}, {"H-300x300x10x15", 3.0}};
  for (const auto& [section, q] : lines)
  {
    auto p = Punching(section, q);
    records.Add(p.get());
    // Ownership passes to the list only after Add has returned.
    p.release();
  }
  CQnBaseBMStd base;
  CBMDataList group;
  // With 0 as the third argument the sections stay apart: 1.0 + 3.0 = 4.0 in the place of the
  // first record, then 2.0.
  base.MergeBMList(group, records, 0, 0, 0, 0);
  ASSERT_EQ(group.GetSize(), 2);
  EXPECT_EQ(group[0]->GetResult(), 4.0);
  EXPECT_EQ(group[1]->GetResult(), 2.0);
  EXPECT_NE(dynamic_cast<const CBMDataTemp*>(group.GetAt(0)), nullptr)
      << "the merge keeps the record's class";
  CBMDataList site;
  // With 1 the section no longer separates them: 4.0 + 2.0 = 6.0.
  base.MergeBMList(site, group, 1, 0, 0, 0);
  ASSERT_EQ(site.GetSize(), 1);
  EXPECT_EQ(site[0]->GetResult(), 6.0);
}

} // namespace
