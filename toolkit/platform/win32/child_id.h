#pragma once

// How IAccessible's calls name what they are about: a VARIANT holding a child id. Shared by
// the objects that answer the calls and by the clients in the tests that make them.

#include <oleacc.h>

namespace toolkit::platform::win32 {

// The child `id`: its position from 1, the id an event named it by, or CHILDID_SELF for the
// object itself.
inline VARIANT ChildId(LONG id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

}  // namespace toolkit::platform::win32
