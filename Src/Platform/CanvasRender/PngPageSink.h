// CPngPageSink: exported sheets as one PNG picture per page (prefix + "%03d" of the sequence number).
#pragma once

#include "PageSink.h"
#include "RenderOptions.h"

#include <vector>

class CPngPageSink : public IPageSink
{
public:
  // folder and prefix name the files; options carry the DPI, background, monochrome, hatch patterns and
  // fonts (view and units are set per page).
  CPngPageSink(const CString& folder, const CString& prefix, const CRenderOptions& options);

  void Begin(const CPageSetInfo& setInfo) override;
  // Writes the page's picture through a save object; throws on failure.
  void Page(const CString& pageKey, LONG sequence, const CString& title, const CSkedraBase& canvas,
            double paperWidthMm, double paperHeightMm, double sheetScale) override;
  void End() override {}

  const std::vector<CString>& GetFiles() const { return m_files; }

private:
  CString m_strFolder;
  CString m_strPrefix;
  CRenderOptions m_options;
  std::vector<CString> m_files;
};
