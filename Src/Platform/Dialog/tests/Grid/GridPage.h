// A test page holding one bound grid, recording the grid's notifications as "code row,col" and
// answering them from a table, with a hook that runs inside the handler.
#pragma once

#include "Dialog/Dialog.h"
#include "Grid/GridCtrlMng.h"
#include "MessageBox.h"
#include "DialogTemplates.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace grid_test
{
constexpr UINT kGridPage = 30600;
constexpr UINT kGridPopup = 30601;
constexpr UINT kGrid = 14208;
constexpr UINT kEdit = 101;

inline void RegisterGridTemplates()
{
  using dialog_test::Item;
  dialog_test::RegisterTemplate(kGridPage, {300, 200},
                                {Item(kEdit, DialogItemKind::Edit, {5, 5, 60, 17}),
                                 Item(kGrid, DialogItemKind::Grid, {5, 20, 295, 180}),
                                 Item(IDOK, DialogItemKind::PushButton, {200, 182, 245, 196}, "확인"),
                                 Item(IDCANCEL, DialogItemKind::PushButton, {250, 182, 295, 196}, "취소")},
                                WS_POPUP | WS_VISIBLE);
  dialog_test::RegisterTemplate(kGridPopup, {100, 50},
                                {Item(IDOK, DialogItemKind::PushButton, {5, 30, 45, 44}, "확인"),
                                 Item(IDCANCEL, DialogItemKind::PushButton, {50, 30, 95, 44}, "취소")});
}

class CGridPage : public CDialog
{
public:
  CGridPage() : CDialog(kGridPage) {}

  CGridCtrlMng m_grid;
  std::vector<std::string> m_events;
  std::map<UINT, LRESULT> m_results;
  std::function<void(UINT code, int row, int col)> m_onNotify;
  // Enter becomes Right-arrow in the grid, as the input pages do.
  BOOL m_bEnterToRight = FALSE;
  // The cell under the last mouse press on the grid, as a page's press handler finds it.
  CCellID m_pressed;

  void DoDataExchange(CDataExchange* pDX) override { DDX_GridControl(pDX, kGrid, m_grid); }

  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
  {
    const auto* record = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
    if (record->hdr.idFrom != kGrid)
      return CDialog::OnNotify(wParam, lParam, pResult);
    CString event;
    event.Format("%d %d,%d", static_cast<int>(record->hdr.code), record->iRow, record->iColumn);
    m_events.push_back(event.GetString());
    *pResult = m_results.count(record->hdr.code) ? m_results[record->hdr.code] : 0;
    if (m_onNotify)
      m_onNotify(record->hdr.code, record->iRow, record->iColumn);
    return TRUE;
  }

  BOOL PreTranslateMessage(MSG* pMsg) override
  {
    if (pMsg->message == WM_LBUTTONDOWN && pMsg->hwnd == m_grid.m_hWnd)
      m_pressed = m_grid.GetCellFromPt(CPoint(LOWORD(pMsg->lParam), HIWORD(pMsg->lParam)));
    if (m_bEnterToRight && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN &&
        pMsg->hwnd == m_grid.m_hWnd)
    {
      pMsg->wParam = VK_RIGHT;
      if (m_grid.TranslateMsg(pMsg))
        return m_grid.PreTranslateMessage(pMsg);
    }
    return CDialog::PreTranslateMessage(pMsg);
  }
};

// The page created, with a recording message-box service for its life.
struct CGridFixture
{
  CGridFixture()
  {
    auto service = std::make_unique<CRecordingMessageBox>();
    pMessages = service.get();
    scope = std::make_unique<CScopedMessageBoxService>(std::move(service));
    page.Create(kGridPage);
  }

  CRecordingMessageBox* pMessages = nullptr;
  std::unique_ptr<CScopedMessageBoxService> scope;
  CGridPage page;
};
} // namespace grid_test
