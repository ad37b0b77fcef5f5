/*
 * Gives tests a writable view of a bt's private fields. Of binds one reference to each listed
 * member of the given button, and Inside is the short form the tests call. Nothing is copied, so
 * the view may only be used while the button exists.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "controls/button/bt.h"

namespace kestrin {

// The private members of a bt, for tests that set up a state or check one the public interface
// does not show: Inside(button).mState = 2.
struct btTestAccess {
    bool& mCheckBoxMode;
    bool& mEnabled;
    bool& mValue;
    std::int32_t& mState;
    bool& mLeftDown;
    bool& mHover;
    bool& mHasFocus;
    bool& mSpaceDown;
    bool& mDisplayAsDefault;
    bool& mParentActive;
    bool& mIsNT;
    ui::HCURSOR& mHandCursor;
    bool& mTrackOK;
    bool& mTrackUser32;
    std::int32_t& mPicWidth;
    std::int32_t& mPicHeight;
    std::int32_t& mWidth;
    std::int32_t& mHeight;
    gdi::RECT& mClientRect;
    gdi::RECT& mCaptionRect;
    gdi::Region& mRegion;
    std::int16_t& mLastButton;
    std::vector<HookRecord>& mHooks;

    // Aggregate initialisation binds in declaration order, so this list must keep the same order
    // as the fields above. A new field needs its member added at the same place here.
    static btTestAccess Of(bt& b) {
        return {b.mCheckBoxMode, b.mEnabled,     b.mValue,
                b.mState,        b.mLeftDown,    b.mHover,
                b.mHasFocus,     b.mSpaceDown,   b.mDisplayAsDefault,
                b.mParentActive, b.mIsNT,        b.mHandCursor,
                b.mTrackOK,      b.mTrackUser32, b.mPicWidth,
                b.mPicHeight,    b.mWidth,       b.mHeight,
                b.mClientRect,   b.mCaptionRect, b.mRegion,
                b.mLastButton,   b.mHooks};
    }
};

inline btTestAccess Inside(bt& button) {
    return btTestAccess::Of(button);
}

} // namespace kestrin
