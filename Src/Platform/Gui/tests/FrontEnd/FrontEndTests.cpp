// The wx front end's own services: base units measured from the dialog font (so templates in
// dialog units grow with the realised font), the face map of the program's fonts, pop-up menus
// built from the model's menus, and timers delivering WM_TIMER.
#include "GuiTestSession.h"

#include "FrontEnd/PeerRegistry.h"
#include "FrontEnd/WxFonts.h"
#include "FrontEnd/WxMenus.h"
#include "Dialog/Dialog.h"
#include "Resources/Menu.h"
#include "Resources/ResourceTable.h"
#include "Window/MessageMap.h"

#include <gtest/gtest.h>

#include <wx/dcscreen.h>
#include <wx/font.h>
#include <wx/menu.h>

namespace
{
class PlatformGuiFrontEnd : public ::testing::Test
{
protected:
  static void SetUpTestSuite() { CGuiTestSession::Get(); }
};

TEST_F(PlatformGuiFrontEnd, BaseUnitsComeFromTheRealisedDialogFont)
{
  const LONG units = GetDialogBaseUnits();
  wxScreenDC dc;
  dc.SetFont(GetDialogFont());
  const wxSize letters = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The average letter width rounded up, and the character height.
  EXPECT_EQ(LOWORD(units), (letters.x + 51) / 52);
  EXPECT_EQ(HIWORD(units), dc.GetCharHeight());
  // A Korean label of the template's width is not clipped: its dialog-unit width maps to at least
  // the text's realised width.
  CDialogTemplate t;
  t.nIDD = 33401;
  t.size = {60, 20};
  t.dwStyle = WS_POPUP;
  CResourceTable::Get().RegisterDialogTemplate(t);
  CDialog dialog;
  ASSERT_TRUE(dialog.Create(33401));
  CRect label(0, 0, 60, 8);
  dialog.MapDialogRect(label);
  EXPECT_GE(label.Width(), dialog.GetTextExtent("굴착 깊이 (m)").cx);
  EXPECT_GE(label.Height(), dialog.GetTextExtent("굴착 깊이 (m)").cy - 2);
  dialog.DestroyWindow();
}

TEST_F(PlatformGuiFrontEnd, ProgramFacesMapToTheNanumFaces)
{
  struct Case
  {
    const char* face;
    const char* mapped;
  };
  const Case cases[] = {{"굴림", "NanumGothic"},           {"돋움", "NanumGothic"},
                        {"MS Shell Dlg", "NanumGothic"},   {"MS Sans Serif", "NanumGothic"},
                        {"Tahoma", "NanumGothic"},         {"System", "NanumGothic"},
                        {"굴림체", "NanumGothicCoding"},   {"돋움체", "NanumGothicCoding"},
                        {"바탕", "NanumMyeongjo"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.face);
    EXPECT_EQ(MapFontFace(c.face), c.mapped);
    EXPECT_EQ(MakeTemplateFont(c.face, 9).GetFaceName(), c.mapped);
    EXPECT_EQ(MakeTemplateFont(c.face, 9).GetPointSize(), 9);
  }
  // A face nobody installed falls back to a face that has the Korean glyphs, or the default.
  const CString fallback = MapFontFace("없는 글꼴 Zzz");
  EXPECT_TRUE(fallback == "Noto Sans CJK KR" || fallback.IsEmpty());
}

TEST_F(PlatformGuiFrontEnd, PopupMenuIsBuiltFromTheModelMenu)
{
  CMenu sub;
  ASSERT_TRUE(sub.CreatePopupMenu());
  sub.AppendMenu(MF_STRING, 502, "하위(&S)");
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_STRING, 501, "복사(&C)");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING | MF_CHECKED, 503, "표시");
  menu.AppendMenu(MF_STRING | MF_GRAYED, 504, "삭제");
  menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.GetSafeHmenu()), "더보기");
  const std::unique_ptr<wxMenu> pMenu = MakeWxMenu(menu);
  ASSERT_EQ(pMenu->GetMenuItemCount(), 5u);
  EXPECT_EQ(pMenu->FindItemByPosition(0)->GetId(), 501);
  EXPECT_EQ(pMenu->FindItemByPosition(0)->GetItemLabel(), wxString::FromUTF8("복사(&C)"));
  EXPECT_TRUE(pMenu->FindItemByPosition(1)->IsSeparator());
  EXPECT_TRUE(pMenu->IsChecked(503));
  EXPECT_FALSE(pMenu->IsEnabled(504));
  ASSERT_NE(pMenu->FindItemByPosition(4)->GetSubMenu(), nullptr);
  EXPECT_NE(pMenu->FindItem(502), nullptr);
}

TEST_F(PlatformGuiFrontEnd, CommandIdsPastTheToolkitsRangeGetFreeIdsThatMapBack)
{
  // The 3-D view's menu ids 32863 and 32990 and a frame command 57600 among small ids.
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_STRING, 32863, "전체 줌");
  menu.AppendMenu(MF_STRING, 32766, "가장 큰 그대로의 번호");
  menu.AppendMenu(MF_STRING, 32990, "전체 오브젝트로 화면 맞춤");
  menu.AppendMenu(MF_STRING, 501, "복사");
  menu.AppendMenu(MF_STRING, 57600, "새로 만들기");
  CWxMenuIdMap ids;
  const std::unique_ptr<wxMenu> pMenu = MakeWxMenu(menu, &ids);
  ASSERT_EQ(pMenu->GetMenuItemCount(), 5u);
  // Kept below 32767; the others take the free ids counted down from 32766, which is taken.
  const int kExpected[] = {32765, 32766, 32764, 501, 32763};
  for (size_t i = 0; i < std::size(kExpected); ++i)
    EXPECT_EQ(pMenu->FindItemByPosition(i)->GetId(), kExpected[i]) << i;
  EXPECT_EQ(ids, (CWxMenuIdMap{{32763, 57600}, {32764, 32990}, {32765, 32863}}));
}

class CTickingWnd : public CWnd
{
  DECLARE_MESSAGE_MAP()

public:
  void OnTimer(UINT_PTR nIDEvent)
  {
    ++m_nTicks;
    m_nLastID = nIDEvent;
    if (m_nTicks == 2)
      KillTimer(nIDEvent); // from inside its own notification
  }
  int m_nTicks = 0;
  UINT_PTR m_nLastID = 0;
};

const CMessageMap* CTickingWnd::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CTickingWnd>(CWnd::GetThisMessageMap()).OnTimer(&CTickingWnd::OnTimer).Build();
  return &map;
}

TEST_F(PlatformGuiFrontEnd, TimersDeliverWmTimerUntilKilled)
{
  CTickingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, "Ticker", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  wnd.SetTimer(7, 10);
  CGuiTestSession::Get().Pump(200);
  EXPECT_EQ(wnd.m_nTicks, 2);
  EXPECT_EQ(wnd.m_nLastID, 7u);
  wnd.SetTimer(8, 10);
  wnd.DestroyWindow();
  CGuiTestSession::Get().Pump(60);
  EXPECT_EQ(wnd.m_nTicks, 2) << "a destroyed window's timer stops";
}
} // namespace
