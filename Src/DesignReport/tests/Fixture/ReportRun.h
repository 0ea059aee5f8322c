// A design report over an analysable calculation section: the manager wired to the section's
// project, a document whose project file lies in a temporary folder, and the section analysed by
// the engine program so that its analysis files lie beside the project file as a user's run
// leaves them.
#pragma once

#include "Root/KsarOutDesignStd.h"

#include "Driver/KsarCalcStd.h"
#include "Fixture/CalcSection.h"
#include "InputDocument.h"
#include "Section/AnalysisFileName.h"
#include "TempDir.h"

#include <memory>
#include <string>

namespace ksar::test
{

class CReportDocument : public IInputDocument
{
public:
  void SetModifiedFlag(BOOL) override {}
  CString GetPathName() const override { return m_strPath; }
  CString GetTitle() const override { return "prj"; }
  CString m_strPath;
};

class CReportRun
{
public:
  explicit CReportRun(std::shared_ptr<CCalcSection> pSection);

  CCalcSection& Section() { return *m_pSection; }
  CKsarObj& Site() { return m_pSection->Site(); }
  // The analysis file of the kind of the fixture's side.
  std::string File(AnalysisFileKind kind) const;
  // Writes the side's deck and runs the engine on it; FALSE (with test failures) when it failed.
  bool Analyse();

  std::shared_ptr<CCalcSection> m_pSection; // shared: its deleter keeps the fixture's own type
  TempDir m_dir;
  CReportDocument m_doc;
  std::unique_ptr<CKsarCalcStd> m_pCalc;
  CKsarOutDesignStd m_std;
};

} // namespace ksar::test
