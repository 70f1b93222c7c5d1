// Fonts and text output.
#include "platform/gdi/gdi_blend.h"
#include "platform/gdi/gdi_fonts.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/gdi_surface.h"
#include "platform/text_backend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace platform::gdi {

namespace {

// Longer texts are cut: nothing the program writes comes near it, and it bounds the mask.
constexpr int kMaxTextBytes = 8192;
constexpr int kDefaultPixelHeight = 16;
constexpr long long kMaxPixelHeight = 1000;
// Face names longer than the platform allows (31 bytes) are cut there.
constexpr std::size_t kMaxFaceBytes = 31;

struct TextState {
    FontDescription font;
    COLORREF textColor = 0;
    COLORREF bkColor = 0;
    bool opaque = false;
};

// Copies everything text output needs while the DC's lock is held, so that measuring and rendering
// can run without it. Fails for an unknown DC or one with no font.
bool ReadTextState(HDC hdc, TextState* out) {
    auto dc = FindDc(hdc);
    if (!dc)
        return false;
    std::lock_guard<std::mutex> guard(dc->lock);
    if (!dc->font.object)
        return false;
    out->font = dc->font.object->description;
    out->textColor = dc->textColor;
    out->bkColor = dc->bkColor;
    out->opaque = dc->bkMode == OPAQUE;
    return true;
}

// Gives a view into the caller's bytes without copying or looking for a terminator. A length of
// 10000 is cut to 8192, and a null text or a length of zero or less gives an empty view.
std::string_view TextOf(LPCSTR text, int length) {
    if (!text || length <= 0)
        return {};
    return std::string_view(text, static_cast<std::size_t>(std::min(length, kMaxTextBytes)));
}

// An empty rectangle is left out of the result. Otherwise joining {0,0,0,0} with {50,60,70,80}
// would stretch the area to the surface's origin.
RECT Union(const RECT& a, const RECT& b) {
    if (a.left >= a.right || a.top >= a.bottom)
        return b;
    if (b.left >= b.right || b.top >= b.bottom)
        return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Fills the background cell first when the mode is opaque, then blends the glyphs over it. Returns
// the area touched, already clipped, for the caller to pass to Changed. Call with the target's
// lock held.
RECT DrawMask(const Surface& s, const TextMask& mask, const TextState& state, int x, int y) {
    RowWriter writer(s);
    RECT cell{};
    if (state.opaque && ClipToSurface(s, x, y, static_cast<long long>(x) + mask.cellWidth,
                                      static_cast<long long>(y) + mask.cellHeight, &cell))
        for (int row = cell.top; row < cell.bottom; ++row)
            writer.Fill(cell.left, row, cell.right - cell.left, ColorToRgb(state.bkColor));
    // originX is the mask column that falls on x. With x = 10 and originX = 2 the mask starts at
    // pixel 8, so ink can reach left of the cell and the two areas are clipped apart.
    const long long left = static_cast<long long>(x) - mask.originX;
    RECT ink{};
    if (!ClipToSurface(s, left, y, left + mask.width, static_cast<long long>(y) + mask.height,
                       &ink))
        return cell;
    // Positive here, because ClipToSurface returned true.
    const int count = ink.right - ink.left;
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(count));
    std::vector<std::uint32_t> scratch;
    const std::uint32_t color = ColorToRgb(state.textColor);
    for (int ty = ink.top; ty < ink.bottom; ++ty) {
        // Skips the clipped part of the mask. With left = -3 and y = -2, the first visible pixel
        // (0, 0) reads mask row 2, column 3.
        const std::uint8_t* coverage = mask.coverage.data() +
                                       static_cast<std::ptrdiff_t>(ty - y) * mask.width +
                                       (ink.left - left);
        // Coverage becomes the alpha byte over the text colour: 0x80 with 0x00FF00 gives
        // 0x8000FF00.
        for (int i = 0; i < count; ++i)
            argb[static_cast<std::size_t>(i)] = (std::uint32_t{coverage[i]} << 24) | color;
        BlendRow(s, writer, ink.left, ty, count, argb.data(), scratch);
    }
    return Union(cell, ink);
}

} // namespace

} // namespace platform::gdi

namespace platform {

bool DescribeFont(HFONT font, FontDescription* out) {
    auto object = gdi::Fonts().Get(FromHandle(font));
    if (!object || !out)
        return false;
    *out = object->description;
    return true;
}

} // namespace platform

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
    using namespace platform::gdi;
    auto font = std::make_shared<Font>();
    // strnlen stops at the limit, so a longer name is never read past its 31st byte.
    const std::string face =
        faceName ? std::string(faceName, strnlen(faceName, kMaxFaceBytes)) : "";
    font->description.face = ResolveFace(face, pitchAndFamily);
    // FW_DONTCARE becomes FW_NORMAL before clamping, which would otherwise make it 1. A weight of
    // 1500 becomes 1000.
    font->description.weight = weight == FW_DONTCARE ? FW_NORMAL : std::clamp(weight, 1, 1000);
    font->description.italic = italic != 0;
    // A negative height is the character (em) height; a positive one the cell height, which
    // holds the ascent and descent, so that 14-pixel text fits a 14-pixel row.
    const int size = static_cast<int>(std::min(std::llabs(height), kMaxPixelHeight));
    // A height of 0 gives 16 pixels, -20 gives 20 and -5000 is held to 1000. A positive height is
    // converted from the description, so face, weight and italic have to be set before this point.
    if (height == 0)
        font->description.pixelHeight = kDefaultPixelHeight;
    else if (height < 0)
        font->description.pixelHeight = size;
    else
        font->description.pixelHeight = platform::PixelSizeForCellHeight(font->description, size);
    return platform::ToHandle<HFONT>(Fonts().Add(std::move(font)));
}

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length) {
    using namespace platform::gdi;
    TextState state;
    Target target;
    // A null text is accepted only with a length of 0.
    if (!ReadTextState(hdc, &state) || !TargetOf(hdc, &target) || length < 0 ||
        (length > 0 && !text))
        return FALSE;
    // Rendering needs only the copied state, so it runs before the target is locked and the lock
    // covers just the pixel writes.
    const platform::TextMask mask = platform::RenderText(state.font, TextOf(text, length));
    RECT changed{};
    {
        TargetLock lock(target);
        changed = DrawMask(target.Describe(), mask, state, x, y);
    }
    target.Changed(changed);
    return TRUE;
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, SIZE* size) {
    using namespace platform::gdi;
    TextState state;
    // The size is written only on success; the early return leaves it as it was.
    if (!size || length < 0 || (length > 0 && !text) || !ReadTextState(hdc, &state))
        return FALSE;
    int width = 0, height = 0;
    platform::MeasureText(state.font, TextOf(text, length), &width, &height);
    *size = SIZE{width, height};
    return TRUE;
}
