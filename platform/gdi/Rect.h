#pragma once

namespace kestrin::gdi {

// A rectangle in pixels; right and bottom are exclusive, as everywhere in GDI.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const RECT&) const = default;
};

struct POINT {
    int x = 0;
    int y = 0;
    bool operator==(const POINT&) const = default;
};

struct SIZE {
    int cx = 0;
    int cy = 0;
    bool operator==(const SIZE&) const = default;
};

inline void SetRect(RECT& r, int left, int top, int right, int bottom) {
    r = {left, top, right, bottom};
}
inline bool IsRectEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}
inline bool PtInRect(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}
inline void OffsetRect(RECT& r, int dx, int dy) {
    r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}
inline void InflateRect(RECT& r, int dx, int dy) {
    r = {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
}

// The common part of a and b; an empty result is (0, 0, 0, 0).
RECT IntersectRect(const RECT& a, const RECT& b);

} // namespace kestrin::gdi
