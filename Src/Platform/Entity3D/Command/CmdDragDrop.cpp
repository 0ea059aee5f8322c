// Drag-drop creation: the handlers by prototype class and the manager's two entry points.
#include "Command/CmdManage.h"

#include "VxEntityObj.h"

#include <map>
#include <mutex>

namespace
{

std::mutex g_dragDropMutex;

std::map<CString, CmdDragDropHandler>& DragDropRegistry()
{
  static std::map<CString, CmdDragDropHandler> registry;
  return registry;
}

CmdDragDropHandler FindDragDropHandler(const CString& strClassName)
{
  std::lock_guard lock(g_dragDropMutex);
  const auto it = DragDropRegistry().find(strClassName);
  return it == DragDropRegistry().end() ? CmdDragDropHandler() : it->second;
}

} // namespace

void RegisterDragDropHandler(const CString& strClassName, CmdDragDropHandler handler)
{
  std::lock_guard lock(g_dragDropMutex);
  DragDropRegistry()[strClassName] = std::move(handler);
}

BOOL CCmdManage::CreateSelectedEttsByDragDrop(CVxRenderWnd* pWnd, CVxEntityObj* pPrototype, LONG nValue1,
                                              LONG nValue2)
{
  CPtrArray targets;
  POSITION pos = m_mapSelected.GetStartPosition();
  while (pos)
  {
    CString strKey;
    void* pValue = nullptr;
    m_mapSelected.GetNextAssoc(pos, strKey, pValue);
    if (pValue)
      targets.Add(pValue);
  }
  return CreateEttsByDragDrop(pWnd, targets, pPrototype, nValue1, nValue2);
}

BOOL CCmdManage::CreateEttsByDragDrop(CVxRenderWnd* pWnd, const CPtrArray& etts, CVxEntityObj* pPrototype,
                                      LONG nValue1, LONG nValue2)
{
  if (!pPrototype)
    return FALSE;
  CString strLine;
  strLine.Format("CreateEttsByDragDrop %s %d %d [%d targets]", pPrototype->GetRuntimeClassName().GetString(),
                 static_cast<int>(nValue1), static_cast<int>(nValue2), static_cast<int>(etts.GetSize()));
  JournalLine(strLine);
  const CmdDragDropHandler handler = FindDragDropHandler(pPrototype->GetRuntimeClassName());
  if (!handler)
    return FALSE;
  handler(*this, pWnd, etts, *pPrototype, nValue1, nValue2);
  return TRUE;
}
