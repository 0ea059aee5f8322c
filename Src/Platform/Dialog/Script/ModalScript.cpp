// The queue of modal scripts and the records of unscripted runs.
#include "Script/ModalScript.h"

#include "Dialog/Dialog.h"
#include "Script/DialogDriver.h"

#include <algorithm>
#include <deque>
#include <iostream>
#include <set>

namespace
{
// Keeps one process-wide queue of scripts and hands each script to at most one modal run. A
// CScopedModalScript adds its script under a fresh token and, when destroyed, removes whatever
// still carries that token. RunModalScript picks a script by template id, drives the dialog with
// it and ends the dialog itself if the script did not. Runs without a script and runs left open go
// into lists that last until ClearModalRecords.
struct QueuedScript
{
  int token = 0;
  UINT nIDD = 0;
  ModalScript script;
};

struct ScriptState
{
  std::deque<QueuedScript> queue;
  std::set<int> used;
  int nextToken = 1;
  std::vector<UINT> unscripted;
  std::vector<UINT> leftOpen;
};

ScriptState& State()
{
  static ScriptState state;
  return state;
}
} // namespace

CScopedModalScript::CScopedModalScript(UINT nIDD, ModalScript script) : m_nToken(State().nextToken++)
{
  State().queue.push_back({m_nToken, nIDD, std::move(script)});
}

CScopedModalScript::~CScopedModalScript()
{
  auto& queue = State().queue;
  queue.erase(std::remove_if(queue.begin(), queue.end(), [this](const QueuedScript& q) { return q.token == m_nToken; }),
              queue.end());
  State().used.erase(m_nToken);
}

BOOL CScopedModalScript::WasUsed() const { return State().used.count(m_nToken) != 0; }

void RunModalScript(CDialog& dialog)
{
  ScriptState& state = State();
  const UINT nIDD = dialog.GetTemplateID();
  // An exact id wins over a wildcard even if the wildcard was queued first: with 0 and then 120
  // queued, dialog 120 takes the second entry and dialog 130 the first.
  auto it = std::find_if(state.queue.begin(), state.queue.end(), [nIDD](const QueuedScript& q) { return q.nIDD == nIDD; });
  if (it == state.queue.end())
    it = std::find_if(state.queue.begin(), state.queue.end(), [](const QueuedScript& q) { return q.nIDD == 0; });
  if (it == state.queue.end())
  {
    std::cerr << "modal dialog " << nIDD << " ran without a script; ended with IDCANCEL\n";
    state.unscripted.push_back(nIDD);
    dialog.EndDialog(IDCANCEL);
    return;
  }
  // Taken off the queue before it runs, so a nested popup finds its own script.
  const ModalScript script = std::move(it->script);
  // The iterator is finished with before the script runs, because a script may queue or take other
  // scripts and so invalidate it.
  state.used.insert(it->token);
  state.queue.erase(it);
  CDialogDriver driver(dialog);
  script(driver);
  if (!dialog.IsEnded())
  {
    std::cerr << "the script of modal dialog " << nIDD << " left it open; ended with IDCANCEL\n";
    state.leftOpen.push_back(nIDD);
    dialog.EndDialog(IDCANCEL);
  }
}

const std::vector<UINT>& UnscriptedModals() { return State().unscripted; }
const std::vector<UINT>& ModalsLeftOpen() { return State().leftOpen; }

void ClearModalRecords()
{
  State().unscripted.clear();
  State().leftOpen.clear();
}
