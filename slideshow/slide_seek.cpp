#include "slideshow/slide_seek.h"

#include "catalog/file_entry.h"
#include "catalog/file_kind.h"
#include "slideshow/slide_order.h"
#include "state/settings.h"

SlideshowState Slides;

namespace {

// The first entry of a new pass over the table. A new random cycle begins with a plain
// drawing, marked Shown like every other, so that no entry comes twice in one cycle.
void StartOver() {
    if (Prefs.RandomFlag) {
        ClearShown();
        Slides.SlidePos = NextRandom(Table.Count);
        Table.storage[Slides.SlidePos].Shown = 1;
    } else {
        Slides.SlidePos = 0;
    }
}

} // namespace

bool IsSlide(std::int32_t index) {
    const FileEntry& entry = Table.storage[index];
    return (!Prefs.MarkedFlag || entry.Marked) && IsPictureKind(SniffKind(entry.FoundName));
}

bool HasSlides() {
    for (int i = 0; i < Table.Count; ++i)
        if (IsSlide(i))
            return true;
    return false;
}

// Every pass that starts over considers each entry at least once, so a second start in one
// seek means the table holds no slide any more (marks cleared by a rescan, pictures deleted).
bool SeekNextSlide() {
    int startsOver = 0;
    for (;;) {
        Slides.SlidePos = Prefs.RandomFlag ? PickUnshown() : Slides.SlidePos + 1;
        if (Slides.SlidePos >= Table.Count && Prefs.LoopFlag) {
            if (Table.Count == 0 || ++startsOver == 2)
                return false;
            StartOver();
        }
        if (Slides.SlidePos >= Table.Count)
            return false;
        if (IsSlide(Slides.SlidePos))
            return true;
    }
}
