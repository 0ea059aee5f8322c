// Tests of the message bus: synchronous sends, posted messages and their owned payloads, targets
// that go away, the UI-thread rule and registered message names.
#include "MessageBus.h"

#include "KsarMessages.h"
#include "String.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// What a handler saw: the message number, both parameters and a text payload if any.
struct Seen
{
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  CString text;
  // Equality covers all four members, so a test can compare a whole list of deliveries, order
  // included, in one check.
  bool operator==(const Seen&) const = default;
};

// The handler keeps a reference to seen, so the vector has to be declared before the target that
// uses it and outlive it. The result is copied.
BusHandler Recorder(std::vector<Seen>& seen, LRESULT result = 0)
{
  return [&seen, result](const CBusMessage& m) {
    // Payload gives null when the message carries none or one of another type; both are recorded
    // as empty text.
    const CString* text = m.Payload<CString>();
    seen.push_back(Seen{m.message, m.wParam, m.lParam, text ? *text : CString()});
    return result;
  };
}

// Runs f on a new thread and returns what it threw, as text; empty when it did not throw.
template <class F>
std::string ThrownOnWorker(F f)
{
  // An empty text stands for "nothing thrown", so callers compare with "". Only logic_error is
  // caught; another exception type would leave the thread function and end the process.
  std::string thrown;
  std::thread worker([&] {
    try
    {
      f();
    }
    catch (const std::logic_error& e)
    {
      thrown = e.what();
    }
  });
  worker.join();
  return thrown;
}

TEST(MessageBus, SendCallsTheHandlerAtOnceAndReturnsItsResult)
{
  CMessageBus bus;
  std::vector<Seen> seen;
  CBusTarget target(Recorder(seen, 77), bus);
  EXPECT_EQ(bus.Send(target, WM_KSAR_FIT_PANE_HEIGHT, 12001, -3), 77);
  EXPECT_EQ(bus.Send(target, WM_KSAR_REFRESH_STATUS_BAR, 0, 0, CString("준비")), 77);
  // The numbers are written out instead of the constants, so the test also notices a renumbered
  // message. The first message has no payload and shows up with empty text.
  const std::vector<Seen> expected = {{1040, 12001, -3, ""}, {1036, 0, 0, "준비"}};
  EXPECT_EQ(seen, expected);
}

TEST(MessageBus, PayloadIsReadAsItsOwnTypeOnly)
{
  CMessageBus bus;
  // The two pointers start out opposite to what the handler should leave in them: keys is null and
  // asText is not. An untouched variable therefore cannot pass for a correct answer.
  const std::vector<CString>* keys = nullptr;
  const CString sentinel;
  const CString* asText = &sentinel;
  CBusTarget target(
      [&](const CBusMessage& m) {
        keys = m.Payload<std::vector<CString>>();
        asText = m.Payload<CString>();
        return keys ? static_cast<LRESULT>(keys->size()) : -1;
      },
      bus);
  EXPECT_EQ(bus.Send(target, WM_KSAR_DELETE_3D_ENTITIES, 0, 0, std::vector<CString>{"{A}", "{B}"}), 2);
  // A payload holding a vector of texts is not offered as a single text: the type has to match
  // exactly.
  EXPECT_EQ(asText, nullptr);
  // Without a payload the lookup gives null, and the handler answers -1 instead of the count.
  EXPECT_EQ(bus.Send(target, WM_KSAR_DELETE_3D_ENTITIES), -1);
}

TEST(MessageBus, UnknownAndUnregisteredTargetsAnswerZero)
{
  CMessageBus bus;
  std::vector<Seen> seen;
  CBusTarget gone(Recorder(seen, 5), bus);
  // The bare handle is copied while the target is registered, so the calls below can use it after
  // Reset.
  const HWND handle = gone;
  gone.Reset();
  EXPECT_FALSE(bus.IsRegistered(handle));

  CMessageBus other;
  // Registered, but on the other bus: a handle means something only to the bus that issued it, so
  // sending to it through this one answers 0.
  CBusTarget elsewhere(Recorder(seen, 9), other);

  EXPECT_EQ(bus.Send(handle, WM_KSAR_SET_PANE_TITLE), 0);
  EXPECT_EQ(bus.Send(nullptr, WM_KSAR_SET_PANE_TITLE), 0);
  EXPECT_EQ(bus.Send(elsewhere, WM_KSAR_SET_PANE_TITLE), 0);
  // An unknown target is refused at the time of posting. Nothing enters the queue, so the dispatch
  // that follows counts 0.
  EXPECT_FALSE(bus.Post(handle, WM_KSAR_SET_PANE_TITLE));
  EXPECT_EQ(bus.DispatchPosted(), 0);
  EXPECT_TRUE(seen.empty());
}

TEST(MessageBus, HandlesAreUniqueAndNeverReused)
{
  CMessageBus first;
  CMessageBus second;
  // The set spans both buses and all passes.
  std::set<HWND> handles;
  for (int i = 0; i < 100; ++i)
  {
    // Both targets die at the end of each pass. A bus that gave a freed number out again, or two
    // buses that counted separately from the same start, would make an insert below fail.
    CBusTarget a([](const CBusMessage&) { return LRESULT{0}; }, first);
    CBusTarget b([](const CBusMessage&) { return LRESULT{0}; }, second);
    EXPECT_NE(a.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(handles.insert(a.GetSafeHwnd()).second);
    EXPECT_TRUE(handles.insert(b.GetSafeHwnd()).second);
  }
}

TEST(MessageBus, PostedMessagesWaitForDispatchAndArriveInOrder)
{
  CMessageBus bus;
  std::vector<Seen> seen;
  CBusTarget tree(Recorder(seen), bus);
  CBusTarget frame(Recorder(seen), bus);
  int wakes = 0;
  // The wake handler runs once for each accepted post, not once for a queue that becomes
  // non-empty: three posts give three wakes.
  bus.SetWakeHandler([&] { ++wakes; });

  EXPECT_TRUE(bus.Post(tree, WM_KSAR_LAYER_TREE_NOTIFY, 7, 1));
  EXPECT_TRUE(bus.Post(frame, WM_KSAR_REFRESH_STATUS_BAR, 0, 0, CString("계산 중")));
  EXPECT_TRUE(bus.Post(tree, WM_KSAR_LAYER_TREE_NOTIFY, 4, 2));
  EXPECT_EQ(wakes, 3);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(bus.PendingCount(), 3u);

  EXPECT_EQ(bus.DispatchPosted(), 3);
  // The order is that of posting across both targets: the frame's message stays between the tree's
  // two. A bus has one queue, not one per target.
  const std::vector<Seen> expected = {{42318, 7, 1, ""}, {1036, 0, 0, "계산 중"}, {42318, 4, 2, ""}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(bus.DispatchPosted(), 0);
}

TEST(MessageBus, WorkerPostsAnOwnedCopyOfItsText)
{
  CMessageBus bus;
  std::vector<Seen> seen;
  CBusTarget frame(Recorder(seen), bus);
  std::vector<std::thread::id> wakeThreads;
  // The vector needs no lock: only the worker posts, and this thread reads it after the join.
  bus.SetWakeHandler([&] { wakeThreads.push_back(std::this_thread::get_id()); });

  std::thread::id workerId;
  std::thread worker([&] {
    workerId = std::this_thread::get_id();
    for (int i = 1; i <= 3; ++i)
    {
      // The text dies with this iteration; the message must carry its own copy.
      auto text = std::make_unique<CString>();
      text->Format("단계 %d / 3", i);
      EXPECT_TRUE(bus.Post(frame, WM_KSAR_REFRESH_STATUS_BAR, static_cast<WPARAM>(i), 0, *text));
      // Changing the text right after the post shows that the message does not refer to it: the
      // delivered texts below still begin as they were formatted.
      text->SetAt(0, 'X');
    }
  });
  worker.join();

  // The wake handler runs on the thread that posts, here the worker. A handler installed on a bus
  // that workers post to must therefore be fit to run away from the UI thread.
  EXPECT_EQ(wakeThreads, std::vector<std::thread::id>(3, workerId));
  EXPECT_EQ(bus.DispatchPosted(), 3);
  const std::vector<Seen> expected = {{1036, 1, 0, "단계 1 / 3"}, {1036, 2, 0, "단계 2 / 3"}, {1036, 3, 0, "단계 3 / 3"}};
  EXPECT_EQ(seen, expected);
}

TEST(MessageBus, PayloadIsFreedWhenDeliveredOrDropped)
{
  struct Case
  {
    const char* name;
    bool unregisterBeforeDispatch;
    bool postToUnknownTarget;
    int delivered;
  };
  // clang-format off
  const Case cases[] = {
    {"delivered",                      false, false, 1},
    {"target unregistered before",     true,  false, 0},
    {"unknown target refuses the post", false, true,  0},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CMessageBus bus;
    int calls = 0;
    // The handler counts a call only if the payload arrives under its own type, so a delivery that
    // lost its payload would fail the count as well.
    auto target = std::make_unique<CBusTarget>(
        [&](const CBusMessage& m) {
          calls += m.Payload<std::shared_ptr<int>>() ? 1 : 0;
          return LRESULT{0};
        },
        bus);
    auto payload = std::make_shared<int>(42);
    // The weak pointer watches without owning. Once the shared pointer has been moved into Post,
    // the message holds the only reference, and expired() tells whether the bus has let it go.
    std::weak_ptr<int> watch = payload;
    const HWND to = c.postToUnknownTarget ? reinterpret_cast<HWND>(std::uintptr_t{0xDEAD}) : target->GetSafeHwnd();
    EXPECT_EQ(bus.Post(to, WM_KSAR_REAGGREGATE_QUANTITIES, 0, 0, std::move(payload)), c.postToUnknownTarget ? FALSE : TRUE);
    if (c.unregisterBeforeDispatch)
    {
      // Unregistering removes the target's waiting messages there and then; they are not left for
      // the next dispatch to skip.
      target.reset();
      EXPECT_TRUE(watch.expired()) << "a dropped message frees its payload at once";
    }
    EXPECT_EQ(bus.DispatchPosted(), c.delivered);
    EXPECT_EQ(calls, c.delivered);
    // This holds for the refused post too: its payload was moved in and is gone although Post
    // returned FALSE, so a caller cannot send it again.
    EXPECT_TRUE(watch.expired());
  }
}

TEST(MessageBus, MessagesPostedWhileDispatchingWaitForTheNextDispatch)
{
  CMessageBus bus;
  std::vector<Seen> seen;
  // The handler needs the handle of the target it belongs to, which exists only after
  // construction. It captures self by reference and reads the value set below, before the first
  // dispatch.
  HWND self = nullptr;
  CBusTarget target(
      [&](const CBusMessage& m) {
        seen.push_back(Seen{m.message, m.wParam, m.lParam, ""});
        if (m.wParam < 3)
          bus.Post(self, m.message, m.wParam + 1, 0);
        return LRESULT{0};
      },
      bus);
  self = target;
  bus.Post(self, WM_KSAR_RENDER_WINDOW_ACTION, 1, 0);
  // One dispatch handles what was queued when it began. Message 1 posts 2, which waits for the
  // second call; 2 posts 3 for the third; 3 posts nothing, so the fourth finds an empty queue. A
  // handler that posts to itself thus cannot keep a single dispatch running without end.
  EXPECT_EQ(bus.DispatchPosted(), 1);
  EXPECT_EQ(bus.DispatchPosted(), 1);
  EXPECT_EQ(bus.DispatchPosted(), 1);
  EXPECT_EQ(bus.DispatchPosted(), 0);
  const std::vector<Seen> expected = {{42319, 1, 0, ""}, {42319, 2, 0, ""}, {42319, 3, 0, ""}};
  EXPECT_EQ(seen, expected);
}

TEST(MessageBus, HandlerExceptionKeepsTheRestQueuedInOrder)
{
  CMessageBus bus;
  std::vector<WPARAM> order;
  CBusTarget target(
      [&](const CBusMessage& m) -> LRESULT {
        if (m.wParam == 2)
          throw std::runtime_error("handler failed");
        order.push_back(m.wParam);
        return 0;
      },
      bus);
  for (WPARAM i = 1; i <= 4; ++i)
    bus.Post(target, WM_KSAR_OPEN_INPUT_PAGE, i, 0);
  EXPECT_THROW(bus.DispatchPosted(), std::runtime_error);
  EXPECT_EQ(order, std::vector<WPARAM>{1});
  // Message 1 was handled, 2 left the queue before its handler threw, and 3 and 4 are still
  // waiting.
  EXPECT_EQ(bus.PendingCount(), 2u);

  // The failed message is not delivered again; the later ones come before newer posts.
  bus.Post(target, WM_KSAR_OPEN_INPUT_PAGE, 5, 0);
  EXPECT_EQ(bus.DispatchPosted(), 3);
  EXPECT_EQ(order, (std::vector<WPARAM>{1, 3, 4, 5}));
}

TEST(MessageBus, HandlerMayUnregisterItselfWhileHandling)
{
  CMessageBus bus;
  // The target is created empty and assigned afterwards, so that the lambda can refer to the
  // pointer that owns it.
  auto target = std::make_unique<CBusTarget>();
  int calls = 0;
  *target = CBusTarget(
      [&](const CBusMessage&) {
        ++calls;
        // This destroys the registration of the handler that is running. The bus still has to
        // finish the call and pass its result 1 back to the sender.
        target.reset();
        return LRESULT{1};
      },
      bus);
  const HWND handle = *target;
  // This message is still queued when the Send below runs the handler first. The handler
  // unregisters the target, which drops the message, so the dispatch gives 0 and the handler has
  // run once.
  bus.Post(handle, WM_KSAR_OPEN_SETUP_PAGE, 12060, 0);
  EXPECT_EQ(bus.Send(handle, WM_KSAR_OPEN_SETUP_PAGE, 12060, 0), 1);
  EXPECT_FALSE(bus.IsRegistered(handle));
  EXPECT_EQ(bus.DispatchPosted(), 0);
  EXPECT_EQ(calls, 1);
}

TEST(MessageBus, OnlyTheUiThreadSendsAndDispatches)
{
  CMessageBus bus;
  std::vector<Seen> seen;
  CBusTarget target(Recorder(seen, 1), bus);

  // SetUiThread has not been called on this bus, yet it already counts the thread that created it
  // as its UI thread and refuses the worker.
  EXPECT_NE(ThrownOnWorker([&] { bus.Send(target, WM_KSAR_SELECT_INPUT_TREE); }), "");
  // The thread is checked before the target: a null target answers 0 on the UI thread but throws
  // on any other.
  EXPECT_NE(ThrownOnWorker([&] { bus.Send(nullptr, WM_KSAR_SELECT_INPUT_TREE); }), "");
  EXPECT_NE(ThrownOnWorker([&] { bus.DispatchPosted(); }), "");
  // Post is the one call of the three that a worker may make. The message waits until the thread
  // below dispatches it.
  EXPECT_EQ(ThrownOnWorker([&] { EXPECT_TRUE(bus.Post(target, WM_KSAR_SELECT_INPUT_TREE)); }), "");
  EXPECT_TRUE(seen.empty());

  // Handing the UI role to another thread takes it away from this one.
  std::thread other([&] {
    bus.SetUiThread();
    EXPECT_EQ(bus.DispatchPosted(), 1);
  });
  other.join();
  EXPECT_FALSE(bus.IsUiThread());
  EXPECT_THROW(bus.Send(target, WM_KSAR_SELECT_INPUT_TREE), std::logic_error);
  bus.SetUiThread();
  EXPECT_EQ(bus.Send(target, WM_KSAR_SELECT_INPUT_TREE), 1);
  // One delivery came from the worker's post, dispatched on the other thread, and one from the
  // last Send. The refused calls left nothing.
  EXPECT_EQ(seen.size(), 2u);
}

TEST(MessageBus, GlobalBusReachesTheMainWindow)
{
  // The global bus is shared by the whole test process, so the UI role is claimed here and not
  // taken for granted.
  SetUiThread();
  std::vector<Seen> seen;
  // A target built without a bus registers on the global one, which the free functions below use.
  CBusTarget frame(Recorder(seen, 3));
  SetMainWindow(frame);
  EXPECT_EQ(GetMainWindow(), frame.GetSafeHwnd());
  EXPECT_EQ(SendMessage(GetMainWindow(), WM_KSAR_SELECT_INPUT_TREE, static_cast<WPARAM>(-1), 0), 3);
  EXPECT_TRUE(PostMessage(GetMainWindow(), WM_KSAR_UPDATE_DRAWING_PAGES));
  EXPECT_EQ(DispatchPosted(), 1);
  const std::vector<Seen> expected = {{1032, static_cast<WPARAM>(-1), 0, ""}, {1037, 0, 0, ""}};
  EXPECT_EQ(seen, expected);

  EXPECT_NE(ThrownOnWorker([] { SendMessage(GetMainWindow(), WM_KSAR_UPDATE_UNIT_SYSTEM); }), "");
  // The frame is unregistered when the test ends, so its handle must not stay behind as the main
  // window for later tests.
  SetMainWindow(nullptr);
}

TEST(RegisterWindowMessage, GivesOneNumberPerNameIgnoringCase)
{
  const UINT update = RegisterWindowMessage("WM_REGMSG_SHOW_UPDATEDLG");
  const UINT progress = RegisterWindowMessage("WM_REGMSG_SETPROGRESSBAR");
  // Registered numbers begin at 0xC000, which is 49152. That is above the fixed WM_KSAR numbers
  // checked below, the highest of which is 42319, so the two kinds cannot collide.
  EXPECT_GE(update, 0xC000u);
  EXPECT_LE(update, 0xFFFFu);
  EXPECT_GE(progress, 0xC000u);
  EXPECT_NE(update, progress);
  EXPECT_EQ(RegisterWindowMessage("WM_REGMSG_SHOW_UPDATEDLG"), update);
  EXPECT_EQ(RegisterWindowMessage("wm_regmsg_show_updatedlg"), update);
  UINT fromWorker = 0;
  // The table of names is shared by the process: a worker asking for a known name gets the number
  // this thread was given.
  std::thread([&] { fromWorker = RegisterWindowMessage("WM_REGMSG_SETPROGRESSBAR"); }).join();
  EXPECT_EQ(fromWorker, progress);
  // 0 lies outside the range of registered numbers, so it can serve as the answer to a null or
  // empty name.
  EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);
  EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

// The main window's handlers were written against these numbers.
static_assert(WM_KSAR_OPEN_INPUT_PAGE == 1026 && WM_KSAR_OPEN_SETUP_PAGE == 1042);
// A changed number stops the build here, before it could break handlers or expectations that spell
// the number out, such as 1036 in the tests above.
static_assert(WM_KSAR_SELECT_INPUT_TREE == 1032 && WM_KSAR_SET_PANE_TITLE == 1034);
static_assert(WM_KSAR_REFRESH_STATUS_BAR == 1036 && WM_KSAR_UPDATE_DRAWING_PAGES == 1037);
static_assert(WM_KSAR_UPDATE_UNIT_SYSTEM == 1038 && WM_KSAR_FIT_PANE_HEIGHT == 1040);
static_assert(WM_KSAR_EXPORT_ALIGNMENT == 1324 && WM_KSAR_REAGGREGATE_QUANTITIES == 1424);
static_assert(WM_KSAR_DELETE_3D_ENTITIES == 1524);
static_assert(WM_KSAR_SET_CURRENT_PAGE == 1035 && WM_KSAR_SET_SETUP_PANE_TITLE == 1043 &&
              WM_KSAR_SELECTION_CHANGED == 1134);
static_assert(WM_KSAR_SET_STATUS_MESSAGE == 1138 && WM_KSAR_DRAW_CURRENT_PAGE == 1203 &&
              WM_KSAR_RECHECK_CURRENT_PAGE == 1246);
static_assert(WM_KSAR_RUN_VIEW3D_COMMAND == 1274 && WM_KSAR_UPDATE_PAGE_GRID == 13053);
static_assert(WM_KSAR_LAYER_TREE_NOTIFY == 42318 && WM_KSAR_RENDER_WINDOW_ACTION == 42319);

} // namespace
