// The ground-information page's child base and its template helper.
#include "StructureLayout/GroundInfo/InputGroundChild.h"

#include "KsarInputStd.h"
#include "StructureLayout/GroundInfo/InputLayoutGroundInfo.h"

#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "VxRenderWnd.h"
#include "Window/Styles.h"

// Lets a child page ask whether its host is passing a default down, reload the host's current page
// and repaint the render windows, and registers the dialog templates the children are created
// from. Without a host or manager the page methods do nothing or answer FALSE.
BOOL CInputGroundChild::IsDefaultForwarded() const
{
  return m_pHost && m_pHost->IsForwardingDefault() ? TRUE : FALSE;
}

void CInputGroundChild::RefreshHost() const
{
  if (!m_pHost)
    return;
  // The layout is rebuilt before the values are loaded into it.
  m_pHost->SetGridData();
  m_pHost->SetDataInit();
}

void CInputGroundChild::RedrawAll() const
{
  if (CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr)
    pRender->InvalidateAllWnd();
}

void RegisterGroundChildTemplate(UINT nIDD, const CSize& size,
                                 const std::function<void(CTemplateLayout&)>& place)
{
  // Children register from their constructors, so a second instance finds the ID taken and leaves
  // the template as it is.
  if (CResourceTable::Get().FindDialogTemplate(nIDD))
    return;
  CDialogTemplate t;
  t.nIDD = nIDD;
  t.size = size;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  // The callback fills in the items through the layout, so registration has to wait until it
  // returns.
  place(layout);
  CResourceTable::Get().RegisterDialogTemplate(t);
}
