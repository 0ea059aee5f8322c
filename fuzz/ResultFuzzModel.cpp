// The analysis models, the read and the checks of the result-file fuzz targets.
#include "ResultFuzzModel.h"

#include "FuzzSupport.h"

#include "MessageBox.h"
#include "MessageBus.h"
#include "Results/ResultLimits.h"

#include <cmath>
#include <memory>

namespace ksar::fuzz {

namespace {

// Answers every message with its default button and shows nothing.
class CQuietMessageBox : public IMessageBoxService
{
public:
  int Show(const CString&, const CString&, UINT type) override { return DefaultMessageBoxButton(type); }
};

void InstallQuietHost()
{
  // The static initializer runs once per process, on the first input, and later calls do nothing.
  static const bool installed = [] {
    SetUiThread();
    InstallMessageBoxService(std::make_unique<CQuietMessageBox>());
    return true;
  }();
  (void)installed;
}

void CheckFinite(const CDMatrix& table, const char* what)
{
  // A table without rows or columns passes, since no cell is visited.
  for (int r = 0; r < table.m_nRows; ++r)
    for (int c = 0; c < table.m_nCols; ++c)
      if (!std::isfinite(table(r, c)))
        Fail(what);
}

void CheckFinite(double value, const char* what)
{
  if (!std::isfinite(value))
    Fail(what);
}

} // namespace

// Expects a fresh manager: nothing is cleared, and the Empty shape returns with only the solver
// set. Solver 0 gets DAVOR stages, any other value EXCAV stages.
void MakeResultModel(CTDM_Manager& m, LONG nSolver, ResultModel shape)
{
  m.SetSolver(nSolver);
  if (shape == ResultModel::Empty)
    return;
  for (int s = 0; s < 3; ++s)
  {
    if (nSolver == 0)
    {
      auto step = std::make_unique<CStepData_DAVOR>();
      // Stage numbers start at 1, so the three stages are 1, 2 and 3 with depths 1.5, 3.0 and 4.5;
      // only the second sets the depth check.
      step->m_nStep = s + 1;
      step->m_dExcavation = 1.5 * (s + 1);
      step->m_bDepthCheck = s == 1 ? TRUE : FALSE;
      m.m_arrStepDAVOR.Add(step.release());
    }
    else
    {
      m.m_arrStepEXCAV.Add(new CStepData_EXCAV);
    }
  }
  // The second strut and the second anchor each set a flag that the first leaves at 0, so a read
  // meets both settings.
  m.AddStrut(1.0, 0.0, 10.0, 1.0, 0, 0, 0, 0, 0, 0, 0);
  m.AddStrut(2.0, 0.0, 10.0, 1.0, 0, 0, 0, 0, 1, 0, 0);
  m.AddAnchor(3.0, 30.0, 0.0, 10.0, 1.0, 0, 0, 0, 0, "A1");
  m.AddAnchor(4.0, 30.0, 0.0, 10.0, 1.0, 0, 0, 0, 1, "R1");
}

void ReadResultFiles(CTDM_Manager& m, std::string_view listing, const std::string_view* totals)
{
  InstallQuietHost();
  // Only the listing's path goes to ReadOutput; the totals lie beside it under the same stem, so
  // both files must be written before the read.
  const std::string path = WriteScratchFile("result.out", listing);
  if (totals)
    WriteScratchFile("result.tot", *totals);
  else
    WriteScratchFile("result.tot", std::string_view()); // an empty summary: no earlier one stays behind
  (void)m.ReadOutput(CString(path.c_str()));
  // The read's status is dropped on purpose: the results must pass these checks whether the files
  // were accepted or refused.
  CheckResults(m);
}

// Stored tables are checked first and the queries run after them, so a bad stored value is
// reported under its own message before a query can trip over it. The first failure aborts.
void CheckResults(const CTDM_Manager& m)
{
  bool anyNodes = false;
  if (m.m_arrResultStep.GetSize() > MAX_RESULT_STAGES)
    Fail("more result stages than the limit");
  for (INT_PTR s = 0; s < m.m_arrResultStep.GetSize(); ++s)
  {
    const CDMatrix& t = m.m_arrResultStep[s]->m_matResult;
    // The width matters only once there are rows; a stage without nodal values may have a table of
    // any width.
    if (t.m_nRows != 0 && t.m_nCols != CTDM_ResultStep::COLUMN_COUNT)
      Fail("a nodal table of the wrong width");
    CheckFinite(t, "a nodal value that is not finite");
    anyNodes = anyNodes || t.m_nRows > 0;
    CheckFinite(m.m_arrResultStep[s]->m_dExcavation, "an excavation depth that is not finite");
  }
  // The flag must be set exactly when at least one stage has nodal rows: three stages with empty
  // tables still require it to be 0.
  if ((m.m_bResult != 0) != anyNodes)
    Fail("the result flag disagrees with the nodal tables");
  CheckFinite(m.m_matPileForce, "a pile force that is not finite");
  CheckFinite(m.m_matStrutForce, "a strut force that is not finite");
  CheckFinite(m.m_matAnchorForce, "an anchor force that is not finite");
  if (m.m_matStrutForce.m_nCols > MAX_RESULT_SUPPORTS + 2 || m.m_matAnchorForce.m_nCols > MAX_RESULT_SUPPORTS + 2)
    Fail("a force table wider than the limit");
  CheckFinite(m.m_dSafetyFactor, "a safety factor that is not finite");
  for (INT_PTR i = 0; i < m.m_arrSettleDist.GetSize(); ++i)
    CheckFinite(m.m_arrSettleDist[i], "a settlement distance that is not finite");
  for (INT_PTR i = 0; i < m.m_arrSettleValue.GetSize(); ++i)
    CheckFinite(m.m_arrSettleValue[i], "a settlement value that is not finite");

  // The queries over what was read.
  const LONG nSteps = static_cast<LONG>(m.m_arrResultStep.GetSize());
  // Starts below the first stage and ends one past the last: three stages give -1 to 3, no stages
  // give -1 and 0. The cap at 4 keeps a result with many stages quick.
  for (LONG s = -1; s <= nSteps && s < 4; ++s)
  {
    for (LONG c = 1; c <= 9; ++c)
    {
      // Asked once with both switches on and the bounds 0.5 and 2.0, and once with them off and
      // zero bounds; either answer must be finite, even for a stage index out of range.
      CheckFinite(m.GetValueResultMax(s, c, TRUE, TRUE, 0.5, 2.0), "a largest nodal value that is not finite");
      CheckFinite(m.GetValueResultMax(s, c, FALSE, FALSE, 0.0, 0.0), "a largest nodal value that is not finite");
      CheckFinite(m.GetValueResult(s, 1.0, c), "a nodal value that is not finite");
    }
    (void)m.GetNumberNodeByDepth(s, 1.0);
  }
  for (LONG r = -1; r <= nSteps && r < 4; ++r)
  {
    for (LONG c = 1; c <= 10; ++c)
      (void)m.GetValuePileForce(r, c);
    // The model has at most two supports of a kind, so -1 and 2 are out of range; these queries
    // only have to return, as their values are not checked.
    for (LONG n = -1; n < 3; ++n)
    {
      BOOL bExist = FALSE;
      (void)m.GetValueStrutForce(r, n, &bExist);
      (void)m.GetValueRakerForce(r, n, &bExist);
      (void)m.GetValueAnchorForce(r, n, &bExist);
      (void)m.GetValueRockForce(r, n, &bExist);
      (void)m.GetValueTieForce(r, n, &bExist);
      (void)m.GetValueSoilNailForce(r, n, &bExist);
    }
  }
  for (LONG n = -1; n < 3; ++n)
  {
    (void)m.GetValueStrutForceMax(n);
    (void)m.GetValueAnchorForceMax(n);
    (void)m.GetValueRakerForceMax(n);
  }
  for (LONG c = 1; c <= 10; ++c)
    (void)m.GetValuePileForceMax(0, c);
}

} // namespace ksar::fuzz
