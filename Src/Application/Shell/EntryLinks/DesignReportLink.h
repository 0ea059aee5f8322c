// The shell's link to the design report: the report command runs the output dialog for a site.
#pragma once

#include "Types.h"

class CKsarOutDesignStd;

class CDesignReportLink
{
public:
  virtual ~CDesignReportLink() = default;
  // Makes site nSite the report's current site and runs the output dialog modally, with the
  // document held busy for the run (no autosave, no timer-driven redraw, no sheet built meanwhile).
  // FALSE for a site out of range.
  virtual BOOL RunReport(LONG nSite) = 0;
};

// The link over the document's design report (not owned; it outlives the link).
class CDesignReportAdapter : public CDesignReportLink
{
public:
  explicit CDesignReportAdapter(CKsarOutDesignStd& report) : m_report(report) {}

  BOOL RunReport(LONG nSite) override;

private:
  CKsarOutDesignStd& m_report;
};
