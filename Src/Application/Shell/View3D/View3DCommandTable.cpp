// The 3-D view's command tables.
#include "View3D/View3DCommandTable.h"

#include <algorithm>

namespace
{

// clang-format off
constexpr CView3DActionRow kRows[] = {
    {5571, 10075, 0, 5571},   {5572, 10080, 0, 5572},   {5573, 10081, 0, 5573},   {5574, 10082, 0, 5574},
    {5577, 10088, 0, 5577},   {13012, 10035, 0, 13012}, {13013, 10060, 0, 13013}, {13014, 10003, 0, 13014},
    {13015, 10004, 0, 13015}, {13016, 10005, 0, 13016}, {13028, 10006, 0, 13028}, {13029, 10008, 0, 13029},
    {13030, 10019, 0, 13030}, {13032, 10011, 0, 13032}, {13033, 10012, 0, 13033}, {13034, 10013, 0, 13034},
    {13035, 10014, 0, 13035}, {13036, 10015, 0, 13036}, {13037, 10067, 0, 13037}, {13038, 10010, 0, 13038},
    {13040, 10016, 0, 13040}, {13041, 10017, 0, 13041}, {13042, 10023, 0, 13042}, {13043, 10024, 0, 13043},
    {13044, 10035, 1, 13012}, {13052, 10022, 0, 13052}, {13053, 10063, 0, 13053}, {13054, 10064, 0, 13054},
    {13055, 10066, 0, 13055}, {13056, 10065, 0, 13056}, {13058, 10069, 0, 13058}, {13059, 10072, 0, 13059},
    {13060, 10073, 0, 13060}, {13061, 10074, 0, 13061}, {13063, 10095, 0, 13063}, {32779, 10018, 0, 32779},
    {32780, 10007, 0, 32780}, {32781, 10025, 0, 32781}, {32782, 10020, 0, 32782}, {32783, 10021, 0, 32783},
    {32784, 10027, 0, 32784}, {32788, 10028, 0, 32788}, {32790, 10029, 0, 32790}, {32793, 10089, 0, 32793},
    {33363, 10096, 0, 33363}, {33364, 10097, 0, 33364}, {33365, 10098, 0, 33365}, {50048, 10099, 0, 50048},
};

constexpr CView3DSnapRow kSnapOnce[] = {
    {5510, 0x1},  {5511, 0x2},   {5514, 0x4},    {5515, 0x8},     {5516, 0x10},    {5512, 0x40},
    {5570, 0x80}, {5522, 0x800}, {5523, 0x4000}, {5524, 0x10000}, {5555, 0x20000}, {5581, 0x40000},
};

constexpr CView3DSnapRow kSnapToggle[] = {
    {50168, 0x1},   {50173, 0x2},    {50174, 0x4},     {50172, 0x8},     {50171, 0x10},
    {50169, 0x40},  {50345, 0x80},   {50301, 0x800},   {50304, 0x4000},  {50305, 0x8000},
    {50306, 0x10000}, {50307, 0x20000}, {50404, 0x40000},
};
// clang-format on

} // namespace

std::span<const CView3DActionRow> GetView3DActionRows()
{
  return kRows;
}

const CView3DActionRow* FindView3DActionRow(UINT nCommand)
{
  const auto it = std::find_if(std::begin(kRows), std::end(kRows),
                               [nCommand](const CView3DActionRow& row) { return row.nCommand == nCommand; });
  return it == std::end(kRows) ? nullptr : &*it;
}

std::span<const CView3DSnapRow> GetView3DSnapOnceRows()
{
  return kSnapOnce;
}

std::span<const CView3DSnapRow> GetView3DSnapToggleRows()
{
  return kSnapToggle;
}

DWORD FindView3DSnapBit(std::span<const CView3DSnapRow> rows, UINT nCommand)
{
  const auto it = std::find_if(rows.begin(), rows.end(),
                               [nCommand](const CView3DSnapRow& row) { return row.nCommand == nCommand; });
  return it == rows.end() ? 0 : it->dwBit;
}
