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

class CXLControl;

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
  // The project's unit system: SI (1) or gravitational (0); before Analyse.
  void SetUnitType(LONG nUnit);
  // Writes the side's deck and runs the engine on it; FALSE (with test failures) when it failed.
  bool Analyse();
  // The analysed side's whole report (listings as chapters, no appendix) written into a new workbook
  // of xl and saved as the file path; FALSE (with test failures) when the report was not written.
  bool WriteReport(CXLControl& xl, const std::string& path);

  std::shared_ptr<CCalcSection> m_pSection; // shared: its deleter keeps the fixture's own type
  TempDir m_dir;
  CReportDocument m_doc;
  std::unique_ptr<CKsarCalcStd> m_pCalc;
  CKsarOutDesignStd m_std;
};

} // namespace ksar::test
