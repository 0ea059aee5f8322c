// The shell's link to the drawing-output options: the record set of every site, the site the
// option sheet opens on, and the option sheet.
#pragma once

#include "Types.h"

#include <functional>

class CKsarDataStd;
class CKsarOutDrawingOptionStd;

class CDrawingOptionLink
{
public:
  virtual ~CDrawingOptionLink() = default;
  // Brings the per-site option records to the project's site count; the argument is not used.
  virtual void MakeDrawingOption(int nFlag) = 0;
  // The site the option sheet opens on (0 for a new or loaded project).
  virtual int GetCurrentStructure() const = 0;
  virtual void SetCurrentStructure(int nStructure) = 0;
  // Prepares the records and runs the option sheet "Norvik 도면 환경 설정" on the current site; TRUE
  // when the user confirmed it.
  virtual BOOL RunOptionSheet() = 0;
};

// The link over the document's option root and data root (neither owned; both outlive the link).
// markModified marks the document modified after the sheet changed the options.
class CDrawingOptionAdapter : public CDrawingOptionLink
{
public:
  CDrawingOptionAdapter(CKsarOutDrawingOptionStd& option, CKsarDataStd* pDataStd,
                        std::function<void()> markModified)
      : m_option(option), m_pDataStd(pDataStd), m_markModified(std::move(markModified))
  {
  }

  void MakeDrawingOption(int nFlag) override;
  int GetCurrentStructure() const override { return m_nCurrentStructure; }
  void SetCurrentStructure(int nStructure) override { m_nCurrentStructure = nStructure; }
  BOOL RunOptionSheet() override;

private:
  CKsarOutDrawingOptionStd& m_option;
  CKsarDataStd* m_pDataStd;
  std::function<void()> m_markModified;
  int m_nCurrentStructure = 0;
};
