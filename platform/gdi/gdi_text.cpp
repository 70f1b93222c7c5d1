// Fonts and text output.
#include "platform/gdi/gdi_blend.h"
#include "platform/gdi/gdi_density.h"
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

// A copy of the DC's text settings, taken under its lock so that measuring and rendering need not
// hold it. The font's height stays in logical pixels.
struct TextState {
    FontDescription font;
    COLORREF textColor = 0;
    COLORREF bkColor = 0;
    bool opaque = false;
};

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

// A view of the caller's bytes, not a copy, so it must not outlive the call. A length of 10000 is
// cut to 8192.
std::string_view TextOf(LPCSTR text, int length) {
    if (!text || length <= 0)
        return {};
    return std::string_view(text, static_cast<std::size_t>(std::min(length, kMaxTextBytes)));
}

// An empty rectangle is ignored instead of pulling the result towards its corner: {0, 0, 0, 0} and
// {5, 5, 9, 9} give {5, 5, 9, 9}.
RECT Union(const RECT& a, const RECT& b) {
    if (a.left >= a.right || a.top >= a.bottom)
        return b;
    if (b.left >= b.right || b.top >= b.bottom)
        return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Where text goes on a surface: its origin and its cell (the opaque background), in device
// pixels.
struct Placing {
    long long x = 0;
    long long y = 0;
    Area cell{};
};

// The lock is dropped on return, so the density may be out of date by the time text is drawn;
// TextOutA compares it again under its own lock.
int DpiOf(const Target& target) {
    TargetLock lock(target);
    return target.Describe().dpi;
}

// At 96 dpi the mask's own cell; at another density the cell measured in logical pixels, so
// that backgrounds drawn at any density cover the same logical cells.
Placing PlaceText(const TextState& state, std::string_view text, const TextMask& mask, int x, int y,
                  int dpi) {
    int width = mask.cellWidth, height = mask.cellHeight;
    // state.font still has the logical height, whereas the mask was rendered from a scaled copy,
    // so this replaces the mask's device-pixel cell. At 192 dpi, text at x 10 with a logical width
    // of 30 gets a cell from 20 to 80.
    if (dpi != kLogicalDpi)
        platform::MeasureText(state.font, text, &width, &height);
    return Placing{ToDevice(x, dpi), ToDevice(y, dpi),
                   DeviceArea(dpi, x, y, static_cast<long long>(x) + width,
                              static_cast<long long>(y) + height)};
}

// Call with the target locked. The background is filled first so that the glyphs blend over it,
// and the result bounds both, for Changed. With a transparent background the cell stays empty and
// only the ink counts.
RECT DrawMask(const Surface& s, const TextMask& mask, const TextState& state, const Placing& at) {
    RowWriter writer(s);
    RECT cell{};
    const long long x = at.x, y = at.y;
    if (state.opaque && ClipArea(s, at.cell, &cell))
        for (int row = cell.top; row < cell.bottom; ++row)
            writer.Fill(cell.left, row, cell.right - cell.left, ColorToRgb(state.bkColor));
    // The mask starts originX pixels left of the text's origin, so ink may reach outside the cell;
    // it is clipped on its own and joined to the cell at the end.
    const long long left = x - mask.originX;
    RECT ink{};
    if (!ClipToSurface(s, left, y, left + mask.width, y + mask.height, &ink))
        return cell;
    const int count = ink.right - ink.left;
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(count));
    std::vector<std::uint32_t> scratch;
    const std::uint32_t color = ColorToRgb(state.textColor);
    for (int ty = ink.top; ty < ink.bottom; ++ty) {
        // Clipping can cut off the mask's first rows and columns, so the offset skips them. With a
        // mask 20 wide, left at -3, ink.left at 0 and ty two rows below y, reading starts at 2 *
        // 20 + 3 = 43.
        const std::uint8_t* coverage = mask.coverage.data() +
                                       static_cast<std::ptrdiff_t>(ty - y) * mask.width +
                                       (ink.left - left);
        // Coverage becomes the alpha byte and the colour is not multiplied by it. ColorToRgb
        // leaves the top byte zero, so coverage 128 with red gives 0x80FF0000.
        for (int i = 0; i < count; ++i)
            argb[static_cast<std::size_t>(i)] = (std::uint32_t{coverage[i]} << 24) | color;
        BlendRow(s, writer, ink.left, ty, count, argb.data(), scratch);
    }
    return Union(cell, ink);
}

} // namespace

} // namespace platform::gdi

namespace platform {

// Fails for a handle without a font or a null out, and leaves out untouched then.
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
    // strnlen stops at the limit, so a name with no terminator in its first 31 bytes is not read
    // further.
    const std::string face =
        faceName ? std::string(faceName, strnlen(faceName, kMaxFaceBytes)) : "";
    // Face, weight and italic are set before the height because PixelSizeForCellHeight is handed
    // this description.
    font->description.face = ResolveFace(face, pitchAndFamily);
    // FW_DONTCARE is 0, which the clamp alone would turn into 1, the thinnest weight.
    font->description.weight = weight == FW_DONTCARE ? FW_NORMAL : std::clamp(weight, 1, 1000);
    font->description.italic = italic != 0;
    // A negative height is the character (em) height; a positive one the cell height, which
    // holds the ascent and descent, so that 14-pixel text fits a 14-pixel row.
    const int size = static_cast<int>(std::min(std::llabs(height), kMaxPixelHeight));
    // size no longer has the sign, so height itself picks the case. It was widened before taking
    // the magnitude, which keeps INT_MIN valid, and capped: -5000 gives 1000.
    if (height == 0)
        font->description.pixelHeight = kDefaultPixelHeight;
    else if (height < 0)
        font->description.pixelHeight = size;
    else
        font->description.pixelHeight = platform::PixelSizeForCellHeight(font->description, size);
    return platform::ToHandle<HFONT>(Fonts().Add(std::move(font)));
}

// Settings and target are captured first, the mask is rendered with no lock held, and the target
// is locked again only to draw.
BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length) {
    using namespace platform::gdi;
    TextState state;
    Target target;
    // Zero length is accepted even with a null pointer; a negative length, or a null pointer with
    // a positive one, fails.
    if (!ReadTextState(hdc, &state) || !TargetOf(hdc, &target) || length < 0 ||
        (length > 0 && !text))
        return FALSE;
    const int dpi = DpiOf(target);
    const std::string_view shown = TextOf(text, length);
    platform::FontDescription font = state.font;
    // Glyphs are rendered at device size instead of being enlarged afterwards: a 16-pixel font
    // becomes 32 at 192 dpi. Only this copy is scaled, since PlaceText needs the logical height.
    font.pixelHeight = static_cast<int>(ToDevice(font.pixelHeight, dpi));
    const platform::TextMask mask = platform::RenderText(font, shown);
    const Placing at = PlaceText(state, shown, mask, x, y, dpi);
    RECT changed{};
    {
        TargetLock lock(target);
        const Surface s = target.Describe();
        // A store made anew at another density meanwhile is repainted whole anyway.
        if (s.dpi == dpi)
            changed = DrawMask(s, mask, state, at);
    }
    // Runs after the lock is released. An empty rectangle, left by a density change or by text
    // clipped away entirely, schedules nothing.
    target.Changed(changed);
    return TRUE;
}

// Measures at the logical font height and never looks at the target, so the extent does not vary
// with the surface's density and layout stays in logical pixels.
BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, SIZE* size) {
    using namespace platform::gdi;
    TextState state;
    if (!size || length < 0 || (length > 0 && !text) || !ReadTextState(hdc, &state))
        return FALSE;
    int width = 0, height = 0;
    platform::MeasureText(state.font, TextOf(text, length), &width, &height);
    *size = SIZE{width, height};
    return TRUE;
}
