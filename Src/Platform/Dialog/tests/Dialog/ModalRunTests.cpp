// Modal runs by script: the fields a script sets come back with IDOK, a refused field keeps the
// dialog open, a nested popup takes its own script, runs without a script and scripts that leave
// their dialog open are recorded, Cancel leaves the fields.
#include "Dialog/DataExchange.h"
#include "Dialog/UserDialog.h"
#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "DialogTemplates.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using dialog_test::Item;

constexpr UINT kSectionPopup = 30040;
constexpr UINT kPatternPopup = 30041;
constexpr UINT kName = 101;
constexpr UINT kHeight = 102;
constexpr UINT kPick = 103;
constexpr UINT kFirstPattern = 110;

// A popup that picks a soil name: the nested dialog of the section popup.
class CPatternPopup : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  CPatternPopup() : CUserDialog(kPatternPopup) {}
  // The text is set before the base call, because that call ends the run and the opener reads
  // m_strText afterwards.
  void OnOK() override
  {
    m_strText = m_nChosen == kFirstPattern ? "실트" : "점토";
    CUserDialog::OnOK();
  }

private:
  // One handler serves both radio buttons, ids 110 and 111; the map passes it the id that was
  // clicked.
  void OnPattern(UINT nID) { m_nChosen = nID; }
  // Starts at the first pattern, so OK without a click gives the text of that pattern.
  UINT m_nChosen = kFirstPattern;
};

const CMessageMap* CPatternPopup::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CPatternPopup>(CUserDialog::GetThisMessageMap())
                                     .OnCommandRange(kFirstPattern, kFirstPattern + 1, &CPatternPopup::OnPattern)
                                     .Build();
  return &map;
}

// The outer dialog of the nested runs. Two fields go through data exchange, while the soil name
// and the popup's result are set by OnPick.
class CSectionPopup : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  CSectionPopup() : CDialog(kSectionPopup) {}

  // The Cancel tests compare with this starting value, so changing it means changing them too.
  CString m_strName = "H-300×300";
  double m_dHeight = 300;
  CString m_strSoil;
  // Zero means that the popup has not run; a finished run leaves IDOK or IDCANCEL here.
  INT_PTR m_nPatternResult = 0;

  void DoDataExchange(CDataExchange* pDX) override
  {
    DDX_Text(pDX, kName, m_strName);
    // Bound to a double, so text such as "12a" is refused. That refusal is what keeps the dialog
    // open in the test below.
    DDX_Text(pDX, kHeight, m_dHeight);
  }

private:
  void OnPick()
  {
    CPatternPopup popup;
    popup.m_strText = m_strSoil;
    // A modal run inside a modal run: the click that led here does not return to the outer script
    // until this popup has ended.
    m_nPatternResult = popup.DoModal();
    // The soil is taken over on IDOK only, so a cancelled popup leaves the earlier value.
    if (m_nPatternResult == IDOK)
      m_strSoil = popup.m_strText;
  }
};

const CMessageMap* CSectionPopup::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CSectionPopup>(CDialog::GetThisMessageMap()).OnBnClicked(kPick, &CSectionPopup::OnPick).Build();
  return &map;
}

class PlatformDialogModalRun : public ::testing::Test
{
protected:
  static void SetUpTestSuite()
  {
    dialog_test::RegisterTemplate(kSectionPopup, {160, 80},
                                  {Item(kName, DialogItemKind::Edit, {5, 5, 100, 17}),
                                   Item(kHeight, DialogItemKind::Edit, {5, 20, 100, 32}),
                                   Item(kPick, DialogItemKind::PushButton, {105, 5, 155, 17}, "선택"),
                                   Item(IDOK, DialogItemKind::DefPushButton, {60, 60, 100, 74}, "확인"),
                                   Item(IDCANCEL, DialogItemKind::PushButton, {105, 60, 155, 74}, "취소")},
                                  WS_POPUP | WS_CAPTION | DS_MODALFRAME, "단면 추가");
    dialog_test::RegisterTemplate(kPatternPopup, {100, 60},
                                  {Item(kFirstPattern, DialogItemKind::AutoRadioButton, {5, 5, 60, 15}, "실트", WS_GROUP),
                                   Item(kFirstPattern + 1, DialogItemKind::AutoRadioButton, {5, 20, 60, 30}, "점토"),
                                   Item(IDOK, DialogItemKind::DefPushButton, {5, 40, 45, 54}, "확 인"),
                                   Item(IDCANCEL, DialogItemKind::PushButton, {50, 40, 95, 54}, "취 소")},
                                  WS_POPUP | WS_CAPTION | DS_MODALFRAME, "보링 주상도 패턴");
  }
  // The records of unscripted and left-open runs outlive a test, so they are cleared before each
  // one.
  void SetUp() override { ClearModalRecords(); }

  // Catches the message boxes of the data exchange, so that a refused field does not wait for a
  // user and its text can be checked.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
};

TEST_F(PlatformDialogModalRun, ScriptedRunReturnsOkWithItsFields)
{
  CSectionPopup popup;
  // The script is queued under the template id and must exist before DoModal, which calls it while
  // the dialog is open.
  CScopedModalScript script(kSectionPopup, [](CDialogDriver& d) {
    EXPECT_TRUE(d.Window().IsWindowVisible()) << "a modal dialog is shown while it runs";
    d.SetText(kName, "H-250×250");
    d.SetText(kHeight, "250");
    d.Ok();
  });
  EXPECT_EQ(popup.DoModal(), IDOK);
  // Without this check, a script that never ran would also skip the expectations inside it.
  EXPECT_TRUE(script.WasUsed());
  EXPECT_EQ(popup.m_strName, "H-250×250");
  EXPECT_EQ(popup.m_dHeight, 250);
  EXPECT_EQ(popup.m_hWnd, nullptr) << "the window is gone after the run";
  EXPECT_TRUE(UnscriptedModals().empty());
}

TEST_F(PlatformDialogModalRun, RefusedFieldKeepsTheDialogOpen)
{
  CSectionPopup popup;
  CScopedModalScript script(kSectionPopup, [](CDialogDriver& d) {
    d.SetText(kHeight, "12a");
    d.Ok();
    auto& dialog = static_cast<CDialog&>(d.Window());
    EXPECT_FALSE(dialog.IsEnded()) << "OnOK with a refused field does not end the run";
    // The focus goes to the refused field, ready for the correction that follows.
    EXPECT_EQ(CWnd::GetFocus(), d.Item(kHeight));
    d.SetText(kHeight, "12");
    d.Key(kHeight, VK_RETURN); // Enter presses the default button, OK
  });
  EXPECT_EQ(popup.DoModal(), IDOK);
  // Exactly one message: the first OK was refused, and the Enter after the correction raised none.
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{"숫자를 입력하십시오."});
  EXPECT_EQ(popup.m_dHeight, 12);
}

TEST_F(PlatformDialogModalRun, NestedPopupTakesItsOwnScript)
{
  CSectionPopup popup;
  CScopedModalScript outer(kSectionPopup, [](CDialogDriver& d) {
    // The inner script runs during this click, so by the next line the popup is already closed and
    // d.Ok() ends the outer dialog.
    d.Click(kPick);
    d.Ok();
  });
  CScopedModalScript inner(kPatternPopup, [](CDialogDriver& d) {
    // Selects id 111, the button that is not the default, so the expected soil can only come from
    // the click.
    EXPECT_TRUE(d.Click(kFirstPattern + 1));
    d.Ok();
  });
  EXPECT_EQ(popup.DoModal(), IDOK);
  EXPECT_TRUE(inner.WasUsed());
  EXPECT_EQ(popup.m_nPatternResult, IDOK);
  EXPECT_EQ(popup.m_strSoil, "점토");
  EXPECT_TRUE(UnscriptedModals().empty());
}

// Two kinds of record: a run that found no script, and a script that returned without ending its
// dialog. Both runs end as IDCANCEL, so a forgotten script cannot block the tests.
TEST_F(PlatformDialogModalRun, UnscriptedRunsAndScriptsLeavingTheDialogOpenAreRecorded)
{
  CSectionPopup popup;
  CScopedModalScript outer(kSectionPopup, [](CDialogDriver& d) {
    d.Click(kPick); // the pattern popup has no script
    d.SetText(kName, "W-1");
  });
  EXPECT_EQ(popup.DoModal(), IDCANCEL);
  EXPECT_EQ(popup.m_nPatternResult, IDCANCEL);
  EXPECT_EQ(UnscriptedModals(), std::vector<UINT>{kPatternPopup});
  // The outer script changes the name but calls neither Ok nor Cancel, so its template is listed
  // here and not among the unscripted ones.
  EXPECT_EQ(ModalsLeftOpen(), std::vector<UINT>{kSectionPopup});
  EXPECT_EQ(popup.m_strName, "H-300×300") << "a run ended with Cancel stores nothing";
}

TEST_F(PlatformDialogModalRun, CancelLeavesTheFields)
{
  struct Case
  {
    const char* name;
    ModalScript script;
  };
  // The three ways of leaving without OK. Each script first types a new name, so a wrongly stored
  // field would show as "W-9".
  const Case cases[] = {
      {"Cancel button", [](CDialogDriver& d) { d.SetText(kName, "W-9"); d.Cancel(); }},
      {"Escape", [](CDialogDriver& d) { d.SetText(kName, "W-9"); d.Key(kName, VK_ESCAPE); }},
      {"close box", [](CDialogDriver& d) { d.SetText(kName, "W-9"); d.Close(); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSectionPopup popup;
    CScopedModalScript script(kSectionPopup, c.script);
    EXPECT_EQ(popup.DoModal(), IDCANCEL);
    EXPECT_EQ(popup.m_strName, "H-300×300");
  }
  // All three scripts closed their dialog themselves. This tells a real Cancel from the one given
  // to a dialog left open, as both return IDCANCEL.
  EXPECT_TRUE(ModalsLeftOpen().empty());
}

TEST_F(PlatformDialogModalRun, ScriptsOfOneTemplateRunInQueueOrderAndAnyTemplateLast)
{
  // Id 0 matches any template. It is queued first on purpose: it must still give way to the two
  // scripts that name the template.
  CScopedModalScript any(0, [](CDialogDriver& d) { d.Cancel(); });
  CScopedModalScript first(kSectionPopup, [](CDialogDriver& d) { d.SetText(kName, "첫째"); d.Ok(); });
  CScopedModalScript second(kSectionPopup, [](CDialogDriver& d) { d.SetText(kName, "둘째"); d.Ok(); });
  // One object is run three times, which shows that a dialog can be opened again after it has
  // ended.
  CSectionPopup popup;
  EXPECT_EQ(popup.DoModal(), IDOK);
  EXPECT_EQ(popup.m_strName, "첫째");
  EXPECT_EQ(popup.DoModal(), IDOK);
  EXPECT_EQ(popup.m_strName, "둘째");
  EXPECT_EQ(popup.DoModal(), IDCANCEL) << "the script for any template answers last";
  EXPECT_TRUE(any.WasUsed());
}
} // namespace
