// The section popups' header layouts.
#include "MemberType/Popup/SectionLayouts.h"

namespace
{
// clang-format off
constexpr const char* kDims = "표준단면치수(mm)";
constexpr const char* kInertia = "단면2차모멘트(cm^4)";
constexpr const char* kRadius = "단면2차반경(cm)";
constexpr const char* kModulus = "단면계수(cm^3)";
#define KSAR_SECTION_TAIL                                                                              \
  {kInertia, "Ix", 70}, {kInertia, "Iy", 70}, {kRadius, "ix", 70}, {kRadius, "iy", 70},                \
      {kModulus, "Sx", 70}, {kModulus, "Sy", 70}
const CTickColumn kH[] = {
    {"선택\n", nullptr, 45}, {"Index\n", nullptr, 0}, {"공칭치수\n", nullptr, 130}, {kDims, "H×B", 70},
    {kDims, "t1", 45}, {kDims, "t2", 45}, {kDims, "r", 45}, {"단면적(cm^2)", "A", 100}, {nullptr, "", 100},
    KSAR_SECTION_TAIL};
const CTickColumn kHWithW[] = {
    {"선택\n", nullptr, 45}, {"Index\n", nullptr, 0}, {"공칭치수\n", nullptr, 130}, {kDims, "H×B", 70},
    {kDims, "t1", 45}, {kDims, "t2", 45}, {kDims, "r", 45}, {"단면적(cm^2)", "A", 100}, {nullptr, "W", 100},
    KSAR_SECTION_TAIL};
const CTickColumn kAngle[] = {
    {"선택\n", nullptr, 45}, {"Index\n", nullptr, 0}, {"공칭치수\n", nullptr, 130}, {kDims, "A×B", 70},
    {kDims, "t", 45}, {kDims, "r1", 45}, {kDims, "r2", 45}, {"단면적(cm^2)", "A", 100}, {nullptr, "W", 100},
    KSAR_SECTION_TAIL};
const CTickColumn kI[] = {
    {"선택\n", "선택\n", 45}, {"Index\n", "Index\n", 0}, {"공칭치수\n", "공칭치수\n", 130},
    {"표준단면치수(mm)", "H×B", 70}, {"표준단면치수(mm)", "t1", 45}, {"표준단면치수(mm)", "t2", 45},
    {"표준단면치수(mm)", "r1", 45}, {"표준단면치수(mm)", "r2", 45}, {"단면적(cm^2)", "A", 100},
    {nullptr, "W", 100}, {"단면2차모멘트(cm^4)", "Ix", 70}, {"단면2차모멘트(cm^4)", "Iy", 70},
    {"단면2차반경(cm)", "ix", 70}, {"단면2차반경(cm)", "iy", 70}, {"단면계수(cm^3)", "Sx", 70},
    {"단면계수(cm^3)", "Sy", 70}};
const CTickColumn kChannel[] = {
    {"선택\n", nullptr, 45}, {"Index\n", nullptr, 0}, {"공칭치수\n", nullptr, 130}, {kDims, "H×B", 70},
    {kDims, "t1", 45}, {kDims, "t2", 45}, {kDims, "r1", 45}, {kDims, "r2", 45}, {"단면적(cm^2)", "A", 100},
    {nullptr, "W", 100}, KSAR_SECTION_TAIL};
#undef KSAR_SECTION_TAIL
const CTickColumn kPipe[] = {
    {"선택\n", nullptr, 45}, {"Index\n", nullptr, 0}, {"공칭치수\n", nullptr, 150}, {"외경\n(mm)", nullptr, 100},
    {"두께\n(mm)", nullptr, 100}, {"단면적\n(cm^2)", nullptr, 100}, {nullptr, nullptr, 120},
    {"단면2차모멘트\n(cm^4)", nullptr, 120}, {"단면계수\n(cm^3)", nullptr, 120}, {"단면2차반경\n(cm)", nullptr, 120}};
#define KSAR_BOLT_COLUMNS(FORCE, STRESS, BASE, PERMM, NUT, WASHER)                                      \
  {"선택\n", nullptr, 80}, {"Index\n", nullptr, 0}, {"규격\n", nullptr, 100}, {"강재기호\n", nullptr, 120},  \
      {FORCE, nullptr, 120}, {"허용력\n계수", nullptr, 80}, {STRESS, nullptr, 80},                        \
      {"허용전단\n응력계수", nullptr, 80}, {"최소중심\n간격\n(mm)", nullptr, 80},                          \
      {"최대중심\n간격\n(mm)", nullptr, 80}, {"전단면\n최소연단거리\n(mm)", nullptr, 80},                  \
      {"압연면\n최소연단거리\n(mm)", nullptr, 100}, {"볼트+너트\n(mm)", nullptr, 100},                     \
      {"볼트+볼트\n(mm)", nullptr, 80}, {"너트+너트\n(mm)", nullptr, 80}, {BASE, nullptr, 80},             \
      {PERMM, nullptr, 80}, {NUT, nullptr, 80}, {WASHER, nullptr, 80}
const CTickColumn kBoltSI[] = {KSAR_BOLT_COLUMNS("허용력\n1볼트마찰면\n(N)", "허용전단\n응력\n(Mpa)", "기본\n(N)",
                                                 "길이당질령\n(N/mm)", "너트\n(N)", "와셔\n(N)")};
const CTickColumn kBoltCGS[] = {KSAR_BOLT_COLUMNS("허용력\n1볼트마찰면\n(kg)", "허용전단\n응력\n(kgf/㎠)",
                                                  "기본\n(kg)", "길이당질령\n(kg/mm)", "너트\n(kg)", "와셔\n(kg)")};
#undef KSAR_BOLT_COLUMNS
// clang-format on
} // namespace

std::span<const CTickColumn> HSectionLayout(BOOL bWeightW)
{
  return bWeightW ? std::span<const CTickColumn>(kHWithW) : std::span<const CTickColumn>(kH);
}

std::span<const CTickColumn> AngleLayout()
{
  return kAngle;
}

std::span<const CTickColumn> ISectionLayout()
{
  return kI;
}

std::span<const CTickColumn> ChannelLayout()
{
  return kChannel;
}

std::span<const CTickColumn> PipeLayout()
{
  return kPipe;
}

std::span<const CTickColumn> BoltLayout(BOOL bSI)
{
  return bSI ? std::span<const CTickColumn>(kBoltSI) : std::span<const CTickColumn>(kBoltCGS);
}

CString UnitWeightTitle(BOOL bSI)
{
  return bSI ? "단위무게(N/m)" : "단위무게(kg/m)";
}
