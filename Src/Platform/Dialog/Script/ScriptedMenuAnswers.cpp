// The front end of scripted menu answers, forwarding everything else to the replaced front end.
#include "Script/ScriptedMenuAnswers.h"

#include "Resources/Menu.h"
#include "Script/FrontEnd.h"
#include "Window/Wnd.h"

namespace {

// Installs a front end that holds the one it replaced and passes calls through to it, apart from
// popup menus, which it answers from the owner's queue. Each menu shown is first copied, submenus
// included, into the owner's record. The destructor takes the wrapper out and puts the held front
// end back, so nested objects must end in reverse order of creation.
std::vector<CMenuTemplateItem> Snapshot(const CMenu& menu)
{
  std::vector<CMenuTemplateItem> items;
  if (!menu.m_hMenu)
    return items;
  for (const CMenuEntry& e : menu.m_hMenu->entries)
    items.push_back({e.nFlags, e.nID, e.strText, e.pPopup ? Snapshot(*e.pPopup) : std::vector<CMenuTemplateItem>()});
  return items;
}

} // namespace

class CScriptedMenuAnswers::CFrontEnd : public IWndFrontEnd
{
public:
  explicit CFrontEnd(CScriptedMenuAnswers& owner) : m_owner(owner) {}

  CSize GetDialogBaseUnits() const override { return m_inner->GetDialogBaseUnits(); }
  CSize GetScreenSize() const override { return m_inner->GetScreenSize(); }
  CSize GetTextExtent(const CWnd& wnd, const CString& text) const override { return m_inner->GetTextExtent(wnd, text); }
  void Realise(CWnd& wnd) override { m_inner->Realise(wnd); }
  void RunModal(CDialog& dialog) override { m_inner->RunModal(dialog); }
  void OnTimerChanged(CWnd& wnd, UINT_PTR nIDEvent, UINT nElapse, bool bRunning) override
  {
    m_inner->OnTimerChanged(wnd, nIDEvent, nElapse, bRunning);
  }
  UINT TrackPopupMenu(const CMenu& menu, UINT nFlags, int x, int y, CWnd& wnd) override
  {
    // Recorded before the queue is looked at, so dismissed menus are listed too: with answers {5}
    // the first menu returns 5, the second 0, and both are in Shown().
    m_owner.m_shown.push_back({Snapshot(menu), nFlags, CPoint(x, y), wnd.GetSafeHwnd()});
    if (m_owner.m_answers.empty())
      return 0;
    const UINT nID = m_owner.m_answers.front();
    m_owner.m_answers.pop_front();
    return nID;
  }

  void SetInner(std::unique_ptr<IWndFrontEnd> inner) { m_inner = std::move(inner); }
  std::unique_ptr<IWndFrontEnd> TakeInner() { return std::move(m_inner); }

private:
  CScriptedMenuAnswers& m_owner;
  std::unique_ptr<IWndFrontEnd> m_inner;
};

CScriptedMenuAnswers::CScriptedMenuAnswers(std::initializer_list<UINT> answers) : m_answers(answers)
{
  // Scoped like CScopedFrontEnd: the replaced front end is held inside and put back at the end.
  auto frontEnd = std::make_unique<CFrontEnd>(*this);
  // The raw pointer is taken before the move empties frontEnd; the replaced front end is known
  // only once the installation returns it.
  CFrontEnd* pFrontEnd = frontEnd.get();
  pFrontEnd->SetInner(InstallWndFrontEnd(std::move(frontEnd)));
}

CScriptedMenuAnswers::~CScriptedMenuAnswers()
{
  // Passing nullptr installs a headless front end for the moment and hands back the installed one,
  // which the cast below requires to be this object's.
  std::unique_ptr<IWndFrontEnd> mine = InstallWndFrontEnd(nullptr);
  InstallWndFrontEnd(static_cast<CFrontEnd&>(*mine).TakeInner());
}
