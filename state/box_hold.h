// Message boxes held back while a full-screen window covers the screen: a box would sit
// unseen behind it and shut out the key that ends it. Those who would raise a box then
// raise none.
#pragma once

extern bool BoxesHeldBack;
