// Tests of the property grid control: its item kinds, the user's entry of values with the owner's
// notification, and the grid as a template control driven by id.
#include "PropertyGrid/PropertyGrid.h"

#include "Dialog/DataExchange.h"
#include "Dialog/Dialog.h"
#include "Script/DialogDriver.h"
#include "Script/PropertyGridDriver.h"
#include "DialogTemplates.h"

#include "MessageBox.h"

#include <gtest/gtest.h>

namespace {

// A window that records the property-grid notifications it receives.
class COwnerWnd : public CWnd
{
  DECLARE_MESSAGE_MAP()

public:
  // One notification as it arrived. The item is kept as a bare pointer into the grid, so it is
  // good only while that grid lives; the value is a copy, which later changes to the item cannot
  // alter.
  struct Received
  {
    WPARAM code;
    CXTPPropertyGridItem* pItem;
    CString value; // the item's value when the notification arrived
  };
  std::vector<Received> received;

  // The item travels as a pointer in lParam. Its value is read here and not after the entry, since
  // that is what lets a test tell whether the grid stores the value before or after it notifies.
  LRESULT OnGridNotify(WPARAM wParam, LPARAM lParam)
  {
    auto* pItem = reinterpret_cast<CXTPPropertyGridItem*>(lParam);
    received.push_back({wParam, pItem, pItem->GetValue()});
    return 0;
  }
};

// Supplies the map that DECLARE_MESSAGE_MAP promises. The function-local static is built on the
// first call and shared by all windows of the class, so the returned pointer stays valid. It
// chains to the map of CWnd, which handles messages not listed here.
const CMessageMap* COwnerWnd::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<COwnerWnd>(CWnd::GetThisMessageMap())
                                     .OnMessage(XTPWM_PROPERTYGRID_NOTIFY, &COwnerWnd::OnGridNotify)
                                     .Build();
  return &map;
}

// Checks how each kind turns its value into text, on a grid that is never created as a window:
// items and lookups work without one.
TEST(PlatformDialogPropertyGridItem, NewKindsShowTheirValues)
{
  CXTPPropertyGrid grid;
  CXTPPropertyGridItem* pCategory = grid.GetGridView().AddCategory("렌더정보(1)");
  CXTPPropertyGridItem* pColor = pCategory->AddChildColor(1002, "Color", RGB(255, 0, 51));
  // Four decimals round 12.34567 to "12.3457". One decimal, set further down, gives "12.3" from
  // the stored number and not from the shortened text.
  CXTPPropertyGridItem* pDouble = pCategory->AddChildDouble(2021, "Light1 pos X", 12.34567, 4);
  CXTPPropertyGridItem* pList = pCategory->AddChildList(2052, "화면이동", "휠 클릭 드래그",
                                                        {"쉬프트 + 휠 클릭 드래그", "휠 클릭 드래그"}, XTP_PGI_DROPDOWN_LIST);
  EXPECT_EQ(pColor->GetKind(), PropertyItemKind::Color);
  EXPECT_EQ(pColor->GetColor(), RGB(255, 0, 51));
  EXPECT_EQ(pColor->GetValue(), "255; 0; 51");
  EXPECT_EQ(pDouble->GetValue(), "12.3457");
  EXPECT_EQ(pDouble->GetDecimals(), 4);
  pDouble->SetDecimals(1);
  EXPECT_EQ(pDouble->GetValue(), "12.3");
  EXPECT_DOUBLE_EQ(pDouble->GetDouble(), 12.34567) << "the decimals change the text, not the value";
  EXPECT_EQ(pList->GetValue(), "휠 클릭 드래그");
  EXPECT_EQ(pList->GetConstraints().size(), 2u);
  EXPECT_EQ(pList->GetFlags(), XTP_PGI_DROPDOWN_LIST);
  // The search by id reaches items below a category, not just the categories themselves.
  EXPECT_EQ(grid.FindItem(2052), pList);
}

// Runs one typed text per case through UserSetValue and checks four results: the return value, the
// item's text, the owner's notification and the message shown. A refused entry must leave the
// starting text, send nothing and, for the number kinds, show a message. Refused check, colour and
// list entries stay silent.
TEST(PlatformDialogPropertyGrid, UserEntryIsReadByTheItemKindAndNotifiesTheOwner)
{
  struct Case
  {
    const char* name;
    // Selects the item that the switch below builds, along with its starting value. A refused case
    // expects that value in the item's own format, such as "0.5000" for 0.5 with four decimals.
    PropertyItemKind kind;
    const char* text;
    BOOL accepted;
    // Accepted text is normalised, not kept as typed: " 35 " becomes "35", "1.23456" becomes
    // "1.2346", and "0,128,255" becomes "0; 128; 255".
    const char* value;   // the item's text afterwards
    const char* message; // the message shown, nullptr for none
  };
  using K = PropertyItemKind;
  // clang-format off
  const Case cases[] = {
    {"whole number",                  K::Number, "57",        TRUE,  "57",        nullptr},
    {"whole number with blanks",      K::Number, " 35 ",      TRUE,  "35",        nullptr},
    {"fraction in a whole number",    K::Number, "2.5",       FALSE, "23",        "정수를 입력하십시오."},
    {"not a number",                  K::Number, "12a",       FALSE, "23",        "숫자를 입력하십시오."},
    {"empty number",                  K::Number, "",          FALSE, "23",        "숫자를 입력하십시오."},
    {"decimal",                       K::Double, "1.23456",   TRUE,  "1.2346",    nullptr},
    {"decimal not a number",          K::Double, "1,5",       FALSE, "0.5000",    "숫자를 입력하십시오."},
    {"check true",                    K::Bool,   "True",      TRUE,  "True",      nullptr},
    {"check as a digit",              K::Bool,   "0",         TRUE,  "False",     nullptr},
    {"check of another text",         K::Bool,   "yes",       FALSE, "True",      nullptr},
    {"colour",                        K::Color,  "10; 20; 30", TRUE, "10; 20; 30", nullptr},
    {"colour with commas",            K::Color,  "0,128,255", TRUE,  "0; 128; 255", nullptr},
    {"colour component out of range", K::Color,  "10; 20; 300", FALSE, "1; 2; 3", nullptr},
    {"colour with two components",    K::Color,  "10; 20",    FALSE, "1; 2; 3",   nullptr},
    {"listed choice",                 K::List,   "컨트롤 + 휠 클릭 드래그", TRUE, "컨트롤 + 휠 클릭 드래그", nullptr},
    {"text not in a drop-down list",  K::List,   "드래그",     FALSE, "휠 클릭 드래그", nullptr},
    {"text",                          K::Text,   "Gulim",     TRUE,  "Gulim",     nullptr},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each case gets its own recorder, so the texts compared at the end belong to this entry
    // alone.
    CScopedMessageBoxService boxes(std::make_unique<CRecordingMessageBox>());
    // The cast holds because the recorder was handed over on the line before. The scope object
    // owns it, so the reference must not outlive boxes.
    auto& box = static_cast<CRecordingMessageBox&>(*boxes.Get());
    COwnerWnd owner;
    ASSERT_TRUE(owner.Create(nullptr, "owner", WS_OVERLAPPED, CRect(0, 0, 200, 200), nullptr, 0));
    CXTPPropertyGrid grid;
    // The grid is a child of owner and no other owner is set, so owner is the window that receives
    // its notifications.
    ASSERT_TRUE(grid.Create(CRect(0, 0, 180, 180), &owner, 1277));
    CXTPPropertyGridItem* pCategory = grid.AddCategory("Setting Lights");
    CXTPPropertyGridItem* pItem = nullptr;
    switch (c.kind)
    {
    case K::Number: pItem = pCategory->AddChildNumber(2001, "Ambient (1-100)", 23); break;
    case K::Double: pItem = pCategory->AddChildDouble(2021, "Light1 pos X", 0.5, 4); break;
    case K::Bool: pItem = pCategory->AddChildBool(2007, "Use Light0", TRUE); break;
    case K::Color: pItem = pCategory->AddChildColor(2031, "Top BkColor", RGB(1, 2, 3)); break;
    // The starting choice is the first of the two listed texts. The accepted case picks the
    // second, so it is a real change.
    case K::List:
      pItem = pCategory->AddChildList(2053, "관점회전", "휠 클릭 드래그", {"휠 클릭 드래그", "컨트롤 + 휠 클릭 드래그"},
                                      XTP_PGI_DROPDOWN_LIST);
      break;
    // The text kind has no case of its own and is built here.
    default: pItem = pCategory->AddChildText(2046, "Font of TextIndex", "Arial"); break;
    }
    EXPECT_EQ(grid.UserSetValue(pItem, c.text), c.accepted);
    EXPECT_EQ(pItem->GetValue(), c.value);
    if (c.accepted)
    {
      // Exactly one notification per accepted entry. The check is fatal because the lines below
      // index the first element.
      ASSERT_EQ(owner.received.size(), 1u);
      EXPECT_EQ(owner.received[0].code, XTP_PGN_ITEMVALUE_CHANGED);
      EXPECT_EQ(owner.received[0].pItem, pItem);
      EXPECT_EQ(owner.received[0].value, c.value) << "the value is set before the owner hears of it";
    }
    else
      EXPECT_TRUE(owner.received.empty());
    // Compares the complete list of messages, so an accepted entry that showed a box would fail as
    // well.
    EXPECT_EQ(box.Texts(), c.message ? std::vector<CString>{c.message} : std::vector<CString>{});
  }
}

// Shows that typed text reaches the typed getters and not just the displayed text, then that items
// the grid cannot set are turned away.
TEST(PlatformDialogPropertyGrid, TypedValuesFollowTheUserEntry)
{
  COwnerWnd owner;
  ASSERT_TRUE(owner.Create(nullptr, "owner", WS_OVERLAPPED, CRect(0, 0, 200, 200), nullptr, 0));
  CXTPPropertyGrid grid;
  ASSERT_TRUE(grid.Create(CRect(0, 0, 180, 180), &owner, 1277));
  CXTPPropertyGridItem* pCategory = grid.AddCategory("렌더정보(1)");
  CXTPPropertyGridItem* pColor = pCategory->AddChildColor(1002, "Color", RGB(0, 0, 0));
  CXTPPropertyGridItem* pNumber = pCategory->AddChildNumber(1003, "Transparency(0-100)", 0);
  CXTPPropertyGridItem* pDouble = pCategory->AddChildDouble(2022, "Light1 pos Y", 0.0, 4);
  ASSERT_TRUE(grid.UserSetValue(pColor, "255; 128; 0"));
  ASSERT_TRUE(grid.UserSetValue(pNumber, "40"));
  ASSERT_TRUE(grid.UserSetValue(pDouble, "-3.25"));
  // The components are typed in the order red, green, blue, the same order in which the item shows
  // them.
  EXPECT_EQ(pColor->GetColor(), RGB(255, 128, 0));
  EXPECT_EQ(pNumber->GetNumber(), 40);
  EXPECT_DOUBLE_EQ(pDouble->GetDouble(), -3.25);
  EXPECT_EQ(owner.received.size(), 3u);

  // An item of another grid, a category and a null item are refused without a notification.
  CXTPPropertyGrid other;
  // This item is valid in itself, but it belongs to another grid. Refusing it takes a check of
  // membership, not just a null check.
  CXTPPropertyGridItem* pForeign = other.AddCategory("x")->AddChildText(1, "x", "x");
  EXPECT_FALSE(grid.UserSetValue(pForeign, "y"));
  EXPECT_FALSE(grid.UserSetValue(pCategory, "y"));
  EXPECT_FALSE(grid.UserSetValue(nullptr, "y"));
  // Still the three notifications of the accepted entries: none of the refusals added one.
  EXPECT_EQ(owner.received.size(), 3u);
}

// The parent and the owner can be different windows. Once an owner is set it receives the
// notification in place of the parent, and the parent is not told as well.
TEST(PlatformDialogPropertyGrid, TheOwnerSetOverridesTheParent)
{
  COwnerWnd parent;
  COwnerWnd frame;
  ASSERT_TRUE(parent.Create(nullptr, "pane", WS_OVERLAPPED, CRect(0, 0, 200, 200), nullptr, 0));
  ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPED, CRect(0, 0, 800, 600), nullptr, 0));
  CXTPPropertyGrid grid;
  // An empty rectangle is enough here, since entering a value does not depend on the grid's size.
  ASSERT_TRUE(grid.Create(CRect(0, 0, 0, 0), &parent, 1277));
  grid.SetOwner(&frame);
  CXTPPropertyGridItem* pItem = grid.AddCategory("Setting Lights")->AddChildBool(2036, "Use Sphere", FALSE);
  ASSERT_TRUE(grid.UserSetValue(pItem, "True"));
  EXPECT_TRUE(parent.received.empty());
  ASSERT_EQ(frame.received.size(), 1u);
  EXPECT_TRUE(pItem->GetBool());
}

// A dialog whose template holds a property grid; it records the grid's notifications.
constexpr UINT kIdd = 29301;
// Shared by the template, the lookups with GetDlgItem and the data exchange; all of them must use
// the same id to meet at one control.
constexpr UINT kGridId = 1277;

// Template kIdd: a visible dialog holding one property grid.
void RegisterGridTemplate()
{
  // Both dialog tests call this before Create, so neither depends on the other having run first.
  dialog_test::RegisterTemplate(
      kIdd, CSize(200, 150),
      {dialog_test::Item(kGridId, DialogItemKind::PropertyGrid, CRect(4, 4, 196, 146), "", WS_VISIBLE | WS_TABSTOP)},
      WS_POPUP | WS_CAPTION | WS_VISIBLE, "설정");
}

// Fills the template's grid when the dialog starts and keeps the ids of items that notify. Storing
// the id and not the pointer lets a record be compared directly with the number the driver was
// given.
class CGridDialog : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  CGridDialog() : CDialog(kIdd) {}
  std::vector<std::pair<WPARAM, UINT>> received; // code, item id

  BOOL OnInitDialog() override
  {
    CDialog::OnInitDialog();
    // The cast gives null when the control is absent or is not a property grid. The dialog then
    // starts without items, and the test fails at its own check of the grid.
    auto* pGrid = dynamic_cast<CXTPPropertyGrid*>(GetDlgItem(kGridId));
    if (pGrid)
      pGrid->GetGridView().AddCategory("Setting Lights")->AddChildNumber(9006, "Ambient (1-100)", 23);
    // TRUE leaves the initial focus to the dialog.
    return TRUE;
  }

  LRESULT OnGridNotify(WPARAM wParam, LPARAM lParam)
  {
    received.emplace_back(wParam, reinterpret_cast<CXTPPropertyGridItem*>(lParam)->GetID());
    return 0;
  }
};

// Chains to the map of CDialog and not of CWnd, so the dialog keeps its standard handling beside
// the grid's message.
const CMessageMap* CGridDialog::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CGridDialog>(CDialog::GetThisMessageMap())
                                     .OnMessage(XTPWM_PROPERTYGRID_NOTIFY, &CGridDialog::OnGridNotify)
                                     .Build();
  return &map;
}

// Drives the grid by ids alone, as a test of a real dialog would, and follows the entry back to
// the dialog's handler. A wrong item id and a wrong control id must both come back as FALSE.
TEST(PlatformDialogPropertyGrid, ATemplateGridIsDrivenByIdAndNotifiesTheDialog)
{
  RegisterGridTemplate();

  CGridDialog dlg;
  ASSERT_TRUE(dlg.Create(kIdd));
  CDialogDriver driver(dlg);
  ASSERT_NE(driver.PropertyGrid(kGridId).Grid(), nullptr);
  EXPECT_TRUE(driver.PropertyGrid(kGridId).SetValue(9006, "57"));
  EXPECT_FALSE(driver.PropertyGrid(kGridId).SetValue(9999, "57")) << "no such item";
  EXPECT_FALSE(driver.PropertyGrid(1).SetValue(9006, "57")) << "no such grid";
  // Three calls but one record: the two failed calls notify nobody, and filling the grid in
  // OnInitDialog did not count as a user's entry either.
  ASSERT_EQ(dlg.received.size(), 1u);
  // The types are spelled out so that the pair matches the recorded pair of WPARAM and UINT.
  EXPECT_EQ(dlg.received[0], std::make_pair(WPARAM{XTP_PGN_ITEMVALUE_CHANGED}, 9006u));
  EXPECT_EQ(driver.PropertyGrid(kGridId).Grid()->FindItem(9006)->GetNumber(), 57);
  // Closes the window while the dialog object, whose handler and records it uses, is still whole.
  dlg.DestroyWindow();
}

// A page that binds its member grid to the template's grid by data exchange.
class CBoundGridDialog : public CDialog
{
public:
  CBoundGridDialog() : CDialog(kIdd) {}
  // Has no window until the data exchange gives it the one made from the template.
  CXTPPropertyGrid m_grid;

  BOOL OnInitDialog() override
  {
    // Items put into the template's stand-in before the exchange come along with its window.
    if (auto* pStandIn = dynamic_cast<CXTPPropertyGrid*>(GetDlgItem(kGridId)); pStandIn && pStandIn != &m_grid)
      pStandIn->AddCategory("JOINT(4)")->AddChildText(1, "1", "0.00, 0.00, 0.00");
    // Must come after the items are added, because the base class runs the data exchange. In the
    // opposite order GetDlgItem would already return m_grid, the guard above would skip the
    // filling, and nothing would show that items are carried over.
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* pDX) override
  {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kGridId, m_grid);
  }
};

// After the exchange the dialog must know one grid under the id, namely the member, and that
// member must hold the category which was added to the control before it.
TEST(PlatformDialogPropertyGrid, DataExchangeTakesOverTheTemplateGridWithItsItems)
{
  RegisterGridTemplate();
  CBoundGridDialog dlg;
  ASSERT_TRUE(dlg.Create(kIdd));
  // Compares addresses: the lookup returns the member itself, not the object that stood for the
  // control earlier.
  EXPECT_EQ(dlg.GetDlgItem(kGridId), &dlg.m_grid);
  ASSERT_EQ(dlg.m_grid.GetCategoryCount(), 1);
  EXPECT_EQ(dlg.m_grid.GetCategory(0)->GetCaption(), "JOINT(4)");
  EXPECT_NE(dlg.m_grid.FindItem(1), nullptr);
  dlg.DestroyWindow();
  // The member keeps its items once the window is gone.
  EXPECT_EQ(dlg.m_grid.GetSafeHwnd(), nullptr);
  EXPECT_EQ(dlg.m_grid.GetCategoryCount(), 1);
}

} // namespace
