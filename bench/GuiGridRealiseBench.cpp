// The realised grid at page scale (needs a display: run under xvfb-run): the grid of a page,
// 2,000 rows x 20 columns of bound doubles under two header rows, realised over its model and
// shown; and the refresh of the realised grid after UpdateData(FALSE). Both stay under 100 ms
// because the realised grid takes the model's changes once and reads only the cells it shows.
#include "DialogTemplates.h"
#include "GuiTestSession.h"

#include "Dialog/Dialog.h"
#include "FrontEnd/PeerRegistry.h"
#include "Grid/GridCtrlMng.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr UINT kPage = 30990;
constexpr UINT kGrid = 14208;
constexpr int kHeaderRows = 2;
constexpr int kRows = 2000;
constexpr int kCols = 20;

class CBenchPage : public CDialog
{
public:
  CBenchPage() : CDialog(kPage), values(kRows * kCols, 1.25) {}

  void DoDataExchange(CDataExchange* pDX) override { DDX_GridControl(pDX, kGrid, grid); }

  BOOL OnInitDialog() override
  {
    CDialog::OnInitDialog();
    grid.SetRedraw(FALSE);
    grid.SetGridDefault(kHeaderRows + kRows, kCols, kHeaderRows, 1);
    CString text;
    for (int c = 0; c < kCols; ++c)
    {
      text.Format("그룹 %d", c / 4);
      grid.AddCell(0, c, text);
      text.Format("항목 %d", c);
      grid.AddCell(1, c, text);
    }
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c)
      {
        grid.AddCell(kHeaderRows + r, c, &values[r * kCols + c]);
        grid.SetCellDec(2);
      }
    grid.UpdateData(FALSE);
    grid.MergeGrid(0, kHeaderRows - 1, 0, kCols - 1);
    grid.SetRedraw(TRUE);
    return TRUE;
  }

  CGridCtrlMng grid;
  std::vector<double> values;
};

void RegisterPage()
{
  static const bool registered = [] {
    dialog_test::RegisterTemplate(kPage, {500, 300},
                                  {dialog_test::Item(kGrid, DialogItemKind::Grid, {5, 5, 495, 295})},
                                  WS_POPUP | WS_VISIBLE);
    return true;
  }();
  (void)registered;
}

// The realisation of the page's grid: its widget made anew over the model's cells and shown.
void BM_RealiseGrid(benchmark::State& state)
{
  CGuiTestSession& session = CGuiTestSession::Get();
  RegisterPage();
  CBenchPage page;
  page.Create(kPage);
  session.PumpUntilPainted(page);
  const WxPeerMaker* maker = FindCustomControlRealiser(page.grid.GetWndClassName());
  auto* pPagePeer = dynamic_cast<CWxPeer*>(page.GetPeer());
  if (!maker || !pPagePeer)
  {
    state.SkipWithError("the grid is not realised");
    return;
  }
  for (auto _ : state)
  {
    state.PauseTiming();
    page.grid.AttachPeer(nullptr);
    session.Pump(0);
    state.ResumeTiming();
    std::unique_ptr<CWxPeer> peer = (*maker)(page.grid, pPagePeer->GetChildParent());
    CWxPeer* pPeer = peer.get();
    page.grid.AttachPeer(std::move(peer));
    pPeer->ApplyAll();
    // The first paint of the visible cells.
    session.Pump(0);
  }
  page.DestroyWindow();
}
BENCHMARK(BM_RealiseGrid)->Unit(benchmark::kMillisecond);

void BM_RefreshAfterUpdateData(benchmark::State& state)
{
  CGuiTestSession& session = CGuiTestSession::Get();
  RegisterPage();
  CBenchPage page;
  page.Create(kPage);
  session.PumpUntilPainted(page);
  double value = 2.0;
  for (auto _ : state)
  {
    for (double& v : page.values)
      v = value;
    value += 0.25;
    page.grid.UpdateData(FALSE);
    session.Pump(0);
  }
  page.DestroyWindow();
}
BENCHMARK(BM_RefreshAfterUpdateData)->Unit(benchmark::kMillisecond);
} // namespace
