// Which entries are slides, and the seek for the next one.
#pragma once

#include <cstdint>

struct SlideshowState {
    // The entry shown last, or the one being considered while the next is sought.
    std::int32_t SlidePos = 0;
    // Timer ticks left before the next slide is sought.
    std::int32_t SlideCountdown = 0;
};

extern SlideshowState Slides;

// Whether entry index is a slide now: its file is a picture by its first bytes (the stored
// Kind is not trusted), and with MarkedFlag the entry is marked.
bool IsSlide(std::int32_t index);
// Whether any entry is a slide.
bool HasSlides();

// Moves SlidePos to the next slide, in table order or drawn at random, starting over at the
// end with LoopFlag; false when there is none: the end of a show without LoopFlag, or, with
// it, when a whole pass over the table finds no slide any more.
bool SeekNextSlide();
