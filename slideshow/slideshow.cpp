#include "slideshow/slideshow.h"

// A stand-in that shows no slideshow: the "Slideshow" button does nothing.
void StartSlideshow() {}
