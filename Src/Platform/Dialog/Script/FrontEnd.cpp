// The installed front end and the headless one.
#include "Script/FrontEnd.h"

#include "Cp949.h"
#include "Script/ModalScript.h"

namespace
{
std::unique_ptr<IWndFrontEnd>& Installed()
{
  static std::unique_ptr<IWndFrontEnd> frontEnd = std::make_unique<CHeadlessFrontEnd>();
  return frontEnd;
}
} // namespace

std::unique_ptr<IWndFrontEnd> InstallWndFrontEnd(std::unique_ptr<IWndFrontEnd> frontEnd)
{
  if (!frontEnd)
    frontEnd = std::make_unique<CHeadlessFrontEnd>();
  std::swap(frontEnd, Installed());
  return frontEnd;
}

IWndFrontEnd& GetWndFrontEnd() { return *Installed(); }

CSize CHeadlessFrontEnd::GetTextExtent(const CWnd& /*wnd*/, const CString& text) const
{
  const std::string& s = text.str();
  int width = 0;
  for (std::size_t i = 0; i < s.size();)
  {
    std::uint32_t cp = 0;
    const std::size_t n = DecodeUtf8At(s, i, cp);
    width += (n <= 1) ? 6 : 12;
    i += n ? n : 1;
  }
  return {width, 12};
}

void CHeadlessFrontEnd::RunModal(CDialog& dialog) { RunModalScript(dialog); }

UINT CHeadlessFrontEnd::TrackPopupMenu(const CMenu& /*menu*/, UINT /*nFlags*/, int /*x*/, int /*y*/, CWnd& /*wnd*/)
{
  return 0;
}
