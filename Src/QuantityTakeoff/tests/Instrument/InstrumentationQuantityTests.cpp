// Instrumentation quantities: installation and rental per type with instruments, then the reports,
// management and analysis of the monitoring period, and nothing at all without instruments.
#include "Site/QuantityTestSite.h"

#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Support/KsarInstrumentation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace ksar::test;

namespace
{

// One quantity record cut down to the fields these cases compare, so that an expected list can be
// written as plain values and checked with one comparison.
struct Row
{
  int nCode;
  std::string sizeText;
  std::string formula;
  double dQuantity;
  std::string unit;
  int nUnitCode;
};

std::vector<Row> Rows(const CKsarOutBMObj& obj)
{
  std::vector<Row> out;
  // The records are read from list 23 in their stored order, so the comparison later also checks
  // the order of the records and not just their content.
  const CBMDataTempList& list = *obj.GetBMDataList(23);
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
  {
    const CBMDataTemp& r = *list.GetAt(i);
    out.push_back({r.m_nCode, r.m_strSize[0].GetString(), r.m_strShowFormula.GetString(), r.GetResult(),
                   r.m_strUnit.GetString(), r.m_nUnitCode});
  }
  return out;
}

// The doubles are compared without a tolerance. That holds because the expected quantities are
// zero or small whole numbers, which a double represents exactly.
bool operator==(const Row& a, const Row& b)
{
  return a.nCode == b.nCode && a.sizeText == b.sizeText && a.formula == b.formula && a.dQuantity == b.dQuantity &&
         a.unit == b.unit && a.nUnitCode == b.nUnitCode;
}

// GoogleTest uses this to print the rows when a comparison fails. It has to stay in the namespace
// of Row to be found by argument-dependent lookup, as does the comparison above.
std::ostream& operator<<(std::ostream& os, const Row& r)
{
  return os << r.nCode << " '" << r.sizeText << "' '" << r.formula << "' " << r.dQuantity << " " << r.unit << " "
            << r.nUnitCode;
}

} // namespace

TEST(BMInstrumentation, RecordsPerTypeAndPeriod)
{
  struct Case
  {
    const char* name;
    std::vector<std::string> types;
    std::vector<int> counts; // instruments per type index
    LONG nMonths;
    std::vector<Row> expected;
  };
  // In the first case type 0 has 4 instruments, so it gets a 106 record of 4 and a 107 record of 3
  // months, while type 1 with none gets neither. The 108 records carry no formula and unit code
  // -1, and 109 and 110 repeat the months. A period of 0 still yields its records, with quantity
  // 0.
  const Case cases[] = {
      {"4 and 0 instruments, 3 months",
       {"경사계", "지하수위계"},
       {4, 0},
       3,
       {{106, "경사계", "4", 4.0, "개소", 3},
        {107, "경사계", "3", 3.0, "개월", 3},
        {108, "월간보고서", "", 0.0, "회", -1},
        {108, "최종보고서", "", 0.0, "회", -1},
        {109, "", "3", 3.0, "회", 3},
        {110, "", "3", 3.0, "회", 3}}},
      {"two types with instruments, period 0",
       {"경사계", "지하수위계"},
       {1, 2},
       0,
       {{106, "경사계", "1", 1.0, "개소", 3},
        {106, "지하수위계", "2", 2.0, "개소", 3},
        {107, "경사계", "0", 0.0, "개월", 3},
        {107, "지하수위계", "0", 0.0, "개월", 3},
        {108, "월간보고서", "", 0.0, "회", -1},
        {108, "최종보고서", "", 0.0, "회", -1},
        {109, "", "0", 0.0, "회", 3},
        {110, "", "0", 0.0, "회", 3}}},
      {"types without instruments", {"경사계", "지하수위계"}, {0, 0}, 3, {}},
      {"instruments without type names", {}, {3}, 3, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    for (const std::string& t : c.types)
      s.f.site.m_arrInstrumentName.Add(t.c_str());
    // The position in counts is the type index given to the instrument. In the last case index 0
    // has no name behind it, and no record is expected.
    for (std::size_t i = 0; i < c.counts.size(); ++i)
      for (int k = 0; k < c.counts[i]; ++k)
        s.f.site.AddInstrumentation()->SetType(static_cast<int>(i));
    // The period has to be set before Compute, which builds the records read below.
    s.f.site.GetPtrTmpOptBMData()->m_nMonthInstrument = c.nMonths;
    s.Compute();
    EXPECT_EQ(Rows(*s.pObj), c.expected);
  }
}
