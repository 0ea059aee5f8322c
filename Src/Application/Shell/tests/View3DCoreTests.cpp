// The 3-D view's logic on the frame rig with a real document, its command manager and a render
// window without a display: the command-to-action table, the selection commands, the input flags,
// the context menus, the input page's commands and the messages of the view's bus target.
#include "MessageRig.h"

#include "View3D/KsarView3DCore.h"
#include "View3D/View3DCommandTable.h"

#include "CommandNames/CommandNameTable.h"
#include "Commands/StiffenerEntities.h"
#include "Support/KsarStiffner.h"
#include "Command/AccelAliasTable.h"
#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Grid/GridDriver.h"
#include "KsarMessages.h"
#include "ProjectSetup/DlgSetupSheet.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "Resources/Menu.h"
#include "SmartEntityPiece.h"
#include "View/CmdRenderWnd.h"
#include "WinApp.h"
#include "VxEttLines.h"
#include "Window/Messages.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

// An action that takes picks and keeps the texts it is given.
class CTextLogAction : public CCmdActBase
{
public:
  BOOL IsTakingPicks() const override { return TRUE; }
  BOOL OnCommandText(const CString& strText) override
  {
    s_texts.push_back(strText);
    return TRUE;
  }
  // Static because the command manager creates the action through the registered factory and the
  // test holds no pointer to it. The texts also stay readable after another action has replaced
  // this one, as the delete test needs.
  static inline std::vector<CString> s_texts;
};
constexpr LONG kTextLogAction = 19990;

// Joins a real command manager, a render window and the view core on top of the message rig. A
// test sends commands to the core, then reads the manager's journal, the messages in sent, the
// surface's calls or the message box.
struct CView3DRig : CMessageRig
{
  CView3DRig()
  {
    RegisterCmdAction(kTextLogAction, [] { return std::make_unique<CTextLogAction>(); });
    // The texts are shared by all rigs in the process, so each rig starts by clearing what an
    // earlier test left.
    CTextLogAction::s_texts.clear();
    wnd.SetVxManage(Manage());
    wnd.SetSize(400, 300);
    // The manager writes into the rig's own array from here on. A started action appears as a line
    // such as StartAction 10005 "Erase" 0.
    Manage()->SetJournal(&journal);
    m_hPreviousMain = GetMainWindow();
    // The rig's target becomes the main window before the core is built, so what the core sends
    // there is recorded from its construction on.
    SetMainWindow(m_main);
    pCore = std::make_unique<CKsarView3DCore>(doc, surface, wnd);
  }
  ~CView3DRig()
  {
    // The core was built over the document, the surface and the render window, so it goes first
    // while these still exist and while m_main is still the main window.
    pCore.reset();
    // The journal is a member of this rig and dies before the base's document, so the manager has
    // to let go of it here or it would keep a pointer to a destroyed array.
    Manage()->SetJournal(nullptr);
    SetMainWindow(m_hPreviousMain);
  }
  CCmdManage* Manage() const { return doc.m_pOrbentStd->GetCmdManage(); }
  CKsarView3DCore& Core() { return *pCore; }
  // Makes a line of length 1 along y at the given x, so AddWire(2) runs from (2,0,0) to (2,1,0).
  // The new entity goes into the line layer, where the manager can find it by its key.
  CVxEttWire* AddWire(double x)
  {
    auto* pWire = static_cast<CVxEttWire*>(LineLayer()->TakeLtEtt(new CVxEttWire()));
    CVectorArray pts;
    pts.Add(CVector(x, 0, 0));
    pts.Add(CVector(x, 1, 0));
    pWire->SetVectorArray(pts);
    return pWire;
  }
  // Copies the journal into a vector so that a test can compare the whole of it in one
  // expectation, not just its first line.
  std::vector<CString> JournalLines() const
  {
    std::vector<CString> lines;
    for (INT_PTR i = 0; i < journal.GetSize(); ++i)
      lines.push_back(journal[i]);
    return lines;
  }
  // The messages the view sent the main window: "message wParam" and the texts of the tooltips.
  std::vector<CString> sent;

  CCmdRenderWnd wnd;
  CStringArray journal;
  std::unique_ptr<CKsarView3DCore> pCore;

private:
  // Records each message and then passes it on to the bus's own main window with its payload, so
  // the rig's frame handlers still act. Only the message number and wParam are kept; lParam does
  // not show in sent.
  CBusTarget m_main{[this](const CBusMessage& m)
                    {
                      // A registered message gets its number at run time, so it is looked up once
                      // and compared by value. A message with this number but no text payload is
                      // recorded as plain numbers.
                      static const UINT nToolTip = RegisterWindowMessage(kRegMsgStatsToolTip);
                      CString s;
                      if (m.message == nToolTip && m.Payload<CString>())
                        s = "tooltip " + *m.Payload<CString>();
                      else
                        s.Format("%u %u", m.message, static_cast<UINT>(m.wParam));
                      sent.push_back(s);
                      return bus.Send(bus.GetMainWindow(), m.message, m.wParam, m.lParam, m.payload);
                    }};
  HWND m_hPreviousMain = nullptr;
};

TEST(View3DCommands, EveryRowStartsItsActionWithTheNameOfItsCommandAndItsArgument)
{
  CView3DRig rig;
  // The loop below would pass on an empty table, so the row count is checked first. A new row
  // needs this number raised.
  ASSERT_EQ(GetView3DActionRows().size(), 48u);
  for (const CView3DActionRow& row : GetView3DActionRows())
  {
    // Cleared for each row, so that entry 0 is the start of this row's action and not a line left
    // by the row before.
    rig.journal.RemoveAll();
    ASSERT_TRUE(rig.Core().OnCommand(row.nCommand)) << row.nCommand;
    // Ends the action so that the next row starts with none running. This may add lines to the
    // journal, which is why the check below asks for at least one.
    rig.Manage()->CancelAction();
    ASSERT_GE(rig.journal.GetSize(), 1) << row.nCommand;
    CString expected;
    expected.Format("StartAction %d \"%s\" %u", static_cast<int>(row.nActionId),
                    CommandName(row.nNameCommand).GetString(), static_cast<unsigned>(row.dwArgument));
    EXPECT_EQ(rig.journal[0], expected) << row.nCommand;
  }
  // The two drawing imports share the action and the name; an id without a name passes none.
  EXPECT_EQ(FindView3DActionRow(13044)->nActionId, 10035);
  EXPECT_EQ(CommandName(FindView3DActionRow(13044)->nNameCommand), "DxfIn");
  EXPECT_EQ(FindView3DActionRow(13044)->dwArgument, 1u);
  EXPECT_EQ(CommandName(FindView3DActionRow(13028)->nNameCommand), "");
  EXPECT_EQ(CommandName(FindView3DActionRow(50048)->nNameCommand), "JointBeam");
}

TEST(View3DCommands, DeleteKeyPassesEraseToTheActionFirstAndTheTriangleGetsTheFaceLayer)
{
  CView3DRig rig;
  CVxEttWire* pWire = rig.AddWire(0);
  // The key is copied while the wire exists. After the erase the pointer must not be used, and the
  // lookup by key shows that the entity is gone.
  const CString strKey = pWire->GetKey();
  pWire->SetSelection(TRUE);
  rig.Manage()->StartAction(kTextLogAction, "log", 0);
  // Clearing after the log action has started makes the Erase start the first line. The running
  // action gets the text "Erase", and action 10005 then starts on the selected wire.
  rig.journal.RemoveAll();
  rig.Core().OnCommand(13062);
  EXPECT_EQ(CTextLogAction::s_texts, (std::vector<CString>{"Erase"}));
  ASSERT_GE(rig.journal.GetSize(), 1);
  EXPECT_EQ(rig.journal[0], "StartAction 10005 \"Erase\" 0");
  EXPECT_EQ(rig.Manage()->GetItem(strKey), nullptr);

  // The current face layer is set before the command runs, and the started action is expected to
  // have that layer as its parent item.
  rig.Manage()->SetLtCurrentFace(rig.doc.m_pOrbentStd->GetLtFaceItem());
  rig.Core().OnCommand(13037);
  CCmdActBase* pAction = rig.Manage()->GetCurAction();
  ASSERT_NE(pAction, nullptr);
  EXPECT_EQ(pAction->GetActionId(), 10067);
  EXPECT_EQ(pAction->GetParentItem(), rig.doc.m_pOrbentStd->GetLtFaceItem());
  EXPECT_EQ(static_cast<int>(pAction->GetEttKind()), 163);
}

TEST(View3DCommands, SnapCommandsSetTheOneShotModeAndToggleTheRunningBits)
{
  CView3DRig rig;
  rig.Core().OnCommand(5523);
  EXPECT_EQ(rig.Manage()->m_dwSnapOnce, 0x4000u);
  // The second command replaces the first value. Joined as bits the two would give 0x4001, but the
  // result is 0x1.
  rig.Core().OnCommand(5510);
  EXPECT_EQ(rig.Manage()->m_dwSnapOnce, 0x1u) << "one value, not a mask";
  // The running modes add up instead: 50306 brings 0x10000 and 50168 brings 0x1, together 0x10001.
  // Sending 50306 again takes out its own bit and leaves 0x1.
  rig.Core().OnCommand(50306);
  rig.Core().OnCommand(50168);
  EXPECT_EQ(rig.Manage()->m_dwSnapMode, 0x10001u);
  CCommandUpdate update;
  ASSERT_TRUE(rig.Core().OnUpdateCommand(50306, update));
  EXPECT_EQ(update.nCheck, 1);
  rig.Core().OnCommand(50306);
  rig.Core().OnUpdateCommand(50306, update);
  EXPECT_EQ(update.nCheck, 0);
  EXPECT_EQ(rig.Manage()->m_dwSnapMode, 0x1u);
}

TEST(View3DSelection, NextAndPreviousWrapWithTheirTextsAndTellTheFrame)
{
  CView3DRig rig;
  std::vector<CVxEttWire*> wires = {rig.AddWire(0), rig.AddWire(1), rig.AddWire(2)};
  for (CVxEttWire* p : wires)
    p->SetSelection(TRUE);
  // Starting at the last wire makes the first step wrap. The current item goes from 2 to 0 and 1
  // with 5575, then back to 0 and 2 with 5576.
  rig.Manage()->SetCurItem(wires[2]);
  rig.Manage()->StartAction(kTextLogAction, "log", 0);
  rig.Core().OnCommand(5575);
  EXPECT_EQ(rig.Manage()->GetCurItem(), wires[0]);
  rig.Core().OnCommand(5575);
  EXPECT_EQ(rig.Manage()->GetCurItem(), wires[1]);
  rig.Core().OnCommand(5576);
  rig.Core().OnCommand(5576);
  EXPECT_EQ(rig.Manage()->GetCurItem(), wires[2]);
  // Only the two steps that wrap send a text, one at each end. The steps between 0 and 1 are
  // silent.
  EXPECT_EQ(CTextLogAction::s_texts, (std::vector<CString>{"The First position of Selected Objects",
                                                           "The Last Position of Selected Objects"}));
  CString selectionChanged;
  selectionChanged.Format("%u 7", WM_KSAR_LAYER_TREE_NOTIFY);
  // Each of the four steps tells the main window once with wParam 7, whether it wraps or not.
  EXPECT_EQ(std::count(rig.sent.begin(), rig.sent.end(), selectionChanged), 4);

  // One selected entity: nothing moves and nothing is sent.
  wires[0]->SetSelection(FALSE);
  // With two wires deselected only the third is left, and it is already the current item, so a
  // step has nowhere to go.
  wires[1]->SetSelection(FALSE);
  rig.sent.clear();
  rig.Core().OnCommand(5575);
  EXPECT_EQ(rig.Manage()->GetCurItem(), wires[2]);
  EXPECT_TRUE(rig.sent.empty());

  // Locating the selection hands the focus to the object tree.
  rig.surface.TakeCalls();
  rig.Core().OnCommand(5525);
  const std::vector<CString> calls = rig.surface.TakeCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "ActivatePane 257"), calls.end());
}

// A strut bracing's entity selected last opens the stiffener page (12016); "참조키 설정" gives every
// selected member entity its member's key.
TEST(View3DSelection, ReferenceKeysAreSetAndTheLastSelectedMemberOpensItsPage)
{
  CView3DRig rig;
  CKsarStrutBracing member;
  auto* pMember =
      static_cast<CSmartBeamStrutBracing*>(rig.LineLayer()->TakeLtEtt(new CSmartBeamStrutBracing()));
  pMember->SetSyncData(&member);
  // A key that differs from the member's own shows that the command really replaced it.
  pMember->SetKeyData("old key");
  CVxEttWire* pPlain = rig.AddWire(0);
  pMember->SetSelection(TRUE);
  // The order of selection matters here: the wire comes after the member, so it is the wire that
  // decides whether a page opens.
  pPlain->SetSelection(TRUE);
  rig.Core().OnCommand(5579);
  EXPECT_EQ(pMember->GetKeyData(), member.GetKey());

  // The plain wire was selected last: it has no page, nothing opens.
  rig.surface.TakeCalls();
  rig.Core().OnCommand(5580);
  for (const CString& call : rig.surface.TakeCalls())
    EXPECT_NE(call.Left(15), "RunFrameCommand") << call;

  // The member selected last opens its page and stays selected as the current item.
  pMember->SetSelection(FALSE);
  // Deselecting and selecting again moves the member to the end of the selection, behind the plain
  // wire, so the same command now finds it last.
  pMember->SetSelection(TRUE);
  rig.Core().OnCommand(5580);
  const std::vector<CString> calls = rig.surface.TakeCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "RunFrameCommand 12016"), calls.end());
  EXPECT_TRUE(pMember->IsSelected());
  EXPECT_EQ(rig.Manage()->GetCurItem(), pMember);
  // The member is a local declared after the rig and is destroyed before it. The entity has to
  // drop its pointer first, or it would refer to a dead member while the rig is taken down.
  pMember->SetSyncData(nullptr);
}

TEST(View3DSelection, ConvertingCountsOnlyThePieceThatWasNotPlanar)
{
  CView3DRig rig;
  auto* pQuad = static_cast<CSmartEntityPiece*>(rig.LineLayer()->TakeLtEtt(new CSmartEntityPiece()));
  CVectorArray quad;
  // The third corner lies at z = 1 while the other three lie at z = 0, so the four points share no
  // plane.
  for (const CVector& p : {CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 4, 1), CVector(0, 4, 0)})
    quad.Add(p);
  pQuad->SetBoundaryArray(quad);
  auto* pTri = static_cast<CSmartEntityPiece*>(rig.LineLayer()->TakeLtEtt(new CSmartEntityPiece()));
  // Three points always lie in one plane, so this piece needs no change. Both pieces are selected,
  // yet the message counts 1.
  pTri->SetTriangle(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0));
  pQuad->SetSelection(TRUE);
  pTri->SetSelection(TRUE);
  rig.Core().OnCommand(5559);
  ASSERT_EQ(rig.pBox->Calls().size(), 1u);
  EXPECT_EQ(rig.pBox->Calls()[0].text, "유효한 평면객체로 변환된 객체수 : 1");
  EXPECT_EQ(rig.pBox->Calls()[0].caption, "Ensure Piece");
  EXPECT_TRUE(pQuad->IsFlatPiece(1e-6));
}

TEST(View3DSelection, DefaultColoursGoThroughTheModifyActionWithTheCommandEntities)
{
  CView3DRig rig;
  auto* pPiece = static_cast<CSmartEntityPiece*>(rig.LineLayer()->TakeLtEtt(new CSmartEntityPiece()));
  pPiece->SetTriangle(CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0));
  // Both entities get a colour of their own first, red for the piece and blue for the wire, so
  // that a reset and a kept colour can be told apart.
  pPiece->SetDrawColor(1, 0, 0);
  pPiece->SetSelection(TRUE);
  CVxEttWire* pPlain = rig.AddWire(0);
  pPlain->SetDrawColor(0, 0, 1);
  pPlain->SetSelection(TRUE);
  rig.journal.RemoveAll();
  rig.Core().OnCommand(5560);
  ASSERT_GE(rig.journal.GetSize(), 1);
  // Two entities are selected but the action is handed one object: the wire is left out before the
  // action starts, not skipped inside it.
  EXPECT_EQ(rig.journal[0], "StartAction 10078 \"Modify Color\" 0 [1 object]");
  EXPECT_EQ(pPiece->GetDrawColor().x, pPiece->GetThemeColor().x);
  EXPECT_EQ(pPiece->GetDrawColor().y, pPiece->GetThemeColor().y);
  EXPECT_EQ(pPlain->GetDrawColor().z, 1.0) << "an entity the command generator did not make keeps its colour";
}

TEST(View3DInput, MovesKeysAndTheFirstSizeFollowTheViewRules)
{
  CView3DRig rig;
  // The return value tells whether the move was passed on. Position (10,10) passes once, its
  // repeat does not, and one pixel further passes again.
  EXPECT_TRUE(rig.Core().OnMouseMove(CPoint(10, 10)));
  EXPECT_FALSE(rig.Core().OnMouseMove(CPoint(10, 10))) << "the same position is not passed on";
  EXPECT_TRUE(rig.Core().OnMouseMove(CPoint(11, 10)));
  // The message pane shows the plan point under the pointer.
  EXPECT_EQ(rig.surface.m_panes[kStatusPaneMessage],
            CKsarView3DCore::FormatPointerPosition(rig.wnd.GetModelPointAt(CPoint(11, 10))));
  // Three decimals with rounding turn 12.3456 into 12.346 and -0.5 into -0.500. The z value of 3.0
  // does not appear.
  EXPECT_EQ(CKsarView3DCore::FormatPointerPosition(CVector(12.3456, -0.5, 3.0)),
            "X = 12.346 m, Y = -0.500 m");

  // Esc with the selection-centred rotation on and no action: 32849 again, then the generator's key.
  rig.Core().OnCommand(32849);
  rig.wnd.ZooInOfSelection(0);
  // The journal is emptied after the setup, so the exact comparison below proves that Esc adds the
  // generator's key line and nothing else.
  rig.journal.RemoveAll();
  rig.Core().OnKeyDown(VK_ESCAPE);
  EXPECT_EQ(rig.wnd.GetRotateCentreMode(), 1);
  EXPECT_EQ(rig.JournalLines(), (std::vector<CString>{"OnKeyDown 27"}));

  // Esc ends a running action that takes input; Return ends a polyline and keeps it.
  rig.Core().OnCommand(13033);
  rig.doc.m_pOrbentStd->GetCmdInput().OnCommandText("0,0,0");
  rig.doc.m_pOrbentStd->GetCmdInput().OnCommandText("5,0,0");
  // Two points typed as text make one segment. Return ends the action and keeps the line as a
  // single undo step, where a cancelled action would leave no line to undo.
  rig.Core().OnKeyDown(VK_RETURN);
  EXPECT_EQ(rig.Manage()->GetCurAction(), nullptr);
  EXPECT_EQ(rig.Manage()->GetHistory().GetUndoCount(), 1u);

  rig.Core().OnSize(0, 300);
  EXPECT_TRUE(rig.Core().IsZoomOnFirstSize()) << "a sizing without width keeps the first zoom";
  // The first sizing with a width does the initial zoom and clears the flag. If the call with
  // width 0 had used it up, the view would never get its isometric start.
  rig.Core().OnSize(400, 300);
  EXPECT_FALSE(rig.Core().IsZoomOnFirstSize());
  EXPECT_EQ(rig.wnd.GetStandardView(), 6) << "the first view is the isometric one, the members in sight";

  // The wheel and the middle button pause the hover highlight until a paint or the release.
  rig.Core().OnMouseWheel();
  EXPECT_TRUE(rig.Core().IsWheelBusy());
  rig.Core().OnPainted(TRUE);
  EXPECT_FALSE(rig.Core().IsWheelBusy());
}

TEST(View3DInput, TheContextMenuFollowsShiftAndTheSelection)
{
  CView3DRig rig;
  EXPECT_EQ(rig.Core().GetContextMenuId(FALSE), kView3DMenuView);
  EXPECT_EQ(rig.Core().GetContextMenuId(TRUE), kView3DMenuOsnap);
  // With nothing selected the plain menu is the view's, and one selected entity is enough to
  // change it to the selection menu.
  rig.AddWire(0)->SetSelection(TRUE);
  EXPECT_EQ(rig.Core().GetContextMenuId(FALSE), kView3DMenuSelection);
  CMenu menu;
  rig.Core().BuildContextMenu(kView3DMenuOsnap, menu);
  EXPECT_EQ(menu.GetMenuItemCount(), 12);
  UINT nFirst = 0;
  // The hook takes the place of the popup, which would wait for a user. It notes the first item
  // and returns 5511 as the chosen one, and the core then runs that id like any command and sets
  // the one-shot snap to 0x2.
  rig.Core().trackMenu = [&](CMenu& shown, CPoint)
  {
    nFirst = shown.GetMenuItemID(0);
    return 5511u;
  };
  rig.Core().ShowContextMenu(CPoint(5, 5), TRUE);
  EXPECT_EQ(nFirst, 5510u);
  EXPECT_EQ(rig.Manage()->m_dwSnapOnce, 0x2u);
}

TEST(View3DInput, PageCommandsRunWhenThePageTakesThemAndSayWhyNot)
{
  CView3DRig rig;
  rig.ShowPage(12010);
  auto* pPage = static_cast<CFakeInputPage*>(rig.input->GetCurrentDialog());
  ASSERT_NE(pPage, nullptr);
  // The page now takes command 1 only. 13047 reaches it as ExecuteAction 1, while 13048 is refused
  // and ends in a tooltip that names the command.
  pPage->m_nValidCommand = 1;
  rig.Core().OnCommand(13047);
  rig.Core().OnCommand(13048);
  EXPECT_EQ(rig.sent, (std::vector<CString>{"tooltip AA명령은 사용할 수 없습니다."}));
  const std::vector<CString> calls = rig.surface.TakeCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "page 12010 ExecuteAction 1"), calls.end());
  rig.Core().OnCommand(33366);
  ASSERT_EQ(rig.pBox->Calls().size(), 1u);
  EXPECT_EQ(rig.pBox->Calls()[0].text,
            "명령어 AA  :  help A\n\n명령어 BB  :  help B\n\n명령어 CC  :  help C");
  EXPECT_EQ(rig.pBox->Calls()[0].caption, "명령어 도움말");
  EXPECT_EQ(rig.pBox->Calls()[0].type, static_cast<UINT>(MB_ICONQUESTION));
}

TEST(View3DMessages, TheBusTargetRefreshesRunsCommandsAndSwallowsFailures)
{
  CView3DRig rig;
  rig.ShowPage(12010);
  auto* pPage = static_cast<CFakeInputPage*>(rig.input->GetCurrentDialog());
  int nRebuilt = 0;
  rig.Core().rebuildObjectInfo = [&] { ++nRebuilt; };
  // SendMessage returns after the handler has run, so the effects can be checked on the next line.
  SendMessage(rig.Core().GetBusHandle(), WM_KSAR_SELECTION_CHANGED, 0, 0);
  EXPECT_TRUE(rig.sent.empty()) << "a page that edits no ground leaves its grid";
  pPage->m_bGroundInfo = TRUE;
  SendMessage(rig.Core().GetBusHandle(), WM_KSAR_SELECTION_CHANGED, 0, 0);
  // The object information is rebuilt for both messages, but the grid update goes out only for the
  // second, after the page was marked as editing ground.
  EXPECT_EQ(nRebuilt, 2);
  CString gridUpdate;
  gridUpdate.Format("%u 0", WM_KSAR_UPDATE_PAGE_GRID);
  EXPECT_EQ(rig.sent, (std::vector<CString>{gridUpdate}));

  CVxEttWire* pWire = rig.AddWire(0);
  const CString strKey = pWire->GetKey();
  pWire->SetSelection(TRUE);
  // The command id travels in wParam. 13016 erases the selected wire just as a direct OnCommand
  // would.
  SendMessage(rig.Core().GetBusHandle(), WM_KSAR_RUN_VIEW3D_COMMAND, 13016, 0);
  EXPECT_EQ(rig.Manage()->GetItem(strKey), nullptr);

  // The rebuild throws out of the message handler on purpose. The exception has to stop inside the
  // bus target and not reach the sender.
  rig.Core().rebuildObjectInfo = [] { throw std::runtime_error("grid"); };
  EXPECT_NO_THROW(SendMessage(rig.Core().GetBusHandle(), WM_KSAR_SELECTION_CHANGED, 0, 0));
}

} // namespace

// Every row of the command name table, typed by its name or by its alias on the command line, runs
// its command on the 3-D view; a name no row has runs nothing and says so.
TEST(View3DCommands, EveryListedCommandRunsByNameAndAnUnknownNameSaysSo)
{
  CView3DRig rig;
  const CAccelAliasTable table = MakeCommandNameTable();
  CCmdLineModel cmdLine;
  cmdLine.SetAliases(table);
  for (const CAccelAliasEntry& row : table.GetEntries())
  {
    SCOPED_TRACE(row.m_strCommand.GetString());
    // Name and alias must both resolve to the same id, so each row runs twice.
    for (const CString& strTyped : {row.m_strCommand, row.m_strAlias})
    {
      const UINT nId = cmdLine.Submit(strTyped);
      ASSERT_EQ(nId, row.m_nID) << strTyped.GetString();
      EXPECT_TRUE(rig.Core().OnCommand(nId));
      // Some commands leave an action running and others do not. It is cancelled where there is
      // one, so that it cannot affect the next row.
      if (CCmdManage* pManage = rig.Manage(); pManage && pManage->GetCurAction())
        pManage->CancelAction();
    }
  }
  EXPECT_TRUE(cmdLine.GetLog().empty()) << "a command runs without a line of its own";
  // An unknown name gives id 0 and two log lines, the typed text and the message. The log was
  // empty until here, so the comparison can be exact.
  EXPECT_EQ(cmdLine.Submit("Circle"), 0u);
  EXPECT_EQ(cmdLine.GetLog(), (std::vector<CString>{"Circle", "알 수 없는 명령입니다: Circle"}));
}

TEST(View3DCommands, TheSetupSheetStoresTheEditedAliasesAndTheCommandLineCompletesWithThem)
{
  // The application object comes before the rig and outlives it. The aliases are stored in its
  // profile, where the checks at the end read them.
  CWinApp app("ksartest-setup");
  CView3DRig rig;
  rig.doc.SetInputLink(nullptr); // the document's own input manager, with the real sheet
  rig.surface.m_cmdLine.SetAliases(MakeCommandNameTable());
  CCmdLineModel& cmdLine = rig.surface.m_cmdLine;
  const CAccelAliasTable before = cmdLine.GetAliases();
  // Fixes the place of Erase in the table. Index 11 is row 12 of the grid edited below, whose rows
  // are one ahead of the table's index.
  ASSERT_EQ(before.GetAt(11).m_strCommand, "Erase");

  // Cancel runs first with the same edit. If it passed the aliases on as well, the change counter
  // at the end would be 2 and not 1.
  for (const BOOL bOk : {FALSE, TRUE})
  {
    CScopedModalScript modal(0,
                             [bOk](CDialogDriver& driver)
                             {
                               CString strCaption;
                               driver.Window().GetWindowText(strCaption);
                               EXPECT_EQ(strCaption, "설정");
                               auto* pSheet = dynamic_cast<CDlgSetupSheet*>(&driver.Window());
                               ASSERT_NE(pSheet, nullptr);
                               ASSERT_TRUE(CGridDriver(&pSheet->m_pageAccelerator.m_Grid).Edit(12, 1, "ee"));
                               if (bOk)
                                 driver.Ok();
                               else
                                 driver.Cancel();
                             });
    rig.Core().OnCommand(32792);
    EXPECT_TRUE(modal.WasUsed());
  }
  EXPECT_EQ(cmdLine.FindCommand("ee"), 13016u) << "the new alias of Erase";
  EXPECT_EQ(rig.surface.m_nCmdLineChanged, 1) << "only OK hands the aliases on";
  EXPECT_EQ(app.GetProfileString("AccelCmnSetup", "Erase"), "ee");
  // A fresh default table that loads the stored aliases must equal the one in use, so nothing
  // beyond the profile is needed to restore the edit.
  CAccelAliasTable reloaded = MakeCommandNameTable();
  LoadAliases(reloaded);
  EXPECT_EQ(reloaded, cmdLine.GetAliases());
}
