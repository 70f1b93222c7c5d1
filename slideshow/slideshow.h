// The full-screen slideshow.
#pragma once

void StartSlideshow();
