// The frame's command families and forwarding tables.
#include "Frame/CommandTables.h"

#include <algorithm>
#include <initializer_list>

namespace
{

using Pairs = std::vector<std::pair<UINT, UINT>>;

UINT Lookup(const Pairs& pairs, UINT nId)
{
  const auto it = std::find_if(pairs.begin(), pairs.end(), [nId](const auto& p) { return p.first == nId; });
  return it == pairs.end() ? 0 : it->second;
}

bool InRanges(UINT nId, std::initializer_list<std::pair<UINT, UINT>> ranges)
{
  return std::any_of(ranges.begin(), ranges.end(),
                     [nId](const auto& r) { return nId >= r.first && nId <= r.second; });
}

bool OneOf(UINT nId, std::initializer_list<UINT> ids)
{
  return std::find(ids.begin(), ids.end(), nId) != ids.end();
}

const Pairs& PaneToggles()
{
  static const Pairs pairs = {{50215, 102}, {50214, 105}, {50213, 257}, {50217, 258}, {50344, 104}};
  return pairs;
}

} // namespace

// clang-format off
const Pairs& GetView2DForwards()
{
  static const Pairs pairs = {
      // "도면출력" prints the sheets, as File › 인쇄 and 인쇄 미리보기 do, whichever view is in front.
      {50143, 50054}, {50146, 57607}, {57607, 57607}, {57609, 57609}, {50147, 50055}, {50264, 50032}, {50279, 50035},
      {50265, 1256},  {50266, 1257},  {50267, 1258},  {50268, 1259},  {50269, 1260},
      {50270, 1261},  {50274, 1262},  {50275, 1263},  {50277, 1264},  {50278, 1265},
  };
  return pairs;
}

const Pairs& GetView3DForwards()
{
  static const Pairs pairs = {
      {50203, 32792}, {50384, 32792}, {50354, 13047}, {50356, 13048}, {50394, 5575},  {50395, 5576},
      {50398, 13055}, {50399, 33364}, {50400, 13045}, {50357, 13014}, {50358, 13015}, {50397, 13059},
      {50243, 13020},
      {50371, 13017}, {50372, 13018}, {50359, 32782}, {50380, 32793}, {50379, 33365}, {50377, 13043},
      {50378, 13063}, {50361, 13052}, {50362, 13053}, {50374, 5573},  {50375, 5574},  {50238, 13019},
      {50242, 13022},
      {50365, 13016}, {50366, 13032}, {50367, 13060}, {50368, 13061}, {50370, 13033}, {50369, 13058},
      {50364, 13030}, {50376, 33363}, {50373, 13037}, {50381, 13036}, {50388, 13013}, {50239, 13021},
      {50241, 13024},
      {50390, 13054}, {50391, 5571},  {50392, 5572},  {50393, 5577},  {50401, 13044}, {50402, 13012},
      {50221, 13039}, {50222, 13046}, {50224, 32789}, {50225, 32788}, {50226, 32790}, {50240, 13023},
  };
  return pairs;
}

const Pairs& GetRibbonPageCommands()
{
  static const Pairs pairs = {
      {50108, 12001}, {50110, 12002}, {50113, 12003}, {50114, 12004}, {50115, 12005}, {50312, 12006},
      {50116, 12007}, {50313, 12008}, {50117, 12010}, {50122, 12011}, {50121, 12012}, {50124, 12013},
      {50139, 12050},
      {50125, 12014}, {50127, 12015}, {50128, 12016}, {50314, 12017}, {50130, 12020}, {50315, 12021},
      {50316, 12022}, {50317, 12023}, {50318, 12024}, {50131, 12025}, {50133, 12026}, {50135, 12040},
      {50140, 12051},
      {50136, 12041}, {50137, 12042}, {50319, 12043}, {50138, 12044}, {50311, 12060}, {50082, 12061},
      {50085, 12062}, {50081, 12063}, {50086, 12064}, {50088, 12065}, {50089, 12066}, {50090, 12067},
      {50141, 12052},
      {50091, 12068}, {50092, 12069}, {50093, 12070}, {50094, 12071}, {50095, 12072}, {50096, 12073},
      {50098, 12080}, {50099, 12081}, {50308, 12082}, {50101, 12083}, {50102, 12084}, {50103, 12085},
      {50142, 12053}, {50104, 12086},
  };
  return pairs;
}
// clang-format on

UINT View2DCommandOf(UINT nId)
{
  return Lookup(GetView2DForwards(), nId);
}

UINT View3DCommandOf(UINT nId)
{
  return Lookup(GetView3DForwards(), nId);
}

int MenuIdOfRibbonCommand(UINT nId)
{
  const UINT nMenu = Lookup(GetRibbonPageCommands(), nId);
  return nMenu ? static_cast<int>(nMenu) : -1;
}

UINT PaneOfToggleCommand(UINT nId)
{
  return Lookup(PaneToggles(), nId);
}

const std::vector<std::pair<UINT, UINT>>& GetPaneToggles()
{
  return PaneToggles();
}

CommandFamily CommandFamilyOf(UINT nId)
{
  if (PaneOfToggleCommand(nId))
    return CommandFamily::PaneToggle;
  if (OneOf(nId, {4793, 50343, 50208, 50216, 4794}))
    return CommandFamily::View;
  if (nId >= kFirstInputMenuId && nId <= kLastInputMenuId)
    return CommandFamily::InputPage;
  if (nId >= kFirstSetupMenuId && nId <= kLastSetupMenuId)
    return CommandFamily::SetupPage;
  if (const int nMenu = MenuIdOfRibbonCommand(nId); nMenu > 0)
    return static_cast<UINT>(nMenu) >= kFirstSetupMenuId ? CommandFamily::SetupPage
                                                         : CommandFamily::InputPage;
  if (OneOf(nId, {1202, 50403, 57600}))
    return CommandFamily::InputBox;
  if (View2DCommandOf(nId))
    return CommandFamily::Forward2D;
  if (View3DCommandOf(nId))
    return CommandFamily::Forward3D;
  if (OneOf(nId, {50144, 50330, 50329, 50328, 50347, 50060, 50148, 50286, 50287, 4834, 50288, 50001}) ||
      InRanges(nId, {{50163, 50163}, {50165, 50167}}))
    return CommandFamily::DrawingOutput;
  if (OneOf(nId, {50192, 50193, 50349, 50194}))
    return CommandFamily::DisplaySwitch;
  if (OneOf(nId, {50284, 50285}))
    return CommandFamily::ViewMode;
  if (OneOf(nId, {4820, 4821, 50348, 50323, 50007, 50326}))
    return CommandFamily::File;
  if (OneOf(nId, {1269, 4833, 50334, 50336, 1270, 50294, 1271, 50295, 1272, 50296, 50297}) ||
      InRanges(nId, {{4822, 4828}, {50338, 50341}}))
    return CommandFamily::Help;
  if (OneOf(nId, {50074, 50075, 50076, 35001, 9607}))
    return CommandFamily::Theme;
  if (OneOf(nId, {32787, 5491, 5492}) || InRanges(nId, {{300, 308}}))
    return CommandFamily::Workspace;
  if (OneOf(nId, {50002, 50003, 50178, 50204, 50207, 50218, 50219, 50230, 50244, 50245, 50281, 50282}) ||
      InRanges(nId, {{50168, 50175}, {50198, 50201}, {50209, 50212}, {50252, 50254}, {50257, 50259}}))
    return CommandFamily::Accepted;
  if (nId == 1268)
    return CommandFamily::AnnotationBar;
  // The 2-D view's drawing-page controls and the 3-D view's running-snap toggles.
  if (InRanges(nId, {{50151, 50154}, {50156, 50161}, {50304, 50307}}) || OneOf(nId, {50301, 50345, 50404}))
    return CommandFamily::ViewOwned;
  return CommandFamily::None;
}
