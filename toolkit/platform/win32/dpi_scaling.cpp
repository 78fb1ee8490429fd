/*
 * Geometry for a window's frame and its scale changes: frame widths from AdjustWindowRectEx's
 * answer, outer size around a client, and where a window goes after WM_DPICHANGED; nothing here
 * calls on a window.
 */
#include "toolkit/platform/win32/dpi_scaling.h"

namespace toolkit::platform::win32 {

FrameInsets FrameInsetsOf(const RECT& adjustedEmptyClient) {
  // Left and top lie before the origin, so they are negated: {-8,-31,8,8} gives insets 8,31,8,8.
  return FrameInsets{-adjustedEmptyClient.left, -adjustedEmptyClient.top, adjustedEmptyClient.right,
                     adjustedEmptyClient.bottom};
}

SIZE WindowSizeAroundClient(SIZE client, FrameInsets frame) {
  return SIZE{frame.left + client.cx + frame.right, frame.top + client.cy + frame.bottom};
}

std::optional<RECT> PlacementAfterDpiChange(WindowShowState state, const RECT& suggested,
                                            std::optional<SIZE> ownSize) {
  if (state != WindowShowState::Normal) return std::nullopt;
  if (!ownSize) return suggested;
  // The suggested corner stays; left 100 and width 800 give right 900.
  return RECT{suggested.left, suggested.top, suggested.left + ownSize->cx, suggested.top + ownSize->cy};
}

std::optional<SIZE> SizeAsRestored(WindowShowState state, UINT positionFlags, SIZE restoredSize) {
  if (state != WindowShowState::Normal || (positionFlags & SWP_NOSIZE) != 0) return std::nullopt;
  return restoredSize;
}

}  // namespace toolkit::platform::win32
