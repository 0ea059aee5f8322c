// The reviewed list of fields of persistent classes (Common, member catalogue, project model, drawing
// options, quantity take-off root, input state) that their Serialize does not store, each with the
// reason it may be lost on save and reload. A field a user sets and needs after a reload is stored
// instead; every new persistent class adds its rows.
#pragma once

#include <string_view>
#include <vector>

namespace ksar::test {

struct UnstoredField
{
  const char* m_szClass;
  const char* m_szField;
  const char* m_szReason;
};

// Every row of the list, grouped by library and class.
const std::vector<UnstoredField>& GetUnstoredFields();
// True when the field of the class is on the list.
bool IsUnstoredField(std::string_view className, std::string_view fieldName);

} // namespace ksar::test
