// The member-type seam: answers as a cancelled popup until the popups are built.
#include "MemberTypeEntry.h"

namespace member_type_entry
{
BOOL RunTieCableSelect(CKsarInputStd*, int, CString&)
{
  return FALSE;
}
} // namespace member_type_entry
