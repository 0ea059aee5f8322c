// The realised property grid: categories and the item kinds as the toolkit's properties, and a
// value the user changes reaching the model, which tells the owner (code 3) or refuses it.
#include "GuiTestSession.h"
#include "Screenshot.h"
#include "DialogTemplates.h"

#include "Dialog/Dialog.h"
#include "FrontEnd/PeerRegistry.h"
#include "MessageBox.h"
#include "PropertyGrid/PropertyGrid.h"
#include "Window/MessageMap.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Builds a dialog around a property grid with six items in two categories and checks it in both
// directions. The model's items must appear as wx properties, and a value changed in the widget
// must reach the model, which then notifies the page through its message map. The page records
// every notification as a code and item id. Tests find widget properties by caption and model
// items by id, so captions must stay unique within the grid.
constexpr UINT kPropertyPage = 30710;
constexpr UINT kGrid = 711;
constexpr UINT kDepth = 9001, kVisible = 9002, kLine = 9003, kRatio = 9004, kKind = 9005, kName = 9006;

class CPropertyPage : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  CPropertyPage() : CDialog(kPropertyPage) {}
  std::vector<std::pair<WPARAM, UINT>> received; // code, item id

  CXTPPropertyGrid& Grid() { return *dynamic_cast<CXTPPropertyGrid*>(GetDlgItem(kGrid)); }

  BOOL OnInitDialog() override
  {
    CDialog::OnInitDialog();
    CXTPPropertyGridItem* view = Grid().AddCategory("표시");
    // The spin button and the check box style on the next line are what the first test looks for
    // in the widget, as the spin editor and the wxPG_BOOL_USE_CHECKBOX attribute.
    view->AddChildNumber(kDepth, "깊이", 12)->AddSpinButton();
    view->AddChildBool(kVisible, "보이기", TRUE)->SetCheckBoxStyle(TRUE);
    view->AddChildColor(kLine, "선 색", RGB(255, 0, 0));
    view->Expand();
    CXTPPropertyGridItem* data = Grid().AddCategory("자료");
    // The last argument is the number of decimals: 0.25 is shown as "0.250", and a typed "0.5"
    // comes back as "0.500".
    data->AddChildDouble(kRatio, "비율", 0.25, 3);
    data->AddChildList(kKind, "종류", "H-300", {"H-300", "H-400"}, XTP_PGI_DROPDOWN_LIST);
    data->AddChildText(kName, "이름", "가시설");
    return TRUE;
  }

  LRESULT OnGridNotify(WPARAM wParam, LPARAM lParam)
  {
    // lParam carries a pointer to the item. Only its id is kept, so the record can be compared
    // with plain values and does not depend on the item afterwards.
    received.emplace_back(wParam, reinterpret_cast<CXTPPropertyGridItem*>(lParam)->GetID());
    return 0;
  }
};

const CMessageMap* CPropertyPage::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CPropertyPage>(CDialog::GetThisMessageMap())
                                     .OnMessage(XTPWM_PROPERTYGRID_NOTIFY, &CPropertyPage::OnGridNotify)
                                     .Build();
  return &map;
}

class PlatformGuiPropertyGridOnScreen : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    CGuiTestSession::Get();
    dialog_test::RegisterTemplate(kPropertyPage, {160, 150},
                                  {dialog_test::Item(kGrid, DialogItemKind::PropertyGrid, {4, 4, 156, 146})},
                                  WS_POPUP | WS_VISIBLE);
  }
  void SetUp() override
  {
    ASSERT_TRUE(page.Create(kPropertyPage));
    page.SetWindowPos(nullptr, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_TRUE(CGuiTestSession::Get().PumpUntilPainted(page));
    CGuiTestSession::Get().Pump(50);
    // Taken only after the page has been painted; the cast gives null if the grid was realised as
    // another kind of widget, and the assertion then stops the test.
    pWidget = dynamic_cast<wxPropertyGrid*>(GetRealisedWindow(&page.Grid()));
    ASSERT_NE(pWidget, nullptr);
  }
  void TearDown() override
  {
    page.DestroyWindow();
    CGuiTestSession::Get().Pump(20);
  }

  // Returns the first property with this label, or nullptr. wxPG_ITERATE_ALL includes the
  // categories, so "표시" can be found as well as the items. The label is compared after conversion
  // from UTF-8, since the captions are not ASCII.
  wxPGProperty* Property(const char* caption) const
  {
    for (wxPropertyGridIterator it = pWidget->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
      if ((*it)->GetLabel() == wxString::FromUTF8(caption))
        return *it;
    return nullptr;
  }

  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CPropertyPage page;
  wxPropertyGrid* pWidget = nullptr;
};

TEST_F(PlatformGuiPropertyGridOnScreen, ItemKindsShowAsTheToolkitsProperties)
{
  struct Case
  {
    const char* caption;
    const char* valueText;
  };
  // Only items whose text is fixed are listed; the Boolean item is checked further down through
  // its value and attribute.
  const Case cases[] = {{"깊이", "12"}, {"비율", "0.250"}, {"종류", "H-300"}, {"이름", "가시설"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.caption);
    wxPGProperty* property = Property(c.caption);
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->GetValueAsString(), wxString::FromUTF8(c.valueText));
  }
  ASSERT_NE(Property("표시"), nullptr);
  EXPECT_TRUE(Property("표시")->IsCategory());
  EXPECT_TRUE(Property("표시")->IsExpanded());
  EXPECT_EQ(Property("깊이")->GetEditorClass(), wxPGEditor_SpinCtrl);
  EXPECT_TRUE(Property("보이기")->GetValue().GetBool());
  EXPECT_TRUE(Property("보이기")->GetAttribute(wxPG_BOOL_USE_CHECKBOX).GetBool());
  const CScreenshotStats shot =
      CaptureWindow(page.Grid(), CGuiTestSession::Get().GetScreenshotFolder() + "/property-grid.png");
  // A grid that was realised but painted nothing would pass the checks above, yet show too few
  // colours here.
  EXPECT_GT(shot.nDistinctColours, 8);
}

TEST_F(PlatformGuiPropertyGridOnScreen, ChangedValuesReachTheModelWhichTellsTheOwner)
{
  struct Case
  {
    const char* caption;
    wxVariant value;
    UINT nID;
  };
  // The list item takes an index, so 1 picks the second choice, "H-400". The ratio is passed as
  // text, which the model has to parse.
  const Case cases[] = {{"깊이", wxVariant(30L), kDepth},
                        {"보이기", wxVariant(false), kVisible},
                        {"종류", wxVariant(1L), kKind},
                        {"이름", wxVariant(wxString::FromUTF8("띠장")), kName},
                        {"비율", wxVariant(wxString("0.5")), kRatio}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.caption);
    // Cleared for each case, so the comparison below demands exactly one notification from this
    // change; a second one would fail it too.
    page.received.clear();
    // ChangePropertyValue acts as a user's edit and sends the change events, which a plain
    // SetPropertyValue would not do.
    ASSERT_TRUE(pWidget->ChangePropertyValue(Property(c.caption), c.value));
    CGuiTestSession::Get().Pump(30);
    EXPECT_EQ(page.received, (std::vector<std::pair<WPARAM, UINT>>{{XTP_PGN_ITEMVALUE_CHANGED, c.nID}}));
  }
  CXTPPropertyGrid& grid = page.Grid();
  EXPECT_EQ(grid.FindItem(kDepth)->GetNumber(), 30);
  EXPECT_FALSE(grid.FindItem(kVisible)->GetBool());
  EXPECT_EQ(grid.FindItem(kKind)->GetValue(), "H-400");
  EXPECT_EQ(grid.FindItem(kName)->GetValue(), "띠장");
  EXPECT_DOUBLE_EQ(grid.FindItem(kRatio)->GetDouble(), 0.5);
  EXPECT_EQ(Property("비율")->GetValueAsString(), "0.500") << "the model's decimals";

  // A refused number leaves the model as it was and the widget shows its value again.
  page.received.clear();
  // The widget accepts the text, so the call returns true; the refusal comes from the model. No
  // notification is sent, and after pumping the widget shows "0.500" again.
  ASSERT_TRUE(pWidget->ChangePropertyValue(Property("비율"), wxVariant(wxString("0.5x"))));
  CGuiTestSession::Get().Pump(30);
  EXPECT_TRUE(page.received.empty());
  EXPECT_DOUBLE_EQ(grid.FindItem(kRatio)->GetDouble(), 0.5);
  EXPECT_EQ(Property("비율")->GetValueAsString(), "0.500");
  EXPECT_EQ(Property("종류")->GetValueAsString(), "H-400") << "the widget shows the model's value";
}
TEST_F(PlatformGuiPropertyGridOnScreen, EnterInAnOpenEditorCommitsTheTypedValue)
{
  // The editor control exists only while a property is selected, so this has to come before
  // GetEditorControl; true also gives the editor the focus.
  ASSERT_TRUE(pWidget->SelectProperty(Property("이름"), true));
  CGuiTestSession::Get().Pump(30);
  auto* editor = dynamic_cast<wxTextCtrl*>(pWidget->GetEditorControl());
  ASSERT_NE(editor, nullptr);
  editor->SetValue(wxString::FromUTF8("버팀보")); // with its change event, as typing gives
  wxKeyEvent key(wxEVT_CHAR_HOOK);
  key.m_keyCode = WXK_RETURN;
  key.SetEventObject(editor);
  // Lets the event climb from the editor to its parent windows, so a handler on the grid or above
  // it can act on the key.
  key.ResumePropagation(wxEVENT_PROPAGATE_MAX);
  editor->GetEventHandler()->ProcessEvent(key);
  // Checked before pumping, so a commit put off to a later event would fail here.
  EXPECT_EQ(page.Grid().FindItem(kName)->GetValue(), "버팀보") << "committed by the key itself";
  CGuiTestSession::Get().Pump(30);
  // Checked after pumping, so a second notification arriving late for the same edit would be
  // caught.
  EXPECT_EQ(page.received, (std::vector<std::pair<WPARAM, UINT>>{{XTP_PGN_ITEMVALUE_CHANGED, kName}}));
}
} // namespace
