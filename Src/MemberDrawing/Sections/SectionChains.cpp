// The span lists of the cross section's dimension chains.
#include "Sections/SectionChains.h"

#include "ProgramSettingMng.h"

#include <algorithm>
#include <cmath>

namespace KsarDraw
{

std::vector<double> PositiveSpans(const CDoubleArray& values)
{
  // Equal or falling neighbours give no span, and fewer than two values give an empty list.
  std::vector<double> spans;
  for (INT_PTR i = 0; i + 1 < values.GetSize(); ++i)
    if (const double d = values.GetAt(i + 1) - values.GetAt(i); d > 0.0)
      spans.push_back(d);
  return spans;
}

std::vector<double> ChainSpans(const CDoubleArray& levels, double dMin, bool bKeepEqual)
{
  std::vector<double> written;
  double carry = 0.0;
  for (double span : PositiveSpans(levels))
  {
    // Levels 0, 5, 1005, 1008 with dMin 10 give spans 5, 1000 and 3: the 5 is carried into a
    // written 1005, and the trailing 3 then makes it 1008.
    if (span > dMin || (bKeepEqual && span == dMin))
    {
      written.push_back(span + carry);
      carry = 0.0;
    }
    else
      carry += span;
  }
  if (carry > 0.0 && !written.empty())
    written.back() += carry;
  return written;
}

std::vector<CSpanRun> GroupSpanRuns(const std::vector<double>& spans)
{
  std::vector<CSpanRun> runs;
  for (double span : spans)
  {
    // Compared with the run's first span, not the previous one, so small differences cannot add
    // up. After 1000, a span of 1000.000008 joins the run but a following 1000.000016 starts a new
    // one.
    if (!runs.empty() && std::fabs(span - runs.back().dSpan) <= kEqualSpanTolerance)
      ++runs.back().nCount;
    else
      runs.push_back({1, span});
  }
  return runs;
}

CString RunText(const CSpanRun& run)
{
  if (run.nCount == 1)
    return CProgramSettingMng::Comma(run.dSpan);
  CString text;
  // The total is the count times the run's first span, so it can differ from the true sum within
  // the tolerance.
  text.Format("%d@%s=%s", run.nCount, CProgramSettingMng::Comma(run.dSpan).GetString(),
              CProgramSettingMng::Comma(run.nCount * run.dSpan).GetString());
  return text;
}

CDoubleArray MergePositions(const CDoubleArray& first, const CDoubleArray& second)
{
  std::vector<double> kept;
  for (const CDoubleArray* pList : {&first, &second})
    for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    {
      const double v = pList->GetAt(i);
      // Tested against all values kept so far, because the input need not be sorted; 0, 5000
      // merged with 2500, 5000 gives 0, 2500, 5000.
      if (std::none_of(kept.begin(), kept.end(), [v](double k) { return std::fabs(v - k) < kSamePosition; }))
        kept.push_back(v);
    }
  std::sort(kept.begin(), kept.end());
  CDoubleArray out;
  for (double v : kept)
    out.Add(v);
  return out;
}

} // namespace KsarDraw
